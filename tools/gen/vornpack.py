"""Packs VORN records into their file images.

The offsets below are those of records/vornrecords.h (little-endian, padding
and reserved fields 0). Every text field is cut to its size less one and
NUL-terminated, as the program itself stores texts.
"""
import struct

WEAPON_SIZE = 112
PLAYER_SIZE = 1944

# VORNweapon
_W = {
    'c_available': (0, 'B'),
    'c_description': (1, 30),
    'i_attackBonus': (31, '4b'),
    'i_noAttacks': (36, 'i'),
    'i_doneAttacks': (40, 'i'),
    'c_damage': (44, 10),
    'c_critical': (54, 10),
    'i_range': (64, 'i'),
    'i_reach': (68, 'i'),
    'i_magicalBonus': (72, 'i'),
    'c_size': (76, 'B'),
    'c_type': (77, 'B'),
    'c_attackType': (78, 'B'),
    'c_message': (79, 30),
}

# VORNplayer
_P = {
    'c_name': (0, 30),
    'i_classes': (32, '4i'),
    'i_levels': (48, '4i'),
    'i_race': (64, 'i'),
    'i_alignment': (68, 'i'),
    'i_size': (72, 'i'),
    'i_castSpells': (76, 'i'),
    'f_challengeRating': (80, 'f'),
    'i_d20Rolls': (84, '9i'),
    'i_skills': (120, '9i'),
    'i_speed': (156, 'i'),
    'i_initiative': (160, '2i'),
    'i_armorClass': (168, '4i'),
    'i_armorClassSplit': (184, '8i'),
    'i_bab': (216, '12b'),          # [3][4], row-major
    'i_reach': (228, 'i'),
    'i_space': (232, 'i'),
    'i_inGroup': (236, 'i'),
    'i_noAttacks': (240, 'i'),
    'i_doneAttacks': (244, 'i'),
    'i_whomAttacked': (248, '24h'),  # [12][2], row-major
    'i_xp': (296, '2i'),
    'i_abilityStats': (304, '12i'),  # [2][6], row-major
    'i_spellFailure': (352, 'i'),
    'i_spellDC': (356, '9i'),
    'i_savingThrows': (392, '4i'),
    'i_spellResistance': (408, 'i'),
    'i_hp': (412, '4i'),
    'i_bleeding': (428, 'i'),
    'i_disabledAt': (432, 'i'),
    'i_unconciousAt': (436, 'i'),
    'i_inactive': (440, 'i'),
    'i_stun': (444, 'i'),
    'i_damageReduction': (448, '4h'),
    'flags': (456, 'H'),
    'c_hitDice': (568, 20),
    'c_environment': (588, 'B'),
}
WEAPONS_OFFSET = 600
WEAPON_SLOTS = 12

# Bits of VORNflags (one-bit fields, low bits first).
FLAG_IGNORE_CRITICALS = 1 << 2


def _text(value, size):
    raw = value.encode('ascii')[:size - 1]
    return raw + b'\0' * (size - len(raw))


def _pack(layout, fields, size):
    buf = bytearray(size)
    for name, value in fields.items():
        if name not in layout:
            raise KeyError('no field %s' % name)
        off, fmt = layout[name]
        if isinstance(fmt, int):
            buf[off:off + fmt] = _text(value, fmt)
        elif fmt[0].isdigit():
            struct.pack_into('<' + fmt, buf, off, *value)
        else:
            struct.pack_into('<' + fmt, buf, off, value)
    return buf


def pack_weapon(fields):
    """One VORNweapon image from a dict of field values (missing fields 0)."""
    return bytes(_pack(_W, fields, WEAPON_SIZE))


def pack_player(fields, weapons=()):
    """One VORNplayer image; weapons is a list of (slot, weapon dict)."""
    buf = _pack(_P, fields, PLAYER_SIZE)
    for slot, w in weapons:
        if not 0 <= slot < WEAPON_SLOTS:
            raise IndexError('weapon slot %d' % slot)
        off = WEAPONS_OFFSET + slot * WEAPON_SIZE
        buf[off:off + WEAPON_SIZE] = pack_weapon(w)
    return bytes(buf)


def write_file(path, data):
    """Writes data through a temporary file, so a failed run keeps the old file."""
    import os
    tmp = path + '.tmp'
    with open(tmp, 'wb') as f:
        f.write(data)
    os.replace(tmp, path)
