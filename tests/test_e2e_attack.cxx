// End to end: the real program with a player and a monster; initiatives
// rolled, typed and accepted on the Initiatives page, the monster attacks the
// player on the Combat page, the attack is accepted, and "Save && Exit"
// leaves the player's lost hit points in the party file.
#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Tile.H>

#include <cstring>
#include <string>

#include "records/vornfiles.h"
#include "tests/combatutil.h"
#include "ui/initiative_page.h"
#include "ui/windows.h"

namespace {
int lineX(Fl_Browser *b) { return b->x() + 30; }

int midX(Fl_Widget *w) { return w->x() + w->w() / 2; }
int midY(Fl_Widget *w) { return w->y() + w->h() / 2; }

void key(unsigned long window, const std::string &keys) {
  runCommand("xdotool key --window " + std::to_string(window) + " " + keys + " 2>/dev/null");
}
}  // namespace

class EndToEnd : public VornTest {};

TEST_F(EndToEnd, AMonsterHitsAPlayerAndTheSavedPartyShowsIt) {
  // The game: Ann, who suffers no critical hits, and an orc quick enough to
  // act first whatever the dice, with an axe that cannot miss her.
  memset(players, 0, sizeof players);
  VORNplayer &ann = makeCreature(0, "Ann", 20, 20);
  ann.i_armorClass[AC_NORMAL] = 10;
  ann.flags.f_ignoreCriticals = -1;
  VORNplayer &orc = makeCreature(10, "Orc", 10, 10);
  orc.i_initiative[0] = 30;
  makeWeapon(orc, 0, "Axe", "7", "", {30});
  config.flags.f_logfile = -1;
  ASSERT_NO_FATAL_FAILURE(saveGameFiles());

  RunningVorn vorn(dir);
  unsigned long main = vorn.window(MAIN_WINDOW);
  ASSERT_NE(main, 0u) << "the main window never came";
  EXPECT_TRUE(vorn.gone("^VORN: Alert Message$", 1.0)) << "every file is there: nothing to report";

  // Initiatives: a new combat rolls the orc and hints Ann's bonus; her
  // player's roll is typed over the hint.
  vorn.click(main, tabPoint(a_TMain, a_TInitiatives).x, 12);
  vorn.click(main, lineX(a_IActions), lineY(a_IActions, 1, 13));
  vorn.click(main, 25 + 20, 235 + 10);  // Ann's input, after its text
  key(main, "End BackSpace BackSpace BackSpace BackSpace");
  vorn.type(main, "5");
  vorn.click(main, lineX(a_IActions), lineY(a_IActions, 3, 13));

  // Combat: the orc, "Melee Attack", its axe against Ann, Calc, accept.
  vorn.click(main, tabPoint(a_TMain, a_TCombat).x, 12);
  vorn.click(main, lineX(a_CBInitiators), lineY(a_CBInitiators, 1, 12));
  vorn.click(main, lineX(a_CBActionType), lineY(a_CBActionType, 1, 13));
  vorn.click(main, lineX(a_CTWeaponUsed), lineY(a_CTWeaponUsed, 1, 12));
  vorn.click(main, lineX(a_CTDefender), lineY(a_CTDefender, 1, 12));
  vorn.click(main, midX(a_CTCalc1), midY(a_CTCalc1));
  vorn.click(main, midX(a_CTthisAttack), midY(a_CTthisAttack));
  vorn.click(main, midX(a_CTallAttacksDone), midY(a_CTallAttacksDone));

  vorn.saveAndExit(main);

  ASSERT_TRUE(loadSavedGame());
  EXPECT_EQ(players[0].i_initiative[1], 5) << "the typed initiative";
  EXPECT_GE(players[10].i_initiative[1], 31);
  EXPECT_EQ(config.i_idList[IDL_INITIATORS][0], 10);
  EXPECT_EQ(config.i_idList[IDL_INITIATORS][1], 0);
  EXPECT_EQ(config.i_idList[IDL_INITIATORS][2], -1);
  EXPECT_EQ(players[0].i_hp[HP_CUR], 13) << "Ann's hit points fell by the axe's 7";
  EXPECT_EQ(players[10].i_doneAttacks, 1);
  EXPECT_EQ(players[10].w_weapons[0].i_doneAttacks, 1);
  EXPECT_EQ(players[10].i_whomAttacked[0][0], 0);
  EXPECT_EQ(players[10].i_whomAttacked[0][1], 0);
  EXPECT_NE(logText(dir).find("Melee: A - Orc -> 0 - Ann (HP:7 Bd:0 St:0 In:0) Cur:13\n"), std::string::npos)
      << logText(dir);
}
