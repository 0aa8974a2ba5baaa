// Challenge ratings: the rules' fractions kept and shown exactly.
#include "tools/challengerating.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
// The rules' fractional ratings, 1/10 of the smallest vermin among them.
const int FRACTIONS[] = {2, 3, 4, 6, 8, 10};

float clampToFloat(double v) {
  if (v > FLT_MAX) return FLT_MAX;
  if (v < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(v);
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

int crFraction(float cr) {
  for (int d : FRACTIONS)
    if (cr == static_cast<float>(1.0 / d)) return d;
  return 0;
}

void formatChallengeRating(float cr, char *out, size_t size) {
  if (!out || size == 0) return;
  if (int d = crFraction(cr)) {
    snprintf(out, size, "1/%d", d);
  } else if (std::isfinite(cr) && std::fabs(cr) < 1e9f && cr == std::trunc(cr)) {
    snprintf(out, size, "%d", static_cast<int>(cr));
  } else {
    // The fewest significant digits that read back as the same float.
    for (int digits = 1; digits <= 9; digits++) {
      snprintf(out, size, "%.*g", digits, static_cast<double>(cr));
      if (std::isnan(cr) || strtof(out, nullptr) == cr) return;
    }
  }
}

float readChallengeRating(const char *text) {
  if (!text) return 0.0f;
  char *end = nullptr;
  double v = strtod(text, &end);
  if (end == text || v != v) return 0.0f;
  // "n/d": the fraction, the nearest float of it.
  const char *p = end;
  while (isBlank(*p)) p++;
  if (*p == '/' && v == std::trunc(v)) {
    char *dend = nullptr;
    double d = strtod(p + 1, &dend);
    if (dend != p + 1 && d == std::trunc(d) && d > 0) return clampToFloat(v / d);
  }
  return clampToFloat(v);
}
