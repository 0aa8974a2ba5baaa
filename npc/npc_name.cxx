// Random names and the random source.
#include "npc.h"

#include "tools/namerules.h"

int NpcRandom::rolldie(int min, int max) {
  if (max <= min) return min;
  uint32_t range = uint32_t(max - min);
  // Draws above the last whole multiple of range would favour low results.
  uint32_t limit = uint32_t(0x100000000ull / range * range - 1);
  uint32_t v;
  do v = uint32_t(gen()); while (v > limit);
  return min + int(v % range);
}

int NpcRandom::roll(NpcDice d) {
  int total = 0;
  for (int i = 0; i < d.count; i++) total += die(d.sides);
  return total;
}

// The name rules are the program's own (tools/namerules.h), drawn from npc's
// seeded source.
std::string randomName(NpcRandom &rnd, int minsyl, int maxsyl) {
  return makeRandomName([&rnd](int min, int max) { return rnd.rolldie(min, max); }, minsyl, maxsyl);
}
