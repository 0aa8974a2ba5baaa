// The shipped quick-monster library (data/qkmonst.dat): a handful of
// well-known monsters field by field, the alphabetical order, the empty
// entries left for the game master, and every hit dice, damage and critical
// text read by the program's own readers as meant.
#include <gtest/gtest.h>

#include <strings.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dice/vorndice.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "tests/dicecheck.h"
#include "tests/testutil.h"
#include "tools/challengerating.h"

namespace {
// The search walks the table in order and skips null entries. A missing text records a test
// failure and returns -1, which then fails any field comparison too. The sizes passed in below, 44
// and 14, match the range checks in EveryMonsterReadsAsMeant.
int indexOf(const char *const *table, int n, const char *text) {
  for (int i = 0; i < n; i++)
    if (table[i] && strcmp(table[i], text) == 0) return i;
  ADD_FAILURE() << "no entry " << text;
  return -1;
}
int envIndex(const char *text) { return indexOf(environment, 44, text); }
int drIndex(const char *text) { return indexOf(dam_reduct_types, 14, text); }
int sizeIndex(const char *text) { return indexOf(sizeNames, 8, text); }
int alignIndex(const char *text) { return indexOf(alignmentNames, 10, text); }

// Spare entries are named "-- empty slot N", so only the first 13 characters are compared.
bool isEmptyEntry(const VORNplayer &p) { return strncmp(p.c_name, "-- empty slot", 13) == 0; }

class LibraryData : public ::testing::Test {
 protected:
  // The file is read once for the whole suite. The vector's bytes are zeroed before the copy,
  // padding included, so a short file leaves whole zero records behind it. The copy is capped at
  // the vector's size, so a long file cannot run past it. The byte comparison of blank entries
  // relies on that zeroing.
  static void SetUpTestSuite() {
    init16();
    std::ifstream in(sourceDir() + "/data/qkmonst.dat", std::ios::binary);
    std::vector<char> image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fileSize = image.size();
    lib.assign(QKMONSTERS_IN_FILE, VORNplayer());
    memset(lib.data(), 0, sizeof(VORNplayer) * lib.size());
    memcpy(lib.data(), image.data(), std::min(image.size(), sizeof(VORNplayer) * lib.size()));
  }
  // Names must match exactly. On a miss, a static blank record is returned after the failure, so
  // callers still hold a valid reference.
  static const VORNplayer &monster(const char *name) {
    for (const VORNplayer &p : lib)
      if (strcmp(p.c_name, name) == 0) return p;
    static VORNplayer none;
    ADD_FAILURE() << "no monster " << name;
    return none;
  }
  static const VORNweapon &slot(const VORNplayer &p, int k) { return p.w_weapons[k]; }
  // Up to four attack bonuses are given; each one not given must be 0, so {2} also checks that
  // entries 1 to 3 are zero.
  static void expectWeapon(const VORNweapon &w, const char *name, std::vector<int> bonuses, int attacks,
                           const char *damage, const char *critical, int type) {
    SCOPED_TRACE(name);
    EXPECT_EQ(w.c_available, 1);
    EXPECT_STREQ(w.c_description, name);
    for (size_t i = 0; i < 4; i++) EXPECT_EQ(w.i_attackBonus[i], i < bonuses.size() ? bonuses[i] : 0) << i;
    EXPECT_EQ(w.i_noAttacks, attacks);
    EXPECT_STREQ(w.c_damage, damage);
    EXPECT_STREQ(w.c_critical, critical);
    EXPECT_EQ(w.c_attackType, type);
  }
  static std::vector<VORNplayer> lib;
  static size_t fileSize;
};
std::vector<VORNplayer> LibraryData::lib;
size_t LibraryData::fileSize = 0;

TEST_F(LibraryData, FileIsTheLibraryImage) {
  // The size must equal the constant and also exactly the entry count times the record size, which
  // leaves no room for a header or trailer.
  EXPECT_EQ(fileSize, QKMONST_FILE_BYTES);
  EXPECT_EQ(fileSize, sizeof(VORNplayer) * QKMONSTERS_IN_FILE);
}

TEST_F(LibraryData, GoblinAsTyped) {
  const VORNplayer &p = monster("Goblin, 1st-Level Warrior");
  // The rating is compared exactly against the float of 1/3, not within a tolerance.
  EXPECT_EQ(p.f_challengeRating, static_cast<float>(1.0 / 3));  // 1/3, exactly as the form reads it
  EXPECT_STREQ(p.c_hitDice, "1d8+1");
  EXPECT_EQ(p.i_hp[HP_MAX], 5);
  EXPECT_EQ(p.i_hp[HP_CUR], 5);
  EXPECT_EQ(p.i_armorClass[AC_NORMAL], 15);
  EXPECT_EQ(p.i_armorClass[AC_TOUCH], 12);
  EXPECT_EQ(p.i_armorClass[AC_FLATFOOTED], 14);
  const int split[6] = {1, 1, 0, 0, 2, 1};  // Dex, size, leather armour, light shield
  for (int i = 0; i < 6; i++) EXPECT_EQ(p.i_armorClassSplit[i], split[i]) << i;
  EXPECT_EQ(p.i_initiative[0], 1);
  EXPECT_EQ(p.i_speed, 30);
  // Base attack +1, Small +1: melee +2 (Str 11), ranged +3 (Dex 13).
  EXPECT_EQ(p.i_bab[BAB_MELEE][0], 2);
  EXPECT_EQ(p.i_bab[BAB_MELEE][1], 0);
  EXPECT_EQ(p.i_bab[BAB_RANGED][0], 3);
  // Grapple differs from melee: -3 against +2.
  EXPECT_EQ(p.i_bab[BAB_GRAPPLE][0], -3);
  EXPECT_EQ(p.i_savingThrows[SAVE_FORTITUDE], 3);
  EXPECT_EQ(p.i_savingThrows[SAVE_REFLEX], 1);
  EXPECT_EQ(p.i_savingThrows[SAVE_WISDOM], -1);
  EXPECT_EQ(p.i_skills[SKILL_HIDE], 5);
  EXPECT_EQ(p.i_skills[SKILL_MOVESILENTLY], 5);
  EXPECT_EQ(p.i_skills[SKILL_LISTEN], 2);
  EXPECT_EQ(p.i_skills[SKILL_SPOT], 2);
  EXPECT_EQ(p.i_skills[SKILL_SEARCH], 0);
  // Row 0 of the ability table holds scores and row 1 modifiers, in the same order for both.
  const int scores[6] = {11, 13, 12, 10, 9, 6}, mods[6] = {0, 1, 1, 0, -1, -2};
  for (int a = 0; a < 6; a++) {
    EXPECT_EQ(p.i_abilityStats[0][a], scores[a]) << a;
    EXPECT_EQ(p.i_abilityStats[1][a], mods[a]) << a;
  }
  EXPECT_EQ(p.i_size, sizeIndex("Small"));
  EXPECT_EQ(p.i_alignment, alignIndex("NE"));
  EXPECT_EQ(p.c_environment, envIndex("Temperate plains"));
  EXPECT_EQ(p.i_noAttacks, 1);
  expectWeapon(slot(p, 0), "Morningstar", {2}, 1, "1d6", "20/x2", 0);
  expectWeapon(slot(p, 6), "Javelin", {3}, 1, "1d4", "20/x2", 1);
  EXPECT_EQ(slot(p, 6).i_range, 30);
  EXPECT_FALSE(p.flags.f_ignoreCriticals);
  EXPECT_EQ(p.i_spellResistance, 0);
  EXPECT_EQ(p.i_damageReduction[1], 0);
}

TEST_F(LibraryData, OgreAsTyped) {
  const VORNplayer &p = monster("Ogre");
  EXPECT_FLOAT_EQ(p.f_challengeRating, 3.0f);
  EXPECT_STREQ(p.c_hitDice, "4d8+11");
  EXPECT_EQ(p.i_hp[HP_MAX], 29);
  EXPECT_EQ(p.i_armorClass[AC_NORMAL], 16);
  EXPECT_EQ(p.i_armorClass[AC_TOUCH], 8);
  EXPECT_EQ(p.i_armorClass[AC_FLATFOOTED], 16);
  const int split[6] = {-1, -1, 0, 5, 3, 0};  // hide armour in the armour part
  for (int i = 0; i < 6; i++) EXPECT_EQ(p.i_armorClassSplit[i], split[i]) << i;
  // Base attack +3, Large -1: melee +7 (Str +5), ranged +1 (Dex -1).
  EXPECT_EQ(p.i_bab[BAB_MELEE][0], 7);
  EXPECT_EQ(p.i_bab[BAB_RANGED][0], 1);
  EXPECT_EQ(p.i_bab[BAB_GRAPPLE][0], 12);
  EXPECT_EQ(p.i_speed, 30);  // in hide armour
  EXPECT_EQ(p.i_abilityStats[0][0], 21);
  EXPECT_EQ(p.i_abilityStats[1][0], 5);
  EXPECT_EQ(p.i_abilityStats[1][1], -1);
  EXPECT_EQ(p.i_size, sizeIndex("Large"));
  EXPECT_EQ(p.i_alignment, alignIndex("CE"));  // "Usually chaotic evil"
  // "Temperate hills (Merrow: Temperate aquatic)"
  EXPECT_EQ(p.c_environment, envIndex("Temperate hills"));
  expectWeapon(slot(p, 0), "Greatclub", {8}, 1, "2d8+7", "20/x2", 0);
  expectWeapon(slot(p, 6), "Javelin", {1}, 1, "1d8+5", "20/x2", 1);
  // Slot 1 is unused, so its description starts with a terminator.
  EXPECT_EQ(slot(p, 1).c_description[0], '\0');
}

TEST_F(LibraryData, AdultRedDragonAsTyped) {
  const VORNplayer &p = monster("Red Dragon, Adult");
  EXPECT_FLOAT_EQ(p.f_challengeRating, 15.0f);
  EXPECT_STREQ(p.c_hitDice, "22d12+110");
  EXPECT_EQ(p.i_hp[HP_MAX], 253);
  EXPECT_EQ(p.i_armorClass[AC_NORMAL], 29);
  EXPECT_EQ(p.i_armorClassSplit[AC_SECTION_SIZE], -2);
  EXPECT_EQ(p.i_armorClassSplit[AC_SECTION_NATURAL], 21);
  // Base attack +22, Huge -2: melee +31 (Str +11), iterative attacks at
  // +26 and +21; ranged +20 (Dex +0), +15; grapple +41.
  EXPECT_EQ(p.i_bab[BAB_MELEE][0], 31);
  EXPECT_EQ(p.i_bab[BAB_MELEE][1], 26);
  EXPECT_EQ(p.i_bab[BAB_MELEE][2], 21);
  EXPECT_EQ(p.i_bab[BAB_RANGED][0], 20);
  EXPECT_EQ(p.i_bab[BAB_RANGED][1], 15);
  EXPECT_EQ(p.i_bab[BAB_GRAPPLE][0], 41);
  EXPECT_EQ(p.i_bab[BAB_GRAPPLE][1], 36);
  EXPECT_EQ(p.i_savingThrows[SAVE_FORTITUDE], 18);
  EXPECT_EQ(p.i_skills[SKILL_SPOT], 31);
  EXPECT_EQ(p.i_skills[SKILL_SEARCH], 28);
  EXPECT_EQ(p.i_skills[SKILL_CONCENTRATION], 18);
  EXPECT_EQ(p.i_spellResistance, 21);
  EXPECT_EQ(p.i_damageReduction[0], drIndex("Magic Weapon"));  // 5/magic
  EXPECT_EQ(p.i_damageReduction[1], 5);
  EXPECT_EQ(p.i_damageReduction[2], 1);
  EXPECT_EQ(p.i_size, sizeIndex("Huge"));
  EXPECT_EQ(p.i_alignment, alignIndex("CE"));
  EXPECT_EQ(p.c_environment, envIndex("Warm mountains"));
  EXPECT_EQ(p.i_noAttacks, 6);
  // The bite at the age table's attack bonus, the rest secondary: 5 lower.
  expectWeapon(slot(p, 0), "Bite", {31}, 1, "2d8+11", "20/x2", 0);
  expectWeapon(slot(p, 1), "Claw", {26}, 2, "2d6+5", "20/x2", 0);
  expectWeapon(slot(p, 2), "Wing", {26}, 2, "1d8+5", "20/x2", 0);
  expectWeapon(slot(p, 3), "Tail Slap", {26}, 1, "2d6+16", "20/x2", 0);
}

TEST_F(LibraryData, SkeletonIgnoresCriticals) {
  const VORNplayer &p = monster("Human Warrior Skeleton");
  EXPECT_TRUE(p.flags.f_ignoreCriticals);
  // The flag is stored as -1, not 1; the first check accepts any non-zero value, the second pins
  // the stored value.
  EXPECT_EQ(p.flags.f_ignoreCriticals, -1);
  EXPECT_EQ(p.f_challengeRating, static_cast<float>(1.0 / 3));
  EXPECT_STREQ(p.c_hitDice, "1d12");
  EXPECT_EQ(p.i_hp[HP_MAX], 6);
  EXPECT_EQ(p.i_armorClassSplit[AC_SECTION_SHIELD], 2);  // heavy steel shield
  EXPECT_EQ(p.i_damageReduction[0], drIndex("Bludgeoning"));
  EXPECT_EQ(p.i_damageReduction[1], 5);
  EXPECT_EQ(p.i_damageReduction[2], 0);
  // Abilities the creature lacks are stored as 0 in both the score row and the modifier row.
  EXPECT_EQ(p.i_abilityStats[0][2], 0);  // Con -
  EXPECT_EQ(p.i_abilityStats[1][2], 0);
  EXPECT_EQ(p.i_abilityStats[0][3], 0);  // Int -
  EXPECT_EQ(p.i_noAttacks, 2);           // scimitar or two claws
  expectWeapon(slot(p, 0), "Scimitar", {1}, 1, "1d6+1", "18-20/x2", 0);
  expectWeapon(slot(p, 1), "Claw", {1}, 2, "1d4+1", "20/x2", 0);
  // Other creatures immune to critical hits by kind or by their qualities.
  for (const char *name : {"Iron Golem", "Black Pudding", "Shambling Mound", "Air Elemental, Large",
                           "Rat Swarm", "Chaos Beast", "Gibbering Mouther"})
    EXPECT_TRUE(monster(name).flags.f_ignoreCriticals) << name;
  EXPECT_FALSE(monster("Troll").flags.f_ignoreCriticals);
}

TEST_F(LibraryData, DamageReductionAndSpellResistance) {
  const VORNplayer &balor = monster("Balor");
  EXPECT_EQ(balor.i_spellResistance, 28);
  // "15/cold iron and good": the first kind of the pair.
  EXPECT_EQ(balor.i_damageReduction[0], drIndex("Cold Iron"));
  EXPECT_EQ(balor.i_damageReduction[1], 15);
  EXPECT_EQ(balor.i_damageReduction[2], 0);
  EXPECT_EQ(balor.i_noAttacks, 6);  // four sword and two whip attacks
  expectWeapon(slot(balor, 0), "+1 vorpal longsword", {31, 26, 21, 16}, 4, "2d6+8", "19-20/x2", 0);
  EXPECT_EQ(slot(balor, 0).i_magicalBonus, 1);
  expectWeapon(slot(balor, 1), "+1 flaming whip", {30, 25}, 2, "1d4+4", "20/x2", 0);
  EXPECT_NE(strstr(slot(balor, 1).c_message, "fire"), nullptr);  // the rider is kept as a message
  expectWeapon(slot(balor, 2), "Slam", {31}, 2, "1d10+7", "20/x2", 0);

  const VORNplayer &gargoyle = monster("Gargoyle");
  EXPECT_EQ(gargoyle.i_damageReduction[0], drIndex("Magic Weapon"));
  EXPECT_EQ(gargoyle.i_damageReduction[1], 10);
  EXPECT_EQ(gargoyle.i_damageReduction[2], 1);
  EXPECT_EQ(gargoyle.i_spellResistance, 0);

  const VORNplayer &golem = monster("Iron Golem");
  EXPECT_EQ(golem.i_damageReduction[0], drIndex("Adamantine"));
  EXPECT_EQ(golem.i_damageReduction[1], 15);
  EXPECT_EQ(golem.i_damageReduction[2], 0);

  // No bypass at all ("5/-") reads as "Any".
  const VORNplayer &mummy = monster("Mummy");
  EXPECT_EQ(mummy.i_damageReduction[0], drIndex("Any"));
  EXPECT_EQ(mummy.i_damageReduction[1], 5);
  EXPECT_EQ(mummy.i_damageReduction[2], 0);
}

TEST_F(LibraryData, MonstersInOrderThenEmptyEntries) {
  int monsters = 0;
  while (monsters < QKMONSTERS_IN_FILE && !isEmptyEntry(lib[monsters])) monsters++;
  EXPECT_GE(monsters, 600);
  EXPECT_LE(monsters, QKMONSTERS_IN_FILE - 20);
  for (int i = 0; i < monsters; i++) {
    const VORNplayer &p = lib[i];
    // Termination is checked before strlen, so strlen cannot run past the name array.
    ASSERT_TRUE(terminated(p.c_name)) << i;
    EXPECT_GT(strlen(p.c_name), 2u) << i;
    // A third-character hyphen would be taken for a slot prefix when the
    // monster joins an encounter.
    EXPECT_NE(p.c_name[2], '-') << p.c_name;
    if (i > 0) {
      // A strictly increasing case-blind order also rules out two names that differ only in case.
      EXPECT_LT(strcasecmp(lib[i - 1].c_name, p.c_name), 0) << lib[i - 1].c_name << " / " << p.c_name;
    }
  }
  VORNplayer blank;
  for (int i = monsters; i < QKMONSTERS_IN_FILE; i++) {
    char expected[30];
    // For example, entry 650 must read "-- empty slot 650".
    snprintf(expected, sizeof expected, "-- empty slot %d", i);
    EXPECT_STREQ(lib[i].c_name, expected);
    // The record is rebuilt for each entry as zero plus the name, so any other non-zero byte in
    // the file's entry fails the comparison.
    memset(&blank, 0, sizeof blank);
    copyText(blank.c_name, expected);
    EXPECT_EQ(memcmp(&blank, &lib[i], sizeof blank), 0) << "entry " << i << " holds more than its name";
  }
}

TEST_F(LibraryData, EveryMonsterReadsAsMeant) {
  int rolled = 0;
  // The loop stops at the first empty entry, the same bound the ordering test uses.
  for (int i = 0; i < QKMONSTERS_IN_FILE && !isEmptyEntry(lib[i]); i++) {
    const VORNplayer &p = lib[i];
    SCOPED_TRACE(p.c_name);
    EXPECT_GT(p.i_hp[HP_MAX], 0);
    EXPECT_EQ(p.i_hp[HP_CUR], p.i_hp[HP_MAX]);
    EXPECT_EQ(p.i_unconciousAt, -1);
    EXPECT_EQ(p.i_disabledAt, 0);
    EXPECT_EQ(p.i_inGroup, -1);
    // No remembered defender for any of the twelve attacks.
    for (int k = 0; k < 12; k++) EXPECT_EQ(p.i_whomAttacked[k][0], -1) << k;
    for (int k = 0; k < 12; k++) EXPECT_EQ(p.i_whomAttacked[k][1], 0) << k;
    for (int d : p.i_d20Rolls) EXPECT_EQ(d, 0);
    EXPECT_FALSE(p.flags.f_disabled);
    EXPECT_GT(p.f_challengeRating, 0.0f);
    // A rating below 1 is one of the rules' fractions, stored exactly; any
    // other is a whole number.
    if (p.f_challengeRating < 1.0f) {
      EXPECT_NE(crFraction(p.f_challengeRating), 0) << p.f_challengeRating;
    } else {
      // A whole rating equals its int conversion: 3.0 passes, 3.5 would not.
      EXPECT_EQ(p.f_challengeRating, static_cast<float>(static_cast<int>(p.f_challengeRating)));
    }
    EXPECT_GE(p.i_size, 1);
    EXPECT_LE(p.i_size, 7);
    EXPECT_GE(p.i_alignment, 0);
    EXPECT_LE(p.i_alignment, 9);
    EXPECT_GE(p.c_environment, 1);
    EXPECT_LT(p.c_environment, 44);
    EXPECT_GE(p.i_damageReduction[0], 0);
    EXPECT_LT(p.i_damageReduction[0], 14);
    // A reduction kind and a reduction amount come together: both zero or both set.
    EXPECT_EQ(p.i_damageReduction[0] != 0, p.i_damageReduction[1] != 0);

    ASSERT_TRUE(terminated(p.c_hitDice));
    int lo = 0, hi = 0;
    // diceRange gives the lowest and highest totals, and 20 rolls of the program's own parser must
    // fall inside them; "4d8+11", for example, gives 15 to 43.
    ASSERT_TRUE(diceRange(p.c_hitDice, &lo, &hi)) << p.c_hitDice;
    EXPECT_GE(lo, 1) << p.c_hitDice;
    for (int r = 0; r < 20; r++) {
      int v = parseDice(p.c_hitDice);
      ASSERT_GE(v, lo) << p.c_hitDice;
      ASSERT_LE(v, hi) << p.c_hitDice;
    }

    int used = 0;
    for (int k = 0; k < 12; k++) {
      const VORNweapon &w = p.w_weapons[k];
      ASSERT_TRUE(terminated(w.c_description) && terminated(w.c_damage) && terminated(w.c_critical) &&
                  terminated(w.c_message));
      if (!w.c_description[0]) {
        EXPECT_EQ(w.c_available, 0) << k;
        continue;
      }
      SCOPED_TRACE(w.c_description);
      ASSERT_LT(k, 10) << "slots 10 and 11 are reserved";
      used++;
      EXPECT_EQ(w.c_available, 1);
      // Slot position decides the attack type: 0 in slots 0 to 5, 1 in slots 6 to 9.
      EXPECT_EQ(w.c_attackType, k < 6 ? 0 : 1) << "melee in slots 0-5, ranged in 6-9";
      EXPECT_GE(w.i_noAttacks, 1);
      // A weapon's attacks may not exceed the creature's total; the Balor's sword has 4 of its 6.
      EXPECT_LE(w.i_noAttacks, p.i_noAttacks);
      ASSERT_TRUE(diceRange(w.c_damage, &lo, &hi)) << w.c_damage;
      for (int r = 0; r < 50; r++, rolled++) {
        int v = parseDice(w.c_damage);
        ASSERT_GE(v, lo) << w.c_damage;
        ASSERT_LE(v, hi) << w.c_damage;
      }
      int from = 0, mult = 0, pFrom = 0, pTo = 0, pMult = 0;
      // The reading by criticalMeaning and the combat parser's must agree: "18-20/x2" gives from
      // 18, to 20, times 2, and "20/x2" gives from 20.
      ASSERT_TRUE(criticalMeaning(w.c_critical, &from, &mult)) << w.c_critical;
      parseCritical(w.c_critical, 20, &pFrom, &pTo, &pMult);
      EXPECT_EQ(pFrom, from) << w.c_critical;
      EXPECT_EQ(pTo, 20) << w.c_critical;
      EXPECT_EQ(pMult, mult) << w.c_critical;
    }
    // A creature has used weapon slots exactly when it has attacks.
    EXPECT_EQ(used > 0, p.i_noAttacks > 0);
  }
  // A positive total shows that the damage rolls above ran at least once.
  EXPECT_GT(rolled, 0);
}
}  // namespace
