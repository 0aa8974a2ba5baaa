// The Dis/Enable page: the check list at the left, its buttons at the right.
#include "ui/disable_page.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>

#include "editing/maintenance.h"
#include "ui/pages.h"
#include "ui/widgets.h"

// This is the check list whose ticked lines the buttons act on. The buttons never read it here;
// each callback hands off to a maintenance routine.
Fl_Check_Browser *a_OTDisableList = nullptr;
Fl_Button *a_OTDisableRefresh = nullptr, *a_OTDisableAllPlayers = nullptr, *a_OTDisableAllMonsters = nullptr,
          *a_OTDisableUnsetAll = nullptr;
Fl_Button *a_OTDisableAcceptDisable = nullptr, *a_OTDisableAcceptEnable = nullptr, *a_OTDisableDelete = nullptr,
          *a_OTDisableResequence = nullptr;

// Each callback drops its arguments and calls one routine. The three check buttons share
// checkDisableLines, told apart by 0 (all players), 1 (all monsters) and 2 (unset all).
static void cb_a_OTDisableRefresh(Fl_Button *, void *) { reloadDisableList(); }
static void cb_a_OTDisableAllPlayers(Fl_Button *, void *) { checkDisableLines(0); }
static void cb_a_OTDisableAllMonsters(Fl_Button *, void *) { checkDisableLines(1); }
static void cb_a_OTDisableUnsetAll(Fl_Button *, void *) { checkDisableLines(2); }
// Both accept buttons share setCheckedDisabled: true disables the ticked lines and false enables
// them.
static void cb_a_OTDisableAcceptDisable(Fl_Button *, void *) { setCheckedDisabled(true); }
static void cb_a_OTDisableAcceptEnable(Fl_Button *, void *) { setCheckedDisabled(false); }
static void cb_a_OTDisableDelete(Fl_Button *, void *) { deleteCheckedCreatures(); }
// This button reuses the Edit page's special-action routine, passing SPECIAL_RESEQUENCE_ALL,
// rather than a routine of its own.
static void cb_a_OTDisableResequence(Fl_Button *, void *) { doEditSpecialActions(SPECIAL_RESEQUENCE_ALL); }

namespace {
// The buttons at the right, all of one size.
Fl_Button *button(int x, int y, const char *label, Fl_Callback *cb, const char *tip = nullptr) {
  // Every button on this page is 140 by 25. A null tip leaves the button without a tooltip.
  Fl_Button *b = makeButton(x, y, 140, 25, label, cb);
  b->tooltip(tip);
  return b;
}
}  // namespace

void build_disable_page(int x, int y, int, int h) {
  // The list runs from 25 below the page top to 15 above its bottom. At 320 wide it ends at x +
  // 330, 20 short of the button column.
  a_OTDisableList = makeCheckBrowser(x + 10, y + 25, 320, h - 40, "Whom to effect", nullptr);
  a_OTDisableList->tooltip(
      "This shows the list available to be disabled or enabled. You should REFRESH this if you've added monsters or "
      "players.");

  // The buttons stack downward from by. A step of 30 keeps buttons in one group and 45 opens a gap
  // between groups. For example, Set All Players lands at y + 70, Unset All at y + 130, Set to
  // Disable at y + 175, Delete at y + 250 and Resequence at y + 295.
  const int bx = x + 350;
  int by = y + 25;
  a_OTDisableRefresh = button(bx, by, "Refresh List", (Fl_Callback *)cb_a_OTDisableRefresh);
  // Colours set after creation override the one makeButton gives: yellow for refresh, and further
  // down green for enable and red for delete.
  a_OTDisableRefresh->color(FL_YELLOW);
  by += 45;
  a_OTDisableAllPlayers = button(bx, by, "Set All Players", (Fl_Callback *)cb_a_OTDisableAllPlayers);
  by += 30;
  a_OTDisableAllMonsters = button(bx, by, "Set All Monsters", (Fl_Callback *)cb_a_OTDisableAllMonsters);
  by += 30;
  a_OTDisableUnsetAll = button(bx, by, "Unset All", (Fl_Callback *)cb_a_OTDisableUnsetAll);
  by += 45;
  a_OTDisableAcceptDisable =
      button(bx, by, "Set to Disable", (Fl_Callback *)cb_a_OTDisableAcceptDisable,
             "This will remove them from all areas except the Edit tab. You can use this to add all the monsters but "
             "only see some.");
  by += 30;
  a_OTDisableAcceptEnable = button(bx, by, "Set to Enable", (Fl_Callback *)cb_a_OTDisableAcceptEnable,
                                   "Enable all the selected to be used/viewed for initiatives & combat etc");
  a_OTDisableAcceptEnable->color(FL_GREEN);
  by += 45;
  a_OTDisableDelete = button(bx, by, "Delete Selected", (Fl_Callback *)cb_a_OTDisableDelete, "This will remove them.");
  a_OTDisableDelete->color(FL_RED);
  by += 45;
  a_OTDisableResequence =
      button(bx, by, "Resequence IDs", (Fl_Callback *)cb_a_OTDisableResequence, "This will remove them.");
}
