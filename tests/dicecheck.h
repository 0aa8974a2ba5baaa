// Reads the shipped dice and critical texts independently of the program's
// readers, so the data tests can check that parseDice and parseCritical take
// each text as it was meant.
#ifndef VORNDICECHECK_H
#define VORNDICECHECK_H

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

// The range a dice text can roll: "NdM", "NdM+K", "NdM-K", parts joined by
// " + " (the constant on the last part), or a plain number. Each part of a
// roll is at least 1, as parseDice makes it. False when the text is none of
// these.
inline bool diceRange(const char *text, int *lo, int *hi) {
  std::string t(text);
  if (t.empty()) return false;
  int l = 0, h = 0;
  size_t start = 0;
  for (;;) {
    size_t end = t.find(" + ", start);
    std::string part = t.substr(start, end == std::string::npos ? std::string::npos : end - start);
    int n = 0, m = 0, k = 0, used = 0;
    if (sscanf(part.c_str(), "%dd%d%n", &n, &m, &used) == 2) {
      int more = 0;
      if (part[used] == '+' || part[used] == '-') {
        if (sscanf(part.c_str() + used, "%d%n", &k, &more) != 1) return false;
        used += more;
      }
      if (static_cast<size_t>(used) != part.size() || n < 1 || m < 1) return false;
      l += std::max(1, n + k);
      h += std::max(1, n * m + k);
    } else if (end == std::string::npos && start == 0 &&
               sscanf(part.c_str(), "%d%n", &k, &used) == 1 && static_cast<size_t>(used) == part.size()) {
      l = h = k;  // a plain number rolls exactly itself
    } else {
      return false;
    }
    if (end == std::string::npos) break;
    start = end + 3;
  }
  *lo = l;
  *hi = h;
  return true;
}

// The meaning of a critical text as the data write it: "A-20/xM", "20/x2",
// or "xM" for a multiplier above 2 (a bare notation reads as x3 unless it
// says otherwise, so x2 is always written out).
inline bool criticalMeaning(const char *text, int *from, int *mult) {
  int a = 0, m = 0, used = 0;
  size_t len = strlen(text);
  if (sscanf(text, "%d-20/x%d%n", &a, &m, &used) == 2 && static_cast<size_t>(used) == len) {
    *from = a;
  } else if (sscanf(text, "20/x%d%n", &m, &used) == 1 && static_cast<size_t>(used) == len && m == 2) {
    *from = 20;
  } else if (sscanf(text, "x%d%n", &m, &used) == 1 && static_cast<size_t>(used) == len && m > 2) {
    *from = 20;
  } else {
    return false;
  }
  *mult = m;
  return *from >= 2 && *from <= 20 && m >= 2 && m <= 6;
}

// A text field is terminated within its size.
template <size_t N> inline bool terminated(const char (&field)[N]) { return memchr(field, '\0', N) != nullptr; }

#endif
