#!/usr/bin/env python3
"""Writes npc/npc_tables.cxx, the class, race, skill, feat, equipment and
spell tables of the NPC generator, from the SRD 3.5 open game data.

Usage: make_npc_tables.py [SRD_DIR] [OUTPUT]
  SRD_DIR  the srd-data folder (default /work/shared/srd-data)
  OUTPUT   the file to write (default npc_tables.cxx next to this folder)

Only figures and names are taken over; the output is the same for the same
input, so rerunning it after a data fix shows the change as a plain diff.
"""
import csv
import html
import os
import re
import sqlite3
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SRD = sys.argv[1] if len(sys.argv) > 1 else '/work/shared/srd-data'
OUT = sys.argv[2] if len(sys.argv) > 2 else os.path.join(HERE, '..', 'npc_tables.cxx')
DB = os.path.join(SRD, 'andargor-srd35-db')
CSV = os.path.join(DB, 'csv-export')
PAGES = os.path.join(SRD, 'olimot-srd-v3.5', 'basic-rules-and-legal')

# The menus' order and names; "Other" takes the half-orc's figures.
CLASSES = ['Barbarian', 'Cleric', 'Bard', 'Druid', 'Fighter', 'Monk',
           'Paladin', 'Ranger', 'Rogue', 'Sorcerer', 'Wizard']
RACES = [('Human', 'Humans', 'Human'), ('Elf', 'Elves', 'Elf'),
         ('HalfElf', 'Half-Elves', 'Half-elf'), ('Gnome', 'Gnomes', 'Gnome'),
         ('Halfling', 'Halflings', 'Halfling'), ('Dwarf', 'Dwarves', 'Dwarf'),
         ('Other', 'Half-Orcs', 'Half-orc')]
ALIGNMENTS = ['lawful good', 'lawful neutral', 'lawful evil', 'neutral good',
              'neutral', 'neutral evil', 'chaotic good', 'chaotic neutral',
              'chaotic evil']
ABILITIES = ['Str', 'Dex', 'Con', 'Int', 'Wis', 'Cha']
SPELL_LISTS = {'Bard': 0, 'Cleric': 1, 'Druid': 2, 'Paladin': 3, 'Ranger': 4,
               'Sorcerer/Wizard': 5}
CLASS_LIST = {'Bard': 0, 'Cleric': 1, 'Druid': 2, 'Paladin': 3, 'Ranger': 4,
              'Sorcerer': 5, 'Wizard': 6}
DESCRIPTORS = {'Good': 1, 'Evil': 2, 'Lawful': 4, 'Chaotic': 8}
DOMAIN_ALIGN = {'Good': 1, 'Evil': 2, 'Law': 4, 'Chaos': 8}

# The feats NPCs may take (the build tables choose among these).
FEATS = """Power Attack, Cleave, Great Cleave, Improved Bull Rush,
Improved Sunder, Weapon Focus, Weapon Specialization, Greater Weapon Focus,
Greater Weapon Specialization, Improved Critical, Improved Initiative, Dodge,
Mobility, Spring Attack, Combat Reflexes, Combat Expertise, Improved Trip,
Improved Disarm, Blind-Fight, Iron Will, Great Fortitude, Lightning Reflexes,
Point Blank Shot, Precise Shot, Rapid Shot, Manyshot, Far Shot,
Shot on the Run, Improved Precise Shot, Two-Weapon Fighting,
Improved Two-Weapon Fighting, Greater Two-Weapon Fighting, Two-Weapon Defense,
Weapon Finesse, Mounted Combat, Ride-by Attack, Spirited Charge, Endurance,
Diehard, Track, Alertness, Stealthy, Skill Focus, Persuasive, Negotiator,
Combat Casting, Spell Focus, Greater Spell Focus, Spell Penetration,
Greater Spell Penetration, Extra Turning, Improved Turning, Natural Spell,
Augment Summoning, Improved Unarmed Strike, Stunning Fist, Deflect Arrows,
Improved Grapple, Scribe Scroll, Brew Potion, Craft Wondrous Item,
Craft Magic Arms and Armor, Craft Wand, Craft Rod, Craft Staff, Forge Ring,
Empower Spell, Extend Spell, Maximize Spell, Quicken Spell, Silent Spell,
Still Spell, Enlarge Spell, Widen Spell, Heighten Spell, Eschew Materials,
Quick Draw, Athletic, Agile, Deceitful, Deft Hands, Investigator,
Nimble Fingers, Self-Sufficient, Magical Aptitude, Animal Affinity, Acrobatic,
Leadership, Spell Mastery"""
FEATS = [f.strip() for f in FEATS.replace('\n', ' ').split(',')]
# Prerequisites the data leaves out of the prerequisite column.
EXTRA_NEEDS = {'Greater Spell Focus': ['Spell Focus']}


def fail(msg):
    sys.exit('make_npc_tables: ' + msg)


def none(v):
    return v is None or v.strip() in ('', 'None', '-')


def c_str(s):
    if s is None:
        return 'nullptr'
    s = s.replace('\u2013', '-').replace('\u2014', '-').replace('\u2019', "'")
    if any(ord(ch) > 126 for ch in s):
        fail('non-ASCII text %r' % s)
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"') + '"'


def read_csv(name):
    with open(os.path.join(CSV, name), newline='', encoding='utf-8') as f:
        return list(csv.DictReader(f))


def split_top(text, seps=','):
    """Splits at separators outside parentheses."""
    out, depth, cur = [], 0, ''
    for ch in text:
        if ch == '(':
            depth += 1
        elif ch == ')':
            depth -= 1
        if ch in seps and depth == 0:
            out.append(cur.strip())
            cur = ''
        else:
            cur += ch
    if cur.strip():
        out.append(cur.strip())
    return [x for x in out if x]


def page_tables(page):
    """Every table of a rules page as (caption, rows of cell texts)."""
    with open(os.path.join(PAGES, page), encoding='utf-8') as f:
        text = f.read()
    tables = []
    for m in re.finditer(r'<table.*?</table>', text, re.S):
        body = m.group(0)
        cap = re.search(r'<caption>(.*?)</caption>', body, re.S)
        cap = ' '.join(re.sub('<.*?>', '', cap.group(1)).split()) if cap else ''
        rows = []
        for r in re.findall(r'<tr.*?</tr>', body, re.S):
            cells = re.findall(r'<t[dh][^>]*>(.*?)</t[dh]>', r, re.S)
            rows.append([' '.join(html.unescape(re.sub('<.*?>', '', c)).split())
                         for c in cells])
        tables.append((cap, rows))
    return tables


def dice(text):
    m = re.search(r'(\d+)d(\d+|%)', text)
    if m:
        return (int(m.group(1)), 100 if m.group(2) == '%' else int(m.group(2)))
    m = re.search(r'\b(\d+)\b', text)
    if m:
        return (int(m.group(1)), 1)
    fail('no dice in %r' % text)


def signed(v):
    v = v.replace('\u2013', '-').strip()
    return int(v.split('/')[0])


def display_name(srd):
    """'Sword, short' -> 'short sword', as the rules write it in prose."""
    m = re.match(r'^([^,(]+), ([^(]+?)(\s*\(.*\))?$', srd)
    if m:
        srd = m.group(2) + ' ' + m.group(1) + (m.group(3) or '')
    return srd.strip().lower()


# ---- skills ---------------------------------------------------------------
db = sqlite3.connect(os.path.join(DB, 'dnd35.db'))
skills = []   # (name, ability, trained, armour check)
family = {}   # 'Knowledge' -> indices of its subtypes
for name, sub, key, psionic, trained, acp in db.execute(
        'select name, subtype, key_ability, psionic, trained, armor_check '
        'from skill order by id'):
    if psionic == 'Yes' or name == 'Speak Language' or \
            any(s[0] == name or s[0].startswith(name + ' (') for s in skills):
        continue
    if key not in ABILITIES:
        fail('skill %s has key ability %r' % (name, key))
    subs = [None] if none(sub) else [s.strip() for s in sub.split(',')]
    if name == 'Knowledge':
        subs = [s for s in subs if s != 'psionics']
    for s in subs:
        full = name if s is None else '%s (%s)' % (name, s)
        if s is not None:
            family.setdefault(name, []).append(len(skills))
        skills.append((full, ABILITIES.index(key), trained == 'Yes', acp == 'Yes'))
skill_index = {s[0]: i for i, s in enumerate(skills)}


def skill_synergies():
    """[(from, to)]: 5 or more ranks in skill `from` give +2 on every check
    of skill `to`. Synergies that hold only for some uses ("Climb checks made
    to climb a rope") add to no total and are left out."""
    pairs = []
    for (text,) in db.execute("select synergy from skill where psionic != 'Yes' and "
                              "synergy is not null"):
        text = ' '.join(html.unescape(re.sub(r'<.*?>', ' ', text)).split())
        for m in re.finditer(r'If you have 5 (?:or more )?ranks in (.+?), you (?:get|gain) a \+2 '
                             r'bonus (?:on|to) (.+?)\.(?=\s*If you have|\s*$|\s+[A-Z])', text):
            sources = skill_list(m.group(1))
            # Each "... checks" with what follows it: a condition, or the
            # end, a comma or "and" (no condition).
            for targets, after in re.findall(r'(.*?) checks((?: [a-z]+)?)', m.group(2)):
                if after.strip() not in ('', 'and', 'as'):
                    continue
                for source in sources:
                    for target in skill_list(targets):
                        pair = (skill_index[source], skill_index[target])
                        if pair not in pairs:
                            pairs.append(pair)
    return sorted(pairs)


def class_skill_indices(text):
    out = []
    for item in split_top(text):
        if item.startswith('Speak Language'):
            continue
        if item in skill_index:
            out.append(skill_index[item])
        elif item in family or item.split(' (')[0] in family and 'all skills' in item:
            out.extend(family[item.split(' (')[0]])
        else:
            fail('unknown class skill %r' % item)
    return sorted(set(out))


# ---- classes --------------------------------------------------------------
class_rows = {r['name']: r for r in read_csv('class.csv') if r['type'] == 'base'}
level_rows = {}
for r in read_csv('class_table.csv'):
    if r['name'] in CLASSES and 1 <= int(r['level']) <= 20:
        level_rows[(r['name'], int(r['level']))] = r

# The starting-age table's columns name the classes of each group.
age_rows = {}
age_groups = {}
small_monk = []
for cap, rows in page_tables('alignment-and-description.html'):
    if cap == 'Table: Random Starting Ages':
        for col, head in enumerate(rows[0][2:]):
            for c in CLASSES:
                if c in head:
                    age_groups[c] = col
        for r in rows[1:]:
            age_rows[r[0]] = r
for cap, rows in page_tables('character-classes-i.html'):
    for r in rows[1:]:
        if r and r[0] and len(r) == 3 and re.match(r'^\d+(st|nd|rd|th)', r[0]):
            if re.search(r'\d+d\d+', r[1]):
                nums = [int(x) for x in re.findall(r'\d+', r[0])]
                small_monk.append((nums[0], nums[-1], r[1]))
if len(age_groups) != 11 or not small_monk:
    fail('starting-age or monk damage table not found')


def small_unarmed(level):
    for lo, hi, dmg in small_monk:
        if lo <= level <= hi:
            return dmg
    fail('no small monk damage for level %d' % level)


def feature_items(text):
    """One class-feature cell as (key, text) pairs: a later entry with the
    same key replaces an earlier one ("rage 1/day" -> "rage 2/day")."""
    out = []
    for item in split_top(text.replace('\n', ','), ','):
        m = re.match(r'^(.*?)\s*\((.*)\)$', item)
        parts = [(m.group(1), p) for p in split_top(m.group(2))] if m else [(item, None)]
        for head, sub in parts:
            full = head if sub is None else '%s (%s)' % (head, sub)
            words = (head if sub is None else head + ' | ' + sub).split()
            key = ' '.join(w for w in words if not re.search(r'\d', w) and w != 'ft.')
            if key.endswith('any distance'):
                key = key[:-len('any distance')].strip()
            if full in FEATS or full == 'Bonus feat':
                continue   # the feats line shows these
            out.append((key.lower(), full.lower()))
    return out


def alignment_bits(text):
    if text.strip() == 'any':
        return (1 << 9) - 1
    bits = 0
    for a in text.split(','):
        bits |= 1 << ALIGNMENTS.index(a.strip())
    return bits


def slot(v):
    if none(v):
        return -1
    return int(v.split('+')[0])


def skill_list(text):
    """'Diplomacy, Intimidate, and Sleight of Hand' -> the skill names, in
    order; what is no skill of the table (wild empathy, turning) is left out."""
    names = []
    for part in split_top(text, ','):
        for piece in re.split(r'\s+(?:and|or)\s+(?![^(]*\))', part):
            piece = re.sub(r'^(?:and|or|as well as on|on)\s+', '', piece.strip())
            if piece in skill_index:
                names.append(piece)
    return names


def class_skill_bonuses(name, full_text, levels):
    """[(level, skill, bonus)] of a class feature that adds to skill checks
    without a condition ("Nature Sense (Ex): A druid gains a +2 bonus on
    Knowledge (nature) and Survival checks."), from the level that gains it."""
    text = ' '.join(html.unescape(re.sub(r'<.*?>', ' ', full_text or '')).split())
    out = []
    for m in re.finditer(r'([A-Z][A-Za-z\' ]+?) \((?:Ex|Su|Sp)\): An? \w+ gains a \+(\d+) bonus on '
                         r'([^.]*?) checks\.', text):
        key = m.group(1).lower()
        level = next((i + 1 for i, lv in enumerate(levels) if key in lv['features']), None)
        if level is None:
            fail('%s: feature %r is in no level of the class table' % (name, m.group(1)))
        out.extend((level, skill_index[s], int(m.group(2))) for s in skill_list(m.group(3)))
    return out


classes_out = []
for name in CLASSES:
    c = class_rows[name]
    hit_die = int(c['hit_die'].lstrip('d'))
    cast_ability = -1 if none(c['spell_stat']) else ABILITIES.index(c['spell_stat'])
    cast_type = {'None': 0, 'Arcane': 1, 'Divine': 2}[c['spell_type']]
    levels, feats_so_far = [], []
    domains = False
    full_text = db.execute("select full_text from class where name = ? and type = 'base'",
                           (name,)).fetchone()[0]
    spontaneous = False
    for lv in range(1, 21):
        r = level_rows[(name, lv)]
        special = '' if none(r['special']) else r['special']
        # Features that are feats ("Track", "Endurance") are granted as feats.
        granted = [f for f in split_top(special.replace('\n', ','), ',') if f in FEATS]
        if len(granted) > 2:
            fail('%s %d: more than two feats of the class table' % (name, lv))
        for key, text in feature_items(special):
            feats_so_far = [(k, t) for k, t in feats_so_far if k != key]
            feats_so_far.append((key, text))
        slots = [slot(r['slots_%d' % i]) for i in range(10)]
        known = [slot(r['spells_known_%d' % i]) for i in range(10)]
        domains = domains or any('+1' in r['slots_%d' % i] for i in range(10))
        spontaneous = spontaneous or any(k >= 0 for k in known)
        flurry = [] if none(r['flurry_of_blows']) else \
            [int(x) for x in r['flurry_of_blows'].replace('\u2013', '-').split('/')]
        monk = not none(r['unarmed_damage'])
        levels.append(dict(
            bab=signed(r['base_attack_bonus']), fort=signed(r['fort_save']),
            ref=signed(r['ref_save']), will=signed(r['will_save']),
            slots=slots, known=known,
            ac=0 if none(r['ac_bonus']) else signed(r['ac_bonus']),
            speed=0 if none(r['unarmored_speed_bonus']) else
            int(re.match(r'\+?(\d+)', r['unarmored_speed_bonus']).group(1)),
            flurry=flurry,
            unarmed=(r['unarmed_damage'], small_unarmed(lv)) if monk else (None, None),
            feats=granted, features=', '.join(t for k, t in feats_so_far)))
    spell_list = CLASS_LIST.get(name, -1) if cast_type else -1
    classes_out.append(dict(
        name=name, hit_die=hit_die, skill_points=int(c['skill_points']),
        cast_ability=cast_ability, cast_type=cast_type, spell_list=spell_list,
        domains=domains, spontaneous=spontaneous, age_group=age_groups[name],
        alignments=alignment_bits(c['alignment']),
        skills=class_skill_indices(c['class_skills']), levels=levels,
        skill_bonuses=class_skill_bonuses(name, full_text, levels)))

# ---- races ----------------------------------------------------------------
race_rows = {}
with open(os.path.join(SRD, 'olimot-srd-v3.5', 'tables-csv', 'races.csv'),
          newline='', encoding='utf-8') as f:
    for r in csv.DictReader(f):
        race_rows[r['race']] = r
body_rows, aging_rows = {}, {}
for cap, rows in page_tables('alignment-and-description.html'):
    if cap == 'Table: Random Height and Weight':
        for r in rows[1:]:
            body_rows[r[0]] = r
    if cap == 'Table: Aging Effects':
        for r in rows[1:]:
            aging_rows[r[0]] = r
SKIP_TRAITS = ('Medium', 'Small', 'Automatic Language', 'Automatic Languages',
               'Favored Class')
# Every language a character may learn as a bonus language when the race
# allows any: the ordinary ones of the Speak Language skill.
ANY_LANGUAGES = sorted(
    l.strip() for l in db.execute(
        "select subtype from skill where name = 'Speak Language'").fetchone()[0].split(',')
    if l.strip() in ('Abyssal', 'Aquan', 'Auran', 'Celestial', 'Draconic', 'Dwarven',
                     'Elven', 'Giant', 'Gnoll', 'Gnome', 'Goblin', 'Halfling',
                     'Ignan', 'Infernal', 'Orc', 'Sylvan', 'Terran', 'Undercommon'))


def languages(text):
    text = text.replace(' and ', ', ')
    if text.startswith('Any'):
        return ANY_LANGUAGES
    return [l.strip() for l in text.split(',') if l.strip()]


def feet_inches(text):
    m = re.match(r'(\d+)\D+(\d+)', text)
    return int(m.group(1)) * 12 + int(m.group(2))


def race_traits(traits):
    names, skill_bonus, save_bonus, feats = [], [], 0, 0
    first, per_level = 0, 0
    for t in traits.split(' | '):
        m = re.match(r'^([A-Z][A-Za-z\- ]+):', t)
        if m and m.group(1) not in SKIP_TRAITS:
            names.append(m.group(1).lower())
        if re.match(r'^Immunity to (magic )?sleep', t):
            names.append('immunity to sleep effects')
        for m in re.finditer(r'\+(\d+) racial (?:bonus on saving throws|saving throw '
                             r'bonus) against ([a-z\- ,]+?)(?: spells or effects)?\.', t):
            names.append('+%s on saves against %s' % (m.group(1), m.group(2)))
        for m in re.finditer(r'\+(\d+) (racial|morale) bonus on saving throws '
                             r'against ([a-z]+):', t):
            names.append('+%s %s on saves against %s' % m.groups())
        for m in re.finditer(r'\+(\d+) racial bonus on attack rolls (against|with) '
                             r'([a-z ,]+?)\.', t):
            names.append('+%s on attacks %s %s' % m.groups())
        for m in re.finditer(r'\+(\d+) dodge bonus to Armor Class against monsters '
                             r'of the (\w+) type', t):
            names.append('+%s dodge to AC against %s type' % m.groups())
        m = re.search(r'\+(\d+) racial bonus on all saving throws', t)
        if m:
            save_bonus = int(m.group(1))
            names.append('+%d on all saves' % save_bonus)
        for m in re.finditer(r'\+(\d+) racial bonus on ([A-Z][A-Za-z ,()]*?) checks\.', t):
            for s in re.split(r', and |, | and ', m.group(2)):
                if s not in skill_index:
                    fail('racial bonus on unknown skill %r' % s)
                skill_bonus.append((skill_index[s], int(m.group(1))))
        m = re.match(r'^(\d+) extra feat at 1st level', t)
        if m:
            feats = int(m.group(1))
            names.append('bonus feat')
        m = re.match(r'^(\d+) extra skill points at 1st level and (\d+) extra skill point', t)
        if m:
            first, per_level = int(m.group(1)), int(m.group(2))
            names.append('extra skill points')
    return names, skill_bonus, save_bonus, feats, first, per_level


races_out = []
for menu, plural, single in RACES:
    r = race_rows[plural]
    adjust = [0] * 6
    for part in filter(None, (p.strip() for p in r['ability_adjustments'].split(';'))):
        ab, val = part.split()
        adjust[ABILITIES.index(ab)] = int(val.replace('\u2013', '-'))
    names, skill_bonus, save_bonus, feats, first, per_level = race_traits(r['traits'])
    armor_speed = bool(re.search(r'move at this speed even when wearing medium or heavy '
                                 r'armor', r['traits']))
    min_int = 3 if re.search(r'Intelligence score is always at least 3', r['traits']) else 0
    fav = r['favored_class']
    age = age_rows[single]
    bodies = []
    for sex in ('male', 'female'):
        b = body_rows['%s, %s' % (single, sex)]
        bodies.append((feet_inches(b[1]), dice(b[2]), int(re.match(r'\d+', b[3]).group(0)),
                       dice(b[4])))
    races_out.append(dict(
        name=menu, srd=single.lower(), small=r['size'] == 'Small',
        speed=int(r['base_speed_ft']), adjust=adjust, min_int=min_int,
        armor_speed=armor_speed, favored=-1 if fav == 'Any' else CLASSES.index(fav), feats=feats,
        first=first, per_level=per_level, save=save_bonus,
        auto=languages(r['automatic_languages']),
        bonus=languages(r['bonus_languages']), traits=', '.join(names),
        skill_bonus=skill_bonus, adulthood=int(re.match(r'\d+', age[1]).group(0)),
        middle=int(re.match(r'\d+', aging_rows[single][1]).group(0)),
        ages=[dice(x) for x in age[2:5]], bodies=bodies))

# ---- feats ----------------------------------------------------------------
feat_rows = {}
for name, ftype, choice, prereq, special in db.execute(
        'select name, type, choice, prerequisite, special from feat'):
    if name in FEATS and name not in feat_rows:
        feat_rows[name] = (ftype, choice, prereq, special)
missing = [f for f in FEATS if f not in feat_rows]
if missing:
    fail('feats not in the data: %s' % ', '.join(missing))
ORDINALS = r'(\d+)(?:st|nd|rd|th)'
feats_out = []
for name in FEATS:
    ftype, choice, prereq, special = feat_rows[name]
    kinds = 0
    if not none(special) and 'fighter bonus feat' in special:
        kinds |= 1
    if 'Metamagic' in ftype:
        kinds |= 2
    if 'Item Creation' in ftype:
        kinds |= 4
    ch = 0
    if not none(choice):
        ch = 1 if 'weapon' in choice else 2 if 'school' in choice else 3 if 'skill' in choice \
            else 0
    f = dict(name=name, kinds=kinds, choice=ch,
             abil=[0] * 6, bab=0, caster=0, fighter=0, level=0, needs=0,
             skill=-1, ranks=0, feats=list(EXTRA_NEEDS.get(name, [])))
    for part in ([] if none(prereq) else split_top(prereq.rstrip('.'))):
        part = part.strip().rstrip('.')
        m = re.match(r'^(Str|Dex|Con|Int|Wis|Cha) (\d+)$', part)
        if m:
            f['abil'][ABILITIES.index(m.group(1))] = int(m.group(2))
            continue
        m = re.match(r'^[Bb]ase attack bonus \+(\d+)$', part)
        if m:
            f['bab'] = int(m.group(1))
            continue
        m = re.match(r'^[Cc]aster level ' + ORDINALS + '$', part)
        if m:
            f['caster'] = int(m.group(1))
            continue
        m = re.match(r'^[Ff]ighter level ' + ORDINALS + '$', part)
        if m:
            f['fighter'] = int(m.group(1))
            continue
        m = re.match(r'^(?:Character|Wizard) level ' + ORDINALS + '$', part)
        if m:
            f['level'] = int(m.group(1))
            continue
        m = re.match(r'^(.+) (\d+) ranks?$', part)
        if m and m.group(1) in skill_index:
            f['skill'], f['ranks'] = skill_index[m.group(1)], int(m.group(2))
            continue
        if part == 'Ability to turn or rebuke creatures':
            f['needs'] |= 1
            continue
        if part == 'wild shape ability':
            f['needs'] |= 2
            continue
        if re.match(r'^Proficien(cy|t) with (selected )?weapon$', part):
            continue
        base = re.sub(r' (with selected weapon|\(conjuration\))$', '', part)
        if base in FEATS:
            f['feats'].append(base)
            continue
        fail('feat %s: prerequisite %r not understood' % (name, part))
    feats_out.append(f)

# ---- weapons and armour ---------------------------------------------------
KINDS = {'Unarmed Attacks': 0, 'Light Melee Weapons': 1, 'One-Handed Melee Weapons': 2,
         'Two-Handed Melee Weapons': 3, 'Ranged Weapons': 4}

weapons_out, armors_out = [], []
for r in read_csv('equipment.csv'):
    if r['family'] == 'Weapons' and r['subcategory'] in KINDS:
        if r['cost'] == 'special' or r['name'] == 'Net':
            continue   # shields and armour spikes used as weapons; the net's row is shifted
        rng = re.match(r'^(\d+) ft\.$', r['range_increment'])
        weapons_out.append(dict(
            name=display_name(r['name']), kind=KINDS[r['subcategory']],
            small=r['dmg_s'], medium=r['dmg_m'], crit=r['critical'],
            range=int(rng.group(1)) if rng else 0))
    elif r['family'] == 'Armor and Shields' and r['subcategory'] != 'Extras':
        kind = {'Light armor': 0, 'Medium armor': 1, 'Heavy armor': 2,
                'Shields': 3}[r['subcategory']]
        maxdex = r['maximum_dex_bonus']
        speeds = [int(re.match(r'\d+', v).group(0)) if re.match(r'\d+', v) else 0
                  for v in (r['speed_30'], r['speed_20'])]
        armors_out.append(dict(
            name=display_name(r['name']), kind=kind, bonus=signed(r['armor_shield_bonus']),
            maxdex=99 if none(maxdex) else signed(maxdex),
            acp=signed(r['armor_check_penalty']),
            speed30=speeds[0], speed20=speeds[1]))

# ---- spells and domains ---------------------------------------------------
spells_out = []
for r in read_csv('spell.csv'):
    if not re.match(r'^SRD 3\.5 Spells[A-Z]', r['reference']):
        continue
    levels = [-1] * 7
    for part in r['level'].split(','):
        m = re.match(r'^\s*(.+?) (\d)$', part)
        if not m:
            continue
        who, lv = m.group(1), int(m.group(2))
        if who in SPELL_LISTS:
            levels[SPELL_LISTS[who]] = lv
            if who == 'Sorcerer/Wizard':
                levels[6] = lv
        elif who == 'Wizard':
            levels[6] = lv
    if max(levels) < 0:
        continue
    name = r['altname'].strip()
    if ';' in name or '--' in name:
        fail('spell name %r would be cut by the line splitting' % name)
    desc = 0
    for d in r['descriptor'].split(','):
        desc |= DESCRIPTORS.get(d.strip(), 0)
    spells_out.append(dict(name=name, levels=levels, desc=desc))
spells_out.sort(key=lambda s: s['name'])
domains_out = []
for r in read_csv('domain.csv'):
    if r['reference'] == 'SRD 3.5 SpellListI':
        domains_out.append(dict(name=r['name'], desc=DOMAIN_ALIGN.get(r['name'], 0),
                                spells=[r['spell_%d' % i] for i in range(1, 10)]))

# ---- output ---------------------------------------------------------------
out = []
w = out.append


def arr(values):
    return '{' + ', '.join(str(v) for v in values) + '}'


def dice_c(d):
    return '{%d, %d}' % d


w('// Generated by gen/make_npc_tables.py from the SRD 3.5 open game data;')
w('// do not edit. Rerun the script after changing it or the data.')
w('//')
w('// Open Game Content: Open Game License v 1.0a Copyright 2000, Wizards of')
w('// the Coast, Inc. System Reference Document Copyright 2000-2003, Wizards of')
w('// the Coast, Inc.; Authors Jonathan Tweet, Monte Cook, Skip Williams, Rich')
w('// Baker, Andy Collins, David Noonan, Rich Redman, Bruce R. Cordell, John D.')
w('// Rateliff, Thomas Reid, James Wyatt, based on original material by E. Gary')
w('// Gygax and Dave Arneson. SRD 3.5 XML and MySQL database by Andargor (c)')
w('// 2004-2005; SRD 3.5 SQLite conversion by highmage.')
w('#include "npc_tables.h"')
w('')
feat_index = {f['name']: i for i, f in enumerate(feats_out)}
w('const char *const npcAlignments[9] = {')
w('  ' + ', '.join(c_str(a) for a in ALIGNMENTS) + '};')
w('')
for c in classes_out:
    w('static const short skills%s[] = {' % c['name'])
    line = '  '
    for i in c['skills']:
        if len(line) > 70:
            w(line.rstrip())
            line = '  '
        line += '%d, ' % i
    w(line.rstrip() + '};')
w('')
w('const NpcClass npcClasses[] = {')
for c in classes_out:
    w('  {%s, %d, %d, %d, %d, %d, %s, %s, %d, 0x%03x, skills%s, %d, {' % (
        c_str(c['name']), c['hit_die'], c['skill_points'], c['cast_ability'],
        c['cast_type'], c['spell_list'], str(c['domains']).lower(),
        str(c['spontaneous']).lower(), c['age_group'], c['alignments'], c['name'],
        len(c['skills'])))
    for lv in c['levels']:
        fl = lv['flurry'] + [0] * (5 - len(lv['flurry']))
        w('    {%d, %d, %d, %d, %s, %s, %d, %d, %s, %d, %s, %s,' % (
            lv['bab'], lv['fort'], lv['ref'], lv['will'], arr(lv['slots']),
            arr(lv['known']), lv['ac'], lv['speed'], arr(fl), len(lv['flurry']),
            c_str(lv['unarmed'][0]), c_str(lv['unarmed'][1])))
        feats = [feat_index[f] for f in lv['feats']] + [-1] * (2 - len(lv['feats']))
        w('     %s, %s},' % (arr(feats), c_str(lv['features'])))
    w('  }},')
w('};')
w('const int numNpcClasses = %d;' % len(classes_out))
w('')
w('const NpcClassSkillBonus npcClassSkillBonuses[] = {')
bonuses = [(i, lv, sk, b) for i, c in enumerate(classes_out) for lv, sk, b in c['skill_bonuses']]
for b in bonuses:
    w('  {%d, %d, %d, %d},  // %s: %s' % (b + (classes_out[b[0]]['name'], skills[b[2]][0])))
w('};')
w('const int numNpcClassSkillBonuses = %d;' % len(bonuses))
w('')
for i, r in enumerate(races_out):
    w('static const char *const autoLanguages%d[] = {%s, nullptr};' % (
        i, ', '.join(c_str(l) for l in r['auto'])))
    w('static const char *const bonusLanguages%d[] = {%s, nullptr};' % (
        i, ', '.join(c_str(l) for l in r['bonus'])))
    w('static const NpcSkillBonus skillBonuses%d[] = {%s};' % (
        i, ', '.join('{%d, %d}' % b for b in r['skill_bonus']) or '{-1, 0}'))
w('')
w('const NpcRace npcRaces[] = {')
for i, r in enumerate(races_out):
    w('  {%s, %s, %s, %d, %s, %s, %d, %d, %d, %d, %d, %d,' % (
        c_str(r['name']), c_str(r['srd']), str(r['small']).lower(), r['speed'],
        str(r['armor_speed']).lower(),
        arr(r['adjust']), r['min_int'], r['favored'], r['feats'], r['first'],
        r['per_level'], r['save']))
    w('   autoLanguages%d, bonusLanguages%d,' % (i, i))
    w('   %s,' % c_str(r['traits']))
    w('   skillBonuses%d, %d, %d, %d, {%s},' % (
        i, len(r['skill_bonus']), r['adulthood'], r['middle'],
        ', '.join(dice_c(d) for d in r['ages'])))
    w('   {%s}},' % ', '.join('{%d, %s, %d, %s}' % (b[0], dice_c(b[1]), b[2], dice_c(b[3]))
                             for b in r['bodies']))
w('};')
w('const int numNpcRaces = %d;' % len(races_out))
w('')
w('const NpcSkill npcSkills[] = {')
for s in skills:
    w('  {%s, %d, %s},' % (c_str(s[0]), s[1], str(s[3]).lower()))
w('};')
w('const int numNpcSkills = %d;' % len(skills))
w('')
synergies = skill_synergies()
w('const NpcSynergy npcSynergies[] = {')
for a, b in synergies:
    w('  {%d, %d},  // %s -> %s' % (a, b, skills[a][0], skills[b][0]))
w('};')
w('const int numNpcSynergies = %d;' % len(synergies))
w('')
w('const NpcFeat npcFeats[] = {')
for f in feats_out:
    needs = [feat_index[n] for n in f['feats']][:4]
    needs += [-1] * (4 - len(needs))
    w('  {%s, %d, %d, %s, %d, %d, %d, %d, %d, %d, %d, %s},' % (
        c_str(f['name']), f['kinds'], f['choice'], arr(f['abil']), f['bab'], f['caster'], f['fighter'], f['level'], f['needs'],
        f['skill'], f['ranks'], arr(needs)))
w('};')
w('const int numNpcFeats = %d;' % len(feats_out))
w('')
w('const NpcWeapon npcWeapons[] = {')
for x in weapons_out:
    w('  {%s, %d, %s, %s, %s, %d},' % (
        c_str(x['name']), x['kind'], c_str(x['small']), c_str(x['medium']),
        c_str(x['crit']), x['range']))
w('};')
w('const int numNpcWeapons = %d;' % len(weapons_out))
w('')
w('const NpcArmor npcArmors[] = {')
for x in armors_out:
    w('  {%s, %d, %d, %d, %d, %d, %d},' % (
        c_str(x['name']), x['kind'], x['bonus'], x['maxdex'], x['acp'],
        x['speed30'], x['speed20']))
w('};')
w('const int numNpcArmors = %d;' % len(armors_out))
w('')
w('const NpcSpell npcSpells[] = {')
for s in spells_out:
    w('  {%s, %s, %d},' % (c_str(s['name']), arr(s['levels']), s['desc']))
w('};')
w('const int numNpcSpells = %d;' % len(spells_out))
w('')
w('const NpcDomain npcDomains[] = {')
for d in domains_out:
    w('  {%s, %d, {%s}},' % (c_str(d['name']), d['desc'],
                             ', '.join(c_str(s) for s in d['spells'])))
w('};')
w('const int numNpcDomains = %d;' % len(domains_out))

with open(OUT, 'w', encoding='ascii', newline='\n') as f:
    f.write('\n'.join(out) + '\n')
print('wrote %s: %d classes, %d races, %d skills, %d synergies, %d feats, %d weapons, '
      '%d armours, %d spells, %d domains' % (os.path.normpath(OUT), len(classes_out),
                                             len(races_out), len(skills), len(synergies),
                                             len(feats_out), len(weapons_out), len(armors_out),
                                             len(spells_out), len(domains_out)))
