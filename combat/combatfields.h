// Small helpers shared by the combat operations: numbers in inputs, checked
// lines, saturated sums and the names of creature slots.
#ifndef VORNCOMBATFIELDS_H
#define VORNCOMBATFIELDS_H

#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Input.H>

#include <cstdio>

#include "records/rules.h"
#include "records/vornrecords.h"

namespace combatfields {
// The number in an input by the decimal rule.
inline int field(Fl_Input *in) { return readInt(in->value()); }

// Shows a number in an input, held at the int limits.
inline void setNumber(Fl_Input *in, long long value) {
  char text[24];
  snprintf(text, sizeof text, "%d", clampToInt(value));
  in->value(text);
}

// Whether a line (from 1) of a check list is checked; false for no line.
inline bool checked(Fl_Check_Browser *b, int line) {
  return line >= 1 && line <= b->nitems() && b->checked(line);
}

// A sum held at the int limits.
inline int add(int a, long long b) { return clampToInt(a + b); }

// The name of creature slot s, copied bounded.
inline Name nameOf(int s) { return ::nameOf(players[s]); }
}  // namespace combatfields

#endif
