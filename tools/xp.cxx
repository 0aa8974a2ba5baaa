// Experience awards for the monsters of a fight, and the encounter-level
// calculator of the Edit/Add page.
#include "tools/xp.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Counter.H>
#include <FL/Fl_Input.H>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "records/rules.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "tools/challengerating.h"
#include "ui/edit_elcalc.h"
#include "ui/xpcalc_page.h"

// clang-format off
const int xp_cr[21][21] = {
    // CR: 0  1     2     3     4     5     6     7     8     9     10     11     12     13     14     15     16     17     18     19     20
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // level 0
    {0, 300, 600, 900, 1350, 1800, 2700, 3600, 5400, 7200, 10800, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // level 1
    {0, 300, 600, 900, 1350, 1800, 2700, 3600, 5400, 7200, 10800, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // level 2
    {0, 300, 600, 900, 1350, 1800, 2700, 3600, 5400, 7200, 10800, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // level 3
    {0, 300, 600, 800, 1200, 1600, 2400, 3200, 4800, 6400, 9600, 12800, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // level 4
    {0, 300, 500, 750, 1000, 1500, 2250, 3000, 4500, 6000, 9000, 12000, 18000, 0, 0, 0, 0, 0, 0, 0, 0},  // level 5
    {0, 300, 450, 600, 900, 1200, 1800, 2700, 3600, 5400, 7200, 10800, 14400, 21600, 0, 0, 0, 0, 0, 0, 0},  // level 6
    {0, 263, 394, 525, 700, 1050, 1400, 2100, 3150, 4200, 6300, 8400, 12600, 16800, 25200, 0, 0, 0, 0, 0, 0},  // level 7
    {0, 200, 300, 450, 600, 800, 1200, 1600, 2400, 3600, 4800, 7200, 9600, 14400, 19200, 28800, 0, 0, 0, 0, 0},  // level 8
    {0, 0, 225, 338, 506, 675, 900, 1350, 1800, 2700, 4050, 5400, 8100, 10800, 16200, 21600, 32400, 0, 0, 0, 0},  // level 9
    {0, 0, 0, 250, 375, 563, 750, 1000, 1500, 2000, 3000, 4500, 6000, 9000, 12000, 18000, 24000, 36000, 0, 0, 0},  // level 10
    {0, 0, 0, 0, 275, 413, 619, 825, 1100, 1650, 2200, 3300, 4950, 6600, 9900, 13200, 19800, 26400, 39600, 0, 0},  // level 11
    {0, 0, 0, 0, 0, 300, 450, 675, 900, 1200, 1800, 2400, 3600, 5400, 7200, 10800, 14400, 21600, 28800, 43200, 0},  // level 12
    {0, 0, 0, 0, 0, 0, 325, 488, 731, 975, 1300, 1950, 2600, 3900, 5850, 7800, 11700, 15600, 23400, 31200, 46800},  // level 13
    {0, 0, 0, 0, 0, 0, 0, 350, 525, 788, 1050, 1400, 2100, 2800, 4200, 6300, 8400, 12600, 16800, 25200, 33600},  // level 14
    {0, 0, 0, 0, 0, 0, 0, 0, 375, 563, 844, 1125, 1500, 2250, 3000, 4500, 6750, 9000, 13500, 18000, 27000},  // level 15
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 400, 600, 900, 1200, 1600, 2400, 3200, 4800, 7200, 9600, 14400, 19200},  // level 16
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 425, 638, 956, 1275, 1700, 2550, 3400, 5100, 7650, 10200, 15300},  // level 17
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 450, 675, 1013, 1350, 1800, 2700, 3600, 5400, 8100, 10800},  // level 18
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 475, 713, 1069, 1425, 1900, 2850, 3800, 5700, 8550},  // level 19
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 500, 750, 1000, 1500, 2000, 3000, 4000, 6000},  // level 20
};
// clang-format on

int xpAward(int partyLevel, float challengeRating) {
  int level = partyLevel < 0 ? 0 : partyLevel > 20 ? 20 : partyLevel;
  // Written so that a rating read from a file as NaN earns nothing.
  if (challengeRating > 0.0f && challengeRating < 1.0f) {
    int one = xp_cr[level][1];
    if (int d = crFraction(challengeRating)) return one / d;
    // A typed rating such as 0.7 is stored a hair below itself: that hair
    // must not cost a point.
    return static_cast<int>(std::floor(static_cast<double>(one) * challengeRating + 1e-4));
  }
  int cr = 0;
  if (challengeRating >= 21.0f) cr = 20;
  else if (challengeRating >= 1.0f) cr = static_cast<int>(challengeRating);
  if (level >= 1 && cr > level && xp_cr[level][cr] == 0) return XP_NOT_IN_TABLE;
  return xp_cr[level][cr];
}

// A line of text from a record never starts a browser format code.
static void addPlain(Fl_Browser *b, const char *text) { b->add(plainLine(text).c_str()); }

void doCalcXP() {
  a_OXPCalcList->clear();
  int level = readInt(a_OXPPartyLevel->value());
  bool includeAll = a_OXPCalcIncAll->value() != 0;

  int party = 0;
  for (int i = 0; i < FIRST_MONSTER; i++)
    if (isListed(players[i]) && !players[i].flags.f_disabled) party++;
  if (party == 0) party = 1;

  long long total = 0;
  for (int i = FIRST_MONSTER; i < NUM_CREATURES; i++) {
    const VORNplayer &m = players[i];
    if (!isListed(m) || (m.flags.f_disabled && !includeAll)) continue;
    int award = xpAward(level, m.f_challengeRating);
    char rating[32];
    formatChallengeRating(m.f_challengeRating, rating, sizeof rating);
    char line[200];
    if (award == XP_NOT_IN_TABLE) {
      // Nothing is added for it: the game master weighs such a fight.
      snprintf(line, sizeof line, "%.*s (CR: %s) = not in the table: the game master must judge the award",
               static_cast<int>(sizeof m.c_name), m.c_name, rating);
    } else {
      snprintf(line, sizeof line, "%.*s (CR: %s) = %d", static_cast<int>(sizeof m.c_name), m.c_name, rating, award);
      total += award;
    }
    addPlain(a_OXPCalcList, line);
  }
  char line[96];
  a_OXPCalcList->add("");
  snprintf(line, sizeof line, "   XP Total: %lld (Per Player: %lld)", total, total / party);
  a_OXPCalcList->add(line);
  snprintf(line, sizeof line, "%lld", total / party);
  a_OXPValue->value(line);
}

void doAddPlayerXP() {
  int xp = readInt(a_OXPValue->value());
  writeLogf("XP: adding %d to all players", xp);
  for (int i = 0; i < FIRST_MONSTER; i++) {
    if (!isListed(players[i])) continue;
    long long sum = static_cast<long long>(players[i].i_xp[MAX]) + xp;
    players[i].i_xp[MAX] = static_cast<int>(sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : sum);
  }
  a_OXPValue->value("0");
}

int encounterLevel(const std::vector<float> &ratings) {
  double weight = 0;
  for (float cr : ratings) {
    if (cr >= 1.0f) weight += std::pow(2.0, std::min(cr, 100.0f) / 2.0);
    else if (cr > 0.0f) weight += std::sqrt(2.0) * cr;  // its fraction of a CR 1 monster
  }
  if (weight <= 0) return 0;
  return static_cast<int>(std::floor(2.0 * std::log2(weight) + 0.5));
}

namespace {
// The ratings below 1, largest first, as the rules write them.
const struct {
  float cr;
  const char *text;
} FRACTIONAL_RATINGS[] = {{1.0f / 2, "1/2"}, {1.0f / 3, "1/3"}, {1.0f / 4, "1/4"},
                          {1.0f / 6, "1/6"}, {1.0f / 8, "1/8"}, {1.0f / 10, "1/10"}};

// The largest rating below 1 that, added `count` times to `others`, makes an
// encounter of level el; nullptr when none does.
const char *fractionFor(int el, int count, const std::vector<float> &others) {
  for (const auto &f : FRACTIONAL_RATINGS) {
    std::vector<float> group = others;
    group.insert(group.end(), count, f.cr);
    if (encounterLevel(group) == el) return f.text;
  }
  return nullptr;
}
}  // namespace

void encounterLevelLines(int el, std::vector<std::string> &lines) {
  el = el < 1 ? 1 : el > 20 ? 20 : el;
  char line[64];
  snprintf(line, sizeof line, "1 * CR %d", el);
  lines.push_back(line);
  // Like monsters: n of CR el - n; where that rating would be below 1, the
  // largest fraction that makes the level, if any does.
  for (int n = 2; n <= 5; n++) {
    if (el - n >= 1) snprintf(line, sizeof line, "%d * CR %d", n, el - n);
    else if (const char *f = fractionFor(el, n, {})) snprintf(line, sizeof line, "%d * CR %s", n, f);
    else continue;
    lines.push_back(line);
  }
  lines.push_back("");
  // Two unlike monsters: CR el - 1 with CR el - 3, or below 1 the largest
  // fraction that keeps the level.
  int first = el > 1 ? el - 1 : 1;
  if (el - 3 >= 1) snprintf(line, sizeof line, "1 * CR %d + 1 * CR %d", first, el - 3);
  else if (const char *f = fractionFor(el, 1, {static_cast<float>(first)}))
    snprintf(line, sizeof line, "1 * CR %d + 1 * CR %s", first, f);
  else return;
  lines.push_back(line);
}

void calcELLevel() {
  double v = aELC_ELLevel->value();
  int el = v < 1 ? 1 : v > 20 ? 20 : static_cast<int>(v + 0.5);
  std::vector<std::string> lines;
  encounterLevelLines(el, lines);
  aELC_Results->clear();
  for (const std::string &l : lines) aELC_Results->add(l.c_str());
}
