// Small rules shared by every part of the system. No widget: this file and
// its source build and link without the toolkit.
#ifndef VORNRULES_H
#define VORNRULES_H

#include <climits>

// Figures from files and inputs can hold anything: sums are taken wide and
// held at the int limits.
inline int clampToInt(long long v) {
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

#endif
