#!/usr/bin/env python3
"""Builds tools/vorntreasure_data.cxx, the random treasure tables, from the
open d20 rules' treasure and magic item tables.

    tools/gen/make_treasure.py [--srd DIR] [--out FILE]

Reads <DIR>/olimot-srd-v3.5/tables-csv/*.csv and, for the bane foes, the
armour and weapons page beside them (DIR defaults to /work/shared/srd-data).
Python 3, standard library only. Everything written is checked: every table
covers 1-100 exactly once, every reference names a table that has rows,
every token is read by the program as the kind it was written as, and every
row keeps to 99 characters and 14 tokens.

A row is a list of tokens joined by "|":
  cp/sp/gp/pp + amount   coins ("cp|1d6 x 1000")
  t#n                    a roll on table n, shown two blanks deeper
  NdM x k, NdM           before a reference, a count: the references that
                         follow roll that often (the count itself is not
                         shown); elsewhere a value shown with "gp"
  anything else          text shown on the line
A row of the gem or art value tables (64, 71) is one stone or object:
"NdM x k|Gems|t#n" is worth NdM times k gp and is named by a roll on table n.

Table numbers: 1 alignment words, 2 same/less (second head of a double
weapon), 3 size, 4-63 money, goods and items of the 20 encounter levels,
64 gem value classes with 65-70 their names (65 the most valuable), 71 art
value classes with 72-83 their names (72 the most valuable), 84-89 mundane
items, 90-95 weapon kinds, weapons and ammunition, 96-101 melee and ranged
weapon abilities, 102-104 specific weapons, 105-107 potions, 108-110 rings,
111-112 rods, 113 the special qualities of rings, rods and wondrous items,
114-116 magic item kinds, 117 scroll type, 118-120 spells on a scroll,
121-123 scroll spell levels, 124-133 arcane and 134-143 divine spells of
levels 0-9, 144-145 staffs, 146 staff markings, 147-149 wands, 150 wand
markings, 151-153 wondrous items (minor, medium, major), 154-170 magic
armour and shields, 171-173 magic weapons, 174 bane foes. Graded groups run
major, medium, minor unless said otherwise.

Repairs of the source: the medium rings Animal friendship 47-50 and Energy
resistance, minor 51-56 (printed 47-51 and 50-56); the major scroll spell
level 9th from 96 (printed 95-100); two gem lists missing a separator.
"""
import argparse
import csv
import os
import re
import sys

sys.dont_write_bytecode = True

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
_args = argparse.ArgumentParser(description='Builds the random treasure tables.')
_args.add_argument('--srd', default='/work/shared/srd-data', help='the srd-data folder')
_args.add_argument('--out', default=os.path.join(ROOT, 'tools', 'vorntreasure_data.cxx'))
ARGS = _args.parse_args()
SRD = os.path.join(ARGS.srd, 'olimot-srd-v3.5')
CSV = os.path.join(SRD, 'tables-csv')
OUT = ARGS.out

MAX_TABLE = 174
MAX_CHARS = 99
MAX_TOKENS = 14

# Table numbers (fixed by the program: the level tables below and every
# reference depend on them).
ALIGNMENT, SAME_LESS, SIZE = 1, 2, 3
GEMS, GEM_TOP, GEM_NAMES = 64, 65, 66          # 66-70 value classes 1-5, 65 the most valuable
ART, ART_TOP, ART_NAMES = 71, 72, 73           # 73-83 value classes 1-11, 72 the most valuable
MUNDANE, ALCHEMICAL, MUNDANE_ARMOR, DARKWOOD, MW_SHIELD, GEAR = 84, 85, 86, 87, 88, 89
MW_WEAPON, WEAPON_TYPE, COMMON_MELEE, UNCOMMON, COMMON_RANGED, AMMUNITION = 90, 91, 92, 93, 94, 95
MELEE_ABILITY, RANGED_ABILITY = 96, 99         # + grade
SPECIFIC_WEAPON, POTION, RING, ROD = 102, 105, 108, 111
SPECIAL_QUALITY = 113                          # rings, rods, wondrous items
MAGIC_KIND = 114
SCROLL_TYPE, SCROLL_COUNT, SCROLL_LEVEL = 117, 118, 121
ARCANE, DIVINE = 124, 134                      # + spell level 0-9
STAFF, STAFF_QUALITY, WAND, WAND_QUALITY = 144, 146, 147, 150
WONDROUS = 151                                 # 151 minor, 152 medium, 153 major
ARMOR_KIND, ARMOR_TYPE, SHIELD_TYPE = 154, 157, 158
ARMOR_ABILITY, SHIELD_ABILITY, SPECIFIC_ARMOR, SPECIFIC_SHIELD = 159, 162, 165, 168
MAGIC_WEAPON, BANE = 171, 174

GRADES = ['major', 'medium', 'minor']          # offset 0, 1, 2 in the graded groups
GRADE_LABEL = {'major': 'Major magic items', 'medium': 'Medium magic items', 'minor': 'Minor magic items'}

# The money, goods and items tables of each encounter level 1-20.
LEVEL_TABLES = {
    1: (34, 35, 36), 2: (40, 41, 42), 3: (43, 44, 45), 4: (46, 47, 48), 5: (49, 50, 51),
    6: (52, 53, 54), 7: (55, 56, 57), 8: (58, 59, 60), 9: (61, 62, 63), 10: (4, 5, 6),
    11: (7, 8, 9), 12: (10, 11, 12), 13: (13, 14, 15), 14: (16, 17, 18), 15: (19, 20, 21),
    16: (22, 23, 24), 17: (25, 26, 27), 18: (28, 29, 30), 19: (31, 32, 33), 20: (37, 38, 39),
}

rows = []  # (table, from, to, [tokens])


def ascii_text(s):
    s = (s.replace('\u2019', "'").replace('\u2018', "'").replace('\u2013', '-')
         .replace('\u2014', '-').replace('\u00d7', 'x').replace('\n', ' '))
    s = re.sub(r'\s+', ' ', s).strip()
    if any(ord(c) > 126 for c in s):
        sys.exit('make_treasure: unexpected character in %r' % s)
    return s


def cap(s):
    return s[:1].upper() + s[1:]


def lower_first(s):
    return s[:1].lower() + s[1:]


def cost(s):
    """The price of a masterwork weapon, armour or shield, which the magic
    tables print as an addition: '+320 gp' -> '320'."""
    return price(s).lstrip('+')


def price(s):
    """'1,000 gp' -> '1000', '+2,700 gp' -> '+2700', '12 gp 5 sp' -> '12.5',
    '+1 bonus' stays. Footnote digits after 'gp' are dropped."""
    s = ascii_text(s)
    m = re.fullmatch(r'(\+?)([\d,]+) gp\d?(?: (\d) sp)?', s)
    if m:
        v = m.group(2).replace(',', '')
        if m.group(3):
            v += '.' + m.group(3)
        return m.group(1) + v
    if re.fullmatch(r'\+\d bonus', s):
        return s
    sys.exit('make_treasure: unknown price %r' % s)


def add(table, lo, hi, tokens):
    rows.append((table, int(lo), int(hi), [ascii_text(t) if not t.startswith('t#') else t for t in tokens]))


def ref(n):
    return 't#%d' % n


def read_csv(name):
    with open(os.path.join(CSV, name), newline='', encoding='utf-8') as f:
        return list(csv.DictReader(f))


def spread(table, names):
    """Names of equal chance over d%: the rounding goes to the first names."""
    n = len(names)
    base, extra = divmod(100, n)
    lo = 1
    for i, name in enumerate(names):
        width = base + (1 if i < extra else 0)
        add(table, lo, lo + width - 1, [name])
        lo += width


# ---------------------------------------------------------------- small tables
def small_tables():
    for lo, hi, word in ((1, 25, 'good'), (26, 50, 'evil'), (51, 75, 'lawful'), (76, 100, 'chaotic')):
        add(ALIGNMENT, lo, hi, [word])
    # The second head of a magic double weapon: the same bonus (01-50) or one less.
    add(SAME_LESS, 1, 50, ['same'])
    add(SAME_LESS, 51, 100, ['less'])
    # Small (01-10) or Medium as the rules roll mundane armour; a few are
    # left to the DM for creatures of other sizes.
    add(SIZE, 1, 10, ['small'])
    add(SIZE, 11, 95, ['normal'])
    add(SIZE, 96, 100, ["(size: DM's choice)"])


# ---------------------------------------------------------------- level tables
def level_tables():
    by_level = {}
    for r in read_csv('treasure_by_level.csv'):
        by_level.setdefault((int(r['level']), r['kind']), []).append(r)
    for level, (money, goods, items) in LEVEL_TABLES.items():
        for kind, table in (('coins', money), ('goods', goods), ('items', items)):
            for r in by_level[(level, kind)]:
                res = ascii_text(r['result'])
                if not res:
                    tokens = ['Nothing']
                elif kind == 'coins':
                    m = re.fullmatch(r'(\d+d\d+)(?: x ([\d,]+))? (cp|sp|gp|pp)', res)
                    amount = m.group(1) + (' x ' + m.group(2).replace(',', '') if m.group(2) else '')
                    tokens = [m.group(3), amount]
                elif kind == 'goods':
                    # "1d8 gems": that many stones, each rolled on the value
                    # table on its own (its row: the value, then the name).
                    m = re.fullmatch(r'(1|\d+d\d+) (gems?|art)', res)
                    target = GEMS if m.group(2).startswith('gem') else ART
                    tokens = [ref(target)] if m.group(1) == '1' else [m.group(1), ref(target)]
                else:
                    # "1d3 minor": that many items, each rolled on its own.
                    m = re.fullmatch(r'(1|\d+d\d+) (mundane|minor|medium|major)', res)
                    target = MUNDANE if m.group(2) == 'mundane' else MAGIC_KIND + GRADES.index(m.group(2))
                    tokens = [ref(target)] if m.group(1) == '1' else [m.group(1) + ' x 1', ref(target)]
                add(table, r['d_from'], r['d_to'], tokens)


# ---------------------------------------------------------------- gems and art
def value_classes(csvname, classes, top, first_names, label):
    rs = read_csv(csvname)
    for i, r in enumerate(rs):
        names_table = top if i == len(rs) - 1 else first_names + i
        m = re.fullmatch(r'(\d+d\d+)(?: x ([\d,]+))? gp', ascii_text(r['value']))
        amount = m.group(1) + ' x ' + (m.group(2).replace(',', '') if m.group(2) else '1')
        add(classes, r['d_from'], r['d_to'], [amount, label, ref(names_table)])
        examples = ascii_text(r['examples'])
        # Two known slips of the source: missing separators.
        examples = examples.replace('tiger eye turquoise', 'tiger eye; turquoise')
        examples = examples.replace('iolite, jasper', 'iolite; jasper')
        spread(names_table, [lower_first(e.strip()) for e in examples.split(';') if e.strip()])


# ---------------------------------------------------------------- mundane items
def mundane_tables():
    rs = read_csv('mundane_items.csv')
    top = {r['id']: r for r in rs if r['parent_id'] == '0'}
    kids = {}
    for r in rs:
        kids.setdefault(r['parent_id'], []).append(r)
    for r in top.values():
        item = ascii_text(r['item'])
        if item.startswith('Alchemical'):
            add(MUNDANE, r['d_from'], r['d_to'], ['Mundane', 'Alchemical item', ref(ALCHEMICAL)])
            for k in kids[r['id']]:
                text = ascii_text(k['item'])
                m = re.fullmatch(r"(.*) \((\d+d\d+) (\w+), (\d+) gp each\)", text)
                if m:  # "3 x 20gp Alchemist's fire (flasks)"
                    name, unit = m.group(1), m.group(3)
                    if unit.rstrip('s') not in name.lower():
                        name = '%s (%s)' % (name, unit)
                    add(ALCHEMICAL, k['d_from'], k['d_to'], ['%s x %s' % (m.group(2), m.group(4)), name])
                elif text == 'Everburning torch':
                    add(ALCHEMICAL, k['d_from'], k['d_to'], [text, equipment_price('Everburning torch')])
                else:
                    sys.exit('make_treasure: unknown alchemical item %r' % text)
        elif item.startswith('Armor'):
            add(MUNDANE, r['d_from'], r['d_to'], ['Mundane', 'Armor', ref(MUNDANE_ARMOR)])
            for k in kids[r['id']]:
                text = ascii_text(k['item'])
                if text == 'Darkwood':
                    add(MUNDANE_ARMOR, k['d_from'], k['d_to'], [ref(DARKWOOD)])
                    for s in kids[k['id']]:
                        name, cost = named_price(s['item'])
                        add(DARKWOOD, s['d_from'], s['d_to'], ['Darkwood ' + lower_first(name), cost, ref(SIZE)])
                elif text == 'Masterwork shield':
                    add(MUNDANE_ARMOR, k['d_from'], k['d_to'], [ref(MW_SHIELD)])
                    for s in kids[k['id']]:
                        name, cost = named_price(s['item'])
                        add(MW_SHIELD, s['d_from'], s['d_to'], ['Masterwork ' + lower_first(name), cost, ref(SIZE)])
                else:
                    name, cost = named_price(text)
                    add(MUNDANE_ARMOR, k['d_from'], k['d_to'], [name, cost, ref(SIZE)])
        elif item.startswith('Weapons'):
            add(MUNDANE, r['d_from'], r['d_to'], ['Mundane', 'Masterwork weapon', ref(MW_WEAPON)])
            for k in kids[r['id']]:
                text = ascii_text(k['item'])
                target = {'Masterwork common melee weapon': COMMON_MELEE, 'Masterwork uncommon weapon': UNCOMMON,
                          'Masterwork common ranged weapon': COMMON_RANGED}[text]
                add(MW_WEAPON, k['d_from'], k['d_to'], [ref(target)])
        elif item.startswith('Tools'):
            add(MUNDANE, r['d_from'], r['d_to'], ['Mundane', 'Tools and gear', ref(GEAR)])
            for k in kids[r['id']]:
                name, cost = named_price(k['item'])
                add(GEAR, k['d_from'], k['d_to'], [name, cost])
        else:
            sys.exit('make_treasure: unknown mundane item kind %r' % item)


def named_price(text):
    m = re.fullmatch(r'(.*) \(([\d,]+) gp\)', ascii_text(text))
    if not m:
        sys.exit('make_treasure: no price in %r' % text)
    return m.group(1), m.group(2).replace(',', '')


def equipment_price(name):
    with open(os.path.join(CSV, 'raw', 'equipment_goods_and_services.csv'), newline='', encoding='utf-8') as f:
        for r in csv.reader(f):
            if len(r) > 2 and ascii_text(r[1]) == name:
                return price(r[2])
    sys.exit('make_treasure: %s not in the goods list' % name)


# ---------------------------------------------------------------- weapons
def damage_kinds():
    kinds = {}
    with open(os.path.join(CSV, 'raw', 'equipment_weapons.csv'), newline='', encoding='utf-8') as f:
        for r in csv.reader(f):
            if r[0] != 'D' or len(r) < 9 or not r[2]:
                continue  # footnotes and group headings
            name = re.sub(r' \(\d+\)$', '', re.sub(r'\^\d+$', '', ascii_text(r[1]))).lower()
            kind = ascii_text(r[8])
            if kind and kind != '-' and kind.lower() != 'none':
                kinds.setdefault(name, kind.lower())
    # Rows the source lists under another name or with shifted columns.
    kinds['crossbow, repeating'] = 'piercing'
    kinds['flail, light'] = kinds['flail']
    kinds['net'] = 'entangling'
    kinds['whip'] = 'slashing'
    kinds['arrows'] = kinds['bolts, crossbow'] = 'piercing'
    kinds['bullets, sling'] = 'bludgeoning'
    return kinds


def weapon_tables(mit):
    kinds = damage_kinds()

    def weapon_row(table, r):
        name = ascii_text(r['result'])
        base = re.sub(r' \(.*\)$', '', name).lower()
        if base not in kinds:
            sys.exit('make_treasure: no damage kind for %r' % name)
        tokens = [name, cost(r['price']), kinds[base], ref(SIZE)]
        if r.get('footnotes') == '2':  # a double weapon
            tokens += ['second head bonus if magic:', ref(SAME_LESS)]
        add(table, r['d_from'], r['d_to'], tokens)

    for r in mit['Weapon Type Determination', 'any']:
        target = {'Common melee weapon': COMMON_MELEE, 'Uncommon weapon': UNCOMMON,
                  'Common ranged weapon': COMMON_RANGED}[ascii_text(r['result'])]
        add(WEAPON_TYPE, r['d_from'], r['d_to'], [ref(target)])
    for r in mit['Common Melee Weapons', 'any']:
        weapon_row(COMMON_MELEE, r)
    for r in mit['Uncommon Weapons', 'any']:
        weapon_row(UNCOMMON, r)
    for r in mit['Common Ranged Weapons', 'any']:
        if ascii_text(r['result']).startswith('Ammunition'):
            add(COMMON_RANGED, r['d_from'], r['d_to'], [ref(AMMUNITION)])
        else:
            weapon_row(COMMON_RANGED, r)
    for r in mit['Common Ranged Weapons: Ammunition', 'any']:
        weapon_row(AMMUNITION, r)

    for g, grade in enumerate(GRADES):
        for r in mit['Weapons', grade]:
            res = ascii_text(r['result'])
            if res.startswith('+'):
                tokens = [res + ' weapon', price(r['price']), ref(WEAPON_TYPE)]
            elif res == 'Specific weapon':
                tokens = [res, ref(SPECIFIC_WEAPON + g)]
            else:  # special ability and roll again
                tokens = ['Special ability and roll again (melee ability / ranged ability)',
                          ref(MAGIC_WEAPON + g), ref(MELEE_ABILITY + g), ref(RANGED_ABILITY + g)]
            add(MAGIC_WEAPON + g, r['d_from'], r['d_to'], tokens)
        for src, base in (('Melee Weapon Special Abilities', MELEE_ABILITY),
                          ('Ranged Weapon Special Abilities', RANGED_ABILITY)):
            for r in mit[src, grade]:
                res = ascii_text(r['result'])
                if res.startswith('Roll'):
                    tokens = [ref(base + g), ref(base + g)]
                else:
                    tokens = [res, price(r['price'])] + ([ref(BANE)] if res == 'Bane' else [])
                add(base + g, r['d_from'], r['d_to'], tokens)
        for r in mit['Specific Weapons', grade]:
            add(SPECIFIC_WEAPON + g, r['d_from'], r['d_to'], [ascii_text(r['result']), price(r['price'])])


def bane_table():
    path = os.path.join(SRD, 'magic-items', 'magic-items-ii-armor-and-weapons.html')
    with open(path, encoding='utf-8') as f:
        page = f.read()
    start = page.index('Designated Foe')
    body = page[start:page.index('</table>', start)]
    for lo, hi, foe in re.findall(r'<td>(\d+)(?:\u2013(\d+))?</td>\s*<td>([^<]+)</td>', body):
        add(BANE, lo, hi or lo, [ascii_text(foe)])


# ---------------------------------------------------------------- armour and shields
def armor_tables(mit):
    for r in mit['Random Armor Type', 'any']:
        add(ARMOR_TYPE, r['d_from'], r['d_to'], [ascii_text(r['result']), cost(r['price']), ref(SIZE)])
    for r in mit['Random Shield Type', 'any']:
        add(SHIELD_TYPE, r['d_from'], r['d_to'], [ascii_text(r['result']), cost(r['price']), ref(SIZE)])
    for g, grade in enumerate(GRADES):
        for r in mit['Armor and Shields', grade]:
            res = ascii_text(r['result'])
            if res.endswith('shield') and res.startswith('+'):
                tokens = [res, price(r['price']), ref(SHIELD_TYPE)]
            elif res.endswith('armor') and res.startswith('+'):
                tokens = [res, price(r['price']), ref(ARMOR_TYPE)]
            elif res == 'Specific armor':
                tokens = [res, ref(SPECIFIC_ARMOR + g)]
            elif res == 'Specific shield':
                tokens = [res, ref(SPECIFIC_SHIELD + g)]
            else:  # special ability and roll again
                tokens = ['Special ability and roll again (armor ability / shield ability)',
                          ref(ARMOR_KIND + g), ref(ARMOR_ABILITY + g), ref(SHIELD_ABILITY + g)]
            add(ARMOR_KIND + g, r['d_from'], r['d_to'], tokens)
        for src, base in (('Armor Special Abilities', ARMOR_ABILITY), ('Shield Special Abilities', SHIELD_ABILITY)):
            for r in mit[src, grade]:
                res = ascii_text(r['result'])
                tokens = [ref(base + g), ref(base + g)] if res.startswith('Roll') else [res, price(r['price'])]
                add(base + g, r['d_from'], r['d_to'], tokens)
        for src, base in (('Specific Armors', SPECIFIC_ARMOR), ('Specific Shields', SPECIFIC_SHIELD)):
            for r in mit[src, grade]:
                add(base + g, r['d_from'], r['d_to'], [ascii_text(r['result']), price(r['price'])])


# ---------------------------------------------------------------- potions, rings, rods, staffs, wands, wondrous
def item_tables(mit):
    for g, grade in enumerate(GRADES):
        for r in mit['Potions and Oils', grade]:
            res = ascii_text(r['result'])
            m = re.fullmatch(r'(.*) \((potion|oil|potion or oil)\)', res)
            name, kind = m.group(1), cap(m.group(2))
            tokens = [name, price(r['price']), kind]
            if '(alignment)' in name:  # the alignment is rolled
                tokens = [name.replace(' (alignment)', ''), price(r['price']), kind, ref(ALIGNMENT)]
            add(POTION + g, r['d_from'], r['d_to'], tokens)
        for r in mit['Rings', grade]:
            lo, hi = int(r['d_from']), int(r['d_to'])
            # The source prints Animal friendship 47-51 and Energy
            # resistance, minor 50-56 on the medium column: the rules give
            # 47-50 and 51-56.
            if grade == 'medium' and ascii_text(r['result']) == 'Animal friendship':
                hi = 50
            if grade == 'medium' and ascii_text(r['result']) == 'Energy resistance, minor':
                lo = 51
            add(RING + g, lo, hi, [ascii_text(r['result']), price(r['price'])])
        for src, base in (('Rods', ROD), ('Staffs', STAFF)):
            if (src, grade) in mit:
                for r in mit[src, grade]:
                    add(base + g, r['d_from'], r['d_to'], [ascii_text(r['result']), price(r['price'])])
        for r in mit['Wands', grade]:
            add(WAND + g, r['d_from'], r['d_to'], [ascii_text(r['result']), price(r['price'])])
        src = {'minor': 'Minor Wondrous Items', 'medium': 'Medium Wondrous Items', 'major': 'Major Wondrous Items'}
        for r in mit[src[grade], grade]:
            add(WONDROUS + 2 - g, r['d_from'], r['d_to'], [ascii_text(r['result']), price(r['price'])])

    clue = 'A design or inscription gives a clue to its function'
    add(SPECIAL_QUALITY, 1, 1, ['Intelligent item (see the intelligent item tables)'])
    add(SPECIAL_QUALITY, 2, 31, [clue])
    add(SPECIAL_QUALITY, 32, 100, [''])
    for table in (STAFF_QUALITY, WAND_QUALITY):
        add(table, 1, 30, [clue])
        add(table, 31, 100, [''])


def magic_kinds(mit):
    for g, grade in enumerate(GRADES):
        label = GRADE_LABEL[grade]
        for r in mit['Random Magic Item Generation', grade]:
            kind = ascii_text(r['result'])
            follow = {
                'Armor and shields': [ref(ARMOR_KIND + g)],
                'Weapons': [ref(MAGIC_WEAPON + g)],
                'Potions': [ref(POTION + g)],
                'Rings': [ref(RING + g), ref(SPECIAL_QUALITY)],
                'Rods': [ref(ROD + g), ref(SPECIAL_QUALITY)],
                'Scrolls': [ref(SCROLL_TYPE), ref(SCROLL_COUNT + g)],
                'Staffs': [ref(STAFF + g), ref(STAFF_QUALITY)],
                'Wands': [ref(WAND + g), ref(WAND_QUALITY)],
                'Wondrous items': [ref(WONDROUS + 2 - g), ref(SPECIAL_QUALITY)],
            }[kind]
            if kind in ('Staffs', 'Wands'):
                # A charged item found in a treasure has d%/2 charges left.
                # Said in the text: a dice token before the reference would
                # hide the line.
                kind += ' (charges left: d% / 2)'
            add(MAGIC_KIND + g, r['d_from'], r['d_to'], [label, kind] + follow)


# ---------------------------------------------------------------- scrolls
def scroll_tables(mit):
    for r in mit['Scroll Types', 'any']:
        which = 'first' if ascii_text(r['result']) == 'Arcane' else 'second'
        # Capitalised: lines holding the lower-case words are not shown.
        add(SCROLL_TYPE, r['d_from'], r['d_to'],
            ['%s scroll: of each pair of spells below take the %s' % (ascii_text(r['result']), which)])
    with open(os.path.join(CSV, 'raw', 'number_of_spells_on_a_scroll.csv'), newline='', encoding='utf-8') as f:
        counts = {r[1].split()[0].lower(): r[2].split()[0] for r in csv.reader(f) if r[0] == 'D'}
    for g, grade in enumerate(GRADES):
        add(SCROLL_COUNT + g, 1, 100, [counts[grade] + ' x 1', ref(SCROLL_LEVEL + g)])
        for r in mit['Scroll Spell Levels', grade]:
            lo, hi = int(r['d_from']), int(r['d_to'])
            level = 0 if r['result'] == '0' else int(re.match(r'\d', r['result']).group(0))
            # The source prints 86-95 and 95-100 on the major column: 9th
            # level starts at 96.
            if grade == 'major' and level == 9:
                lo = 96
            add(SCROLL_LEVEL + g, lo, hi, [str(level), ref(ARCANE + level), 'arcane', ref(DIVINE + level), 'divine'])
    for r in read_csv('scroll_spells.csv'):
        base = ARCANE if r['type'] == 'arcane' else DIVINE
        add(base + int(r['spell_level']), r['d_from'], r['d_to'], [cap(ascii_text(r['spell'])), price(r['price'])])


# ---------------------------------------------------------------- checks and output
def token_kind(tok):
    """The kind the generator will read a token as."""
    if tok in ('cp', 'sp', 'gp', 'pp'):
        return 'coin'
    if tok.startswith('t#'):
        return 'ref'
    d = tok.find('d')
    if d > 0 and d + 1 < len(tok) and tok[d - 1].isdigit() and tok[d + 1].isdigit():
        return 'dice'
    return 'text'


def check():
    tables = {}
    for t, lo, hi, toks in rows:
        tables.setdefault(t, []).append((lo, hi))
        text = '|'.join(toks)
        if len(text) > MAX_CHARS or len(toks) > MAX_TOKENS:
            sys.exit('make_treasure: row too long in table %d: %r' % (t, text))
        i = 0
        while i < len(toks):
            k = token_kind(toks[i])
            if k == 'coin':
                if i + 1 >= len(toks) or not re.fullmatch(r'\d+d\d+( x \d+)?', toks[i + 1]):
                    sys.exit('make_treasure: coin without amount: %r' % text)
                i += 1
            elif k == 'ref':
                if not re.fullmatch(r't#\d+', toks[i]):
                    sys.exit('make_treasure: bad reference %r' % text)
            elif k == 'dice':
                if not re.fullmatch(r'\d+d\d+( x \d+)?', toks[i]):
                    sys.exit('make_treasure: text read as dice: %r in %r' % (toks[i], text))
            elif '|' in toks[i] or '"' in toks[i] or '\\' in toks[i]:
                sys.exit('make_treasure: unsafe text %r' % toks[i])
            i += 1
    missing = [n for n in range(1, MAX_TABLE + 1) if n not in tables]
    if missing:
        sys.exit('make_treasure: tables without rows: %s' % missing)
    for t, spans in tables.items():
        spans.sort()
        expect = 1
        for lo, hi in spans:
            if lo != expect or hi < lo:
                sys.exit('make_treasure: table %d does not cover 1-100 once: %s' % (t, spans))
            expect = hi + 1
        if expect != 101:
            sys.exit('make_treasure: table %d ends at %d' % (t, expect - 1))
    for t, lo, hi, toks in rows:
        for tok in toks:
            if token_kind(tok) == 'ref' and int(tok[2:]) not in tables:
                sys.exit('make_treasure: table %d refers to missing %s' % (t, tok))


def write():
    rows.sort(key=lambda r: (r[0], r[1]))
    out = [
        '// Generated by tools/gen/make_treasure.py from the treasure and magic item',
        '// tables of the open d20 rules. Do not edit: rerun the script.',
        '//',
        '// Open Game Content, used under the Open Game License 1.0a (data/OGL.txt):',
        '// Open Game License v 1.0a Copyright 2000, Wizards of the Coast, Inc.',
        '// System Reference Document Copyright 2000-2003, Wizards of the Coast, Inc.;',
        '// Authors Jonathan Tweet, Monte Cook, Skip Williams, Rich Baker, Andy Collins,',
        '// David Noonan, Rich Redman, Bruce R. Cordell, John D. Rateliff, Thomas Reid,',
        '// James Wyatt, based on original material by E. Gary Gygax and Dave Arneson.',
        '#include "tools/vorntreasure.h"',
        '',
        '// clang-format off',
        'const treasureTblData rndTreasureTblData[] = {',
    ]
    # Several rows to a line, a table's rows together, to keep the file short.
    cells = ['{%d, %d, %d, "%s"},' % (t, lo, hi, '|'.join(toks)) for t, lo, hi, toks in rows]
    cells.append('{255, 0, 0, ""},')
    line, table = '', None
    for (t, _, _, _), cell in zip(rows + [(255, 0, 0, [])], cells):
        if line and (t != table or len(line) + 1 + len(cell) > 116):
            out.append('    ' + line)
            line = ''
        line = cell if not line else line + ' ' + cell
        table = t
    out.append('    ' + line)
    out.append('};')
    out.append('// clang-format on')
    out.append('')
    out.append('const int rndTreasureTblRows = %d;' % (len(rows) + 1))
    out.append('')
    with open(OUT, 'w', encoding='ascii', newline='\n') as f:
        f.write('\n'.join(out))
    print('make_treasure: %d rows in %d tables, %d lines written to %s' % (len(rows), MAX_TABLE, len(out), OUT))


def main():
    mit = {}
    for r in read_csv('magic_item_tables.csv'):
        mit.setdefault((r['table'], r['grade']), []).append(r)
    small_tables()
    level_tables()
    value_classes('gems.csv', GEMS, GEM_TOP, GEM_NAMES, 'Gems')
    value_classes('art_objects.csv', ART, ART_TOP, ART_NAMES, 'Art objects')
    mundane_tables()
    weapon_tables(mit)
    bane_table()
    armor_tables(mit)
    item_tables(mit)
    magic_kinds(mit)
    scroll_tables(mit)
    check()
    write()


if __name__ == '__main__':
    main()
