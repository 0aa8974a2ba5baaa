// The Edit/Add page, bottom left: the quick-monster search and list at the
// left, the filters and the actions at the right, and the "Dump" button.
#include "ui/edit_library.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Counter.H>
#include <FL/Fl_Input.H>

#include "editing/dump.h"
#include "editing/qkmonsters.h"
#include "ui/pages.h"
#include "ui/widgets.h"

// The environment filter is built with no item list; makeChoice receives nullptr for it.
Fl_Choice *a_EdtQkMonCREnvironment = nullptr;
Fl_Browser *a_EdtQkMonList = nullptr;
Fl_Input *a_EdtQkMonstSearch = nullptr;
Fl_Button *aEdit_AddQkMonsters = nullptr;
Fl_Button *aEdit_EditQkMonsters = nullptr;
Fl_Counter *a_EdtQkMonCRSearch = nullptr;
Fl_Button *aEdit_QkMonstersWildSearch = nullptr;
Fl_Counter *a_EdtQkMonAddCtr = nullptr;
Fl_Button *aEdit_Dump = nullptr;

// The search receives the field's whole current text each time. With FL_WHEN_CHANGED set below,
// typing "gob" searches three times: "g", "go", then "gob".
static void cb_a_EdtQkMonstSearch(Fl_Input *w, void *) { searchQkMonsters(w->value()); }
// No line number is passed to qkMonsterLineChosen; only the click is reported.
static void cb_a_EdtQkMonList(Fl_Browser *, void *) { qkMonsterLineChosen(); }
// Add, Edit and Advanced Search share actionQkMonsters and are told apart only by the QKM_ code.
static void cb_aEdit_AddQkMonsters(Fl_Button *, void *) { actionQkMonsters(QKM_ADD); }
static void cb_aEdit_EditQkMonsters(Fl_Button *, void *) { actionQkMonsters(QKM_EDIT); }
static void cb_aEdit_QkMonstersWildSearch(Fl_Button *, void *) { actionQkMonsters(QKM_WILD_SEARCH); }
// Dump ignores its arguments and calls dump_player_details; it can only fire once the button is
// activated.
static void cb_aEdit_Dump(Fl_Button *, void *) { dump_player_details(); }

void build_edit_library(int x, int y, int, int h) {
  // The left column is 300 wide from x + 5. The right column therefore starts at lx + lw + 10,
  // which is x + 315.
  const int lx = x + 5, lw = 300;
  a_EdtQkMonstSearch = makeInput(lx, y + 20, lw, 25, "Qk Monst Search");
  a_EdtQkMonstSearch->align(FL_ALIGN_TOP_LEFT);
  a_EdtQkMonstSearch->tooltip(
      "Type in the first part of the monsters name. Use -- to find empty slots to use for your own monsters");
  a_EdtQkMonstSearch->when(FL_WHEN_CHANGED);  // every change of the text searches again
  a_EdtQkMonstSearch->callback((Fl_Callback *)cb_a_EdtQkMonstSearch);

  // The list fills from y + 50 down to 5 above the region's bottom, which is why it is h - 55
  // tall.
  a_EdtQkMonList = makeSelectBrowser(lx, y + 50, lw, h - 55, nullptr, nullptr);
  a_EdtQkMonList->tooltip(
      "This is the list of STANDARD monsters. Use the SEARCH field to find upto 52 specific monsters");
  a_EdtQkMonList->callback((Fl_Callback *)cb_a_EdtQkMonList);

  const int rx = lx + lw + 10;  // the column at the right, up to x + 535
  aEdit_QkMonstersWildSearch =
      makeButton(rx, y + 20, 120, 25, "Advanced Search", (Fl_Callback *)cb_aEdit_QkMonstersWildSearch);
  aEdit_QkMonstersWildSearch->tooltip("Display any containing the search text");
  // Dump sits 130 right of Advanced Search and is 90 wide, so it ends at rx + 220, the right edge
  // the rows below also keep.
  aEdit_Dump = makeButton(rx + 130, y + 20, 90, 25, "Dump", (Fl_Callback *)cb_aEdit_Dump);
  aEdit_Dump->tooltip("Dump a list of players and monsters to the screen (stdout) for a header (.h) file");
  aEdit_Dump->deactivate();

  // The counters and the choice sit 75 right of rx, leaving room for their labels at the left. The
  // rows fall at y + 50, y + 80 and y + 120, with the buttons at y + 150.
  a_EdtQkMonCRSearch = makeCounter(rx + 75, y + 50, 70, 25, "CR Only", 0, 10, 0);
  a_EdtQkMonCRSearch->tooltip("Only show monsters with this CR value. ZERO means all monsters.");
  a_EdtQkMonCREnvironment = makeChoice(rx + 75, y + 80, 145, "Environment:", nullptr);
  a_EdtQkMonCREnvironment->tooltip("In what type of environment are the monsters found.");

  a_EdtQkMonAddCtr = makeCounter(rx + 75, y + 120, 70, 25, "# to Add", 1, 10, 1);
  a_EdtQkMonAddCtr->tooltip("How many of these monsters to add.");
  // Add and Edit are each 105 wide with 10 between them, so Edit also ends at rx + 220, level with
  // Dump.
  aEdit_AddQkMonsters =
      makeButton(rx, y + 150, 105, 25, "Add them", (Fl_Callback *)cb_aEdit_AddQkMonsters, FL_GREEN);
  aEdit_AddQkMonsters->tooltip("Add the current monster being editted as a Standard Monster");
  aEdit_EditQkMonsters = makeButton(rx + 115, y + 150, 105, 25, "Edit them", (Fl_Callback *)cb_aEdit_EditQkMonsters);
  aEdit_EditQkMonsters->tooltip("Edit the selected Standard Monster. Accept the changes when done.");
}
