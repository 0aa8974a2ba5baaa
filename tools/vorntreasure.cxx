// The random treasure generator. A treasure is three d% rolls on the
// money, goods and items tables of the encounter level; a row found may
// refer to further tables, which are rolled in turn and shown two blanks
// deeper.
#include "tools/vorntreasure.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Counter.H>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dice/vorndice.h"
#include "records/rules.h"
#include "records/vornrecords.h"
#include "ui/treasure_page.h"

const unsigned char rndTreasureTbl[20][4] = {
    {1, 34, 35, 36},  {2, 40, 41, 42},  {3, 43, 44, 45},  {4, 46, 47, 48},  {5, 49, 50, 51},
    {6, 52, 53, 54},  {7, 55, 56, 57},  {8, 58, 59, 60},  {9, 61, 62, 63},  {10, 4, 5, 6},
    {11, 7, 8, 9},    {12, 10, 11, 12}, {13, 13, 14, 15}, {14, 16, 17, 18}, {15, 19, 20, 21},
    {16, 22, 23, 24}, {17, 25, 26, 27}, {18, 28, 29, 30}, {19, 31, 32, 33}, {20, 37, 38, 39},
};

int (*treasureRoll)(int faces) = getRND;

namespace {
const int MAX_TOKENS = 14;
const int ROW_CHARS = 99;

enum TokenKind { NONE, COIN, TABLE, DICE, TEXT };

bool isCoin(const char *t) {
  return strcmp(t, "cp") == 0 || strcmp(t, "sp") == 0 || strcmp(t, "gp") == 0 || strcmp(t, "pp") == 0;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A dice token: its first "d" stands between two digits ("1d8", "2d4 x 10").
bool isDice(const char *t) {
  const char *d = strchr(t, 'd');
  return d && d > t && isDigit(d[-1]) && isDigit(d[1]);
}


// Rolls the dice part of "NdM [x k]"; *multiplier is k, or 0 when the token
// has none, and *after the text after the "x".
int rollDicePart(const char *token, long long *multiplier, const char **after) {
  char dice[ROW_CHARS + 1];
  const char *d = strchr(token, 'd');
  const char *x = strchr(d ? d : token, 'x');
  size_t n = x ? static_cast<size_t>(x - token) : strlen(token);
  if (n > ROW_CHARS) n = ROW_CHARS;
  memcpy(dice, token, n);
  dice[n] = '\0';
  *multiplier = x ? readInt(x + 1) : 0;
  *after = x ? x + 1 : "";
  return parseDice(dice);
}

// An amount of coins: the dice, times the multiplier when there is one.
long long rollAmount(const char *token) {
  long long mult;
  const char *after;
  long long v = rollDicePart(token, &mult, &after);
  return clampToInt(strchr(token, 'x') ? v * mult : v);
}

// A line of text from the tables never starts a browser format code.
void addLine(TreasureLines &lines, const std::string &line) {
  lines.push_back(plainLine(line));
}

// Emits the pending text: not when it is at most one character long, nor
// when it holds the words that label the arcane and divine spell tables.
void emit(TreasureLines &lines, int lvl, const std::string &pending) {
  if (pending.size() <= 1) return;
  if (pending.find("arcane") != std::string::npos || pending.find("divine") != std::string::npos) return;
  addLine(lines, std::string(lvl, ' ') + pending);
}

// What an expansion gathers: the lines (none when only the value is
// wanted), and the value in gp of the gems and art objects rolled.
struct Expansion {
  TreasureLines *lines;
  long long goods;  // their value
  int items;        // how many
};

// Cuts a row's text at its bars into at most MAX_TOKENS tokens.
int splitRow(char *text, char *tokens[MAX_TOKENS]) {
  int n = 0;
  for (char *p = text; n < MAX_TOKENS;) {
    tokens[n++] = p;
    char *bar = strchr(p, '|');
    if (!bar) break;
    *bar = '\0';
    p = bar + 1;
  }
  return n;
}

void expandText(const char *data, int lvl, int depth, Expansion &x);

// One gem or art object: a row of a value table ("4d4 x 1|Gems|t#66") is its
// value in gp, times the multiplier, and one roll on the table of its
// names. Listed as "azurite (12 gp)", its value added to the goods.
void goodsItem(const char *data, int lvl, int depth, Expansion &x) {
  char text[ROW_CHARS + 1];
  copyText(text, sizeof text, data);
  char *tokens[MAX_TOKENS];
  int n = splitRow(text, tokens);
  long long value = 0;
  const char *label = "";
  int names = 0;
  for (int i = 0; i < n; i++) {
    const char *t = tokens[i];
    if (isDice(t)) value = rollAmount(t);
    else if (t[0] == 't' && t[1] == '#') names = readInt(t + 2);
    else if (!label[0]) label = t;  // the class's name, should its names fail
  }
  // The kind: a names row is plain text; anything else is expanded as a
  // row and its first line taken.
  std::string expanded;
  const char *kind = label;
  if (names >= 1 && names <= TREASURE_TABLES && depth < MAX_TREASURE_DEPTH) {
    int found = findTreasureLine(names, treasureRoll(100));
    const char *row = found >= 0 ? rndTreasureTblData[found].data : nullptr;
    if (row && !strchr(row, '|') && !isDice(row) && strncmp(row, "t#", 2) != 0) {
      kind = row;
    } else if (row) {
      TreasureLines shown;
      Expansion inner = {x.lines ? &shown : nullptr, 0, 0};
      expandText(row, 0, depth + 1, inner);
      if (!shown.empty()) {
        expanded = shown.front().compare(0, 2, "@.") == 0 ? shown.front().substr(2) : shown.front();
        while (!expanded.empty() && expanded.back() == ' ') expanded.pop_back();
        kind = expanded.c_str();
      }
    }
  }
  if (x.lines) {
    // Built in one piece: a goods roll may list dozens of these.
    char line[2 * MAX_TREASURE_DEPTH + ROW_CHARS + 48];
    snprintf(line, sizeof line, "%*s%s%.*s (%lld gp)", lvl, "", lvl == 0 && kind[0] == '@' ? "@." : "", ROW_CHARS,
             kind, value);
    x.lines->emplace_back(line);
  }
  x.goods = clampToInt(x.goods + value);
  x.items++;
}

void expand(int line, int lvl, int depth, Expansion &x) {
  if (line < 0 || line >= rndTreasureTblRows) return;
  const treasureTblData &row = rndTreasureTblData[line];
  if (row.table_id == TREASURE_END || !row.data) return;
  if (row.table_id == GEM_VALUE_TABLE || row.table_id == ART_VALUE_TABLE) goodsItem(row.data, lvl, depth, x);
  else expandText(row.data, lvl, depth, x);
}

void expandText(const char *data, int lvl, int depth, Expansion &x) {
  TreasureLines scratch;  // what is not shown goes nowhere
  TreasureLines &lines = x.lines ? *x.lines : scratch;
  char text[ROW_CHARS + 1];
  copyText(text, sizeof text, data);
  char *tokens[MAX_TOKENS];
  int n = splitRow(text, tokens);

  long long count = 1;
  std::string pending;
  TokenKind previous = NONE;
  for (int i = 0; i < n; i++) {
    const char *t = tokens[i];
    if (isCoin(t)) {
      if (i + 1 < n) {
        char coins[64];
        snprintf(coins, sizeof coins, "%lld %s", rollAmount(tokens[i + 1]), t);
        addLine(lines, std::string(lvl, ' ') + coins);
        i++;
      }
      count = 1;
      pending.clear();
      previous = COIN;
    } else if (t[0] == 't' && t[1] == '#') {
      int table = readInt(t + 2);
      if (table >= 1 && table <= TREASURE_TABLES) {
        // The text of a dice token that only counts the rolls is not shown.
        if (previous != DICE) emit(lines, lvl, pending);
        long long rolls = count < MAX_TREASURE_ROLLS ? count : MAX_TREASURE_ROLLS;
        if (x.lines && (table == GEM_VALUE_TABLE || table == ART_VALUE_TABLE)) {
          // "1d8|t#64": that many gems, each of its own value and kind.
          bool gems = table == GEM_VALUE_TABLE;
          char counted[48];
          snprintf(counted, sizeof counted, "%lld %s", count,
                   gems ? (count == 1 ? "gem" : "gems") : (count == 1 ? "art object" : "art objects"));
          addLine(lines, std::string(lvl, ' ') + counted);
        }
        if (depth < MAX_TREASURE_DEPTH) {
          for (long long r = 0; r < rolls; r++) {
            int found = findTreasureLine(table, treasureRoll(100));
            if (found >= 0) expand(found, lvl + 2, depth + 1, x);
          }
        }
      }
      pending.clear();
      previous = TABLE;
    } else if (isDice(t)) {
      long long mult;
      const char *after;
      long long value = rollDicePart(t, &mult, &after);
      bool hasMult = strchr(strchr(t, 'd'), 'x') != nullptr;
      // A dice token before a reference counts its rolls; anywhere else it
      // is shown.
      count = clampToInt(value);
      if (hasMult) {
        char counted[ROW_CHARS + 32];
        snprintf(counted, sizeof counted, "%lld x%sgp ", count, after);
        pending = counted;
      } else {
        pending += t;
        pending += "gp ";
      }
      previous = DICE;
    } else {
      pending += t;
      pending += ' ';
      previous = TEXT;
    }
  }
  emit(lines, lvl, pending);
}

// A goods row, and below it the total value of its gems and art objects
// when there are any. Returns that value.
long long expandGoods(int line, TreasureLines *lines) {
  Expansion x = {lines, 0, 0};
  expand(line, 0, 0, x);
  if (lines && x.items > 0) {
    char total[64];
    snprintf(total, sizeof total, "Total value of the goods: %lld gp", x.goods);
    lines->push_back(total);
  }
  return x.goods;
}
}  // namespace

namespace {
// The first row of each table, or -1: the rows of a table stand together.
const int *firstRows() {
  static int first[TREASURE_TABLES + 2];
  static bool built = false;
  if (!built) {
    for (int &f : first) f = -1;
    for (int i = rndTreasureTblRows - 1; i >= 0; i--) {
      int t = rndTreasureTblData[i].table_id;
      if (t >= 1 && t <= TREASURE_TABLES) first[t] = i;
    }
    built = true;
  }
  return first;
}
}  // namespace

int findTreasureLine(int tbl, int roll) {
  if (tbl < 1 || tbl > TREASURE_TABLES) return -1;
  int start = firstRows()[tbl];
  if (start < 0) return -1;
  int before = -1;  // the last row of the table seen so far
  for (int i = start; i < rndTreasureTblRows; i++) {
    const treasureTblData &row = rndTreasureTblData[i];
    if (row.table_id == TREASURE_END) return -1;
    if (row.table_id != tbl) return -1;  // past the table's last row
    if (row.start_roll <= roll && roll <= row.end_roll) return i;
    // A table with a gap: the roll counts for the row before it. Only a row
    // of the same table can stand for it.
    if (row.start_roll > roll) return before;
    before = i;
  }
  return -1;
}

void expandTreasureText(const char *text, int lvl, TreasureLines &lines) {
  if (lvl < 0) lvl = 0;
  if (lvl > 2 * MAX_TREASURE_DEPTH) lvl = 2 * MAX_TREASURE_DEPTH;
  Expansion x = {&lines, 0, 0};
  expandText(text ? text : "", lvl, 0, x);
}

long long expandTreasureRow(int line, int lvl, TreasureLines &lines) {
  if (lvl < 0) lvl = 0;
  Expansion x = {&lines, 0, 0};
  expand(line, lvl, 0, x);
  return x.goods;
}

long long rollTreasureGoods(int level, TreasureLines *lines) {
  if (level < 1) level = 1;
  if (level > 20) level = 20;
  int line = findTreasureLine(rndTreasureTbl[level - 1][2], treasureRoll(100));
  return line < 0 ? 0 : expandGoods(line, lines);
}

void rollTreasure(int level, TreasureLines &lines) {
  if (level < 1) level = 1;
  if (level > 20) level = 20;
  static const char *const headers[3] = {"@b   Money:", "@b   Goods:", "@b   Items:"};
  static const char *const parts[3] = {"Money", "Goods", "Items"};
  for (int part = 0; part < 3; part++) {
    int line = findTreasureLine(rndTreasureTbl[level - 1][1 + part], treasureRoll(100));
    if (line < 0) {
      printf("Unable to find %s Line\n", parts[part]);
      continue;
    }
    lines.push_back(headers[part]);
    if (part == 1) expandGoods(line, &lines);
    else expandTreasureRow(line, 0, lines);
    lines.push_back("");
  }
}

void parseTreasureData(int line, int lvl) {
  TreasureLines lines;
  expandTreasureRow(line, lvl, lines);
  for (const std::string &l : lines) aRT_Treasure->add(l.c_str());
}

void generateRndTreasure() {
  TreasureLines lines;
  rollTreasure(static_cast<int>(aRT_ELLevel->value() + 0.5), lines);
  aRT_Treasure->clear();
  for (const std::string &l : lines) aRT_Treasure->add(l.c_str());
}
