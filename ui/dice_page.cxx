// The Dice Roller page: a sheet of ready rolls for the eight usual dice.
#include "ui/dice_page.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Counter.H>

#include "dice/vorndice.h"
#include "ui/pages.h"
#include "ui/widgets.h"

// The eight result columns, left to right. All are null until build_dice_page has run, so nothing
// may write results into them before the page is built.
Fl_Browser *a_ODRList1 = nullptr, *a_ODRList2 = nullptr, *a_ODRList3 = nullptr, *a_ODRList4 = nullptr,
           *a_ODRList5 = nullptr, *a_ODRList6 = nullptr, *a_ODRList7 = nullptr, *a_ODRList8 = nullptr;
Fl_Counter *a_ODRCount = nullptr;
Fl_Button *a_ODRReroll = nullptr;

// Reroll only calls rollRNDDice; the widget and user-data arguments are ignored.
static void cb_a_ODRReroll(Fl_Button *, void *) { rollRNDDice(); }

void build_dice_page(int x, int y, int, int h) {
  // This holds the addresses of the eight globals so the loop can set each in turn. Column i sits
  // at x + 12 + 98*i, so column 3 starts at x + 306. Each column is 92 wide, which leaves a
  // 6-pixel gap before the next, and only the first carries the shared label.
  Fl_Browser **lists[8] = {&a_ODRList1, &a_ODRList2, &a_ODRList3, &a_ODRList4,
                           &a_ODRList5, &a_ODRList6, &a_ODRList7, &a_ODRList8};
  for (int i = 0; i < 8; i++) {
    Fl_Browser *b = makeBrowser(x + 12 + 98 * i, y + 30, 92, h - 100, i == 0 ? "Dice Rolling Results" : nullptr);
    // A fixed-width font keeps the numbers and bracketed totals aligned from line to line.
    b->textfont(FL_COURIER);
    b->tooltip("The results of the dice rolls. The values in brackets is the running total of all the previous rolls.");
    *lists[i] = b;
  }
  // The count control and the Reroll button share one row, 55 pixels above the page's bottom edge,
  // with the button starting 130 to the right of the counter.
  a_ODRCount = makeCounter(x + 90, y + h - 55, 90, 25, "# to Roll", 1, 20, 15);
  a_ODRReroll = makeButton(x + 220, y + h - 55, 120, 25, "Reroll Results", (Fl_Callback *)cb_a_ODRReroll, FL_GREEN);
}
