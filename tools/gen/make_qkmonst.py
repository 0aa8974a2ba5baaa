#!/usr/bin/env python3
"""Builds data/qkmonst.dat, the quick-monster library, from the open d20 rules.

    tools/gen/make_qkmonst.py [--srd DIR] [--out FILE] [--dragons CSV]

Reads <DIR>/andargor-srd35-db/csv-export/monster.csv (and equipment.csv for
the range increments of weapons, and the rules' dragon page for the true
dragons; DIR defaults to /work/shared/srd-data) and
writes 663 VORNplayer records (1,288,872 bytes): the monsters in alphabetical
order (compared without regard to case), then entries named
"-- empty slot %d" with their index, all else zero, left for the game
master's own monsters. What could not be read as printed (rows skipped,
fields defaulted or mapped) is reported on stderr, a line each and a count
per kind at the end.

The figures written are Open Game Content of the d20 System Reference
Document, used under the Open Game License 1.0a (data/OGL.txt).

Which monsters: every row except the epic monsters above challenge rating 25
(the epic dragons, primal elementals and the like, beyond most tables) and
the psicrystal (its statistics are its master's).

Each record holds what the game master would type into the edit form from
the monster's statistics block:
- name: as printed, at most 29 characters (the few longer ones shortened by
  the table SHORT_NAMES); a name whose third character is a hyphen would be
  taken for a slot prefix when the monster joins an encounter, so that
  hyphen becomes a blank (Ha-Naga -> Ha Naga).
- challenge rating: a fraction (1/2, 1/3, 1/4, 1/6, 1/8, 1/10) as the
  float nearest to it, which the program shows as that fraction again; a
  text with several figures gives its first.
- hit dice: "NdM+K" as printed, thousands commas dropped; two-part dice of
  classed monsters joined, the same die summed ("1d8+1 plus 2d8+6" ->
  "3d8+7"), different dice with " + " ("14d8 + 8d10+132"); a fraction of a
  die becomes one smaller die ("1/2 d8" -> "1d4", "1/4 d8" -> "1d2").
  Maximum and current hit points: the printed average.
- armour class normal / touch / flat-footed (the first of two printed) and
  its parts: Dex, dodge and haste -> Dex; size; deflection, rings, amulets
  and insight, luck, sacred and profane bonuses (they count against touch
  attacks and when flat-footed, as deflection does) -> deflection; natural;
  armour and barding names, bracers of armour -> armour; shields and
  bucklers -> shield.
- initiative, speed (the first speed in feet: the land speed when it has
  one), the attack bonuses of the three base attack rows: melee = base
  attack + Strength modifier + size modifier (Dexterity for a creature with
  no Strength score: incorporeal ones), ranged = base attack + Dexterity
  modifier + size modifier, grapple as printed; iterative values 5 and 10
  lower where the base attack is +6 and +11 or more. These rows are the
  touch attacks combat proposes. Size modifiers of attacks: Fine +8,
  Diminutive +4, Tiny +2, Small +1, Large -1, Huge -2, Gargantuan -4,
  Colossal -8. The xorns' missing base attack is the outsider's one per hit
  die, their grapple adds size and Strength. No grapple ("-") stores 0.
- saves, the eight skills of the record (Search, Sleight of Hand, Spot,
  Open Lock, Move Silently, Listen, Hide, Concentration; the first figure
  printed, 0 when not listed), ability scores and modifiers ("-" -> 0).
- spell resistance, and damage reduction: kind (index of dam_reduct_types:
  x/magic "Magic Weapon" with enhancement 1, x/+N "Magic Weapon" with
  enhancement N, x/- "Any", other kinds their own entry; of a compound kind
  the first one the list has), amount.
- size (Fine and Diminutive -> Tiny, "Colossal+" -> Colossal), alignment
  ("Usually chaotic evil" -> CE; animals and vermin without one -> N;
  "Always evil (any)" -> NE and the like; "Any" -> none), environment (exact
  text, else the first text of a multi-line or bracketed variant, a
  singular or plural spelling, "A ... plane" -> "A ...-aligned plane",
  any land -> "Any land and underground", "Any forest" -> "Temperate
  forests", other "Any ..." -> "Any", else " Any").
- "Ignore Crits" for undead, constructs, plants, oozes, elementals, swarms,
  and any whose special qualities say it (immunity to critical hits,
  amorphous bodies).
- the attacks of the full attack as weapon slots, melee in 0-5, ranged in
  6-9: name (singular when it comes in numbers), printed bonuses, number of
  attacks with it, damage (riders such as "plus poison" go to the special
  message), critical always explicit ("20/x2" when none is printed, "x3"
  style for a multiplier alone), magic bonus from a "+N" in the name, range
  increment when printed or when the weapon is a standard weapon. An attack
  that recurs in several alternatives takes one slot. The record's number
  of attacks is that of the largest alternative.
- unconscious at -1, disabled at 0, in no group (-1), attacked list empty
  (all 12 defenders -1), d20 rolls 0.

The 120 true dragons (chromatic and metallic, wyrmling to great wyrm) take
their figures from the rules' dragon page instead (srd_dragons.py): size,
hit dice, abilities, base attack and grapple, saves, speed, initiative and
armour class from the tables by age, and the full attack by the page's
rules: the bite at the table's attack bonus, claws, wings and tail slap as
secondary attacks 5 lower (2 with Multiattack, which the data gives none of
them). Every change from the monster data is reported. The page's figures
of each dragon are also written to a CSV file (--dragons, by default
tests/data/dragons.csv) for the tests, which must not need the rules' files.
"""
import argparse
import csv
import os
import re
import sys

sys.dont_write_bytecode = True  # keep the source tree clean of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import srd_dragons  # noqa: E402
import vornpack  # noqa: E402
from make_weapons import SRD_DIR, Report, read_weapons  # noqa: E402

MONSTER_CSV = 'andargor-srd35-db/csv-export/monster.csv'
LIBRARY_SIZE = 663
MIN_EMPTY = 20
EPIC_CR_LIMIT = 25
NAME_MAX = 29

ALIGNMENTS = ['', 'LG', 'LN', 'LE', 'NG', 'N', 'NE', 'CG', 'CN', 'CE']
SIZES = ['', 'Tiny', 'Small', 'Medium', 'Large', 'Huge', 'Colossal', 'Gargantuan']
SIZE_FROM_TEXT = {'Fine': 'Tiny', 'Diminutive': 'Tiny', 'Colossal+': 'Colossal'}
GRAPPLE_SIZE = {'Fine': -16, 'Diminutive': -12, 'Tiny': -8, 'Small': -4, 'Medium': 0,
                'Large': 4, 'Huge': 8, 'Gargantuan': 12, 'Colossal': 16, 'Colossal+': 16}
ATTACK_SIZE = {'Fine': 8, 'Diminutive': 4, 'Tiny': 2, 'Small': 1, 'Medium': 0,
               'Large': -1, 'Huge': -2, 'Gargantuan': -4, 'Colossal': -8, 'Colossal+': -8}
DR_TYPES = ['None', 'Magic Weapon', 'Any', 'Adamantine', 'Bludgeoning', 'Chaotic', 'Cold Iron',
            'Epic', 'Evil', 'Good', 'Lawful', 'Magic', 'Silver', 'Slashing']
ENVIRONMENTS = [
    ' Any', 'A chaos-aligned plane', 'A chaotic-aligned plane', 'A chaotic evil-aligned plane',
    'A chaotic good-aligned plane', 'A evil-aligned plane', 'A good-aligned plane.',
    'A lawful-aligned plane', 'A lawful evil-aligned plane', 'A lawful good-aligned plane',
    'An evil-aligned plane', 'Any', 'Any good-aligned plane', 'Any land and underground',
    'Cold aquatic', 'Cold desert', 'Cold forests', 'Cold hills', 'Cold marshes', 'Cold mountains',
    'Cold plains', 'Elemental Plane of Air', 'Elemental Plane of Earth', 'Elemental Plane of Fire',
    'Elemental Plane of Water', 'Ethereal Plane', 'Ever-Changing Chaos of Limbo', 'Plane of Shadow',
    'Positive Energy Plane', 'Temperate aquatic', 'Temperate deserts', 'Temperate forests',
    'Temperate hills', 'Temperate marshes', 'Temperate mountains', 'Temperate plains',
    'Underground', 'Warm aquatic', 'Warm deserts', 'Warm forests', 'Warm hills', 'Warm marshes',
    'Warm mountains', 'Warm plains']
CR_FRACTIONS = {'1/%d' % d: 1 / d for d in (2, 3, 4, 6, 8, 10)}
SKILLS = ['Search', 'Sleight of Hand', 'Spot', 'Open Lock', 'Move Silently', 'Listen', 'Hide',
          'Concentration']
ABILITIES = ['Str', 'Dex', 'Con', 'Int', 'Wis', 'Cha']
NO_CRIT_TYPES = {'Undead', 'Construct', 'Plant', 'Ooze', 'Elemental'}
NO_CRIT_QUALITIES = re.compile(r'critical hits|amorphous|swarm traits', re.I)

AC_DEX, AC_SIZE, AC_DEFLECTION, AC_NATURAL, AC_ARMOR, AC_SHIELD = range(6)
AC_WORDS = [  # first match wins
    (AC_SIZE, r'\bsize\b'),
    (AC_DEX, r'\bdex\b|\bdodge\b|\bhaste\b'),
    (AC_SHIELD, r'shield|buckler'),
    (AC_NATURAL, r'natural'),
    (AC_DEFLECTION, r'deflection|ring|amulet|insight|luck|sacred|profane'),
    (AC_ARMOR, r'armor|armour|leather|hide|chain|mail|plate|breastplate|barding|bracers'),
]

# Names longer than 29 characters, shortened so they still read and sort.
SHORT_NAMES = {
    'Frost Giant Jarl, 8th-Level Blackguard': 'Frost Giant Jarl, Blackguard',
    'Svirfneblin, 1st-Level Warrior': 'Svirfneblin, 1st-Lvl Warrior',
    'Harpy Archer, 7th-Level Fighter': 'Harpy Archer, 7th-Lvl Fighter',
    'Aboleth Mage, 10th-Level Wizard': 'Aboleth Mage, 10th-Lvl Wizard',
    'Hound Archon Hero, 11th-Level Paladin': 'Hound Archon Hero, Paladin',
    'Golden Protector (Celestial Half-Dragon Lammasu)': 'Golden Protector Lammasu',
    'Hill Giant Dire Wereboar Giant Form': 'Hill Giant Wereboar, Giant',
    'Hill Giant Dire Wereboar Dire Boar Form': 'Hill Giant Wereboar, Boar',
    'Hill Giant Dire Wereboar Hybrid Boar Form': 'Hill Giant Wereboar, Hybrid',
    'Young Adult Red Dragon Skeleton': 'Red Dragon Skeleton',
    'Troll Hunter, 6th-Level Ranger': 'Troll Hunter, 6th-Lvl Ranger',
    'Celestial Charger, 7th-Level Cleric': 'Celestial Charger, Cleric',
    'Monstrous Centipede, Gargantuan': 'Monstrous Centipede, Garg.',
    'Monstrous Scorpion, Gargantuan': 'Monstrous Scorpion, Garg.',
    'Blue, 1st-Level Psion (Telepath)': 'Blue, 1st-Lvl Psion Telepath',
}

# Source faults corrected by hand: (field, printed text, what the rules give).
CORRECTIONS = {
    'Earth Elemental, Elder': ('full_attack', 'slams +27 melee (2d10+11/19-20)',
                               '2 slams +27 melee (2d10+11/19-20)'),
    "Dwarf, 1st-Level Warrior": ('challenge_rating', "'", '1/2'),
}


def none(text):
    """The export writes 'None' for an empty cell."""
    t = (text or '').strip()
    return '' if t == 'None' else t


def first_int(text, default=None):
    m = re.search(r'[+-]?\d[\d,]*', text or '')
    return int(m.group().replace(',', '')) if m else default


def clip(text, size=NAME_MAX):
    """Cuts a text to size characters at a word boundary where one is near."""
    text = ' '.join(text.split())
    if len(text) <= size:
        return text
    cut = text[:size]
    if ' ' in cut[size // 2:]:
        cut = cut[:cut.rindex(' ')]
    return cut.rstrip(' ,;')


# ---------------------------------------------------------------- parts
def challenge_rating(text, rep, name):
    text = text.strip()
    if text in CR_FRACTIONS:
        return CR_FRACTIONS[text]
    if re.fullmatch(r'\d+', text):
        return float(text)
    m = re.match(r'(\d+)(?:/(\d+))?', text)
    if not m:
        rep.add('defaulted', '%s: challenge rating %r unreadable, 0 used' % (name, text))
        return 0.0
    figure = m.group(0)
    rep.add('mapped', '%s: challenge rating %r read as %s' % (name, text.replace('\n', ' '), figure))
    return CR_FRACTIONS.get(figure, float(m.group(1)))


def dice_average(terms, const):
    return sum(n * (m + 1) // 2 for m, n in terms) + const


def dice_text(terms, const):
    """Dice terms [(faces, count)] and a constant as the dice grammar reads them."""
    parts = ['%dd%d' % (n, m) for m, n in terms]
    text = ' + '.join(parts)
    if const:
        text += '%+d' % const
    return text


def hit_dice(text, mtype, rep, name):
    """(dice text, hit points, number of hit dice) from the printed hit dice."""
    hp_m = re.search(r'\(([\d,]+) hp\)', text)
    hp = int(hp_m.group(1).replace(',', '')) if hp_m else None
    expr = text.split('(')[0].strip()
    frac = re.match(r'1/(\d+)\s*d(\d+)\s*([+-]\d+)?$', expr)
    if frac:
        faces = max(1, int(frac.group(2)) // int(frac.group(1)))
        terms, const = [(faces, 1)], int(frac.group(3) or 0)
        rep.add('mapped', '%s: hit dice %r read as %s' % (name, expr, dice_text(terms, const)))
        hd = 1
    else:
        flat = expr.replace(',', '').replace(' plus ', '+').replace(' ', '')
        if not re.fullmatch(r'\d+d\d+([+-]\d+(d\d+)?)*', flat):
            rep.add('skipped', '%s: hit dice %r unreadable' % (name, text))
            return None
        terms, const = [], 0
        for sign, num, faces in re.findall(r'([+-]?)(\d+)(?:d(\d+))?', flat):
            value = int(num) * (-1 if sign == '-' else 1)
            if faces:
                for i, (m, n) in enumerate(terms):
                    if m == int(faces):
                        terms[i] = (m, n + value)
                        break
                else:
                    terms.append((int(faces), value))
            else:
                const += value
        hd = sum(n for _, n in terms)
        if len(re.findall(r'd', flat)) > 1 or ' plus ' in expr:
            rep.add('mapped', '%s: hit dice %r read as %s' % (name, expr, dice_text(terms, const)))
    if hp is not None and abs(dice_average(terms, const) - hp) > 1 and mtype == 'Undead' \
            and len(terms) == 1 and terms[0][0] != 12 \
            and abs(dice_average([(12, terms[0][1])], const) - hp) <= 1:
        rep.add('corrected', '%s: undead hit dice are d12 (%s with %d hp)' % (name, expr, hp))
        terms = [(12, terms[0][1])]
    if hp is None:
        hp = dice_average(terms, const)
        rep.add('defaulted', '%s: no hit points printed, the dice average %d used' % (name, hp))
    elif abs(dice_average(terms, const) - hp) > 1:
        rep.add('note', '%s: printed %d hp, the dice %s average %d (printed kept)'
                % (name, hp, dice_text(terms, const), dice_average(terms, const)))
    return dice_text(terms, const), hp, hd


def armour_class(text, rep, name):
    text = re.sub(r'^AC\s+', '', text.strip())
    # Two printed armour classes (with and without a shield ...): the first.
    first = re.match(r'(-?\d+)\s*(\(([^)]*)\))?', text)
    touch = re.search(r'touch\s+(-?\d+)', text)
    flat = re.search(r'flat-footed\s+(-?\d+)', text)
    if not (first and touch and flat):
        rep.add('defaulted', '%s: armour class %r unreadable, 10 used' % (name, text))
        return [10, 10, 10, 0], [0] * 8
    if re.search(r'\)\s*(,\s*)?or\s', text):
        rep.add('mapped', '%s: two armour classes printed, the first used' % name)
    ac = [int(first.group(1)), int(touch.group(1)), int(flat.group(1)), 0]
    split = [0] * 8
    for part in (first.group(3) or '').split(','):
        part = part.strip()
        if not part:
            continue
        m = re.match(r'([+-]\d+)\s*(.*)', part) or re.match(r'(.*?)\s*([+-]\d+)$', part)
        if not m:
            rep.add('defaulted', '%s: armour class part %r unreadable' % (name, part))
            continue
        if part[0] in '+-':
            value, words = int(m.group(1)), m.group(2)
        else:
            value, words = int(m.group(2)), m.group(1)
        for index, pattern in AC_WORDS:
            if re.search(pattern, words, re.I):
                split[index] += value
                break
        else:
            rep.add('defaulted', '%s: armour class part %r not placed' % (name, part))
    if 10 + sum(split) != ac[0]:
        rep.add('note', '%s: armour class parts add up to %d, printed %d (printed kept)'
                % (name, 10 + sum(split), ac[0]))
    return ac, split


DR_KINDS = [('magic', 'Magic Weapon', 1), ('adamantine', 'Adamantine', 0),
            ('bludgeoning', 'Bludgeoning', 0), ('chaotic', 'Chaotic', 0),
            ('cold iron', 'Cold Iron', 0), ('epic', 'Epic', 0), ('evil', 'Evil', 0),
            ('good', 'Good', 0), ('lawful', 'Lawful', 0), ('silver', 'Silver', 0),
            ('slashing', 'Slashing', 0)]


def damage_reduction(quals, rep, name):
    m = re.search(r'damage reduction\s+(\d+)\s*/\s*([^,;]+)', quals, re.I)
    if not m:
        return [0, 0, 0, 0]
    amount, kinds = int(m.group(1)), m.group(2).strip().lower()
    plus = re.match(r'\+(\d+)', kinds)
    if plus:
        rep.add('mapped', '%s: damage reduction %d/%s read as Magic Weapon +%s'
                % (name, amount, kinds, plus.group(1)))
        return [DR_TYPES.index('Magic Weapon'), amount, int(plus.group(1)), 0]
    if kinds[:1] in ('-', '\u2013', '\u2014'):
        return [DR_TYPES.index('Any'), amount, 0, 0]
    found = sorted((kinds.find(word), kind, plus) for word, kind, plus in DR_KINDS
                   if re.search(r'\b%s\b' % word, kinds))
    if not found:
        rep.add('defaulted', '%s: damage reduction kind %r not in the list, "Any" used' % (name, kinds))
        return [DR_TYPES.index('Any'), amount, 0, 0]
    _, kind, need = found[0]
    if len(found) > 1 or not re.fullmatch(r'[a-z]+( iron)?', kinds):
        rep.add('mapped', '%s: damage reduction %d/%s read as %s' % (name, amount, kinds, kind))
    return [DR_TYPES.index(kind), amount, need, 0]


ALIGNMENT_WORDS = {'lawful good': 'LG', 'lawful neutral': 'LN', 'lawful evil': 'LE',
                   'neutral good': 'NG', 'neutral': 'N', 'neutral evil': 'NE',
                   'chaotic good': 'CG', 'chaotic neutral': 'CN', 'chaotic evil': 'CE',
                   # one axis given, the other free: its neutral value
                   'lawful': 'LN', 'chaotic': 'CN', 'good': 'NG', 'evil': 'NE'}


def alignment(text, mtype, rep, name):
    t = text.strip()
    if t in ('', 'None'):
        if mtype in ('Animal', 'Vermin'):
            return ALIGNMENTS.index('N')
        rep.add('defaulted', '%s: no alignment, none used' % name)
        return 0
    line = re.sub(r'^(always|usually|often)\s+', '', t.lower().split('\n')[0]).strip()
    low = re.sub(r'^any\s+', '', re.split(r',| or |\(', line)[0].strip())
    if low not in ALIGNMENT_WORDS:
        rep.add('defaulted', '%s: alignment %r has no single value, none used' % (name, t))
        return 0
    if low != line:
        rep.add('mapped', '%s: alignment %r read as %s'
                % (name, t.replace('\n', ' '), ALIGNMENT_WORDS[low]))
    return ALIGNMENTS.index(ALIGNMENT_WORDS[low])


def _env_exact(text):
    for i, e in enumerate(ENVIRONMENTS):
        if i and e.lower() == text.lower():
            return i
    # Singular and plural spellings ("Temperate forest", "Cold deserts").
    key = text.lower().rstrip('s')
    for i, e in enumerate(ENVIRONMENTS):
        if i and e.lower().rstrip('s') == key:
            return i
    return None


def environment(text, rep, name):
    text = text.strip()
    i = _env_exact(text)
    if i is not None:
        if ENVIRONMENTS[i] != text:
            rep.add('mapped', '%s: environment %r read as %r' % (name, text, ENVIRONMENTS[i]))
        return i
    main = re.split(r'\n|\s\(', text)[0].strip()
    low = main.lower()
    i = _env_exact(main)
    if i is None:
        plane = re.match(r'(?:an?\s+)?(.*?)\s+planes?$', low)
        if plane:
            kind = plane.group(1).replace('neutral evil', 'evil').replace('neutral good', 'good')
            i = _env_exact('An %s-aligned plane' % kind) or _env_exact('A %s-aligned plane' % kind)
    terrains = ('forest', 'hill', 'mountain', 'plain', 'desert', 'marsh', 'underground')
    named = [t for t in terrains if t in low]
    if i is None and ('land' in low or (low.startswith('any') and len(named) > 1)):
        i = ENVIRONMENTS.index('Any land and underground')
    if i is None:
        single = re.fullmatch(r'any (forest|hill|mountain|plain|desert|marsh)s?', low)
        if single:
            i = _env_exact('Temperate %ss' % single.group(1))
    if i is None:
        parts = re.split(r'\s+and\s+|\s+or\s+|,\s*', main)
        if len(parts) > 1:
            i = _env_exact(parts[0])
    if i is None and low.startswith('any'):
        i = ENVIRONMENTS.index('Any')
    if i is None:
        rep.add('defaulted', '%s: environment %r not in the list, " Any" used' % (name, text))
        return 0
    rep.add('mapped', '%s: environment %r read as %r'
            % (name, text.replace('\n', ' '), ENVIRONMENTS[i]))
    return i


def abilities(text, rep, name):
    scores, mods = [0] * 6, [0] * 6
    for a, abbr in enumerate(ABILITIES):
        m = re.search(r'\b%s[\s_]*(\d+|-)' % abbr, text)
        if not m:
            rep.add('defaulted', '%s: %s unreadable in %r, 0 used' % (name, abbr, text))
            continue
        if m.group(1) == '-':
            continue
        scores[a] = int(m.group(1))
        mods[a] = (scores[a] - 10) // 2
    if re.search(r'\*|with|or as|_', text):
        rep.add('mapped', '%s: abilities %r read as the first figures' % (name, text))
    return scores, mods


def saves(text, rep, name):
    out = [0, 0, 0, 0]
    for i, key in enumerate(('Fort', 'Ref', 'Will')):
        m = re.search(r'%s\s*([+-]\s*\d+|-)' % key, text)
        if not m or m.group(1) == '-':
            rep.add('defaulted', '%s: %s save %r, 0 used' % (name, key, text))
            continue
        out[i] = int(m.group(1).replace(' ', ''))
    return out


def skills(text):
    out = [0] * 9
    for i, skill in enumerate(SKILLS):
        m = re.search(r'\b%s\s*([+-]\d+)' % skill, text)
        if m:
            out[i] = int(m.group(1))
    return out


def iteratives(base, bonus):
    """The three values of a base attack row: bonus, -5 and -10 where base allows."""
    return [bonus, bonus - 5 if base >= 6 else 0, bonus - 10 if base >= 11 else 0, 0]


# ---------------------------------------------------------------- attacks
def split_top(text, pattern):
    """Splits text at the matches of pattern that lie outside brackets."""
    pieces, depth, start, i = [], 0, 0, 0
    rx = re.compile(pattern)
    while i < len(text):
        c = text[i]
        if c in '([':
            depth += 1
        elif c in ')]':
            depth = max(0, depth - 1)
        elif depth == 0:
            m = rx.match(text, i)
            if m and m.end() > i:
                pieces.append(text[start:i])
                start = i = m.end()
                continue
        i += 1
    pieces.append(text[start:])
    return [p.strip() for p in pieces if p.strip()]


def take_group(text):
    """(inside, after) of the first top-level bracket group of text, or None."""
    start = text.find('(')
    if start < 0:
        return None
    depth = 0
    for i in range(start, len(text)):
        if text[i] == '(':
            depth += 1
        elif text[i] == ')':
            depth -= 1
            if depth == 0:
                return text[start + 1:i], text[:start], text[i + 1:]
    return text[start + 1:], text[:start], ''


def singular(word_phrase):
    words = word_phrase.split(' ')
    w = words[-1]
    low = w.lower()
    if low == 'hooves':
        w = w[:-3] + 'f'
    elif low.endswith('ae'):
        w = w[:-1]
    elif re.search(r'(ch|sh|ss|x)es$', low):
        w = w[:-2]
    elif low.endswith('s') and not low.endswith('ss'):
        w = w[:-1]
    words[-1] = w
    return ' '.join(words)


def weapon_name(name, count, kind):
    name = re.sub(r'\s*\([^)]*\)', '', name).strip()  # "(+4 Str bonus)"
    if count > 1:
        name = singular(name)
    if not name:
        name = 'Touch' if 'touch' in kind else 'Attack'
    name = name[0].upper() + name[1:]
    if len(name) > NAME_MAX:
        # Keep the magic bonus and the weapon: drop the wielder's size, an
        # "of ..." tail, then the qualities nearest the weapon's name.
        words = [w for w in name.split() if w not in SIZES]
        name = ' '.join(words)
        if len(name) > NAME_MAX:
            words = name.split(' of ')[0].split()
        while len(' '.join(words)) > NAME_MAX and len(words) > 3:
            del words[-3]
        name = clip(' '.join(words))
    return name


DICE_RX = re.compile(r'(\d+d\d+)(\s*[+-]\s*\d+(?![\dd]))?')


def read_damage(inside, after):
    """(damage, critical, message) of a printed damage group."""
    first = split_top(inside, r',\s*')[0] if inside else ''
    flat = re.sub(r'[()\[\]]', ' ', first)
    dm = DICE_RX.search(flat)
    if dm:
        damage = dm.group(1) + (dm.group(2) or '').replace(' ', '')
        rest = flat[:dm.start()] + ' ' + flat[dm.end():]
    else:
        num = re.match(r'\s*(\d+)\b(?!\s*ft)', flat)
        damage = num.group(1) if num else '0'
        rest = flat[num.end():] if num else flat
    threat, mult = None, None
    cm = re.search(r'/\s*(1[5-9])\s*-\s*20', rest)
    if cm:
        threat = cm.group(1)
        rest = rest[:cm.start()] + rest[cm.end():]
    xm = re.search(r'/\s*[x\u00d7]?\s*([2-6])\b(?!\s*-)|\bx([2-6])\b', rest)
    if xm:
        mult = xm.group(1) or xm.group(2)
        rest = rest[:xm.start()] + rest[xm.end():]
    else:
        # Printed after the bracket: "(1d6-2)/x3".
        xm = re.match(r'\s*/\s*x?([2-6])\b', after or '')
        if xm:
            mult = xm.group(1)
    if threat:
        critical = '%s-20/x%s' % (threat, mult or '2')
    elif mult and mult != '2':
        critical = 'x' + mult
    else:
        critical = '20/x2'
    message = ' '.join(rest.replace('*', ' ').split()).strip(' ,;/')
    message = re.sub(r'^(plus|and)\s+', '', message)
    message = re.sub(r'\s+(plus|and|or)$', '', clip(message))
    return damage, critical, message


ENTRY_RX = re.compile(
    r'^(?:(?P<count>\d+d\d+|\d+)\s+(?=\D))?(?P<name>.*?)\s*'
    r'(?P<bonus>[+-]\d+(?:\s*/\s*[+-]\d+)*)(?=\s*(?:melee|ranged|\(|\*|$))(?P<rest>.*)$')


def normalise_attacks(text):
    text = ' '.join(text.split())
    text = re.sub(r'(?<=\s)([+-])\s+(?=\d)', r'\1', text)      # "bite + 22" -> "bite +22"
    text = re.sub(r'(?<=[a-z])([+-]\d)', r' \1', text)         # "Slam+2" -> "Slam +2"
    text = re.sub(r'(\d)(melee|ranged)', r'\1 \2', text)        # "+7ranged"
    text = re.sub(r'(melee|ranged),\s*\(', r'\1 (', text)      # "melee, (1d6+1)"
    return text


def parse_entry(entry, ranges, rep, name):
    """One attack of a full attack as a weapon slot dict, or None."""
    m = ENTRY_RX.match(entry)
    if m:
        count_text, wname, bonus_text, rest = m.group('count'), m.group('name'), \
            m.group('bonus'), m.group('rest')
        bonuses = [int(b) for b in re.findall(r'[+-]\d+', bonus_text)]
    else:
        # No attack bonus: a swarm's automatic damage.
        g = take_group(entry)
        if not g:
            rep.add('skipped', '%s: attack %r unreadable' % (name, entry))
            return None
        count_text, wname, bonuses, rest = None, g[1], [0], entry[len(g[1]):]
    count = 1
    if count_text:
        if 'd' in count_text:
            n, f = count_text.split('d')
            count = max(1, int(n) * (int(f) + 1) // 2)
            rep.add('mapped', '%s: %s attacks counted as %d' % (name, count_text, count))
        else:
            count = int(count_text)
    g = take_group(rest)
    inside, before, after = (g[0], g[1], g[2]) if g else ('', rest, '')
    kind_text = (before + ' ' + after).lower()
    ranged = 'ranged' in kind_text
    damage, critical, message = read_damage(inside, after)
    if len(damage) > 9:
        rep.add('cut', '%s: damage %r longer than 9 characters' % (name, damage))
    desc = weapon_name(wname, count, kind_text)
    magic = re.search(r'(?:^|\s)\+(\d+)\s+\w', wname)
    rng = re.search(r'\((\d+) ft\. range increment\)', after)
    if rng:
        rng = int(rng.group(1))
    elif ranged:
        # A standard weapon's range increment; the longest name that fits.
        low = desc.lower()
        hits = [(len(wn), r) for wn, r in ranges if re.search(r'\b%s\b' % re.escape(wn), low)]
        rng = max(hits)[1] if hits else 0
    else:
        rng = 0
    n_attacks = count * max(1, len(bonuses))
    slot = {
        'c_available': 1,
        'c_description': desc,
        'i_attackBonus': (bonuses + [0, 0, 0, 0])[:4],
        'i_noAttacks': n_attacks,
        'c_damage': damage,
        'c_critical': critical,
        'i_range': rng,
        'i_magicalBonus': int(magic.group(1)) if magic else 0,
        'c_attackType': 1 if ranged else 0,
        'c_message': message,
    }
    if len(bonuses) > 4:
        rep.add('cut', '%s: %s has %d attack bonuses, 4 kept' % (name, desc, len(bonuses)))
    if any(not -128 <= b <= 127 for b in slot['i_attackBonus']):
        rep.add('cut', '%s: %s attack bonus beyond a signed byte' % (name, desc))
        slot['i_attackBonus'] = [max(-128, min(127, b)) for b in slot['i_attackBonus']]
    return slot


def attacks(row, ranges, rep, name):
    """The weapon slots [(slot, dict)] and the number of attacks."""
    text = none(row['full_attack'])
    if text in ('', '-'):
        text = none(row['attack'])
    if text in ('', '-'):
        return [], 0
    text = normalise_attacks(text)
    options = split_top(text, r';?\s+or\s+|;\s*or\s+')
    melee, ranged, seen, most = [], [], set(), 0
    for option in options:
        total = 0
        for entry in split_top(option, r',?\s+and\s+|;\s*|,\s+'):
            slot = parse_entry(entry, ranges, rep, name)
            if not slot:
                continue
            total += slot['i_noAttacks']
            key = tuple(sorted((k, str(v)) for k, v in slot.items()))
            if key in seen:
                continue
            seen.add(key)
            (ranged if slot['c_attackType'] else melee).append(slot)
        most = max(most, total)
    for kind, slots, room in (('melee', melee, 6), ('ranged', ranged, 4)):
        for s in slots[room:]:
            rep.add('cut', '%s: no free %s slot for %s' % (name, kind, s['c_description']))
    out = [(i, s) for i, s in enumerate(melee[:6])] + [(6 + i, s) for i, s in enumerate(ranged[:4])]
    return out, most


# ---------------------------------------------------------------- records
def library_name(raw, rep):
    name = SHORT_NAMES.get(raw, raw)
    if name != raw:
        rep.add('shortened', '%r -> %r' % (raw, name))
    if len(name) > 2 and name[2] == '-':
        name = name[:2] + ' ' + name[3:]
        rep.add('renamed', '%r -> %r (a third-character hyphen reads as a slot prefix)' % (raw, name))
    if len(name) > NAME_MAX:
        short = clip(name)
        rep.add('shortened', '%r -> %r' % (raw, short))
        name = short
    return name


def monster_record(row, ranges, rep):
    raw = row['name']
    name = library_name(raw, rep)
    mtype = row['type'].strip()
    hd = hit_dice(row['hit_dice'], mtype, rep, raw)
    if hd is None:
        return None
    dice, hp, hd_count = hd
    size_text = row['size'].strip()
    size = SIZE_FROM_TEXT.get(size_text, size_text)
    if size not in SIZES:
        rep.add('defaulted', '%s: size %r unreadable, none used' % (raw, size_text))
    ab_scores, ab_mods = abilities(row['abilities'], rep, raw)

    base = first_int(none(row['base_attack']))
    grapple_text = none(row['grapple'])
    grapple = first_int(grapple_text)
    if base is None:
        if mtype == 'Outsider':
            base = hd_count
            grapple = base + GRAPPLE_SIZE.get(size_text, 0) + ab_mods[0]
            rep.add('defaulted', '%s: no base attack printed, +%d from %d outsider hit dice, grapple %+d'
                    % (raw, base, hd_count, grapple))
        else:
            base = 0
            rep.add('defaulted', '%s: no base attack printed, 0 used' % raw)
    if grapple is None:
        why = 'no grapple (-)' if grapple_text == '-' else 'grapple %r unreadable' % grapple_text
        rep.add('defaulted', '%s: %s, 0 used' % (raw, why))
        grapple_row = [0, 0, 0, 0]
    else:
        if grapple_text and not re.fullmatch(r'[+-]\d+', grapple_text):
            rep.add('mapped', '%s: grapple %r read as %+d' % (raw, grapple_text, grapple))
        grapple_row = iteratives(base, grapple)
    size_mod = ATTACK_SIZE.get(size_text, 0)
    melee = base + (ab_mods[0] if ab_scores[0] else ab_mods[1]) + size_mod
    ranged = base + ab_mods[1] + size_mod
    bab = iteratives(base, melee) + iteratives(base, ranged) + grapple_row
    for v in bab:
        if not -128 <= v <= 127:
            rep.add('cut', '%s: base attack %d beyond a signed byte' % (raw, v))
    bab = [max(-128, min(127, v)) for v in bab]

    ac, split = armour_class(row['armor_class'], rep, raw)
    quals = none(row['special_qualities'])
    sr = re.search(r'spell resistance\s+(\d+)', quals, re.I)
    no_crits = mtype in NO_CRIT_TYPES or 'Swarm' in row['descriptor'] \
        or bool(NO_CRIT_QUALITIES.search(quals))
    speed = re.search(r'(\d+)\s*ft', row['speed'])
    if not speed:
        rep.add('defaulted', '%s: speed %r unreadable, 0 used' % (raw, row['speed']))
    weapons, n_attacks = attacks(row, ranges, rep, raw)
    fields = {
        'c_name': name,
        'i_alignment': alignment(row['alignment'], mtype, rep, raw),
        'i_size': SIZES.index(size) if size in SIZES else 0,
        'f_challengeRating': challenge_rating(row['challenge_rating'], rep, raw),
        'i_skills': skills(none(row['skills'])),
        'i_speed': int(speed.group(1)) if speed else 0,
        'i_initiative': [first_int(row['initiative'], 0), 0],
        'i_armorClass': ac,
        'i_armorClassSplit': split,
        'i_bab': bab,
        'i_inGroup': -1,
        'i_noAttacks': n_attacks,
        'i_whomAttacked': [-1, 0] * 12,  # no defender remembered for any attack
        'i_abilityStats': ab_scores + ab_mods,
        'i_savingThrows': saves(row['saves'], rep, raw),
        'i_spellResistance': int(sr.group(1)) if sr else 0,
        'i_hp': [hp, hp, 0, 0],
        'i_disabledAt': 0,
        'i_unconciousAt': -1,
        'i_damageReduction': damage_reduction(quals, rep, raw),
        'flags': vornpack.FLAG_IGNORE_CRITICALS if no_crits else 0,
        'c_hitDice': dice,
        'c_environment': environment(row['environment'], rep, raw),
    }
    if len(dice) > 19:
        rep.add('cut', '%s: hit dice %r longer than 19 characters' % (raw, dice))
    return fields, weapons


# ---------------------------------------------------------------- dragons
def is_true_dragon(row):
    return row['family'].strip() == 'Dragon, True'


def from_dragon_page(row, dragon, rep):
    """Puts the dragon page's figures into a true dragon's row, as the
    monster data prints them, reporting each one that differs."""
    full = srd_dragons.full_attack_text(dragon, 'Multiattack' in row['feats'])
    page = {
        'size': dragon['size'],
        'hit_dice': '%s (%d hp)' % (dragon['hit_dice'], dragon['hp']),
        'abilities': 'Str %d, Dex %d, Con %d, Int %d, Wis %d, Cha %d' % tuple(dragon['abilities']),
        'base_attack': '%+d' % dragon['base_attack'],
        'grapple': '%+d' % dragon['grapple'],
        'attack': full.split(', ')[0],
        'full_attack': full,
        'saves': 'Fort %+d, Ref %+d, Will %+d' % tuple(dragon['saves']),
        'speed': dragon['speed'],
        'initiative': '%+d' % dragon['initiative'],
        'armor_class': dragon['armor_class'],
    }
    for field, text in page.items():
        if re.sub(r'\s', '', row[field]) != re.sub(r'\s', '', text):
            rep.add('dragon page', '%s: %s %r -> %r' % (row['name'], field, row[field], text))
            row[field] = text
    # Spell resistance and damage reduction are read from the special
    # qualities, which the page gives as the same figures.
    quals = none(row['special_qualities'])
    sr = re.search(r'spell resistance\s+(\d+)', quals, re.I)
    dr = re.search(r'damage reduction\s+(\d+/\S+?)(?:,|$)', quals, re.I)
    if (sr.group(1) if sr else '') != dragon['spell_resistance'] or \
            (dr.group(1) if dr else '') != dragon['damage_reduction']:
        rep.add('note', '%s: spell resistance / damage reduction %s / %s, the dragon page %s / %s'
                % (row['name'], sr and sr.group(1), dr and dr.group(1),
                   dragon['spell_resistance'], dragon['damage_reduction']))


DRAGON_COLUMNS = ['name', 'size', 'hit_dice', 'hp', 'str', 'dex', 'con', 'int', 'wis', 'cha',
                  'base_attack', 'grapple', 'attack', 'fort', 'ref', 'will', 'initiative',
                  'armor_class', 'touch', 'flat_footed', 'spell_resistance', 'damage_reduction',
                  'bite', 'claw', 'wing', 'tail_slap', 'multiattack']


def write_dragon_figures(path, dragons):
    """The dragon page's figures of every library dragon, one CSV row each."""
    lines = ['# The true dragons of the quick-monster library as the rules\' dragon page gives',
             '# them: written by tools/gen/make_qkmonst.py, do not edit. Open Game Content of',
             '# the d20 System Reference Document, used under the Open Game License 1.0a',
             '# (data/OGL.txt). Damage columns: the die of that attack at the dragon\'s size.',
             ','.join(DRAGON_COLUMNS)]
    for name, d, multi in sorted(dragons, key=lambda x: x[0].lower()):
        ac = [int(v) for v in re.match(r'(-?\d+).*touch (-?\d+).*flat-footed (-?\d+)',
                                         d['armor_class']).groups()]
        values = [name, d['size'], d['hit_dice'], d['hp']] + d['abilities'] + \
            [d['base_attack'], d['grapple'], d['attack']] + d['saves'] + [d['initiative']] + ac + \
            [d['spell_resistance'] or 0, d['damage_reduction'] or '-'] + \
            [d['dice'][w] for w in ('Bite', 'Claw', 'Wing', 'Tail Slap')] + [int(multi)]
        lines.append(','.join('"%s"' % v if ',' in str(v) else str(v) for v in values))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    vornpack.write_file(path, ('\n'.join(lines) + '\n').encode('ascii'))


def is_left_out(row):
    m = re.match(r'\d+', row['challenge_rating'].strip())
    epic = 'Epic' in row['reference']
    if epic and m and int(m.group()) > EPIC_CR_LIMIT:
        return 'epic monster above challenge rating %d' % EPIC_CR_LIMIT
    if row['hit_dice'].startswith('As master'):
        return "statistics are its master's"
    return None


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--srd', default=SRD_DIR, help='folder of the open game data')
    ap.add_argument('--out', default=os.path.join(here, '..', '..', 'data', 'qkmonst.dat'))
    ap.add_argument('--dragons', default=os.path.join(here, '..', '..', 'tests', 'data', 'dragons.csv'),
                    help="where to write the dragon page's figures for the tests")
    args = ap.parse_args(argv)
    rep = Report('make_qkmonst')
    try:
        melee, ranged = read_weapons(args.srd, Report('make_weapons'))
        with open(os.path.join(args.srd, MONSTER_CSV), newline='', encoding='utf-8') as f:
            rows = list(csv.DictReader(f))
        dragon_page = srd_dragons.read_dragons(args.srd)
    except (OSError, KeyError, ValueError, csv.Error) as e:
        print('make_qkmonst: cannot read the open game data (%s); nothing written' % e, file=sys.stderr)
        return 1
    ranges = [(w['name'].lower(), w['range']) for w in melee + ranged if w['range']]
    monsters, left_out, dragons = [], 0, []
    for row in rows:
        fix = CORRECTIONS.get(row['name'])
        if fix and row[fix[0]].strip() == fix[1]:
            row[fix[0]] = fix[2]
            rep.add('corrected', '%s: %s %r -> %r' % (row['name'], fix[0], fix[1], fix[2]))
        why = is_left_out(row)
        if why:
            left_out += 1
            rep.add('left out', '%s: %s' % (row['name'], why))
            continue
        if is_true_dragon(row):
            dragon = dragon_page.get(row['name'])
            if dragon is None:
                print('make_qkmonst: %s is not on the dragon page; nothing written' % row['name'],
                      file=sys.stderr)
                return 1
            from_dragon_page(row, dragon, rep)
            dragons.append((library_name(row['name'], Report('names')), dragon,
                            'Multiattack' in row['feats']))
        rec = monster_record(row, ranges, rep)
        if rec is None:
            continue
        monsters.append(rec)
    monsters.sort(key=lambda r: r[0]['c_name'].lower())
    names = [r[0]['c_name'].lower() for r in monsters]
    if len(set(names)) != len(names):
        dup = sorted(n for n in set(names) if names.count(n) > 1)
        print('make_qkmonst: names not unique: %s; nothing written' % ', '.join(dup), file=sys.stderr)
        return 1
    if len(monsters) > LIBRARY_SIZE - MIN_EMPTY:
        print('make_qkmonst: %d monsters leave fewer than %d empty slots; nothing written'
              % (len(monsters), MIN_EMPTY), file=sys.stderr)
        return 1
    image = bytearray()
    for fields, weapons in monsters:
        image += vornpack.pack_player(fields, weapons)
    for index in range(len(monsters), LIBRARY_SIZE):
        image += vornpack.pack_player({'c_name': '-- empty slot %d' % index})
    vornpack.write_file(os.path.normpath(args.out), bytes(image))
    write_dragon_figures(os.path.normpath(args.dragons), dragons)
    rep.flush()
    print('make_qkmonst: wrote %d monsters and %d empty slots (%d bytes) to %s; %d rows left out; '
          '%d dragons to %s' % (len(monsters), LIBRARY_SIZE - len(monsters), len(image),
                                os.path.normpath(args.out), left_out, len(dragons),
                                os.path.normpath(args.dragons)), file=sys.stderr)
    return 0


if __name__ == '__main__':
    sys.exit(main())
