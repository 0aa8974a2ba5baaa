// The standard-weapon search window: the weapons at the left, the details of
// the picked one at the right, Accept and Cancel below.
#include "ui/weapon_window.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>

#include "editing/weapons.h"
#include "ui/pages.h"
#include "ui/widgets.h"

Fl_Browser *a_WSearchList = nullptr;
Fl_Browser *a_WSearchDetails = nullptr;
Fl_Button *a_WSAccept = nullptr;
Fl_Button *a_WSCancel = nullptr;

// The list pick, Accept and Cancel all go through doWeaponSearchAction, as codes 0, 1 and 2.
static void cb_a_WSearchList(Fl_Browser *, void *) { doWeaponSearchAction(0); }
static void cb_a_WSAccept(Fl_Button *, void *) { doWeaponSearchAction(1); }
static void cb_a_WSCancel(Fl_Button *, void *) { doWeaponSearchAction(2); }

void build_weapon_window(int w, int h) {
  // For a 494 by 300 window, bottom is 255, so both lists run from y 25 and are 230 high, and the
  // buttons sit at y 265.
  const int listW = 230, top = 25, bottom = h - 45;
  a_WSearchList = makeSelectBrowser(10, top, listW, bottom - top, nullptr, (Fl_Callback *)cb_a_WSearchList);
  a_WSearchList->tooltip("The list of weapons you can choose from");

  // The details take the rest of the width: 494-230-30 = 234, starting at x 250.
  a_WSearchDetails = makeBrowser(listW + 20, top, w - listW - 30, bottom - top, "Weapon Details");

  // The buttons straddle the centre with a 20-pixel gap. At width 494, Accept spans 147 to 237 and
  // Cancel spans 257 to 347.
  a_WSAccept = makeButton(w / 2 - 100, h - 35, 90, 25, "Accept", (Fl_Callback *)cb_a_WSAccept, FL_GREEN);
  a_WSCancel = makeButton(w / 2 + 10, h - 35, 90, 25, "Cancel", (Fl_Callback *)cb_a_WSCancel, FL_RED);
}
