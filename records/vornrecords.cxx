// The global tables, the vocabularies and the small record rules.
#include "records/vornrecords.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>

#include "records/rules.h"

VORNplayer players[MAX_PLAYERS];
VORNplayer qkmonsters[MAX_QKMONSTERS];
VORNweapon stdweapons[MAX_STDWEAPONS];
VORNsystem config;

// ---------------------------------------------------------------- layout
// The data files are raw images of these records: each size and offset is
// part of the file format.
#define AT(T, f, off) static_assert(offsetof(T, f) == (off), #T "." #f)

// Each weapon record is 112 bytes, so the 7392 bytes of WEAPON_FILE_BYTES hold exactly 66 of them.
static_assert(sizeof(VORNweapon) == 112, "VORNweapon");
AT(VORNweapon, c_available, 0);
AT(VORNweapon, c_description, 1);
AT(VORNweapon, i_attackBonus, 31);
AT(VORNweapon, i_noAttacks, 36);
AT(VORNweapon, i_doneAttacks, 40);
AT(VORNweapon, c_damage, 44);
AT(VORNweapon, c_critical, 54);
AT(VORNweapon, i_range, 64);
AT(VORNweapon, i_reach, 68);
AT(VORNweapon, i_magicalBonus, 72);
AT(VORNweapon, c_size, 76);
AT(VORNweapon, c_type, 77);
AT(VORNweapon, c_attackType, 78);
AT(VORNweapon, c_message, 79);

static_assert(sizeof(VORNflags) == 2, "VORNflags");
static_assert(sizeof(VORNspell) == 10, "VORNspell");
static_assert(sizeof(VORNflags3) == 2, "VORNflags3");
// The settings flags are bits of one short, from the lowest: "Dark Screen"
// took the eighth, a reserved bit, so files keep their layout.
constexpr VORNflags3 flagsWith(int bit) {
  // Setting a bit-field to -1 fills it whatever its width and signedness; any bit other than 3, 6
  // or 7 gives flags with nothing set.
  VORNflags3 f{};
  if (bit == 3) f.f_logfile = -1;
  if (bit == 6) f.f_oneMissTwentyHits = -1;
  if (bit == 7) f.f_darkScreen = -1;
  return f;
}
// Clang 14 cannot bit-cast bit-fields in a constant expression; gcc, which
// builds the program and its tests, checks the positions.
#ifndef __clang__
static_assert(__builtin_bit_cast(unsigned short, flagsWith(3)) == 1u << 3, "VORNflags3.f_logfile");
static_assert(__builtin_bit_cast(unsigned short, flagsWith(6)) == 1u << 6, "VORNflags3.f_oneMissTwentyHits");
static_assert(__builtin_bit_cast(unsigned short, flagsWith(7)) == 1u << 7, "VORNflags3.f_darkScreen");
#endif
static_assert(sizeof(VORNflags2) == 1, "VORNflags2");

// At 1944 bytes a record, PARTY_FILE_BYTES (19440) holds exactly 10 records, MONSTER_FILE_BYTES
// (81648) holds 42 and QKMONST_FILE_BYTES (1288872) holds 663, so a file of any of these sizes has
// no partial record.
static_assert(sizeof(VORNplayer) == 1944, "VORNplayer");
AT(VORNplayer, c_name, 0);
AT(VORNplayer, i_classes, 32);
AT(VORNplayer, i_levels, 48);
AT(VORNplayer, i_race, 64);
AT(VORNplayer, i_alignment, 68);
AT(VORNplayer, i_size, 72);
AT(VORNplayer, i_castSpells, 76);
AT(VORNplayer, f_challengeRating, 80);
AT(VORNplayer, i_d20Rolls, 84);
AT(VORNplayer, i_skills, 120);
AT(VORNplayer, i_speed, 156);
AT(VORNplayer, i_initiative, 160);
AT(VORNplayer, i_armorClass, 168);
AT(VORNplayer, i_armorClassSplit, 184);
AT(VORNplayer, i_bab, 216);
AT(VORNplayer, i_reach, 228);
AT(VORNplayer, i_space, 232);
AT(VORNplayer, i_inGroup, 236);
AT(VORNplayer, i_noAttacks, 240);
AT(VORNplayer, i_doneAttacks, 244);
AT(VORNplayer, i_whomAttacked, 248);
AT(VORNplayer, i_xp, 296);
AT(VORNplayer, i_abilityStats, 304);
AT(VORNplayer, i_spellFailure, 352);
AT(VORNplayer, i_spellDC, 356);
AT(VORNplayer, i_savingThrows, 392);
AT(VORNplayer, i_spellResistance, 408);
AT(VORNplayer, i_hp, 412);
AT(VORNplayer, i_bleeding, 428);
AT(VORNplayer, i_disabledAt, 432);
AT(VORNplayer, i_unconciousAt, 436);
AT(VORNplayer, i_inactive, 440);
AT(VORNplayer, i_stun, 444);
AT(VORNplayer, i_damageReduction, 448);
AT(VORNplayer, flags, 456);
AT(VORNplayer, spellsAvailable, 458);
AT(VORNplayer, i_dummy0, 468);
AT(VORNplayer, i_tempPenalties, 472);
AT(VORNplayer, c_hitDice, 568);
AT(VORNplayer, c_environment, 588);
AT(VORNplayer, i_dummy, 589);
// The 1344 bytes from offset 600 to the end of the 1944-byte record are exactly twelve 112-byte
// weapons.
AT(VORNplayer, w_weapons, 600);

static_assert(sizeof(VORNmodifiers) == 316, "VORNmodifiers");
AT(VORNmodifiers, c_message, 0);
AT(VORNmodifiers, i_idFollows, 40);
AT(VORNmodifiers, i_noRounds, 44);
AT(VORNmodifiers, i_whom, 48);
AT(VORNmodifiers, i_data, 256);

static_assert(sizeof(VORNtriggers) == 68, "VORNtriggers");
AT(VORNtriggers, c_message, 0);
AT(VORNtriggers, i_noRounds, 60);
AT(VORNtriggers, i_display, 64);

static_assert(sizeof(VORNdamage) == 300, "VORNdamage");
AT(VORNdamage, c_description, 0);
AT(VORNdamage, i_initiatorID, 32);
AT(VORNdamage, i_whom, 36);
AT(VORNdamage, c_damage, 252);
AT(VORNdamage, i_noRounds, 284);
AT(VORNdamage, i_doneRounds, 288);
AT(VORNdamage, i_type, 292);
AT(VORNdamage, flags, 296);

static_assert(sizeof(VORNgroup) == 252, "VORNgroup");
AT(VORNgroup, c_description, 0);
AT(VORNgroup, i_initiative, 32);
AT(VORNgroup, i_members, 36);

// The whole settings record is one image of SYSTEM_FILE_BYTES (22272); a change in any offset
// below changes the file format.
static_assert(sizeof(VORNsystem) == 22272, "VORNsystem");
AT(VORNsystem, i_roundCount, 0);
AT(VORNsystem, i_whenBleed, 4);
AT(VORNsystem, i_xpAllocate, 8);
AT(VORNsystem, i_doGroupInitiatives, 12);
AT(VORNsystem, i_attackGroup, 16);
AT(VORNsystem, i_attackSeparation, 20);
AT(VORNsystem, i_editID, 60);
AT(VORNsystem, i_actionInitID, 64);
AT(VORNsystem, i_actionRecvID, 68);
AT(VORNsystem, i_actionSelected, 72);
AT(VORNsystem, i_actionWeaponSelected, 76);
AT(VORNsystem, i_roundsSave, 80);
// The party name runs from 84 to 128, 44 bytes, which matches the 43 characters plus NUL that
// pickedFileName writes.
AT(VORNsystem, c_partyFilename, 84);
AT(VORNsystem, c_monstFilename, 128);
AT(VORNsystem, c_mapFilename, 172);
AT(VORNsystem, i_dummy1, 176);
AT(VORNsystem, i_idList, 180);
AT(VORNsystem, flags, 3420);
AT(VORNsystem, i_dummy2, 3422);
AT(VORNsystem, i_dummy3, 3424);
AT(VORNsystem, i_dummy4, 3428);
// The offsets here are spaced by whole records: from 3432 to 9752 is 6320 bytes (twenty 316-byte
// VORNmodifiers), and the same again to 16072. Then 680 bytes (ten 68-byte triggers) lead to
// groups, 2520 bytes (ten 252-byte groups) lead to auto_damage, and 3000 bytes (ten 300-byte
// damages) lead to the end.
AT(VORNsystem, system_mods, 3432);
AT(VORNsystem, action_mods, 9752);
AT(VORNsystem, action_msgs, 16072);
AT(VORNsystem, groups, 16752);
AT(VORNsystem, auto_damage, 19272);
#undef AT

// ---------------------------------------------------------------- vocabularies
const char *const raceNames[8] = {"", "Human", "Elf", "HalfElf", "Gnome", "Halfling", "Dwarf", "Other"};
const char *const classNames[12] = {"",        "Barbarian", "Cleric", "Bard",  "Druid",    "Fighter",
                                    "Monk",    "Paladin",   "Ranger", "Rogue", "Sorcerer", "Wizard"};
const char *const alignmentNames[10] = {"", "LG", "LN", "LE", "NG", "N", "NE", "CG", "CN", "CE"};
// "Colossal" comes before "Gargantuan": stored sizes refer to this order.
const char *const sizeNames[8] = {"", "Tiny", "Small", "Medium", "Large", "Huge", "Colossal", "Gargantuan"};
// The toolkit's menu arrays of the same words are in ui/menus.cxx.

const char *const dam_reduct_types[14] = {"None",   "Magic Weapon", "Any",   "Adamantine", "Bludgeoning",
                                          "Chaotic", "Cold Iron",   "Epic",  "Evil",       "Good",
                                          "Lawful",  "Magic",       "Silver", "Slashing"};

// The nullptr ends the list for code that walks it without a count; environment below ends the
// same way after its 44 names.
const char *const flagTypes[5] = {"Stabilised", "Disabled", "Ignore Crits", "Auto Stablise", nullptr};

// The stored environment index of a library monster refers to this order.
const char *const environment[45] = {
    " Any",
    "A chaos-aligned plane",
    "A chaotic-aligned plane",
    "A chaotic evil-aligned plane",
    "A chaotic good-aligned plane",
    "A evil-aligned plane",
    "A good-aligned plane.",
    "A lawful-aligned plane",
    "A lawful evil-aligned plane",
    "A lawful good-aligned plane",
    "An evil-aligned plane",
    "Any",
    "Any good-aligned plane",
    "Any land and underground",
    "Cold aquatic",
    "Cold desert",
    "Cold forests",
    "Cold hills",
    "Cold marshes",
    "Cold mountains",
    "Cold plains",
    "Elemental Plane of Air",
    "Elemental Plane of Earth",
    "Elemental Plane of Fire",
    "Elemental Plane of Water",
    "Ethereal Plane",
    "Ever-Changing Chaos of Limbo",
    "Plane of Shadow",
    "Positive Energy Plane",
    "Temperate aquatic",
    "Temperate deserts",
    "Temperate forests",
    "Temperate hills",
    "Temperate marshes",
    "Temperate mountains",
    "Temperate plains",
    "Underground",
    "Warm aquatic",
    "Warm deserts",
    "Warm forests",
    "Warm hills",
    "Warm marshes",
    "Warm mountains",
    "Warm plains",
    nullptr};

// Slot n is shown by the character at index n: slots 0 to 61 have one, and the 63rd byte is the
// string's NUL.
const char identifiers[63] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// ---------------------------------------------------------------- helpers
bool isListed(const VORNplayer &p) { return p.c_name[0] != '\0' && p.i_hp[HP_MAX] > 0; }
// isFree is not the opposite of isListed: a record with a name and zero maximum HP, or no name and
// nonzero HP, is neither listed nor free.
bool isFree(const VORNplayer &p) { return p.c_name[0] == '\0' && p.i_hp[HP_MAX] == 0; }

// Copies at most size - 1 bytes, stopping at the source's NUL, and always terminates. With size 4,
// "Dwarf" becomes "Dwa". memmove lets dst and src overlap. A null src gives an empty string, and
// size 0 writes nothing.
void copyText(char *dst, size_t size, const char *src) {
  if (size == 0) return;
  if (!src) src = "";
  size_t n = strnlen(src, size - 1);
  memmove(dst, src, n);
  dst[n] = '\0';
}

void setCreatureName(VORNplayer &p, int slot, const char *name) {
  char typed[sizeof p.c_name];
  copyText(typed, name);
  // The scratch slot and any slot without an identifier character keep the name as typed, with no
  // prefix.
  if (slot == SCRATCH_SLOT || slot < 0 || slot >= 62) {
    copyText(p.c_name, typed);
    return;
  }
  // A name whose third character is '-', as in "3 - Orc", is taken as already prefixed, and only
  // its first character is swapped. Moved to slot 10, it becomes "A - Orc" rather than "A - 3 -
  // Orc".
  if (strlen(typed) >= 3 && typed[2] == '-') {
    typed[0] = identifiers[slot];
    copyText(p.c_name, typed);
  } else {
    // The "%c - " prefix adds four characters, so the buffer is made larger than the name and
    // snprintf never cuts it; copyText does the cutting.
    char prefixed[sizeof p.c_name + 8];
    snprintf(prefixed, sizeof prefixed, "%c - %s", identifiers[slot], typed);
    copyText(p.c_name, prefixed);  // cut to 29 characters
  }
}

// Reads the low four bits as a two's-complement number in -8..7: 0x7 gives 7, 0x8 gives -8 and 0xF
// gives -1.
static int signExtend4(int bits) { return (bits & 0x8) ? (bits & 0xF) - 16 : (bits & 0xF); }

// Byte n of the 10-byte VORNspell holds spell level n, which is why levels outside 0..9 are
// refused by the callers below.
static const unsigned char *spellByte(const VORNspell &s, int level) {
  return reinterpret_cast<const unsigned char *>(&s) + level;
}

// The maximum is the low nibble and the current count is the high nibble. A byte of 0x3F gives a
// maximum of -1 and a current count of 3. Levels out of range read as 0.
int getSpellMax(const VORNspell &s, int level) {
  if (level < 0 || level > 9) return 0;
  return signExtend4(*spellByte(s, level) & 0xF);
}

int getSpellCur(const VORNspell &s, int level) {
  if (level < 0 || level > 9) return 0;
  return signExtend4(*spellByte(s, level) >> 4);
}

// Keeps the high nibble and stores only the value's low four bits. A value of 9 is stored as 0x9
// and reads back as -7, so only -8..7 round-trip.
void setSpellMax(VORNspell &s, int level, int value) {
  if (level < 0 || level > 9) return;
  unsigned char *b = reinterpret_cast<unsigned char *>(&s) + level;
  *b = static_cast<unsigned char>((*b & 0xF0) | (value & 0xF));
}

// Keeps the low nibble (the maximum) and shifts the value's four bits into the high one.
void setSpellCur(VORNspell &s, int level, int value) {
  if (level < 0 || level > 9) return;
  unsigned char *b = reinterpret_cast<unsigned char *>(&s) + level;
  *b = static_cast<unsigned char>((*b & 0x0F) | ((value & 0xF) << 4));
}

// Skips leading spaces and tabs, takes one optional sign and then digits up to the first
// non-digit. "  -12x" gives -12, and text with no digits gives 0.
int readInt(const char *text) {
  if (!text) return 0;
  while (*text == ' ' || *text == '\t') text++;
  bool negative = false;
  if (*text == '+' || *text == '-') negative = (*text++ == '-');
  long long v = 0;
  while (isdigit(static_cast<unsigned char>(*text))) {
    v = v * 10 + (*text++ - '0');
    // Holding v at INT_MAX + 1 and skipping the remaining digits stops the growth. Negated, that
    // value is exactly INT_MIN, so "-2147483648" and longer negatives end there.
    if (v > INT_MAX) {  // clamp instead of overflowing on absurd input
      v = static_cast<long long>(INT_MAX) + 1;
      while (isdigit(static_cast<unsigned char>(*text))) text++;
    }
  }
  if (negative) v = -v;
  return clampToInt(v);
}

void resetConfig() {
  // The memset must come first: it zeroes every field, including reserved ones and padding, and
  // the defaults written after it would otherwise be wiped.
  memset(&config, 0, sizeof config);
  copyText(config.c_partyFilename, "player.dat");
  copyText(config.c_monstFilename, "monst.dat");
  config.i_roundsSave = FRESH_ROUNDS_SAVE;
}
