// End to end: the real program with a wizard and three monsters in its
// order of action; the wizard throws a damaging REF-save spell at the three
// monsters on the Combat page, "Calc" rolls their saves, the spell is
// accepted, and "Save && Exit" leaves the damage, the used slot and the log
// lines in the game's files.
#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Tile.H>

#include <cstdio>
#include <cstring>
#include <string>

#include "combat/combattab.h"
#include "records/vornfiles.h"
#include "tests/combatutil.h"
#include "ui/windows.h"

namespace {
int lineX(Fl_Browser_ *b) { return b->x() + 30; }

int midX(Fl_Widget *w) { return w->x() + w->w() / 2; }
int midY(Fl_Widget *w) { return w->y() + w->h() / 2; }

// The middle of line `line` of a check browser as the program draws it:
// this process's copy of the list, which has the program's geometry and
// text size, gets as many lines.
int checkLineY(Fl_Check_Browser *b, int line) {
  b->clear();
  for (int i = 0; i < line; i++) b->add("X - Line (30=100%)");
  int y = linePoint(b, line).y;
  EXPECT_GE(y, 0) << "line " << line << " is not on show";
  return y;
}
}  // namespace

class EndToEnd : public VornTest {};

TEST_F(EndToEnd, AWizardsFireballDamagesThreeMonstersAndTheSavedFilesShowIt) {
  // The game: a wizard who acts first, with a DC no plain monster can reach;
  // an orc and an imp without a Reflex save, an ogre who always saves.
  memset(players, 0, sizeof players);
  VORNplayer &wiz = makeCreature(0, "Wiz", 20, 20);
  wiz.i_initiative[1] = 25;
  wiz.i_spellDC[0] = 40;
  setSpellMax(wiz.spellsAvailable, 0, 4);
  setSpellCur(wiz.spellsAvailable, 0, 4);
  setSpellMax(wiz.spellsAvailable, 1, 3);
  setSpellCur(wiz.spellsAvailable, 1, 3);
  const char *names[3] = {"Orc", "Imp", "Ogre"};
  for (int i = 0; i < 3; i++) {
    VORNplayer &m = makeCreature(10 + i, names[i], 30, 30);
    m.i_initiative[1] = 10 - i;
    m.i_unconciousAt = -50;  // no alerts on the way
    m.i_disabledAt = -50;
  }
  players[12].i_savingThrows[SAVE_REFLEX] = 50;
  config.flags.f_logfile = -1;
  ASSERT_NO_FATAL_FAILURE(saveGameFiles());

  // Where the program will draw the first three target lines.
  int targetY[3];
  for (int line = 1; line <= 3; line++) targetY[line - 1] = checkLineY(a_CTSpellEffects, line);

  RunningVorn vorn(dir);
  unsigned long main = vorn.window(MAIN_WINDOW);
  ASSERT_NE(main, 0u) << "the main window never came";
  EXPECT_TRUE(vorn.gone("^VORN: Alert Message$", 1.0)) << "every file is there: nothing to report";

  // The Combat page is shown at start-up: the wizard, "Spell - REF Save",
  // the three monsters (a player's opponents come first), the damage, Calc,
  // accept, done.
  vorn.click(main, lineX(a_CBInitiators), lineY(a_CBInitiators, 1, 12));
  vorn.click(main, lineX(a_CBActionType), lineY(a_CBActionType, ACT_SPELL_REF + 1, 13));
  for (int y : targetY) vorn.click(main, lineX(a_CTSpellEffects), y);
  vorn.click(main, midX(a_CTSpellDamage), midY(a_CTSpellDamage));
  vorn.type(main, "2d4+4");
  vorn.click(main, midX(a_CTSpellCalc), midY(a_CTSpellCalc));
  vorn.click(main, midX(a_CTSpellAcceptThis), midY(a_CTSpellAcceptThis));
  vorn.click(main, midX(a_CTSpellAllDone), midY(a_CTSpellAllDone));

  vorn.saveAndExit(main);

  ASSERT_TRUE(loadSavedGame());
  EXPECT_EQ(players[0].i_doneAttacks, 1) << "one spell cast";
  EXPECT_EQ(getSpellCur(players[0].spellsAvailable, 1), 2) << "a level-1 slot used";
  EXPECT_EQ(getSpellCur(players[0].spellsAvailable, 0), 4);

  // Each monster's own roll of 2d4+4: the orc and the imp failed their
  // saves and took it all, the ogre saved and took half. The log tells
  // what each one took, the last listed first.
  std::string log = logText(dir);
  const char *ids[3] = {"A - Orc", "B - Imp", "C - Ogre"};
  size_t previous = std::string::npos;
  for (int i = 2; i >= 0; i--) {
    int cur = players[10 + i].i_hp[HP_CUR];
    int lost = 30 - cur;
    if (i < 2) {
      EXPECT_GE(lost, 6) << ids[i];
      EXPECT_LE(lost, 12) << ids[i];
    } else {
      EXPECT_GE(lost, 3) << ids[i];
      EXPECT_LE(lost, 6) << ids[i];
    }
    char line[120];
    snprintf(line, sizeof line, "Spell: 0 - Wiz -> %s (HP:%d Bd:0 St:0 In:0) Cur:%d\n", ids[i], lost, cur);
    size_t at = log.find(line);
    EXPECT_NE(at, std::string::npos) << line << "in\n" << log;
    if (previous != std::string::npos && at != std::string::npos) {
      EXPECT_GT(at, previous) << ids[i];
    }
    previous = at;
  }
  EXPECT_EQ(players[0].i_hp[HP_CUR], 20) << "the caster is untouched";
}
