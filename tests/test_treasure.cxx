// Random treasure: the built-in tables, their expansion and the Rnd
// Treasure page.
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Counter.H>

#include <cctype>
#include <cstdio>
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
  // The rows of a table stand together, in the order of their rolls.
  for (int i = 1; i < rows; i++) {
    const treasureTblData &a = rndTreasureTblData[i - 1], &b = rndTreasureTblData[i];
    EXPECT_TRUE(a.table_id < b.table_id || (a.table_id == b.table_id && a.end_roll < b.start_roll)) << b.data;
  }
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

// "name (V gp)": the name and the value of one gem or art object, indented
// by indent blanks.
bool itemLine(const std::string &line, int indent, std::string *name, int *value) {
  const std::string tail = " gp)";
  size_t open = line.rfind(" (");
  if (open == std::string::npos || line.size() < tail.size() ||
      line.compare(line.size() - tail.size(), tail.size(), tail) != 0)
    return false;
  std::string digits = line.substr(open + 2, line.size() - tail.size() - open - 2);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  size_t start = line.find_first_not_of(' ');
  if (static_cast<int>(start) != indent || start >= open) return false;
  *name = line.substr(start, open - start);
  *value = std::stoi(digits);
  return true;
}

// Rolls a row of a value table `tries` times: each roll gives one item of
// the kind named by `names`, worth lo to hi gp in steps of `step`, listed
// `indent` blanks deep; the row is worth the item's value. The values seen.
std::set<int> expectOneItemEach(int table, int roll, int indent, const std::set<std::string> &names, int lo, int hi,
                                int step, int tries) {
  std::set<int> values;
  for (int i = 0; i < tries; i++) {
    TreasureLines lines;
    long long worth = expandTreasureRow(findTreasureLine(table, roll), indent, lines);
    EXPECT_EQ(lines.size(), 1u);
    if (lines.size() != 1) break;
    std::string name;
    int value = 0;
    EXPECT_TRUE(itemLine(lines[0], indent, &name, &value)) << lines[0];
    EXPECT_EQ(names.count(name), 1u) << name;
    EXPECT_EQ(value % step, 0);
    EXPECT_GE(value, lo);
    EXPECT_LE(value, hi);
    EXPECT_EQ(worth, value);
    values.insert(value);
  }
  return values;
}

TEST(TreasureExpansion, EachGemIsOneStoneOfItsOwnValueAndKind) {
  // A row of the gem value table ("4d4 x 1|Gems|t#66") is one stone worth
  // 4d4 gp, named from table 66.
  EXPECT_STREQ(rndTreasureTblData[findTreasureLine(GEM_VALUE_TABLE, 10)].data, "4d4 x 1|Gems|t#66");
  EXPECT_GT(expectOneItemEach(GEM_VALUE_TABLE, 10, 2, rowTexts(66), 4, 16, 1, 60).size(), 3u);

  // An art object of the class "1d10 x 10": 10 to 100 gp in tens.
  EXPECT_STREQ(rndTreasureTblData[findTreasureLine(ART_VALUE_TABLE, 5)].data, "1d10 x 10|Art objects|t#73");
  EXPECT_GT(expectOneItemEach(ART_VALUE_TABLE, 5, 0, rowTexts(73), 10, 100, 10, 30).size(), 1u);
}

TEST(TreasureExpansion, TheCountRollGivesThatManySeparateGems) {
  // "1d8|t#64": one to eight gems, each rolled on the value table on its
  // own and listed one level deeper with its value; the row's worth is
  // their sum.
  EXPECT_STREQ(rndTreasureTblData[findTreasureLine(5, 50)].data, "1d8|t#64");
  const std::regex header("([0-9]+) gems?");
  std::set<int> counts;
  std::set<std::string> kinds;
  for (int i = 0; i < 200; i++) {
    TreasureLines lines;
    long long worth = expandTreasureRow(findTreasureLine(5, 50), 0, lines);
    ASSERT_FALSE(lines.empty());
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[0], m, header)) << lines[0];
    int count = std::stoi(m[1]);
    EXPECT_EQ(lines[0], count == 1 ? "1 gem" : std::to_string(count) + " gems");
    EXPECT_GE(count, 1);
    EXPECT_LE(count, 8);
    counts.insert(count);
    ASSERT_EQ(lines.size(), static_cast<size_t>(count) + 1);
    long long sum = 0;
    for (int k = 1; k <= count; k++) {
      std::string name;
      int value = 0;
      ASSERT_TRUE(itemLine(lines[k], 2, &name, &value)) << lines[k];
      sum += value;
      kinds.insert(name);
    }
    EXPECT_EQ(worth, sum);
  }
  EXPECT_EQ(counts.size(), 8u);
  EXPECT_GT(kinds.size(), 20u);  // stones of every class, not one name repeated

  // A goods row that is only a reference: one art object.
  EXPECT_STREQ(rndTreasureTblData[findTreasureLine(35, 98)].data, "t#71");
  TreasureLines one;
  long long worth = expandTreasureRow(findTreasureLine(35, 98), 0, one);
  ASSERT_EQ(one.size(), 2u);
  EXPECT_EQ(one[0], "1 art object");
  std::string name;
  int value = 0;
  ASSERT_TRUE(itemLine(one[1], 2, &name, &value)) << one[1];
  EXPECT_EQ(worth, value);
}

namespace {
// The mean of "NdM" or "NdM x k".
double diceMean(const std::string &token) {
  static const std::regex dice("([0-9]+)d([0-9]+)( x ([0-9]+))?");
  std::smatch m;
  if (!std::regex_match(token, m, dice)) {
    ADD_FAILURE() << "no dice: " << token;
    return 0;
  }
  double mean = std::stoi(m[1]) * (std::stoi(m[2]) + 1) / 2.0;
  return m[4].matched ? mean * std::stoi(m[4]) : mean;
}

// The mean value of one roll on a gem or art value table: each row is the
// value of one stone or object.
double valueTableMean(int table) {
  double mean = 0;
  for (int i = 0; rndTreasureTblData[i].table_id != TREASURE_END; i++) {
    const treasureTblData &r = rndTreasureTblData[i];
    if (r.table_id != table) continue;
    mean += (r.end_roll - r.start_roll + 1) / 100.0 * diceMean(split(r.data)[0]);
  }
  return mean;
}

// The mean goods value of an encounter level as the rules' tables give it:
// for each row of its goods table, the mean count times the mean value of
// one gem or art object.
double goodsMean(int level) {
  double mean = 0;
  int table = rndTreasureTbl[level - 1][2];
  for (int i = 0; rndTreasureTblData[i].table_id != TREASURE_END; i++) {
    const treasureTblData &r = rndTreasureTblData[i];
    if (r.table_id != table) continue;
    std::vector<std::string> t = split(r.data);
    double p = (r.end_roll - r.start_roll + 1) / 100.0;
    if (t.size() == 1 && t[0] == "Nothing") continue;
    double count = t.size() == 2 ? diceMean(t[0]) : 1;
    const std::string &ref = t.back();
    int values = atoi(ref.c_str() + 2);
    EXPECT_TRUE(ref.compare(0, 2, "t#") == 0 && (values == GEM_VALUE_TABLE || values == ART_VALUE_TABLE) &&
                t.size() <= 2)
        << "a goods row of another form: " << r.data;
    mean += p * count * valueTableMean(values);
  }
  return mean;
}
}  // namespace

TEST(TreasureExpansion, AverageGoodsOfEveryLevelAreTheRulesAverage) {
  init16At(20240101);
  for (int level = 1; level <= 20; level++) {
    const double expected = goodsMean(level);
    const int rolls = 10000;
    long long total = 0;
    TreasureLines lines;
    for (int i = 0; i < rolls; i++) {
      // Every 20th roll is shown too: its lines add up to the value.
      bool shown = i % 20 == 0;
      lines.clear();
      long long worth = rollTreasureGoods(level, shown ? &lines : nullptr);
      total += worth;
      if (shown && worth > 0) {
        ASSERT_EQ(lines.back(), "Total value of the goods: " + std::to_string(worth) + " gp");
        long long listed = 0;
        for (const std::string &l : lines) {
          std::string name;
          int value = 0;
          if (itemLine(l, 2, &name, &value)) listed += value;
        }
        ASSERT_EQ(listed, worth);
      }
    }
    double average = static_cast<double>(total) / rolls;
    EXPECT_NEAR(average, expected, 0.1 * expected) << "encounter level " << level;
    printf("EL %2d: goods average %8.1f gp, rules %8.1f gp (%+.1f%%)\n", level, average, expected,
           100.0 * (average - expected) / expected);
  }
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
    // Level 1 goods 93: one gem (roll 10: 4d4 x 1 gp, a stone of table 66,
    // roll 29: hematite), then items 5 (nothing).
    RollScript rolls({5, 93, 10, 29, 5});
    press(aRT_Generate);
  }
  EXPECT_STREQ(aRT_Treasure->text(1), "@b   Money:");
  EXPECT_STREQ(aRT_Treasure->text(2), "Nothing ");
  EXPECT_STREQ(aRT_Treasure->text(4), "@b   Goods:");
  EXPECT_STREQ(aRT_Treasure->text(5), "1 gem");
  std::smatch m;
  std::string gem = aRT_Treasure->text(6);
  ASSERT_TRUE(std::regex_match(gem, m, std::regex("  hematite \\(([0-9]+) gp\\)"))) << gem;
  EXPECT_EQ(aRT_Treasure->text(7), "Total value of the goods: " + m[1].str() + " gp");
  EXPECT_STREQ(aRT_Treasure->text(8), "");
  EXPECT_STREQ(aRT_Treasure->text(9), "@b   Items:");
  EXPECT_STREQ(aRT_Treasure->text(10), "Nothing ");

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
