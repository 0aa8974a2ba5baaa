// The dice roller sheet: each column holds a number of rolls of one die with
// the running total of the column beside every roll.
#include <FL/Fl_Browser.H>
#include <FL/Fl_Counter.H>
#include <cstdio>

#include "dice/vorndice.h"
#include "ui/dice_page.h"

namespace {
struct DiceColumn {
  int faces;
  const char *header;
  const char *format;
};
const DiceColumn columns[8] = {
    {4, "@b  d4", "%d (%d)"},       {6, "@b  d6", "%d (%d)"},      {8, "@b  d8", "%d (%d)"},
    {10, "@b   d10", "%2d (%d)"},  {12, "@b   d12", "%2d (%d)"}, {20, "@b   d20", "%2d (%d)"},
    {30, "@b   d30", "%2d (%d)"},  {100, "@b   d100", "%3d (%d)"},
};
}  // namespace

void rollRNDDice() {
  Fl_Browser *lists[8] = {a_ODRList1, a_ODRList2, a_ODRList3, a_ODRList4,
                          a_ODRList5, a_ODRList6, a_ODRList7, a_ODRList8};
  for (Fl_Browser *b : lists)
    if (!b) return;
  int totals[8] = {0};
  for (int c = 0; c < 8; c++) {
    lists[c]->clear();
    lists[c]->add(columns[c].header);
  }
  int n = a_ODRCount ? static_cast<int>(a_ODRCount->value()) : 15;
  for (int row = 0; row < n; row++) {
    int rolls[8];
    for (int c = 0; c < 8; c++) {
      rolls[c] = getRND(columns[c].faces);
      totals[c] += rolls[c];
    }
    for (int c = 0; c < 8; c++) {
      char line[32];
      snprintf(line, sizeof line, columns[c].format, rolls[c], totals[c]);
      lists[c]->add(line);
    }
  }
}
