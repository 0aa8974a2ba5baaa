// Random treasure: the built-in tables, their expansion and the Rnd
// Treasure page.
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Counter.H>

#include <cctype>
#include <cstring>
#include <deque>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "dice/vorndice.h"
#include "tests/testutil.h"
#include "tools/vorntreasure.h"
#include "ui/treasure_page.h"

namespace {
std::vector<std::string> split(const char *data) {
  std::vector<std::string> tokens;
  std::string cur;
  for (const char *p = data;; p++) {
    if (*p == '|' || *p == '\0') {
      tokens.push_back(cur);
      cur.clear();
      if (!*p) break;
    } else {
      cur += *p;
    }
  }
  return tokens;
}

// The texts of a table's rows, as the expansion shows a one-token row.
std::set<std::string> rowTexts(int table) {
  std::set<std::string> texts;
  for (int i = 0; rndTreasureTblData[i].table_id != TREASURE_END; i++)
    if (rndTreasureTblData[i].table_id == table) texts.insert(std::string(rndTreasureTblData[i].data));
  return texts;
}

int indentOf(const std::string &line) {
  size_t n = line.find_first_not_of(' ');
  return n == std::string::npos ? static_cast<int>(line.size()) : static_cast<int>(n);
}

// Scripted d% rolls on the tables; once the script is used up, getRND.
std::deque<int> script;
int scriptedRoll(int faces) {
  if (script.empty()) return getRND(faces);
  int r = script.front();
  script.pop_front();
  return r;
}
int alwaysHundred(int) { return 100; }

struct RollScript {
  explicit RollScript(std::initializer_list<int> rolls) {
    script.assign(rolls);
    treasureRoll = scriptedRoll;
  }
  ~RollScript() {
    script.clear();
    treasureRoll = getRND;
  }
};

TreasureLines expandRoll(int table, int roll, int lvl = 0) {
  TreasureLines lines;
  int row = findTreasureLine(table, roll);
  EXPECT_GE(row, 0) << "table " << table << " roll " << roll;
  expandTreasureRow(row, lvl, lines);
  return lines;
}
}  // namespace

TEST(TreasureTables, EveryTableCoversTheRollsAndEveryTokenReads) {
  const std::regex dice("[0-9]+d[0-9]+( x [0-9]+)?");
  std::map<int, std::vector<int>> covered;  // table -> times each roll 1-100 is covered
  int rows = 0;
  for (; rndTreasureTblData[rows].table_id != TREASURE_END; rows++) {
    const treasureTblData &r = rndTreasureTblData[rows];
    ASSERT_GE(r.table_id, 1);
    ASSERT_LE(r.table_id, TREASURE_TABLES);
    ASSERT_NE(r.data, nullptr);
    ASSERT_LE(strlen(r.data), 99u) << r.data;
    std::vector<int> &cover = covered[r.table_id];
    cover.resize(101);
    ASSERT_LE(r.start_roll, r.end_roll) << r.data;
    ASSERT_GE(r.start_roll, 1);
    ASSERT_LE(r.end_roll, 100);
    for (int roll = r.start_roll; roll <= r.end_roll; roll++) cover[roll]++;

    std::vector<std::string> tokens = split(r.data);
    ASSERT_LE(tokens.size(), 14u) << r.data;
    for (size_t i = 0; i < tokens.size(); i++) {
      const std::string &t = tokens[i];
      if (t == "cp" || t == "sp" || t == "gp" || t == "pp") {
        ASSERT_LT(i + 1, tokens.size()) << "coins without an amount: " << r.data;
        EXPECT_TRUE(std::regex_match(tokens[i + 1], dice)) << r.data;
        i++;
      } else if (t.compare(0, 2, "t#") == 0) {
        int n = atoi(t.c_str() + 2);
        EXPECT_TRUE(n >= 1 && n <= TREASURE_TABLES && std::to_string(n) == t.substr(2)) << r.data;
        EXPECT_FALSE(rowTexts(n).empty()) << "reference to a table without rows: " << r.data;
      } else {
        // A token the generator reads as dice must be a dice expression.
        size_t d = t.find('d');
        bool readAsDice = d != std::string::npos && d > 0 && d + 1 < t.size() &&
                          isdigit(static_cast<unsigned char>(t[d - 1])) && isdigit(static_cast<unsigned char>(t[d + 1]));
        if (readAsDice) {
          EXPECT_TRUE(std::regex_match(t, dice)) << "text read as dice: " << r.data;
        }
      }
    }
  }
  EXPECT_EQ(rows + 1, rndTreasureTblRows);
  EXPECT_EQ(covered.size(), static_cast<size_t>(TREASURE_TABLES));
  for (const auto &c : covered)
    for (int roll = 1; roll <= 100; roll++) EXPECT_EQ(c.second[roll], 1) << "table " << c.first << " roll " << roll;

  for (int level = 1; level <= 20; level++) {
    EXPECT_EQ(rndTreasureTbl[level - 1][0], level);
    for (int part = 1; part <= 3; part++) EXPECT_FALSE(rowTexts(rndTreasureTbl[level - 1][part]).empty());
  }
}

TEST(TreasureTables, LookupFindsTheRowOfTheRoll) {
  for (int table = 1; table <= TREASURE_TABLES; table++) {
    for (int roll = 1; roll <= 100; roll++) {
      int row = findTreasureLine(table, roll);
      ASSERT_GE(row, 0);
      EXPECT_EQ(rndTreasureTblData[row].table_id, table);
      EXPECT_LE(rndTreasureTblData[row].start_roll, roll);
      EXPECT_GE(rndTreasureTblData[row].end_roll, roll);
    }
    // Before a table's first row there is nothing of that table to find.
    EXPECT_EQ(findTreasureLine(table, 0), -1);
    EXPECT_EQ(findTreasureLine(table, 101), -1);
  }
  EXPECT_EQ(findTreasureLine(0, 50), -1);
  EXPECT_EQ(findTreasureLine(200, 50), -1);
  EXPECT_STREQ(rndTreasureTblData[findTreasureLine(34, 20)].data, "cp|1d6 x 1000");
  EXPECT_STREQ(rndTreasureTblData[findTreasureLine(67, 7)].data, "bloodstone");
}

TEST(TreasureExpansion, CoinsAndNothing) {
  const std::regex copper("([0-9]+) cp");
  for (int i = 0; i < 50; i++) {
    TreasureLines lines = expandRoll(34, 20);
    ASSERT_EQ(lines.size(), 1u);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[0], m, copper)) << lines[0];
    int amount = std::stoi(m[1]);
    EXPECT_EQ(amount % 1000, 0);
    EXPECT_GE(amount, 1000);
    EXPECT_LE(amount, 6000);
  }
  EXPECT_EQ(expandRoll(34, 5), TreasureLines{"Nothing "});
}

TEST(TreasureExpansion, GemsAreCountedAndNamedOneLevelDeeper) {
  const std::set<std::string> names = rowTexts(66);
  const std::regex gems("  ([0-9]+) x 1gp Gems ");
  std::set<int> counts;
  for (int i = 0; i < 40; i++) {
    TreasureLines lines = expandRoll(64, 10, 2);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[0], m, gems)) << lines[0];
    int count = std::stoi(m[1]);
    counts.insert(count);
    EXPECT_GE(count, 4);
    EXPECT_LE(count, 16);
    ASSERT_EQ(lines.size(), static_cast<size_t>(count) + 1);
    std::set<std::string> drawn;
    for (int k = 1; k <= count; k++) {
      ASSERT_EQ(indentOf(lines[k]), 4) << lines[k];
      std::string name = lines[k].substr(4, lines[k].size() - 5);  // without the trailing blank
      EXPECT_EQ(names.count(name), 1u) << lines[k];
      drawn.insert(name);
    }
    // Each gem is its own roll: ten names are not all one name.
    if (count >= 10) {
      EXPECT_GT(drawn.size(), 1u);
    }
  }
  EXPECT_GT(counts.size(), 3u);

  // A goods row that is only a reference shows the class one level deeper.
  TreasureLines goods = expandRoll(35, 93);
  ASSERT_FALSE(goods.empty());
  EXPECT_TRUE(std::regex_match(goods[0], std::regex("  [0-9]+ x [0-9]+gp Gems "))) << goods[0];
  // "1d8|t#64": the dice token only counts; its text is not shown.
  TreasureLines counted = expandRoll(5, 50);
  ASSERT_FALSE(counted.empty());
  EXPECT_EQ(indentOf(counted[0]), 2) << counted[0];
}

TEST(TreasureExpansion, ScrollRowsShowTheLevelAndOneSpellOfEachList) {
  EXPECT_STREQ(rndTreasureTblData[findTreasureLine(121, 10)].data, "5|t#129|arcane|t#139|divine");
  const std::set<std::string> arcane = rowTexts(129), divine = rowTexts(139);
  for (int i = 0; i < 30; i++) {
    TreasureLines lines = expandRoll(121, 10);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "5 ");
    // "Fireball|375" is shown as "  Fireball 375 ".
    auto shown = [](const std::set<std::string> &texts, const std::string &line) {
      for (const std::string &t : texts) {
        std::string s = "  " + t + " ";
        for (char &c : s)
          if (c == '|') c = ' ';
        if (s == line) return true;
      }
      return false;
    };
    EXPECT_TRUE(shown(arcane, lines[1])) << lines[1];
    EXPECT_TRUE(shown(divine, lines[2])) << lines[2];
  }
}

TEST(TreasureExpansion, ItemKindsHeadTheirItems) {
  // The wand's kind stands above the wand, which is one level deeper.
  const std::set<std::string> wands = rowTexts(149);
  for (int i = 0; i < 20; i++) {
    TreasureLines lines = expandRoll(116, 85);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Minor magic items Wands (charges left: d% / 2) ");
    EXPECT_EQ(indentOf(lines[1]), 2);
  }
  // "1d3 major": one to three items, each rolled on its own; the count
  // itself is not shown.
  EXPECT_STREQ(rndTreasureTblData[findTreasureLine(39, 96)].data, "1d3 x 1|t#114");
  std::set<int> counts;
  for (int i = 0; i < 60; i++) {
    TreasureLines lines = expandRoll(39, 96);
    int items = 0;
    for (const std::string &l : lines) {
      items += l.compare(0, 20, "  Major magic items ") == 0;
      EXPECT_EQ(l.find("x 1gp"), std::string::npos) << l;
    }
    counts.insert(items);
  }
  EXPECT_EQ(counts, (std::set<int>{1, 2, 3}));
}

TEST(TreasureExpansion, EachReferenceRollsAnew) {
  // "Roll twice again" on the major melee abilities: two references to the
  // table itself, rolled one after the other.
  int row = findTreasureLine(96, 95);
  ASSERT_STREQ(rndTreasureTblData[row].data, "t#96|t#96");
  RollScript rolls({10, 50});
  TreasureLines lines;
  expandTreasureRow(row, 0, lines);
  EXPECT_EQ(lines, (TreasureLines{"  Shock +1 bonus ", "  Flaming burst +2 bonus "}));
}

TEST(TreasureExpansion, ExpansionDepthIsCapped) {
  // Every roll 100: the armour row "special ability and roll again" rolls
  // its own table again and again, and the ability tables roll twice again.
  treasureRoll = alwaysHundred;
  TreasureLines lines;
  expandTreasureRow(findTreasureLine(154, 100), 0, lines);
  treasureRoll = getRND;
  ASSERT_FALSE(lines.empty());
  int deepest = 0;
  for (const std::string &l : lines) deepest = std::max(deepest, indentOf(l));
  EXPECT_EQ(deepest, 2 * MAX_TREASURE_DEPTH);
  EXPECT_LT(lines.size(), 20u);

  // Every level, every part, with every roll the same: nothing runs away.
  for (int roll : {1, 50, 100}) {
    RollScript rolls({});
    for (int level = 1; level <= 20; level++) {
      script.assign(1000, roll);
      TreasureLines t;
      rollTreasure(level, t);
      EXPECT_GE(t.size(), 9u) << level;
      for (const std::string &l : t) EXPECT_LE(indentOf(l), 2 * MAX_TREASURE_DEPTH);
    }
  }
}

TEST(TreasureExpansion, ThousandsOfTreasuresAtEveryLevel) {
  init16At(20240101);
  int maxLines = 0;
  for (int level = 1; level <= 20; level++) {
    for (int i = 0; i < 400; i++) {
      TreasureLines t;
      rollTreasure(level, t);
      int headers = 0;
      for (const std::string &l : t) {
        headers += l == "@b   Money:" || l == "@b   Goods:" || l == "@b   Items:";
        ASSERT_EQ(l.find("arcane"), std::string::npos) << l;
        ASSERT_EQ(l.find("divine"), std::string::npos) << l;
        ASSERT_LE(indentOf(l), 2 * MAX_TREASURE_DEPTH);
        ASSERT_TRUE(l.empty() || l[0] != '@' || l.compare(0, 5, "@b   ") == 0) << l;
      }
      ASSERT_EQ(headers, 3);
      ASSERT_EQ(t.front(), "@b   Money:");
      ASSERT_EQ(t.back(), "");
      maxLines = std::max(maxLines, static_cast<int>(t.size()));
    }
  }
  EXPECT_LT(maxLines, 2000);
}

class RndTreasure : public VornTest {};

TEST_F(RndTreasure, GenerateFillsTheListForTheLevel) {
  EXPECT_EQ(aRT_ELLevel->value(), 1);
  for (Fl_Counter *c : {aRT_Money, aRT_Goods, aRT_Items}) {
    EXPECT_FALSE(c->active());
    EXPECT_EQ(c->value(), 100);
  }
  {
    // Level 1: money 20 (1d6 x 1000 cp), goods 5 and items 5 (nothing).
    RollScript rolls({20, 5, 5});
    press(aRT_Generate);
  }
  ASSERT_EQ(aRT_Treasure->size(), 9);
  EXPECT_STREQ(aRT_Treasure->text(1), "@b   Money:");
  EXPECT_TRUE(std::regex_match(aRT_Treasure->text(2), std::regex("[1-6]000 cp"))) << aRT_Treasure->text(2);
  EXPECT_STREQ(aRT_Treasure->text(3), "");
  EXPECT_STREQ(aRT_Treasure->text(4), "@b   Goods:");
  EXPECT_STREQ(aRT_Treasure->text(5), "Nothing ");
  EXPECT_STREQ(aRT_Treasure->text(7), "@b   Items:");
  EXPECT_STREQ(aRT_Treasure->text(9), "");

  {
    // Level 1 goods 93: one gem class (roll 10: 4d4 x 1 gp), each gem named.
    RollScript rolls({5, 93, 10});
    press(aRT_Generate);
  }
  EXPECT_STREQ(aRT_Treasure->text(1), "@b   Money:");
  EXPECT_STREQ(aRT_Treasure->text(2), "Nothing ");
  EXPECT_STREQ(aRT_Treasure->text(4), "@b   Goods:");
  EXPECT_TRUE(std::regex_match(aRT_Treasure->text(5), std::regex("  [0-9]+ x 1gp Gems "))) << aRT_Treasure->text(5);

  // Another level: its own tables, the list replaced.
  aRT_ELLevel->value(20);
  {
    RollScript rolls({1, 1, 1});  // level 20 has nothing only on the lowest rolls
    press(aRT_Generate);
  }
  ASSERT_EQ(aRT_Treasure->size(), 9);
  EXPECT_STREQ(aRT_Treasure->text(2), "Nothing ");
  press(aRT_Generate);
  EXPECT_GE(aRT_Treasure->size(), 9);
  EXPECT_STREQ(aRT_Treasure->text(1), "@b   Money:");
}
