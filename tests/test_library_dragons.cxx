// The 120 true dragons of the shipped quick-monster library against the
// rules' dragon page: its figures by age (tests/data/dragons.csv, written by
// the library's converter from the page) and its rules for the natural
// weapons, the bite primary and claws, wings and tail slap secondary.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "tests/testutil.h"

namespace {
// One row of the figures file, by column name.
using Row = std::map<std::string, std::string>;

std::vector<std::string> csvFields(const std::string &line) {
  std::vector<std::string> out(1);
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    else if (c == ',' && !quoted) out.emplace_back();
    else out.back() += c;
  }
  return out;
}

std::vector<Row> dragonFigures() {
  std::ifstream in(sourceDir() + "/tests/data/dragons.csv");
  std::vector<std::string> heads;
  std::vector<Row> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields = csvFields(line);
    if (heads.empty()) {
      heads = fields;
      continue;
    }
    EXPECT_EQ(fields.size(), heads.size()) << line;
    Row r;
    for (size_t i = 0; i < heads.size() && i < fields.size(); i++) r[heads[i]] = fields[i];
    rows.push_back(r);
  }
  return rows;
}

int number(const Row &r, const char *column) {
  auto it = r.find(column);
  EXPECT_NE(it, r.end()) << column;
  return it == r.end() ? 0 : std::stoi(it->second);
}

std::string text(const Row &r, const char *column) {
  auto it = r.find(column);
  EXPECT_NE(it, r.end()) << column;
  return it == r.end() ? "" : it->second;
}

int modifier(int score) { return score / 2 - 5; }

// The rules' size modifier of attack rolls.
int attackSizeModifier(const std::string &size) {
  static const std::map<std::string, int> mods = {{"Tiny", 2},  {"Small", 1},      {"Medium", 0},  {"Large", -1},
                                                  {"Huge", -2}, {"Gargantuan", -4}, {"Colossal", -8}};
  auto it = mods.find(size);
  EXPECT_NE(it, mods.end()) << size;
  return it == mods.end() ? 0 : it->second;
}

// A weapon slot as the game master reads it.
struct Attack {
  std::string name;
  int bonus, count;
  std::string damage;
};

std::string plusBonus(const std::string &dice, int add) {
  return add ? dice + (add > 0 ? "+" : "") + std::to_string(add) : dice;
}

// The page's rules: the bite at the attack bonus of the age table, the
// Strength bonus to damage; claws and wings secondary with half of it, the
// tail slap secondary with one and a half times it. Secondary attacks are 5
// lower, 2 with Multiattack. An attack the size has no die for is missing.
std::vector<Attack> naturalAttacks(const Row &r) {
  int str = modifier(number(r, "str")), attack = number(r, "attack");
  int secondary = attack - (number(r, "multiattack") ? 2 : 5);
  std::vector<Attack> out = {{"Bite", attack, 1, plusBonus(text(r, "bite"), str)},
                             {"Claw", secondary, 2, plusBonus(text(r, "claw"), str / 2)}};
  if (text(r, "wing") != "-") out.push_back({"Wing", secondary, 2, plusBonus(text(r, "wing"), str / 2)});
  if (text(r, "tail_slap") != "-")
    out.push_back({"Tail Slap", secondary, 1, plusBonus(text(r, "tail_slap"), str * 3 / 2)});
  return out;
}

std::vector<Attack> libraryAttacks(const VORNplayer &p) {
  std::vector<Attack> out;
  for (const VORNweapon &w : p.w_weapons)
    if (w.c_description[0]) out.push_back({w.c_description, w.i_attackBonus[0], w.i_noAttacks, w.c_damage});
  return out;
}

bool operator==(const Attack &a, const Attack &b) {
  return a.name == b.name && a.bonus == b.bonus && a.count == b.count && a.damage == b.damage;
}
std::ostream &operator<<(std::ostream &o, const Attack &a) {
  return o << a.count << " " << a.name << " " << a.bonus << " (" << a.damage << ")";
}

class LibraryDragons : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::ifstream in(sourceDir() + "/data/qkmonst.dat", std::ios::binary);
    std::vector<char> image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(image.size(), QKMONST_FILE_BYTES);
    lib.resize(QKMONSTERS_IN_FILE);
    memcpy(static_cast<void *>(lib.data()), image.data(), image.size());
  }
  static const VORNplayer *monster(const std::string &name) {
    for (const VORNplayer &p : lib)
      if (name == p.c_name) return &p;
    return nullptr;
  }
  static std::vector<VORNplayer> lib;
};
std::vector<VORNplayer> LibraryDragons::lib;
}  // namespace

// A few dragons worked by hand from the page, to check the figures file as
// well as the library: one of each size band and variety kind.
TEST_F(LibraryDragons, HandCheckedDragons) {
  struct Case {
    const char *name;
    std::vector<Attack> attacks;
  } cases[] = {
      // Base attack +3, Str 11, Tiny +2: bite +5, claws 5 lower.
      {"White Dragon, Wyrmling", {{"Bite", 5, 1, "1d4"}, {"Claw", 0, 2, "1d3"}}},
      // +10, Str 15 (+2), Medium: the young black dragon's claws at +7.
      {"Black Dragon, Young", {{"Bite", 12, 1, "1d8+2"}, {"Claw", 7, 2, "1d6+1"}, {"Wing", 7, 2, "1d4+1"}}},
      // +16, Str 19 (+4), Large -1.
      {"Silver Dragon, Juvenile",
       {{"Bite", 19, 1, "2d6+4"}, {"Claw", 14, 2, "1d8+2"}, {"Wing", 14, 2, "1d6+2"}, {"Tail Slap", 14, 1, "1d8+6"}}},
      // +22, Str 33 (+11), Huge -2.
      {"Red Dragon, Adult",
       {{"Bite", 31, 1, "2d8+11"}, {"Claw", 26, 2, "2d6+5"}, {"Wing", 26, 2, "1d8+5"}, {"Tail Slap", 26, 1, "2d6+16"}}},
      // +41, Str 47 (+18), Colossal -8.
      {"Gold Dragon, Great wyrm",
       {{"Bite", 51, 1, "4d8+18"}, {"Claw", 46, 2, "4d6+9"}, {"Wing", 46, 2, "2d8+9"}, {"Tail Slap", 46, 1, "4d6+27"}}},
  };
  std::vector<Row> rows = dragonFigures();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const VORNplayer *p = monster(c.name);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(libraryAttacks(*p), c.attacks);
    bool listed = false;
    for (const Row &r : rows)
      if (text(r, "name") == c.name) {
        listed = true;
        EXPECT_EQ(naturalAttacks(r), c.attacks) << "the figures file";
      }
    EXPECT_TRUE(listed);
  }
}

TEST_F(LibraryDragons, EveryDragonHasThePagesFigures) {
  std::vector<Row> rows = dragonFigures();
  ASSERT_EQ(rows.size(), 120u);  // ten varieties, twelve ages
  for (const Row &r : rows) {
    std::string name = text(r, "name");
    SCOPED_TRACE(name);
    const VORNplayer *found = monster(name);
    ASSERT_NE(found, nullptr);
    const VORNplayer &p = *found;
    EXPECT_STREQ(sizeNames[p.i_size], text(r, "size").c_str());
    EXPECT_STREQ(p.c_hitDice, text(r, "hit_dice").c_str());
    EXPECT_EQ(p.i_hp[HP_MAX], number(r, "hp"));
    const char *abilities[] = {"str", "dex", "con", "int", "wis", "cha"};
    for (int a = 0; a < 6; a++) {
      EXPECT_EQ(p.i_abilityStats[0][a], number(r, abilities[a])) << abilities[a];
      EXPECT_EQ(p.i_abilityStats[1][a], modifier(number(r, abilities[a]))) << abilities[a];
    }
    // The age table's attack bonus is base attack + Strength + size, the
    // melee touch attack; the ranged one takes Dexterity.
    int base = number(r, "base_attack"), size = attackSizeModifier(text(r, "size"));
    EXPECT_EQ(number(r, "attack"), base + modifier(number(r, "str")) + size);
    EXPECT_EQ(static_cast<int>(p.i_bab[BAB_MELEE][0]), number(r, "attack"));
    EXPECT_EQ(static_cast<int>(p.i_bab[BAB_RANGED][0]), base + modifier(number(r, "dex")) + size);
    EXPECT_EQ(static_cast<int>(p.i_bab[BAB_GRAPPLE][0]), number(r, "grapple"));
    EXPECT_EQ(static_cast<int>(p.i_bab[BAB_MELEE][1]), base >= 6 ? number(r, "attack") - 5 : 0);
    EXPECT_EQ(p.i_savingThrows[SAVE_FORTITUDE], number(r, "fort"));
    EXPECT_EQ(p.i_savingThrows[SAVE_REFLEX], number(r, "ref"));
    EXPECT_EQ(p.i_savingThrows[SAVE_WISDOM], number(r, "will"));
    EXPECT_EQ(p.i_initiative[0], number(r, "initiative"));
    EXPECT_EQ(p.i_armorClass[AC_NORMAL], number(r, "armor_class"));
    EXPECT_EQ(p.i_armorClass[AC_TOUCH], number(r, "touch"));
    EXPECT_EQ(p.i_armorClass[AC_FLATFOOTED], number(r, "flat_footed"));
    EXPECT_EQ(p.i_spellResistance, number(r, "spell_resistance"));
    // "5/magic": 5 points, overcome by a magic weapon.
    std::string dr = text(r, "damage_reduction");
    EXPECT_EQ(p.i_damageReduction[1], dr == "-" ? 0 : std::stoi(dr)) << dr;
    if (dr != "-") {
      EXPECT_EQ(dr.substr(dr.find('/')), "/magic");
      EXPECT_STREQ(dam_reduct_types[p.i_damageReduction[0]], "Magic Weapon");
    }

    std::vector<Attack> want = naturalAttacks(r);
    EXPECT_EQ(libraryAttacks(p), want);
    int attacks = 0;
    for (const Attack &a : want) attacks += a.count;
    EXPECT_EQ(p.i_noAttacks, attacks);
    for (const VORNweapon &w : p.w_weapons) {
      if (!w.c_description[0]) continue;
      EXPECT_STREQ(w.c_critical, "20/x2") << w.c_description;
      EXPECT_EQ(w.c_attackType, 0) << w.c_description;
      for (int k = 1; k < 4; k++) EXPECT_EQ(w.i_attackBonus[k], 0) << w.c_description;
    }
  }
  // No dragon of the ten varieties escapes the check.
  int listed = 0;
  for (const VORNplayer &p : lib)
    for (const char *variety : {"Black", "Blue", "Green", "Red", "White", "Brass", "Bronze", "Copper", "Gold",
                                "Silver"})
      if (strncmp(p.c_name, variety, strlen(variety)) == 0 && strstr(p.c_name, " Dragon, ")) listed++;
  EXPECT_EQ(listed, 120);
}
