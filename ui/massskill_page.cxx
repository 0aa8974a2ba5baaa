// The Mass Skill Check page.
#include "ui/massskill_page.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>

#include <initializer_list>

#include "effects/massskill.h"
#include "ui/pages.h"
#include "ui/widgets.h"

// Every pointer starts null and is set only by build_massskill_page, so none of the callbacks
// below may run before that function has run.
Fl_Check_Browser *aMSC_DoingList = nullptr;
Fl_Button *aMSC_refresh = nullptr;
Fl_Button *aMSC_DisableAllPlayers = nullptr;
Fl_Button *aMSC_DisableAllMonsters = nullptr;
Fl_Button *aMSC_DisableUnsetAll = nullptr;
Fl_Choice *aMSC_flags = nullptr;
Fl_Choice *aMSC_SkillList = nullptr;
Fl_Input *aMSC_DCValue = nullptr;
Fl_Button *aMSC_Calculate = nullptr;
Fl_Browser *aMSC_ResultList = nullptr;

static void cb_aMSC_refresh(Fl_Button *, void *) { doMassSkillCheck(MSC_REFRESH_LIST); }
// Both buttons call setMassSkillLines; the flag picks the players (true) or the monsters (false),
// matching the labels "Set All Players" and "Set All Monsters".
static void cb_aMSC_DisableAllPlayers(Fl_Button *, void *) { setMassSkillLines(true); }
static void cb_aMSC_DisableAllMonsters(Fl_Button *, void *) { setMassSkillLines(false); }
// This clears the ticks on the list widget directly, without going through the massskill code.
static void cb_aMSC_DisableUnsetAll(Fl_Button *, void *) { aMSC_DoingList->check_none(); }
static void cb_aMSC_Calculate(Fl_Button *, void *) { doMassSkillCheck(MSC_MAKE_CHECK); }

void build_massskill_page(int x, int y, int, int h) {
  // The list gets a null callback, so ticking a line runs no code of its own.
  aMSC_DoingList = makeCheckBrowser(x + 10, y + 25, 300, h - 110, "Who's doing the Check", nullptr);

  // The list ends at y+25+(h-110) = y+h-85, so starting the buttons at y+h-75 leaves a 10-pixel
  // gap; the second row ends at by+60 = y+h-15.
  const int by = y + h - 75;
  aMSC_refresh = makeButton(x + 10, by, 145, 25, "Refresh List", (Fl_Callback *)cb_aMSC_refresh, FL_GREEN);
  aMSC_refresh->tooltip("Refresh the list of names. It will only show enabled creatures.");
  aMSC_DisableUnsetAll = makeButton(x + 165, by, 145, 25, "Unset All", (Fl_Callback *)cb_aMSC_DisableUnsetAll);
  aMSC_DisableAllPlayers =
      makeButton(x + 10, by + 35, 145, 25, "Set All Players", (Fl_Callback *)cb_aMSC_DisableAllPlayers);
  aMSC_DisableAllMonsters =
      makeButton(x + 165, by + 35, 145, 25, "Set All Monsters", (Fl_Callback *)cb_aMSC_DisableAllMonsters);

  const int fx = x + 440;
  aMSC_flags = makeChoice(fx, y + 25, 200, "Flags/Options", nullptr);
  aMSC_flags->add(" ");
  aMSC_flags->add("Roll a d20");
  aMSC_flags->add("Use prerolled d20");
  // The list starts on the blank first item, which the tooltip says rolls a d20 as "Roll a d20"
  // does.
  aMSC_flags->value(0);
  aMSC_flags->tooltip(
      "If it uses all the pre-rolled d20 it will roll a random roll for you. Left blank, a d20 is rolled "
      "as with \"Roll a d20\".");
  aMSC_SkillList = makeChoice(fx, y + 60, 200, "Skill Used", nullptr);
  for (const char *s : {"Search", "Slight of Hand", "Spot", "Open Locks", "Move Silently", "Listen", "Hide",
                        "Concentration"})
    aMSC_SkillList->add(s);
  // value() returns the position of the picked skill in the list above, so 0 picks "Search".
  aMSC_SkillList->value(0);
  aMSC_DCValue = makeIntInput(fx, y + 95, 60, 25, "DC of Check");
  aMSC_Calculate =
      makeButton(fx + 80, y + 95, 120, 25, "Do Skill Check", (Fl_Callback *)cb_aMSC_Calculate, FL_GREEN);

  // The list starts at y+155 and is h-165 tall, so it ends at y+h-10, level with the margin kept
  // below the buttons.
  aMSC_ResultList = makeBrowser(x + 330, y + 155, 468, h - 165, "Skill Check Results (RED = failed)");
  aMSC_ResultList->tooltip("The result of the skill check. RED means they failed.");
}
