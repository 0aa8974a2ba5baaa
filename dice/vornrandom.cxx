// L'Ecuyer's combined multiplicative linear congruential generator for
// 16-bit arithmetic: three generators, each stepped with Schrage's method so
// that no product leaves the range of a 32-bit integer.
#include <FL/fl_ask.H>
#include <ctime>

#include "dice/vorndice.h"

int seed1 = 0, seed2 = 0, seed3 = 0;

namespace {
struct Component {
  int a, m, q, r;
};
const Component C1 = {157, 32363, 206, 21};
const Component C2 = {146, 31727, 217, 45};
const Component C3 = {142, 31657, 222, 133};

// The generator is defined for seeds 1..m-1 only; a clock seed outside that
// range would give rolls below 1.
int inRange(long long s, const Component &c) {
  s %= c.m;
  if (s < 0) s += c.m;
  return s == 0 ? 1 : static_cast<int>(s);
}

void step(int &s, const Component &c) {
  int k = s / c.q;
  s = c.a * (s - k * c.q) - k * c.r;
  if (s < 0) s += c.m;
}
}  // namespace

void init16At(long long t) {
  time_t tt = static_cast<time_t>(t);
  struct tm u;
  if (!gmtime_r(&tt, &u)) {
    // No usable clock: a fixed but valid start.
    seed1 = seed2 = seed3 = 1;
    return;
  }
  seed1 = inRange(u.tm_sec * 1000LL + u.tm_min * 100LL + u.tm_mday, C1);
  seed2 = inRange(u.tm_min * 1000LL + u.tm_sec * 100LL + u.tm_year, C2);
  seed3 = inRange(u.tm_sec * 1000LL + u.tm_hour * 100LL + u.tm_mon, C3);
}

void init16() { init16At(static_cast<long long>(time(nullptr))); }

double uniform16() {
  // States from a loaded or untouched generator may be out of range too.
  if (seed1 <= 0 || seed1 >= C1.m) seed1 = inRange(seed1, C1);
  if (seed2 <= 0 || seed2 >= C2.m) seed2 = inRange(seed2, C2);
  if (seed3 <= 0 || seed3 >= C3.m) seed3 = inRange(seed3, C3);
  step(seed1, C1);
  step(seed2, C2);
  step(seed3, C3);
  int z = seed1 - seed2;
  if (z > 706) z -= 32362;
  z += seed3;
  if (z < 1) z += 32362;
  return z * 3.0899e-5;
}

static void alertNoFaces(const char *message) { fl_alert("%s", message); }
void (*vornNoFacesWarning)(const char *message) = alertNoFaces;

int zeroFacesGuard() {
  int faces = getRND(20);
  vornNoFacesWarning("Possible data issue ... 0 in GET-RND");
  return faces;
}

int getRND(int val) {
  if (val < 1) val = zeroFacesGuard();
  int v = static_cast<int>(uniform16() * 32767.99);
  return v % val + 1;
}

int rolldie(int minvalue, int maxvalue) {
  if (maxvalue <= minvalue) return minvalue;
  long long faces = static_cast<long long>(maxvalue) - minvalue;
  if (faces > 2147483647LL) faces = 2147483647LL;
  long long result;
  do {
    result = getRND(static_cast<int>(faces)) + static_cast<long long>(minvalue) - 1;
  } while (result < minvalue || result > maxvalue);
  return static_cast<int>(result);
}
