// The main window, its pages and the secondary windows.
#include "ui/vornnew.h"

#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Text_Display.H>

#include <initializer_list>

#include "app/startup.h"
#include "app/undo.h"
#include "ui/combat_page.h"
#include "ui/keys.h"
#include "ui/vornpage.h"
#include "ui/widgets.h"

// Every pointer stays null until make_window builds its widget. A non-null a_MainWindow is what
// stops make_window from building twice.
Fl_Double_Window *a_MainWindow = nullptr;
Fl_Tabs *a_TMain = nullptr;
// These are the pages of the main tabs, created by page() in the order their tabs appear.
Fl_Tile *a_TCombat = nullptr, *a_TInitiatives = nullptr, *a_TEdit = nullptr, *a_TOther = nullptr,
        *a_TSystem = nullptr, *a_TNotes = nullptr, *a_OTDiceRoller = nullptr, *a_OTStatus = nullptr,
        *a_TNPC = nullptr, *a_TSRD = nullptr;
Fl_Tabs *a_OTabs = nullptr;
// These are the pages inside the Other tab, including aNG_Name (Name Generator) and a_TRndTreasure
// (Rnd Treasure).
Fl_Tile *a_OTTriggers = nullptr, *a_OTAdjustments = nullptr, *a_OTOther = nullptr, *a_OTXPCalc = nullptr,
        *a_OTDisable = nullptr, *a_OTAutoDamage = nullptr, *aNG_Name = nullptr, *a_TRndTreasure = nullptr,
        *a_TMassSkillCheck = nullptr, *a_OTHistory = nullptr;

Fl_Double_Window *a_HelpWindow = nullptr;
Fl_Browser *a_HelpList = nullptr;
Fl_Button *a_HelpClose = nullptr;
Fl_Double_Window *a_WeaponWindow = nullptr;
Fl_Double_Window *a_DetailsWindow = nullptr;
// The browsers hold the details and the text displays hold the notes, initiator in green and
// defender in yellow.
Fl_Browser *a_EDInitiatorDetails1 = nullptr, *a_EDDefenderDetails1 = nullptr;
Fl_Text_Display *a_EDInitiatorDetails2 = nullptr, *a_EDDefenderDetails2 = nullptr;
Fl_Double_Window *a_Exit = nullptr;
Fl_Input *a_EText = nullptr;
Fl_Button *a_EBExit = nullptr, *a_EBCancel = nullptr, *a_EBSaveExit = nullptr;

// Only a close request from the window frame leads to the exit dialog; the
// Escape key, which the toolkit also reports here, does nothing.
static void cb_a_MainWindow(Fl_Widget *, void *) {
  if (Fl::event() == FL_CLOSE) doSystemExit();
}

// The help window is modal, so the main window gets no events until Close hides it.
static void cb_a_HelpClose(Fl_Button *, void *) { a_HelpWindow->hide(); }
void cb_a_CTHelp(Fl_Button *, void *) { a_HelpWindow->show(); }

void cb_aCB_MoreDetails(Fl_Button *, void *) {
  // The same button opens the window and closes it again.
  if (a_DetailsWindow->shown()) a_DetailsWindow->hide();
  else a_DetailsWindow->show();
}

// A page of a tab group whose contents come from the page's builder.
static Fl_Tile *page(int x, int y, int w, int h, const char *label, void (*build)(int, int, int, int)) {
  // The toolkit makes a newly constructed group the current one, so every widget the builder
  // creates becomes a child of this page. end() closes the page so the next page is made beside it
  // rather than inside it.
  Fl_Tile *t = new VornPage(x, y, w, h, label);
  // A null builder leaves the page empty.
  if (build) build(x, y, w, h);
  t->end();
  return t;
}

static void build_other_page(int x, int y, int w, int h) {
  // The Other tab nests its own tab group, and its pages start 25 pixels lower to leave room for
  // the inner tab labels.
  a_OTabs = new Fl_Tabs(x, y, w, h);
  const int py = y + 25, ph = h - 25;
  a_OTTriggers = page(x, py, w, ph, "Triggers", build_triggers_page);
  a_OTAdjustments = page(x, py, w, ph, "Adjustments", build_adjust_page);
  a_OTOther = page(x, py, w, ph, "Special Actions", build_special_page);
  a_OTXPCalc = page(x, py, w, ph, "XP Calc", build_xpcalc_page);
  a_OTDisable = page(x, py, w, ph, "Dis/Enable", build_disable_page);
  a_OTAutoDamage = page(x, py, w, ph, "Auto Damage", build_autodamage_page);
  aNG_Name = page(x, py, w, ph, "Name Generator", build_names_page);
  a_TRndTreasure = page(x, py, w, ph, "Rnd Treasure", build_treasure_page);
  a_TMassSkillCheck = page(x, py, w, ph, "Mass Skill Check", build_massskill_page);
  a_OTHistory = page(x, py, w, ph, "History", build_history_page);
  // Ending the inner tabs here returns to the Other page, so the loop below sees only the ten
  // sub-pages.
  a_OTabs->end();
  // Ten sub-tabs: their labels are a point smaller so that each shows whole.
  for (int i = 0; i < a_OTabs->children(); i++) a_OTabs->child(i)->labelsize(FL_NORMAL_SIZE - 1);
}

static void build_edit_page(int x, int y, int w, int h) {
  // With y 25 and h 675, the split is at 495. The form is 470 high, the library is 540 wide and
  // 205 high, and the calculator gets the remaining 268 of the 808 width.
  const int split = y + h - 205;  // the form above, library and calculator below
  build_edit_form(x, y, w, split - y);
  build_edit_library(x, split, 540, y + h - split);
  build_edit_elcalc(x + 540, split, w - 540, y + h - split);
}

static void build_help_window() {
  // The main window was already ended, so this becomes a separate top-level window rather than a
  // child.
  a_HelpWindow = new Fl_Double_Window(900, 575, "VORN - Help Display");
  a_HelpList = new Fl_Browser(5, 5, 890, 520);
  a_HelpList->textfont(FL_COURIER);  // the help text lines up its columns with blanks
  a_HelpClose = makeButton(410, 535, 80, 30, "Close", (Fl_Callback *)cb_a_HelpClose, FL_GREEN);
  // Resizing the window stretches the list.
  a_HelpWindow->resizable(a_HelpList);
  a_HelpWindow->end();
  a_HelpWindow->set_modal();
}

static void build_weapon_search_window() {
  a_WeaponWindow = new Fl_Double_Window(494, 300, "VORN - Weapon Search");
  // The contents are created while this window is the current group, which is what makes them its
  // children.
  build_weapon_window(494, 300);
  a_WeaponWindow->end();
  // Naming the window itself as resizable makes every child scale with it.
  a_WeaponWindow->resizable(a_WeaponWindow);
  a_WeaponWindow->set_modal();
}

static void build_details_window() {
  a_DetailsWindow = new Fl_Double_Window(400, 580, "Expanded Detail Area");
  a_EDInitiatorDetails1 = new Fl_Browser(5, 20, 390, 170, "Initiator Details");
  a_EDInitiatorDetails1->color(FL_GREEN);
  a_EDInitiatorDetails2 = new Fl_Text_Display(5, 210, 390, 70, "Notes");
  a_EDInitiatorDetails2->color(FL_GREEN);
  a_EDDefenderDetails1 = new Fl_Browser(5, 300, 390, 170, "Defender Details");
  a_EDDefenderDetails1->color(FL_YELLOW);
  a_EDDefenderDetails2 = new Fl_Text_Display(5, 490, 390, 85, "Notes");
  a_EDDefenderDetails2->color(FL_YELLOW);
  // All four labels are placed above the top-left corner of their widgets.
  for (Fl_Widget *w : {(Fl_Widget *)a_EDInitiatorDetails1, (Fl_Widget *)a_EDInitiatorDetails2,
                       (Fl_Widget *)a_EDDefenderDetails1, (Fl_Widget *)a_EDDefenderDetails2})
    w->align(FL_ALIGN_TOP_LEFT);
  // Unlike the other secondary windows, this one is not modal, so it can stay open beside the main
  // window while its button toggles it.
  a_DetailsWindow->end();
}

static void build_exit_window() {
  a_Exit = new Fl_Double_Window(407, 97, "VORN: Exit");
  a_EText = new Fl_Input(19, 8, 324, 33);
  // With no box, the input reads as a plain line of red text.
  a_EText->box(FL_NO_BOX);
  a_EText->selection_color(26);
  a_EText->textcolor(FL_RED);
  a_EText->value("Are you sure you want to Exit ?");
  a_EBExit = new Fl_Button(57, 60, 66, 25, "Yes, Exit");
  a_EBCancel = new Fl_Button(141, 60, 66, 25, "Cancel");
  a_EBCancel->tooltip("Cancel (Escape)");
  // A return button is also triggered by the Enter key.
  a_EBSaveExit = new Fl_Return_Button(225, 60, 120, 25, "Save && Exit");
  a_EBSaveExit->tooltip("Save & Exit (Enter)");
  a_Exit->end();
  a_Exit->set_modal();
}

Fl_Double_Window *make_window() {
  // Later calls return the existing window untouched.
  if (a_MainWindow) return a_MainWindow;
  // The main window is the first one built; the windows and dialogs built
  // later on first use take the same defaults.
  setWidgetDefaults();
  a_MainWindow = new Fl_Double_Window(808, 700, "VORN");
  // Close requests and the Escape key arrive through this callback.
  a_MainWindow->callback(cb_a_MainWindow);
  a_TMain = new Fl_Tabs(0, 0, 808, 700);
  // The pages fill everything below the 25-pixel row of tab labels.
  const int x = 0, y = 25, w = 808, h = 675;
  a_TCombat = page(x, y, w, h, "Combat", build_combat_page);
  a_TInitiatives = page(x, y, w, h, "Initiatives", build_initiative_page);
  a_TEdit = page(x, y, w, h, "Edit/Add", build_edit_page);
  a_TOther = page(x, y, w, h, "Other", build_other_page);
  a_TSystem = page(x, y, w, h, "System", build_system_page);
  a_TNotes = page(x, y, w, h, "Notes", build_notes_page);
  a_OTDiceRoller = page(x, y, w, h, "Dice Roller", build_dice_page);
  a_OTStatus = page(x, y, w, h, "Status", build_status_page);
  a_TNPC = page(x, y, w, h, "NPC Generator", build_npc_page);
  a_TSRD = page(x, y, w, h, "SRD Text", build_srd_page);
  a_TMain->end();
  // Ending the main window before the secondary windows keeps those windows out of it.
  a_MainWindow->end();

  build_help_window();
  build_weapon_search_window();
  build_details_window();
  build_exit_window();
  // These run only after every window and widget has been built.
  installKeys();
  installUndo();
  showRoundAndActor();
  return a_MainWindow;
}
