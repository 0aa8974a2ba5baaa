// The creature, weapon and system records, the global tables and the fixed
// vocabularies. Every record is also a file format: the data files are raw
// images of these tables, so every size and offset is pinned below.
#ifndef VORNRECORDS_H
#define VORNRECORDS_H

#include <cstddef>
#include <cstdint>

// ---------------------------------------------------------------- indexes
enum { HP_MAX = 0, HP_CUR = 1, HP_NL = 2, HP_TMP = 3 };
enum { SAVE_FORTITUDE = 0, SAVE_REFLEX = 1, SAVE_WISDOM = 2 };
enum { AC_NORMAL = 0, AC_TOUCH = 1, AC_FLATFOOTED = 2 };
enum {
  AC_SECTION_DEX = 0, AC_SECTION_SIZE = 1, AC_SECTION_DEFLECTION = 2,
  AC_SECTION_NATURAL = 3, AC_SECTION_ARMOR = 4, AC_SECTION_SHIELD = 5
};
enum { BAB_MELEE = 0, BAB_RANGED = 1, BAB_GRAPPLE = 2 };
enum {
  SKILL_SEARCH = 0, SKILL_SOH = 1, SKILL_SPOT = 2, SKILL_OPENLOCKS = 3,
  SKILL_MOVESILENTLY = 4, SKILL_LISTEN = 5, SKILL_HIDE = 6, SKILL_CONCENTRATION = 7
};
enum { MAX = 0, TMP = 1 };

// ---------------------------------------------------------------- slots
const int MAX_PLAYERS = 54;       // 0-9 party, 10-51 monsters, 52 reserved, 53 scratch
const int NUM_CREATURES = 52;     // loops over creatures run over slots 0-51
const int FIRST_MONSTER = 10;
const int LAST_EDIT_MONSTER = 41; // the edit form and initiative use 10-41
const int SCRATCH_SLOT = 53;
const int MAX_QKMONSTERS = 665;
const int QKMONSTERS_IN_FILE = 663;
const int MAX_STDWEAPONS = 66;
const int NO_CREATURE = -255;     // ends a list map or an i_whom list

// ---------------------------------------------------------------- weapon
struct VORNweapon {
  char c_available;        // 1 = offered in combat even without a description
  char c_description[30];
  signed char i_attackBonus[4];
  char pad0;
  int i_noAttacks;
  int i_doneAttacks;
  char c_damage[10];
  char c_critical[10];
  int i_range;
  int i_reach;
  int i_magicalBonus;
  char c_size;
  char c_type;
  char c_attackType;       // 0 melee, 1 ranged
  char c_message[30];
  char pad1[3];
};

// ---------------------------------------------------------------- flags
// One-bit signed fields: a set flag reads -1.
struct VORNflags {
  short f_isStabilised : 1;
  short f_disabled : 1;
  short f_ignoreCriticals : 1;
  short f_autoStablise : 1;
  short f_flag5 : 1;
  short f_flag6 : 1;
  short f_flag7 : 1;
  short f_flag8 : 1;
  short f_flag9 : 1;
  short f_flag10 : 1;
  short f_flag11 : 1;
  short f_flag12 : 1;
  short f_flag13 : 1;
  short f_flag14 : 1;
  short f_flag15 : 1;
  short f_flag16 : 1;
};

// Spell-slot counters: one byte per level, maximum in the low four bits and
// the current count in the high four, each a signed 4-bit number (-8..7).
#define VORN_SPELL_LEVEL(n) signed char i_maxLevel##n : 4, i_curLevel##n : 4
struct VORNspell {
  VORN_SPELL_LEVEL(0);
  VORN_SPELL_LEVEL(1);
  VORN_SPELL_LEVEL(2);
  VORN_SPELL_LEVEL(3);
  VORN_SPELL_LEVEL(4);
  VORN_SPELL_LEVEL(5);
  VORN_SPELL_LEVEL(6);
  VORN_SPELL_LEVEL(7);
  VORN_SPELL_LEVEL(8);
  VORN_SPELL_LEVEL(9);
};
#undef VORN_SPELL_LEVEL

// ---------------------------------------------------------------- creature
struct VORNplayer {
  char c_name[30];
  char pad0[2];
  int i_classes[4];
  int i_levels[4];
  int i_race;
  int i_alignment;
  int i_size;
  int i_castSpells;
  float f_challengeRating;
  int i_d20Rolls[9];
  int i_skills[9];
  int i_speed;
  int i_initiative[2];        // [0] bonus, [1] current result
  int i_armorClass[4];
  int i_armorClassSplit[8];
  signed char i_bab[3][4];
  int i_reach;
  int i_space;
  int i_inGroup;
  int i_noAttacks;
  int i_doneAttacks;
  short i_whomAttacked[12][2];  // [k][0] defender (-1 unused), [k][1] weapon slot
  int i_xp[2];
  int i_abilityStats[2][6];
  int i_spellFailure;
  int i_spellDC[9];
  int i_savingThrows[4];
  int i_spellResistance;
  int i_hp[4];
  int i_bleeding;
  int i_disabledAt;
  int i_unconciousAt;
  int i_inactive;
  int i_stun;
  short i_damageReduction[4];   // [0] kind, [1] amount, [2] enhancement that passes
  VORNflags flags;
  VORNspell spellsAvailable;
  int i_dummy0;
  int i_tempPenalties[3][8];
  char c_hitDice[20];
  unsigned char c_environment;
  unsigned char i_dummy[9];
  char pad1[2];
  VORNweapon w_weapons[12];
};

// ---------------------------------------------------------------- system
struct VORNflags3 {
  short f_debug : 1;
  short f_rollAllRolls : 1;
  short f_rollInitRolls : 1;
  short f_logfile : 1;
  short f_rollInitEveryRnd : 1;
  short f_removeMonstersInit : 1;
  short f_oneMissTwentyHits : 1;
  short f_darkScreen : 1;  // every window in the dark palette
  short f_flag9 : 1;
  short f_flag10 : 1;
  short f_flag11 : 1;
  short f_flag12 : 1;
  short f_flag13 : 1;
  short f_flag14 : 1;
  short f_flag15 : 1;
  short f_flag16 : 1;
};

struct VORNflags2 {
  signed char f_flag1 : 1;   // do on their initiative
  signed char f_flag2 : 1;   // done this round
  signed char f_flag3 : 1;   // re-roll for each receiver
  signed char f_flag4 : 1;
  signed char f_flag5 : 1;
  signed char f_flag6 : 1;
  signed char f_flag7 : 1;
  signed char f_flag8 : 1;
};

struct VORNmodifiers {
  char c_message[40];
  int i_idFollows;
  int i_noRounds;
  int i_whom[52];
  int i_data[5][3];   // [value, type item, effect item]
};

struct VORNtriggers {
  char c_message[60];
  int i_noRounds;
  int i_display;
};

struct VORNdamage {
  char c_description[32];
  int i_initiatorID;
  int i_whom[54];
  char c_damage[32];
  int i_noRounds;
  int i_doneRounds;
  int i_type;
  VORNflags2 flags;
  char pad0[3];
};

struct VORNgroup {
  char c_description[30];
  char pad0[2];
  int i_initiative;
  int i_members[54];
};

const int ID_ROWS = 15;
const int ID_COLS = 54;
enum {
  IDL_EDIT = 0, IDL_INITIATORS = 1, IDL_TARGETS = 2, IDL_WEAPONS = 3,
  IDL_QKMONSTERS = 4, IDL_ADJUST = 5, IDL_AUTODAMAGE = 6, IDL_INITINPUTS = 7,
  IDL_DISABLE = 9, IDL_MASSSKILL = 10
};

struct VORNsystem {
  int i_roundCount;
  int i_whenBleed;
  int i_xpAllocate;
  int i_doGroupInitiatives;
  int i_attackGroup;
  int i_attackSeparation[10];
  int i_editID;
  int i_actionInitID;
  int i_actionRecvID;
  int i_actionSelected;
  int i_actionWeaponSelected;
  int i_roundsSave;
  char c_partyFilename[44];
  char c_monstFilename[44];
  char c_mapFilename[2];
  char pad0[2];
  int i_dummy1;
  int i_idList[ID_ROWS][ID_COLS];
  VORNflags3 flags;
  short i_dummy2;
  int i_dummy3;
  int i_dummy4;
  VORNmodifiers system_mods[20];
  VORNmodifiers action_mods[20];
  VORNtriggers action_msgs[10];
  VORNgroup groups[10];
  VORNdamage auto_damage[10];
};

// ---------------------------------------------------------------- tables
extern VORNplayer players[MAX_PLAYERS];
extern VORNplayer qkmonsters[MAX_QKMONSTERS];
extern VORNweapon stdweapons[MAX_STDWEAPONS];
extern VORNsystem config;

// ---------------------------------------------------------------- vocabularies
// The texts of the stored values (item n names value n); the toolkit's
// menus of the same texts are in ui/menus.h.
extern const char *const raceNames[8];
extern const char *const classNames[12];
extern const char *const alignmentNames[10];
extern const char *const sizeNames[8];
extern const char *const dam_reduct_types[14];
extern const char *const flagTypes[5];    // null-terminated
extern const char *const environment[45]; // null-terminated
extern const char identifiers[63];        // 62 characters + NUL

// ---------------------------------------------------------------- helpers
// A slot is listed (in use) when it has a name and a maximum above 0, free
// when it has no name and a maximum of exactly 0. A slot can be neither.
bool isListed(const VORNplayer &p);
bool isFree(const VORNplayer &p);

// Stores a name into a record by the slot-prefix rule: a name whose third
// character is a hyphen keeps its text and gets the slot's identifier as its
// first character; any other becomes "%c - %s". Slot 53 keeps the name.
void setCreatureName(VORNplayer &p, int slot, const char *name);

// Spell counters by level (0-9): sign-extended on reading, low four bits
// stored on writing (storing 9 reads back -7).
int getSpellMax(const VORNspell &s, int level);
int getSpellCur(const VORNspell &s, int level);
void setSpellMax(VORNspell &s, int level, int value);
void setSpellCur(VORNspell &s, int level, int value);

// Numbers typed into inputs: leading blanks, an optional sign, digits up to
// the first other character; anything else reads 0. Never overflows.
int readInt(const char *text);

// Copies text into a fixed field: at most size-1 characters, always
// terminated. A null text stores an empty string.
void copyText(char *dst, size_t size, const char *src);
template <size_t N> inline void copyText(char (&dst)[N], const char *src) { copyText(dst, N, src); }

// A fresh system saves at the end of every round; a system.dat read keeps
// its own setting.
const int FRESH_ROUNDS_SAVE = 1;
// Clears the system record to its start values: zeros, the two default
// file names "player.dat" and "monst.dat", a save every round.
void resetConfig();

#endif
