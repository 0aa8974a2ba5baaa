// End to end: an attack accepted in the real program's window, taken back
// with Ctrl+Z, made again with "Redo", taken back again and brought back by
// a double click on its line of the History page. After each step "Save
// All" shows in the files what the window holds: the defender's hit points
// and the attacker's count of attacks, which make the order-of-action line.
#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Tile.H>

#include <cstring>
#include <memory>
#include <string>

#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "tests/combatutil.h"
#include "ui/combat_page.h"
#include "ui/history_page.h"
#include "ui/system_page.h"
#include "ui/windows.h"

namespace {
size_t count(const std::string &text, const std::string &what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
  return n;
}
}  // namespace

class EndToEndUndo : public VornTest {
 protected:
  std::unique_ptr<RunningVorn> vorn;
  unsigned long main = 0;

  void click(Point p, const std::string &what) {
    if (p.x < 0) {
      ADD_FAILURE() << what << " is not on show";
      return;
    }
    vorn->click(main, p.x, p.y);
  }
  void push(Fl_Widget *w) { click(middle(w), w->label() ? w->label() : "a button"); }
  void tab(Fl_Tabs *tabs, Fl_Widget *page) { click(tabPoint(tabs, page), page->label()); }
  void key(const std::string &keys) {
    runCommand("xdotool key --window " + std::to_string(main) + " " + keys + " 2>/dev/null");
    pause(150);
  }
  std::string log() { return readFile(gamePath("logfile.txt")); }

  // "Save All" on the System page, then the files read back: Ann's hit
  // points and the orc's attacks done.
  void saved(int &annHP, int &orcDone) {
    remove(gamePath("player.dat").c_str());
    remove(gamePath("monst.dat").c_str());
    tab(a_TMain, a_TSystem);
    push(aSys_SaveAll);
    ASSERT_TRUE(waitFor([&]() { return fileExists(gamePath("player.dat")) && fileExists(gamePath("monst.dat")); }))
        << "nothing saved";
    memset(players, 0, sizeof players);
    ASSERT_EQ(readFileInto(gamePath("player.dat").c_str(), &players[0], PARTY_FILE_BYTES),
              static_cast<long>(PARTY_FILE_BYTES));
    ASSERT_EQ(readFileInto(gamePath("monst.dat").c_str(), &players[FIRST_MONSTER], MONSTER_FILE_BYTES),
              static_cast<long>(MONSTER_FILE_BYTES));
    annHP = players[0].i_hp[HP_CUR];
    orcDone = players[10].i_doneAttacks;
    tab(a_TMain, a_TCombat);
  }
};

TEST_F(EndToEndUndo, AnAttackUndoneByCtrlZRedoneByTheButtonAndFromTheHistory) {
  // Ann, who suffers no critical hits, and an orc who acts first with an
  // axe that cannot miss her.
  memset(players, 0, sizeof players);
  VORNplayer &ann = makeCreature(0, "Ann", 20, 20);
  ann.i_armorClass[AC_NORMAL] = 10;
  ann.flags.f_ignoreCriticals = -1;
  ann.i_initiative[1] = 5;
  VORNplayer &orc = makeCreature(10, "Orc", 10, 10);
  orc.i_initiative[1] = 30;
  makeWeapon(orc, 0, "Axe", "7", "", {30});
  config.flags.f_logfile = -1;
  ASSERT_NO_FATAL_FAILURE(saveGameFiles());
  vorn = startRealProgram(main);
  ASSERT_NE(main, 0u) << "the main window never came";
  ASSERT_TRUE(vorn->gone("^VORN: Alert Message$", 1.0)) << "every file is there: nothing to report";
  ASSERT_TRUE(waitFor([&]() { return log().find("VORN Started") != std::string::npos; })) << "no log banner";

  // The orc's axe on Ann, calculated and accepted.
  click(listLinePoint(a_CBInitiators, 1), "the orc in the order of action");
  click(Point{a_CBActionType->x() + 30, lineY(a_CBActionType, 1, 13)}, "Melee Attack");
  click(listLinePoint(a_CTWeaponUsed, 1), "the axe");
  click(listLinePoint(a_CTDefender, 1), "Ann");
  push(a_CTCalc1);
  push(a_CTthisAttack);
  const std::string melee = "Melee: A - Orc -> 0 - Ann (HP:7 Bd:0 St:0 In:0) Cur:13";
  ASSERT_TRUE(waitFor([&]() { return log().find(melee) != std::string::npos; })) << log();

  int hp = 0, done = 0;
  ASSERT_NO_FATAL_FAILURE(saved(hp, done));
  EXPECT_EQ(hp, 13);
  EXPECT_EQ(done, 1);

  // Ctrl+Z in the main window (the focus is on no text field).
  key("ctrl+z");
  ASSERT_TRUE(waitFor([&]() { return log().find("Undone: " + melee) != std::string::npos; })) << log();
  ASSERT_NO_FATAL_FAILURE(saved(hp, done));
  EXPECT_EQ(hp, 20) << "Ann's hit points are back";
  EXPECT_EQ(done, 0) << "the orc has not acted: its line of the order of action is as before";

  // "Redo" on the Combat page.
  push(a_CTRedo);
  ASSERT_TRUE(waitFor([&]() { return log().find("Redone: " + melee) != std::string::npos; })) << log();
  ASSERT_NO_FATAL_FAILURE(saved(hp, done));
  EXPECT_EQ(hp, 13);
  EXPECT_EQ(done, 1);

  // Undone again, then a double click on the entry's line of the History
  // page: the campaign is brought to just after it.
  key("ctrl+z");
  ASSERT_TRUE(waitFor([&]() { return count(log(), "Undone: " + melee) == 2; })) << log();
  tab(a_TMain, a_TOther);
  tab(a_OTabs, a_OTHistory);
  Point line = listLinePoint(a_OHistoryList, 1);
  ASSERT_GE(line.x, 0);
  runCommand("xdotool mousemove --window " + std::to_string(main) + " " + std::to_string(line.x) + " " +
             std::to_string(line.y) + " click --repeat 2 --delay 60 1");
  ASSERT_TRUE(waitFor([&]() { return count(log(), "Redone: " + melee) == 2; })) << log();
  ASSERT_NO_FATAL_FAILURE(saved(hp, done));
  EXPECT_EQ(hp, 13);
  EXPECT_EQ(done, 1);

  vorn->saveAndExit(main);
}
