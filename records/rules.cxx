// Small rules shared by every part of the system.
#include "records/rules.h"

#include <algorithm>
#include <cmath>

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <ctime>

const char FREE_SLOT_NAME[] = "-- empty slot";

Name nameOf(const VORNplayer &p) {
  Name n;
  copyText(n.text, p.c_name);
  return n;
}

void forgetRememberedAttacks(VORNplayer &p) {
  for (auto &attack : p.i_whomAttacked) attack[0] = -1;
}

namespace {
const int WHOM_ENTRIES = 52;          // of an adjustment, ended by NO_CREATURE
const int RECEIVER_ENTRIES = 54;      // of an automatic damage, ended by -1
const int NO_RECEIVER = -1;

// Rewrites a list of slots ended by `end`: entries for `from` become `to`,
// or are taken out (and the rest closed up) when `to` is `end`.
void rewriteList(int *list, int n, int end, int from, int to) {
  int kept = 0;
  int i = 0;
  for (; i < n && list[i] != end; i++) {
    if (list[i] == from && to == end) continue;
    list[kept++] = list[i] == from ? to : list[i];
  }
  for (; kept < i; kept++) list[kept] = end;
}

// Every reference to slot `from` now names `to`; a `to` of -1 drops them.
// Only effects still running and listed creatures hold references: a free
// record's zeros are no attacks on slot 0, and a freed effect's lists are
// written anew when it is made again.
void redirectReferences(int from, int to) {
  for (VORNmodifiers &m : config.action_mods) {
    if (m.i_noRounds <= 0) continue;
    rewriteList(m.i_whom, WHOM_ENTRIES, NO_CREATURE, from, to < 0 ? NO_CREATURE : to);
    if (m.i_idFollows == from) m.i_idFollows = to < 0 ? NO_CREATURE : to;
  }
  for (VORNdamage &d : config.auto_damage) {
    if (d.i_noRounds <= 0) continue;
    rewriteList(d.i_whom, RECEIVER_ENTRIES, NO_RECEIVER, from, to);
    if (d.i_initiatorID == from) d.i_initiatorID = to;
  }
  for (VORNplayer &p : players) {
    if (!isListed(p)) continue;
    for (auto &attack : p.i_whomAttacked)
      if (attack[0] == from) attack[0] = static_cast<short>(to);
  }
  // The order of action: a deleted creature's place closes up.
  int *order = config.i_idList[IDL_INITIATORS];
  int kept = 0;
  for (int i = 0; i < NUM_CREATURES; i++) {
    if (order[i] == from && to < 0) continue;
    order[kept++] = order[i] == from ? to : order[i];
  }
  for (; kept < NUM_CREATURES; kept++) order[kept] = -1;
  if (config.i_actionInitID == from) config.i_actionInitID = to;
  if (config.i_actionRecvID == from) config.i_actionRecvID = to;
}
}  // namespace

void forgetCreatureReferences(int s) {
  if (isCreature(s)) redirectReferences(s, -1);
}

void moveCreatureReferences(int from, int to) {
  if (!isCreature(from) || !isCreature(to) || from == to) return;
  redirectReferences(to, -1);
  redirectReferences(from, to);
}

bool systemRollsFor(int slot) { return slot >= FIRST_MONSTER || config.flags.f_rollAllRolls; }

void freeSlotName(char *out, size_t size, int slot) { snprintf(out, size, "%s %d", FREE_SLOT_NAME, slot); }

bool isFreeSlotName(const char *name) { return strncasecmp(name, FREE_SLOT_NAME, strlen(FREE_SLOT_NAME)) == 0; }

const char *plainPrefix(const char *text) { return text[0] == '@' ? "@." : ""; }

std::string plainLine(const std::string &text) { return plainPrefix(text.c_str()) + text; }

std::string windowTitle(int round, const char *actor, bool unsaved) {
  std::string title = std::string(unsaved ? "*" : "") + "VORN - Round " + std::to_string(round);
  if (actor && actor[0]) title += std::string(" - ") + actor;
  return title;
}

std::string localTimeText(long long seconds, const char *format) {
  time_t t = static_cast<time_t>(seconds);
  struct tm local;
  char text[64];
  if (seconds <= 0 || static_cast<long long>(t) != seconds || !localtime_r(&t, &local) ||
      strftime(text, sizeof text, format, &local) == 0)
    return "--:--";
  return text;
}

static double relativeLuminance(const unsigned char c[3]) {
  double l[3];
  for (int i = 0; i < 3; i++) {
    double v = c[i] / 255.0;
    l[i] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  }
  return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
}

double contrastRatio(const unsigned char a[3], const unsigned char b[3]) {
  double la = relativeLuminance(a), lb = relativeLuminance(b);
  if (la < lb) std::swap(la, lb);
  return (la + 0.05) / (lb + 0.05);
}
