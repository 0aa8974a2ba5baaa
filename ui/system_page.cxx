// The System page: the settings kept in the system record, the load and
// save buttons and the two resets.
#include "ui/system_page.h"

#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>
#include <cstdio>
#include <ctime>
#include <initializer_list>

#include "app/startup.h"
#include "combat/specialactions.h"
#include "records/rules.h"
#include "records/settings.h"
#include "records/vornrecords.h"
#include "ui/backups_window.h"
#include "ui/pages.h"
#include "ui/widgets.h"

// Each widget writes one field of config as soon as its callback runs. showSettings, through the
// System page's refresh, writes config back into them.
Fl_Input *aSys_Rounds = nullptr;
Fl_Choice *aSys_Bleeding = nullptr;
Fl_Choice *aSys_XPAllocation = nullptr;
Fl_Choice *aSys_GroupInitiatives = nullptr;
Fl_Choice *aSys_MultipleAttacks = nullptr;
Fl_Input *aSys_AttkSep1 = nullptr, *aSys_AttkSep2 = nullptr, *aSys_AttkSep3 = nullptr, *aSys_AttkSep4 = nullptr;
Fl_Input *aSys_saveRounds = nullptr;
Fl_Input *aSys_playerFilename = nullptr;
Fl_Input *aSys_monsterFilename = nullptr;
Fl_Button *aSys_SaveAll = nullptr;
Fl_Box *aSys_SavedAt = nullptr;
Fl_Button *aSys_LoadAll = nullptr;
Fl_Button *aSys_LoadMonster = nullptr;
Fl_Button *aSys_SaveMonster = nullptr;
Fl_Button *aSys_Reset4NewCombat = nullptr;
Fl_Check_Browser *aSys_flags = nullptr;
Fl_Button *aSys_LoadPlayer = nullptr;
Fl_Button *aSys_Reset4NewDay = nullptr;
Fl_Button *aSys_Backups = nullptr;

// Runs on every keystroke (the builder sets FL_WHEN_CHANGED), so the round count follows the text
// as it is typed. readInt decides what a partial or empty entry gives.
static void cb_aSys_Rounds(Fl_Input *w, void *) {
  config.i_roundCount = readInt(w->value());
  if (config.flags.f_debug) printf("Round count = %d\n", config.i_roundCount);
}
// The choice's index is stored as it is: 0 for "On their INIT roll" and 1 for "At End of Round",
// the order in which the builder adds them.
static void cb_aSys_Bleeding(Fl_Choice *w, void *) {
  config.i_whenBleed = w->value();
  if (config.flags.f_debug) printf("Bleeding = %d\n", config.i_whenBleed);
}
// These three and the four separations belong to widgets the builder deactivates, so they run only
// if those widgets are activated.
static void cb_aSys_XPAllocation(Fl_Choice *w, void *) { config.i_xpAllocate = w->value(); }
static void cb_aSys_GroupInitiatives(Fl_Choice *w, void *) { config.i_doGroupInitiatives = w->value(); }
static void cb_aSys_MultipleAttacks(Fl_Choice *w, void *) { config.i_attackGroup = w->value(); }
// Box i sets element i of i_attackSeparation, for i from 0 to 3.
static void cb_aSys_AttkSep1(Fl_Input *w, void *) { config.i_attackSeparation[0] = readInt(w->value()); }
static void cb_aSys_AttkSep2(Fl_Input *w, void *) { config.i_attackSeparation[1] = readInt(w->value()); }
static void cb_aSys_AttkSep3(Fl_Input *w, void *) { config.i_attackSeparation[2] = readInt(w->value()); }
static void cb_aSys_AttkSep4(Fl_Input *w, void *) { config.i_attackSeparation[3] = readInt(w->value()); }
static void cb_aSys_saveRounds(Fl_Input *w, void *) {
  config.i_roundsSave = readInt(w->value());
  if (config.flags.f_debug) printf("Save every %d rounds\n", config.i_roundsSave);
}
// A save that worked says when beside the button; a failure has said why in
// its alert, and the time of the last good save goes.
void showSavedAt(bool saved) {
  // copy_label is needed because the std::string is a temporary, and a plain label() would keep a
  // pointer to text that no longer exists.
  aSys_SavedAt->copy_label(saved ? ("Saved at " + localTimeText(time(nullptr))).c_str() : "");
  // The box is built with no frame, so redraw_label repaints the area behind it and a longer
  // earlier text does not linger.
  aSys_SavedAt->redraw_label();
}
// Copies on every change, so the record holds the name as typed. The field's maximum size keeps
// the name within the 44-byte array.
static void cb_aSys_playerFilename(Fl_Input *w, void *) { copyText(config.c_partyFilename, w->value()); }
static void cb_aSys_monsterFilename(Fl_Input *w, void *) { copyText(config.c_monstFilename, w->value()); }
static void cb_aSys_SaveAll(Fl_Button *, void *) { saveAllDataLater(); }
static void cb_aSys_LoadAll(Fl_Button *, void *) { loadAllData(); }
static void cb_aSys_LoadMonster(Fl_Button *, void *) { loadMonsterFile(); }
static void cb_aSys_SaveMonster(Fl_Button *, void *) { saveMonsterFile(); }
static void cb_aSys_Reset4NewCombat(Fl_Button *, void *) { doOtherAction(OA_RESET_FOR_NEW_COMBAT); }
// Any toggle copies every checked state back into the settings (type 1 of setSystemFlag).
static void cb_aSys_flags(Fl_Check_Browser *, void *) { setSystemFlag(1); }
static void cb_aSys_LoadPlayer(Fl_Button *, void *) { loadPlayerFile(); }
static void cb_aSys_Reset4NewDay(Fl_Button *, void *) { doOtherAction(OA_NEW_DAY); }
static void cb_aSys_Backups(Fl_Button *, void *) { doBackupsAction(BK_SHOW); }

namespace {
// An integer input showing its starting text; the caller attaches the callback.
Fl_Input *intField(int x, int y, int w, const char *label, const char *value) {
  Fl_Input *in = makeIntInput(x, y, w, 25, label);
  in->value(value);
  return in;
}

// The name of the party or monster file: no longer than the record keeps,
// stored as it is typed.
Fl_Input *fileNameField(int x, int y, const char *label, char (&stored)[44], const char *name, Fl_Callback *cb) {
  Fl_Input *in = makeInput(x, y, 300, 25, label);
  in->value(name);
  // Through the array reference, sizeof stored is 44, so the field accepts at most 43 characters
  // and leaves room for the terminator.
  in->maximum_size(sizeof stored - 1);
  in->when(FL_WHEN_CHANGED);
  in->callback(cb);
  // Seeds the record with the default name, so it holds that name even if the field is never
  // edited, until a load or an edit replaces it.
  copyText(stored, name);
  return in;
}

// A setting of two choices, the first one shown.
Fl_Choice *choice(int x, int y, int w, const char *label, const char *first, const char *second) {
  // Made with a null menu, then given its two items, so index 0 is the first text and index 1 the
  // second.
  Fl_Choice *c = makeChoice(x, y, w, label, nullptr);
  c->add(first);
  c->add(second);
  c->value(0);
  return c;
}
}  // namespace

// The page's width and height are not used: every widget sits at a fixed offset from x and y, with
// the fields starting at x + 150.
void build_system_page(int x, int y, int, int) {
  const int fx = x + 150;
  // Shows 1 until showSettings writes the stored count.
  aSys_Rounds = intField(fx, y + 25, 60, "# Round", "1");
  aSys_Rounds->when(FL_WHEN_CHANGED);
  aSys_Rounds->callback((Fl_Callback *)cb_aSys_Rounds);

  aSys_Bleeding = choice(fx, y + 60, 200, "Bleeding", "On their INIT roll", "At End of Round");
  aSys_Bleeding->callback((Fl_Callback *)cb_aSys_Bleeding);

  // Shown but not offered: initiative and attacks are always per creature.
  aSys_XPAllocation = choice(fx, y + 95, 200, "XP Allocation", "As a group", "Individually");
  aSys_XPAllocation->callback((Fl_Callback *)cb_aSys_XPAllocation);
  aSys_GroupInitiatives = choice(fx, y + 130, 200, "Group Initiatives", "As a group", "Individually");
  aSys_GroupInitiatives->callback((Fl_Callback *)cb_aSys_GroupInitiatives);
  aSys_MultipleAttacks =
      choice(fx, y + 165, 200, "Multiple Attacks", "Do ALL attacks on their roll", "Separate them out");
  aSys_MultipleAttacks->callback((Fl_Callback *)cb_aSys_MultipleAttacks);

  Fl_Input **seps[4] = {&aSys_AttkSep1, &aSys_AttkSep2, &aSys_AttkSep3, &aSys_AttkSep4};
  Fl_Callback *sepCallbacks[4] = {(Fl_Callback *)cb_aSys_AttkSep1, (Fl_Callback *)cb_aSys_AttkSep2,
                                  (Fl_Callback *)cb_aSys_AttkSep3, (Fl_Callback *)cb_aSys_AttkSep4};
  for (int i = 0; i < 4; i++) {
    // Four boxes 55 px apart, at fx, fx + 55, fx + 110 and fx + 165. Only the first carries the
    // row's label; the rest show a slash between the boxes.
    Fl_Input *in = makeInput(fx + 55 * i, y + 200, 40, 25, i == 0 ? "Init Modifiers: 1st" : "/");
    in->value("0");
    in->callback(sepCallbacks[i]);
    *seps[i] = in;
  }
  // Deactivated once their callbacks are set. An inactive widget takes no input, so these settings
  // keep whatever a load put in config.
  for (Fl_Widget *w : {(Fl_Widget *)aSys_XPAllocation, (Fl_Widget *)aSys_GroupInitiatives,
                       (Fl_Widget *)aSys_MultipleAttacks, (Fl_Widget *)aSys_AttkSep1, (Fl_Widget *)aSys_AttkSep2,
                       (Fl_Widget *)aSys_AttkSep3, (Fl_Widget *)aSys_AttkSep4})
    w->deactivate();

  aSys_saveRounds = intField(fx, y + 235, 60, "Save Every #Rounds", "1");
  aSys_saveRounds->when(FL_WHEN_CHANGED);
  aSys_saveRounds->callback((Fl_Callback *)cb_aSys_saveRounds);

  // Seeds config with player.dat and monst.dat at build time, before any load.
  aSys_playerFilename = fileNameField(fx, y + 285, "Player File", config.c_partyFilename, "player.dat",
                                      (Fl_Callback *)cb_aSys_playerFilename);
  aSys_monsterFilename = fileNameField(fx, y + 320, "Monster File", config.c_monstFilename, "monst.dat",
                                       (Fl_Callback *)cb_aSys_monsterFilename);

  aSys_SaveAll = makeButton(fx, y + 375, 120, 25, "Save All", (Fl_Callback *)cb_aSys_SaveAll, FL_CYAN);
  aSys_SaveAll->tooltip(
      "This will save the settings (system.dat), the player & monster files and the notes (notes.txt).");
  // Empty until showSavedAt sets it. Aligned left inside the box, so the time starts at its left
  // edge.
  aSys_SavedAt = new Fl_Box(fx + 260, y + 375, 150, 25);
  aSys_SavedAt->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
  aSys_Backups = makeButton(fx + 420, y + 375, 100, 25, "Backups ...", (Fl_Callback *)cb_aSys_Backups);
  aSys_Backups->tooltip("The saved games kept in backups/ each time a save replaced the files; restores one of them.");
  aSys_LoadAll = makeButton(fx + 130, y + 375, 120, 25, "Load All", (Fl_Callback *)cb_aSys_LoadAll, FL_YELLOW);
  aSys_LoadMonster = makeButton(fx + 310, y + 320, 80, 25, "Load ...", (Fl_Callback *)cb_aSys_LoadMonster);
  aSys_SaveMonster =
      makeButton(fx + 400, y + 320, 80, 25, "Save ...", (Fl_Callback *)cb_aSys_SaveMonster, FL_CYAN);
  aSys_Reset4NewCombat =
      makeButton(fx, y + 425, 250, 25, "Reset all for a new Combat", (Fl_Callback *)cb_aSys_Reset4NewCombat, 79);
  aSys_Reset4NewCombat->tooltip(
      "This will reset the players and monsters to full health and remove any triggers, adjustments or "
      "auto-damages.");

  // The flags list starts empty; setSystemFlag(0), run by the page's refresh, fills it from the
  // record.
  aSys_flags = makeCheckBrowser(x + 520, y + 25, 275, 110, "System Flags", (Fl_Callback *)cb_aSys_flags);
  aSys_flags->align(FL_ALIGN_LEFT);

  aSys_LoadPlayer = makeButton(fx + 310, y + 285, 80, 25, "Load ...", (Fl_Callback *)cb_aSys_LoadPlayer);
  aSys_Reset4NewDay =
      makeButton(fx, y + 460, 250, 25, "Reset all for a new Day", (Fl_Callback *)cb_aSys_Reset4NewDay, 79);
  aSys_Reset4NewDay->tooltip("This will heal the players by LEVEL and reset their spell slots");
}

// ---------------------------------------------------------------- the settings fields
void setSystemFlag(int type) {
  // Type 0 rebuilds the list, with line n checked when settingFlag(n) is set. Type 1 copies the
  // list back into the settings. Any other type does nothing.
  if (type == 0) {
    aSys_flags->clear();
    for (int line = 1; line <= SETTING_FLAG_LINES; line++)
      aSys_flags->add(settingFlagName(line), settingFlag(line) ? 1 : 0);
  } else if (type == 1) {
    // Stops at the shorter of the flag count and the list, so a list that has not been filled yet
    // copies nothing.
    for (int line = 1; line <= SETTING_FLAG_LINES && line <= aSys_flags->nitems(); line++)
      setSettingFlag(line, aSys_flags->checked(line) != 0);
    // Initiatives rolled every round are always rolled by the system.
    if (config.flags.f_rollInitEveryRnd) {
      config.flags.f_rollInitRolls = -1;
      if (aSys_flags->nitems() >= 3) aSys_flags->checked(3, 1);
    }
  }
}

void showSettings() {
  char number[16];
  // 16 bytes hold any int together with its sign and terminator.
  snprintf(number, sizeof number, "%d", config.i_roundCount);
  aSys_Rounds->value(number);
  // size() also counts the menu's terminating item, so with two choices size() - 1 is 2 and only 0
  // or 1 is shown. Any other stored value leaves the choice as it was.
  if (config.i_whenBleed >= 0 && config.i_whenBleed < aSys_Bleeding->size() - 1)
    aSys_Bleeding->value(config.i_whenBleed);
  snprintf(number, sizeof number, "%d", config.i_roundsSave);
  aSys_saveRounds->value(number);
  // The buffer has the stored field's size, so each copy fits. One buffer serves both names
  // because value() copies the text into the input.
  char name[sizeof config.c_partyFilename];
  copyText(name, config.c_partyFilename);  // the stored name may lack its end
  aSys_playerFilename->value(name);
  copyText(name, config.c_monstFilename);
  aSys_monsterFilename->value(name);
}
