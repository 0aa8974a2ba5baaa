// Small rules shared by every part of the system.
#include "records/rules.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

const char FREE_SLOT_NAME[] = "-- empty slot";

Name nameOf(const VORNplayer &p) {
  Name n;
  copyText(n.text, p.c_name);
  return n;
}

void forgetRememberedAttacks(VORNplayer &p) {
  for (auto &attack : p.i_whomAttacked) attack[0] = -1;
}

bool systemRollsFor(int slot) { return slot >= FIRST_MONSTER || config.flags.f_rollAllRolls; }

void freeSlotName(char *out, size_t size, int slot) { snprintf(out, size, "%s %d", FREE_SLOT_NAME, slot); }

bool isFreeSlotName(const char *name) { return strncasecmp(name, FREE_SLOT_NAME, strlen(FREE_SLOT_NAME)) == 0; }

const char *plainPrefix(const char *text) { return text[0] == '@' ? "@." : ""; }

std::string plainLine(const std::string &text) { return plainPrefix(text.c_str()) + text; }
