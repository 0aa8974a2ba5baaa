// The record dump. One assignment line per field, in the order of the
// tables below; texts are escaped so that every line compiles whatever a
// name holds.
#include "editing/dump.h"

#include <cstdio>
#include <cstring>

#include "records/vornrecords.h"

namespace {
// Both bounds are inclusive, so a full dump covers 15 slots.
const int FIRST_DUMPED = 10;
const int LAST_DUMPED = 24;
const int DUMPED_WEAPON_SLOTS = 10;  // slots 10 and 11 are never dumped

// Prints a text field as the contents of a string literal. The field is read
// no further than its size (a record from a file may lack its NUL). Quotes
// and backslashes are escaped; control characters and bytes outside ASCII
// become three-digit octal escapes, which never run into a following digit.
void printLiteral(const char *field, size_t size) {
  // The last byte of the field is never read, so a 30-byte field with no NUL prints at most 29
  // characters, and a size of 0 prints nothing.
  size_t n = strnlen(field, size > 0 ? size - 1 : 0);
  for (size_t i = 0; i < n; i++) {
    unsigned char c = static_cast<unsigned char>(field[i]);
    // For example, Bob "Axe" prints as Bob \"Axe\", and the byte 0xE9 prints as \351.
    if (c == '"' || c == '\\') printf("\\%c", c);
    else if (c < 0x20 || c >= 0x7f) printf("\\%03o", c);
    else putchar(c);
  }
}

// "strcpy(<target>, \"<text>\");"
void printStrcpy(const char *target, const char *field, size_t size) {
  // Only the text is escaped; the target is printed exactly as the caller builds it.
  printf("strcpy(%s, \"", target);
  printLiteral(field, size);
  printf("\");\n");
}

// Pairs the constant name written into the output with the index used to read the value, so each
// printed line names its index symbolically.
struct Named {
  const char *name;
  int index;
};

void printInts(const char *field, const Named *names, int n, const int *values) {
  // Reads values at each entry's index, not at k, so the table order sets the line order. n must
  // not exceed the table's length.
  for (int k = 0; k < n; k++) printf("p[i].%s[%s] = %d;\n", field, names[k].name, values[names[k].index]);
}

// Prints the weapon fields in record order. Each target name is built in a 48-byte buffer before
// it is passed on as the left side of a strcpy line.
void printWeapon(int w, const VORNweapon &wp) {
  printf("p[i].w_weapons[%d].c_available = %d;\n", w, wp.c_available);
  char target[48];
  snprintf(target, sizeof target, "p[i].w_weapons[%d].c_description", w);
  printStrcpy(target, wp.c_description, sizeof wp.c_description);
  for (int k = 0; k < 4; k++) printf("p[i].w_weapons[%d].i_attackBonus[%d] = %d;\n", w, k, wp.i_attackBonus[k]);
  snprintf(target, sizeof target, "p[i].w_weapons[%d].c_damage", w);
  printStrcpy(target, wp.c_damage, sizeof wp.c_damage);
  snprintf(target, sizeof target, "p[i].w_weapons[%d].c_critical", w);
  printStrcpy(target, wp.c_critical, sizeof wp.c_critical);
  printf("p[i].w_weapons[%d].i_magicalBonus = %d;\n", w, wp.i_magicalBonus);
  printf("p[i].w_weapons[%d].i_range = %d;\n", w, wp.i_range);
  printf("p[i].w_weapons[%d].i_reach = %d;\n", w, wp.i_reach);
  printf("p[i].w_weapons[%d].i_noAttacks = %d;\n", w, wp.i_noAttacks);
  snprintf(target, sizeof target, "p[i].w_weapons[%d].c_message", w);
  printStrcpy(target, wp.c_message, sizeof wp.c_message);
  printf("p[i].w_weapons[%d].c_attackType = %d;\n", w, wp.c_attackType);
}
}  // namespace

void dump_player_data(int pid) {
  // A slot out of range prints nothing, not even the closing "i++;" line.
  if (pid < 0 || pid >= MAX_PLAYERS) return;
  const VORNplayer &p = players[pid];

  // The name without its slot prefix "%c - "; a shorter name prints empty.
  size_t len = strnlen(p.c_name, sizeof p.c_name - 1);
  // For "A - Orc" (length 7), skip is 4 and "Orc" prints. For a 3-character name, skip is 3 and
  // the literal is empty. The size passed on shrinks by skip, so the read still ends inside
  // c_name.
  size_t skip = len < 4 ? len : 4;
  printStrcpy("p[i].c_name", p.c_name + skip, sizeof p.c_name - skip);
  printf("p[i].i_race = %d;\n", p.i_race);
  printf("p[i].i_alignment = %d;\n", p.i_alignment);
  for (int k = 0; k < 4; k++) printf("p[i].i_classes[%d] = %d;\n", k, p.i_classes[k]);
  for (int k = 0; k < 4; k++) printf("p[i].i_levels[%d] = %d;\n", k, p.i_levels[k]);

  static const Named hp[] = {{"HP_MAX", HP_MAX}, {"HP_CUR", HP_CUR}, {"HP_NL", HP_NL}, {"HP_TMP", HP_TMP}};
  printInts("i_hp", hp, 4, p.i_hp);
  printf("p[i].i_bleeding = %d;\n", p.i_bleeding);
  printf("p[i].i_disabledAt = %d;\n", p.i_disabledAt);
  printf("p[i].i_unconciousAt = %d;\n", p.i_unconciousAt);

  static const Named saves[] = {
      {"SAVE_FORTITUDE", SAVE_FORTITUDE}, {"SAVE_REFLEX", SAVE_REFLEX}, {"SAVE_WISDOM", SAVE_WISDOM}};
  printInts("i_savingThrows", saves, 3, p.i_savingThrows);
  static const Named ac[] = {{"AC_NORMAL", AC_NORMAL}, {"AC_TOUCH", AC_TOUCH}, {"AC_FLATFOOTED", AC_FLATFOOTED}};
  printInts("i_armorClass", ac, 3, p.i_armorClass);
  static const Named acSplit[] = {{"AC_SECTION_DEX", AC_SECTION_DEX},
                                  {"AC_SECTION_SIZE", AC_SECTION_SIZE},
                                  {"AC_SECTION_DEFLECTION", AC_SECTION_DEFLECTION},
                                  {"AC_SECTION_NATURAL", AC_SECTION_NATURAL},
                                  {"AC_SECTION_ARMOR", AC_SECTION_ARMOR},
                                  {"AC_SECTION_SHIELD", AC_SECTION_SHIELD}};
  printInts("i_armorClassSplit", acSplit, 6, p.i_armorClassSplit);

  static const Named bab[] = {{"BAB_MELEE", BAB_MELEE}, {"BAB_RANGED", BAB_RANGED}, {"BAB_GRAPPLE", BAB_GRAPPLE}};
  // The attack number is the outer loop, so lines run melee, ranged, grapple for attack 0, then
  // again for attacks 1 and 2.
  for (int k = 0; k < 3; k++)
    for (const Named &row : bab) printf("p[i].i_bab[%s][%d] = %d;\n", row.name, k, p.i_bab[row.index][k]);

  printf("p[i].i_initiative[0] = %d;\n", p.i_initiative[0]);
  printf("p[i].i_initiative[1] = %d;\n", p.i_initiative[1]);
  printf("p[i].i_speed = %d;\n", p.i_speed);
  printf("p[i].i_inactive = %d;\n", p.i_inactive);
  printf("p[i].i_stun = %d;\n", p.i_stun);
  printf("p[i].i_noAttacks = %d;\n", p.i_noAttacks);

  // A weapon slot whose description is empty is skipped, so its fields get no assignment lines at
  // all.
  for (int w = 0; w < DUMPED_WEAPON_SLOTS; w++)
    if (p.w_weapons[w].c_description[0] != '\0') printWeapon(w, p.w_weapons[w]);

  // The rating is rounded to two decimals, so 0.333 is written as 0.33 and the compiled value can
  // differ from the record.
  printf("p[i].f_challengeRating = %.2f;\n", p.f_challengeRating);
  for (int k = 0; k < 7; k++) printf("p[i].i_d20Rolls[%d] = %d;\n", k, p.i_d20Rolls[k]);
  for (int k = 0; k < 7; k++) printf("p[i].i_spellDC[%d] = %d;\n", k, p.i_spellDC[k]);
  printf("p[i].i_spellFailure = %d;\n", p.i_spellFailure);
  // The ability index is the outer loop, so both entries of one ability print before the next,
  // while each line still writes the index as [b][a].
  for (int a = 0; a < 6; a++)
    for (int b = 0; b < 2; b++) printf("p[i].i_abilityStats[%d][%d] = %d;\n", b, a, p.i_abilityStats[b][a]);

  static const Named skills[] = {{"SKILL_SEARCH", SKILL_SEARCH},
                                 {"SKILL_SOH", SKILL_SOH},
                                 {"SKILL_SPOT", SKILL_SPOT},
                                 {"SKILL_OPENLOCKS", SKILL_OPENLOCKS},
                                 {"SKILL_MOVESILENTLY", SKILL_MOVESILENTLY},
                                 {"SKILL_LISTEN", SKILL_LISTEN},
                                 {"SKILL_HIDE", SKILL_HIDE},
                                 {"SKILL_CONCENTRATION", SKILL_CONCENTRATION}};
  printInts("i_skills", skills, 8, p.i_skills);
  printf("p[i].i_spellResistance = %d;\n", p.i_spellResistance);
  for (int k = 0; k < 3; k++) printf("p[i].i_damageReduction[%d] = %d;\n", k, p.i_damageReduction[k]);
  printf("p[i].i_size = %d;\n", p.i_size);
  printf("p[i].i_xp[MAX] = %d;\n", p.i_xp[MAX]);
  printf("p[i].i_xp[TMP] = %d;\n", p.i_xp[TMP]);
  printf("p[i].i_inGroup = %d;\n", p.i_inGroup);
  printStrcpy("p[i].c_hitDice", p.c_hitDice, sizeof p.c_hitDice);

  // One-bit signed fields: a set flag prints -1.
  printf("p[i].flags.f_isStabilised = %d;\n", p.flags.f_isStabilised);
  printf("p[i].flags.f_disabled = %d;\n", p.flags.f_disabled);
  printf("p[i].flags.f_ignoreCriticals = %d;\n", p.flags.f_ignoreCriticals);
  printf("p[i].flags.f_autoStablise = %d;\n", p.flags.f_autoStablise);
  // Spell levels 0 to 9 are read through the accessors but printed as plain named fields
  // i_maxLevel0 to i_maxLevel9.
  for (int l = 0; l < 10; l++) printf("p[i].spellsAvailable.i_maxLevel%d = %d;\n", l, getSpellMax(p.spellsAvailable, l));
  for (int l = 0; l < 10; l++) printf("p[i].spellsAvailable.i_curLevel%d = %d;\n", l, getSpellCur(p.spellsAvailable, l));
  // Advances the index, so blocks pasted one after another fill consecutive entries of p. The
  // blank line separates records.
  printf("i++;\n\n");
  // Flushes so each record's lines appear at once even when standard output is buffered into a
  // pipe or file.
  fflush(stdout);
}

void dump_player_details() {
  // Every slot in the range is dumped, so a free slot still yields a block of assignment lines.
  for (int s = FIRST_DUMPED; s <= LAST_DUMPED; s++) dump_player_data(s);
}
