#!/usr/bin/env python3
"""Builds data/weapon.dat, the 66 standard weapons, from the open d20 rules.

    tools/gen/make_weapons.py [--srd DIR] [--out FILE]

Reads <DIR>/andargor-srd35-db/csv-export/equipment.csv (DIR defaults to
/work/shared/srd-data) and writes 66 VORNweapon records (7392 bytes):

- records 0-55: the melee and thrown weapons, alphabetical, c_attackType 0;
- records 56-65: the projectile weapons (bows, crossbows, sling),
  alphabetical, c_attackType 1. The weapon search of a ranged slot lists
  these first and then every weapon whose type is not ranged, so the thrown
  weapons (dart, javelin ...) stay type 0 to be offered for both kinds of
  slot.

Choice of weapons: every weapon row with a damage figure, except the
ammunition rows (the shuriken, filed there, is a thrown weapon and kept),
the net (no damage), the shields and spiked armour (bash attacks of armour,
cost "special") and the gauntlet (its figures are those of the unarmed
strike, which is kept).

Fields:
- c_description: the name in reading order ("Sword, short" -> "Short sword",
  "Crossbow, repeating heavy" -> "Repeating heavy crossbow"); a count in
  brackets is dropped ("Shuriken (5)" -> "Shuriken").
- c_damage: the damage for a Medium wielder; a double weapon gives its
  first head ("1d8/1d6" -> "1d8").
- c_critical: "19-20/x2" and "18-20/x2" as printed, "x3" and "x4" as printed
  (first head of a double weapon), "x2" written "20/x2" (the critical reader
  takes a bare notation without a multiplier as x3).
- i_range: the range increment in feet, 0 for none.
- c_type: the damage type letter, B (bludgeoning), P (piercing) or S
  (slashing); a weapon of two types ("Piercing or slashing") gives the first.
- c_size: how the weapon is wielded: U unarmed, L light, O one-handed,
  T two-handed, R ranged (projectile or thrown only).
- c_available 1, i_noAttacks 1; everything else 0.

The figures written are Open Game Content of the d20 System Reference
Document, used under the Open Game License 1.0a (data/OGL.txt).

Rows whose last columns are shifted (Whip, Net, "Bolts (5)") are read by
their cells' contents; what cannot be read is reported on stderr.
"""
import argparse
import csv
import os
import re
import sys

sys.dont_write_bytecode = True  # keep the source tree clean of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import vornpack  # noqa: E402

SRD_DIR = '/work/shared/srd-data'
EQUIPMENT_CSV = 'andargor-srd35-db/csv-export/equipment.csv'
MELEE_COUNT = 56
RANGED_COUNT = 10

SIZE_CODES = {
    'Unarmed Attacks': 'U',
    'Light Melee Weapons': 'L',
    'One-Handed Melee Weapons': 'O',
    'Two-Handed Melee Weapons': 'T',
    'Ranged Weapons': 'R',
    'Ammunition': 'R',  # the shuriken
}
DICE = re.compile(r'^\d+d\d+$|^\d+$')
CRITICAL = re.compile(r'^(?:(1[7-9])-20/)?x([2-4])$')
RANGE = re.compile(r'^(\d+) ft\.$')
DAMAGE_TYPES = ('Bludgeoning', 'Piercing', 'Slashing')


class Report:
    """Collects what a converter could not read, for stderr."""

    def __init__(self, tool):
        self.tool = tool
        self.lines = []
        self.counts = {}

    def add(self, kind, text):
        self.counts[kind] = self.counts.get(kind, 0) + 1
        self.lines.append('%s: %s' % (kind, text))

    def flush(self):
        for line in self.lines:
            print('%s: %s' % (self.tool, line), file=sys.stderr)
        summary = ', '.join('%s %d' % kv for kv in sorted(self.counts.items()))
        print('%s: %s' % (self.tool, summary or 'every row read'), file=sys.stderr)


def reading_name(name):
    """'Sword, short' -> 'Short sword'; 'Shuriken (5)' -> 'Shuriken'."""
    name = re.sub(r'\s*\(\d+\)$', '', name.strip())
    if ', ' in name:
        head, tail = name.split(', ', 1)
        name = tail[0].upper() + tail[1:] + ' ' + head.lower()
    return name


def is_projectile(name):
    low = name.lower()
    return 'bow' in low or low == 'sling'


def _damage_type(row, report, name):
    text = row['type']
    if not any(t in text for t in DAMAGE_TYPES):
        # Shifted row: the type stands one column to the left.
        text = row['weight']
        report.add('shifted row', '%s: type read from the weight column' % name)
    for t in DAMAGE_TYPES:
        if text.startswith(t):
            return t[0]
    report.add('defaulted', '%s: damage type unreadable (%r), B used' % (name, text))
    return 'B'


def _range(row, report, name):
    text = row['range_increment'].strip()
    m = RANGE.match(text)
    if m:
        return int(m.group(1))
    if text not in ('-', ''):
        report.add('shifted row', '%s: range increment %r is not a range, 0 used' % (name, text))
    return 0


def read_weapons(srd_dir=SRD_DIR, report=None):
    """The standard weapons as dicts, melee/thrown first, then projectile."""
    report = report or Report('make_weapons')
    path = os.path.join(srd_dir, EQUIPMENT_CSV)
    with open(path, newline='', encoding='utf-8') as f:
        rows = [r for r in csv.DictReader(f) if r['family'] == 'Weapons']
    melee, ranged = [], []
    for row in rows:
        raw = row['name']
        sub = row['subcategory']
        if sub == 'Ammunition' and not row['dmg_m'].strip('- '):
            report.add('skipped', '%s: ammunition' % raw)
            continue
        if row['cost'] == 'special':
            report.add('skipped', '%s: armour or shield bash' % raw)
            continue
        if raw == 'Gauntlet':
            report.add('skipped', '%s: same figures as the unarmed strike' % raw)
            continue
        damage = row['dmg_m'].split('/')[0].strip()
        if not DICE.match(damage):
            report.add('skipped', '%s: no damage figure (%r)' % (raw, row['dmg_m']))
            continue
        crit_text = row['critical'].split('/x')[0] if row['critical'].startswith('x') else row['critical']
        crit_text = crit_text.strip()
        m = CRITICAL.match(crit_text)
        if not m:
            report.add('skipped', '%s: critical unreadable (%r)' % (raw, row['critical']))
            continue
        threat, mult = m.group(1), m.group(2)
        if threat:
            critical = '%s-20/x%s' % (threat, mult)
        elif mult == '2':
            critical = '20/x2'
        else:
            critical = 'x' + mult
        name = reading_name(raw)
        w = {
            'name': name,
            'damage': damage,
            'critical': critical,
            'range': _range(row, report, raw),
            'type': _damage_type(row, report, raw),
            'size': SIZE_CODES.get(sub, 'R'),
            'ranged': sub == 'Ranged Weapons' and is_projectile(name),
        }
        (ranged if w['ranged'] else melee).append(w)
    melee.sort(key=lambda w: w['name'].lower())
    ranged.sort(key=lambda w: w['name'].lower())
    return melee, ranged


def weapon_record(w):
    return {
        'c_available': 1,
        'c_description': w['name'],
        'i_noAttacks': 1,
        'c_damage': w['damage'],
        'c_critical': w['critical'],
        'i_range': w['range'],
        'c_size': ord(w['size']),
        'c_type': ord(w['type']),
        'c_attackType': 1 if w['ranged'] else 0,
    }


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--srd', default=SRD_DIR, help='folder of the open game data')
    ap.add_argument('--out', default=os.path.join(here, '..', '..', 'data', 'weapon.dat'))
    args = ap.parse_args(argv)
    report = Report('make_weapons')
    try:
        melee, ranged = read_weapons(args.srd, report)
    except (OSError, KeyError, csv.Error) as e:
        print('make_weapons: cannot read the equipment table (%s); nothing written' % e, file=sys.stderr)
        return 1
    if len(melee) != MELEE_COUNT or len(ranged) != RANGED_COUNT:
        report.flush()
        print('make_weapons: %d melee and %d ranged weapons read, %d and %d needed; nothing written'
              % (len(melee), len(ranged), MELEE_COUNT, RANGED_COUNT), file=sys.stderr)
        return 1
    for w in melee + ranged:
        if len(w['name']) > 29:
            report.add('cut', '%s: name longer than 29 characters' % w['name'])
    image = b''.join(vornpack.pack_weapon(weapon_record(w)) for w in melee + ranged)
    vornpack.write_file(os.path.normpath(args.out), image)
    report.flush()
    print('make_weapons: wrote %d weapons (%d bytes) to %s'
          % (len(melee) + len(ranged), len(image), os.path.normpath(args.out)), file=sys.stderr)
    return 0


if __name__ == '__main__':
    sys.exit(main())
