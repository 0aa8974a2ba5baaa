// The shipped standard weapons (data/weapon.dat): the whole 66-record image,
// melee and thrown weapons in 0-55, the projectile weapons in 56-65, and
// every damage and critical text read by the program's own readers as meant.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "dice/vorndice.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "tests/dicecheck.h"
#include "tests/testutil.h"

namespace {
std::vector<char> readShipped(const std::string &name) {
  std::ifstream in(sourceDir() + "/data/" + name, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class WeaponData : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    init16();
    std::vector<char> image = readShipped("weapon.dat");
    fileSize = image.size();
    memset(weapons, 0, sizeof weapons);
    memcpy(weapons, image.data(), std::min(image.size(), sizeof weapons));
  }
  static const VORNweapon *find(const char *name) {
    for (const VORNweapon &w : weapons)
      if (strcmp(w.c_description, name) == 0) return &w;
    return nullptr;
  }
  static VORNweapon weapons[MAX_STDWEAPONS];
  static size_t fileSize;
};
VORNweapon WeaponData::weapons[MAX_STDWEAPONS];
size_t WeaponData::fileSize = 0;

TEST_F(WeaponData, FileIsTheWholeTableImage) {
  EXPECT_EQ(fileSize, WEAPON_FILE_BYTES);
  EXPECT_EQ(fileSize, sizeof(VORNweapon) * MAX_STDWEAPONS);
}

TEST_F(WeaponData, ProjectileWeaponsFillTheRangedBlock) {
  const std::set<std::string> projectile = {
      "Composite longbow", "Composite shortbow", "Hand crossbow",  "Heavy crossbow",
      "Light crossbow",    "Longbow",            "Repeating heavy crossbow",
      "Repeating light crossbow", "Shortbow",    "Sling"};
  std::set<std::string> block;
  for (int i = 56; i < MAX_STDWEAPONS; i++) {
    EXPECT_EQ(weapons[i].c_attackType, 1) << i;
    block.insert(weapons[i].c_description);
  }
  EXPECT_EQ(block, projectile);
  std::set<std::string> names;
  for (int i = 0; i < 56; i++) {
    EXPECT_EQ(weapons[i].c_attackType, 0) << i << " " << weapons[i].c_description;
    names.insert(weapons[i].c_description);
  }
  EXPECT_EQ(names.size(), 56u) << "names repeat in the melee block";
  // Thrown weapons sit with the melee ones, so a ranged slot's search (the
  // ranged block, then every weapon not of ranged type) offers them too.
  for (const char *thrown : {"Dart", "Javelin", "Shuriken", "Dagger"}) EXPECT_TRUE(names.count(thrown)) << thrown;
  // Shields, armour spikes, ammunition and the net are no standard weapons.
  for (const char *none : {"Shield, light", "Spiked armor", "Net", "Arrows (20)", "Bolts (5)"})
    EXPECT_FALSE(find(none)) << none;
}

TEST_F(WeaponData, KnownWeaponsCarryTheirFigures) {
  struct Case {
    const char *name, *damage;
    int from, mult, range;
  } cases[] = {
      {"Longsword", "1d8", 19, 2, 0},      {"Battleaxe", "1d8", 20, 3, 0},
      {"Scythe", "2d4", 20, 4, 0},         {"Falchion", "2d4", 18, 2, 0},
      {"Club", "1d6", 20, 2, 10},          {"Quarterstaff", "1d6", 20, 2, 0},
      {"Gnome hooked hammer", "1d8", 20, 3, 0},  // double weapon: first head
      {"Whip", "1d3", 20, 2, 0},           // a shifted row in the source
      {"Javelin", "1d6", 20, 2, 30},       {"Longbow", "1d8", 20, 3, 100},
      {"Heavy crossbow", "1d10", 19, 2, 120}, {"Sling", "1d4", 20, 2, 50},
  };
  for (const Case &c : cases) {
    const VORNweapon *w = find(c.name);
    ASSERT_TRUE(w) << c.name;
    EXPECT_STREQ(w->c_damage, c.damage) << c.name;
    int from = 0, to = 0, mult = 0;
    parseCritical(w->c_critical, 20, &from, &to, &mult);
    EXPECT_EQ(from, c.from) << c.name;
    EXPECT_EQ(to, 20) << c.name;
    EXPECT_EQ(mult, c.mult) << c.name;
    EXPECT_EQ(w->i_range, c.range) << c.name;
  }
}

TEST_F(WeaponData, EveryRecordReadsAsMeant) {
  for (int i = 0; i < MAX_STDWEAPONS; i++) {
    const VORNweapon &w = weapons[i];
    SCOPED_TRACE(std::to_string(i) + " " + std::string(w.c_description, strnlen(w.c_description, 30)));
    ASSERT_TRUE(terminated(w.c_description));
    ASSERT_TRUE(terminated(w.c_damage));
    ASSERT_TRUE(terminated(w.c_critical));
    EXPECT_GT(strlen(w.c_description), 0u);
    EXPECT_EQ(w.c_available, 1);
    EXPECT_TRUE(strchr("BPS", w.c_type) && w.c_type) << "type " << int(w.c_type);
    EXPECT_TRUE(strchr("ULOTR", w.c_size) && w.c_size) << "size " << int(w.c_size);
    EXPECT_GE(w.i_range, 0);

    // Damage: every roll within the dice's range, and both ends reached,
    // so "1d8" cannot be read as anything but one eight-sided die.
    int lo = 0, hi = 0;
    ASSERT_TRUE(diceRange(w.c_damage, &lo, &hi)) << w.c_damage;
    int seenLo = hi + 1, seenHi = lo - 1;
    for (int r = 0; r < 3000; r++) {
      int v = parseDice(w.c_damage);
      ASSERT_GE(v, lo) << w.c_damage;
      ASSERT_LE(v, hi) << w.c_damage;
      seenLo = std::min(seenLo, v);
      seenHi = std::max(seenHi, v);
    }
    EXPECT_EQ(seenLo, lo) << w.c_damage;
    EXPECT_EQ(seenHi, hi) << w.c_damage;

    // Critical: the program reads the threat range and multiplier written.
    int from = 0, mult = 0;
    ASSERT_TRUE(criticalMeaning(w.c_critical, &from, &mult)) << w.c_critical;
    int pFrom = 0, pTo = 0, pMult = 0;
    parseCritical(w.c_critical, 20, &pFrom, &pTo, &pMult);
    EXPECT_EQ(pFrom, from) << w.c_critical;
    EXPECT_EQ(pTo, 20) << w.c_critical;
    EXPECT_EQ(pMult, mult) << w.c_critical;
  }
}
}  // namespace
