"""The true dragons of the open d20 rules, read from the rules' dragon page.

The page (DIR/olimot-srd-v3.5/monsters/monsters-dr-dw.html) gives each of
the ten varieties a table "<Variety> Dragons by Age" (size, hit dice, ability
scores, base attack and grapple, attack bonus, saves) and a table
"<Variety> Dragon Abilities by Age" (speed, initiative, armour class, spell
resistance; special abilities such as damage reduction from the age that
gains them on), and one table of the natural weapons and their damage by
size. read_dragons() turns them into one dict per dragon, keyed by the name
the monster data uses ("Black Dragon, Young adult").

The attacks follow the page's rules for them:
- the bite is the primary attack, at the age table's attack bonus (base
  attack + Strength + size; the tables leave out feats such as Weapon
  Focus), damage its size's die + the Strength bonus;
- claws, wings and the tail slap are secondary attacks, 5 lower (2 lower
  with the Multiattack feat); claws and wings add half the Strength bonus,
  the tail slap one and a half times it (rounded down);
- a dragon has the attacks its size has a die for (wings from Medium, the
  tail slap from Large).
Crush and tail sweep take no attack roll and are not attacks of the round.
"""
import html
import os
import re

DRAGON_PAGE = 'olimot-srd-v3.5/monsters/monsters-dr-dw.html'
SIZE_LETTERS = {'T': 'Tiny', 'S': 'Small', 'M': 'Medium', 'L': 'Large', 'H': 'Huge',
                'G': 'Gargantuan', 'C': 'Colossal'}
# (name, number, column of the damage table, Strength multiple, primary)
NATURAL_WEAPONS = [('Bite', 1, '1 Bite', 1.0, True), ('Claw', 2, '2 Claws', 0.5, False),
                   ('Wing', 2, '2 Wings', 0.5, False), ('Tail Slap', 1, '1 Tail Slap', 1.5, False)]
SECONDARY_PENALTY = 5
MULTIATTACK_PENALTY = 2


def _text(cell):
    text = ' '.join(html.unescape(re.sub(r'<.*?>', '', cell)).split())
    return text.replace('\u2013', '-').replace('\u2014', '-')


def _tables(page):
    """Every table of the page as rows of cell texts; the first row is the title."""
    out = []
    for table in re.findall(r'<table.*?</table>', page, re.S):
        rows = [[_text(c) for c in re.findall(r'<t[dh][^>]*>(.*?)</t[dh]>', r, re.S)]
                for r in re.findall(r'<tr.*?</tr>', table, re.S)]
        if rows and rows[0]:
            out.append(rows)
    return out


def _signed(text):
    return int(text.replace(' ', ''))


def _by_heading(rows):
    """The data rows of a table as dicts by the heading row (the second)."""
    heads = rows[1]
    return [dict(zip(heads, r)) for r in rows[2:] if len(r) == len(heads)]


def read_dragons(srd_dir):
    """{name: figures} of every true dragon of the page; raises ValueError
    when a table the dragons need is missing or unreadable."""
    with open(os.path.join(srd_dir, DRAGON_PAGE), encoding='utf-8') as f:
        tables = _tables(f.read())
    damage = None
    ages, abilities = {}, {}
    for rows in tables:
        title = rows[0][0]
        if title == 'Dragon Space/Reach, Attacks, and Damage':
            damage = {r['Size']: r for r in _by_heading(rows)}
        m = re.fullmatch(r'(\w+) Dragons by Age', title)
        if m:
            ages[m.group(1)] = _by_heading(rows)
        m = re.fullmatch(r'(\w+) Dragon Abilities by Age', title)
        if m:
            abilities[m.group(1)] = {r['Age']: r for r in _by_heading(rows)}
    if not damage or not ages or set(ages) != set(abilities):
        raise ValueError('%s: the dragon tables are not all there' % DRAGON_PAGE)
    dragons = {}
    for variety, rows in ages.items():
        reduction = ''
        for r in rows:
            more = abilities[variety].get(r['Age'])
            if more is None:
                raise ValueError('%s: no abilities of the %s %s dragon' % (DRAGON_PAGE, r['Age'], variety))
            dr = re.search(r'DR (\d+/\S+)', more['Special Abilities'])
            reduction = dr.group(1) if dr else reduction
            hd = re.fullmatch(r'(\S+) \((\d+)\)', r['Hit Dice (hp)'])
            base, grapple = r['Base Attack/Grapple'].split('/')
            size = SIZE_LETTERS[r['Size']]
            scores = [int(r[a]) for a in ('Str', 'Dex', 'Con', 'Int', 'Wis', 'Cha')]
            sr = more['SR'] if re.fullmatch(r'\d+', more['SR']) else ''
            dragons['%s Dragon, %s' % (variety, r['Age'])] = {
                'size': size, 'hit_dice': hd.group(1), 'hp': int(hd.group(2)),
                'abilities': scores, 'base_attack': _signed(base), 'grapple': _signed(grapple),
                'attack': _signed(r['Attack']),
                'saves': [_signed(r[s]) for s in ('Fort Save', 'Ref Save', 'Will Save')],
                'speed': more['Speed'], 'initiative': _signed(more['Initiative']),
                'armor_class': more['AC'], 'spell_resistance': sr, 'damage_reduction': reduction,
                'dice': {name: damage[size][column] for name, _, column, _, _ in NATURAL_WEAPONS},
            }
    return dragons


def natural_attacks(dragon, multiattack):
    """[(name, number, bonus, damage)] of the dragon's full attack."""
    strength = (dragon['abilities'][0] - 10) // 2
    penalty = MULTIATTACK_PENALTY if multiattack else SECONDARY_PENALTY
    out = []
    for name, number, _, times, primary in NATURAL_WEAPONS:
        dice = dragon['dice'][name]
        if not re.fullmatch(r'\d+d\d+', dice):
            continue  # none at this size
        bonus = dragon['attack'] - (0 if primary else penalty)
        add = int(strength * times) if strength > 0 else strength
        out.append((name, number, bonus, dice + ('%+d' % add if add else '')))
    return out


def full_attack_text(dragon, multiattack):
    """The full attack as the monster data prints one."""
    parts = []
    for name, number, bonus, damage in natural_attacks(dragon, multiattack):
        label = name if number == 1 else '%d %ss' % (number, name)
        parts.append('%s %+d (%s) melee' % (label, bonus, damage))
    return ', '.join(parts)
