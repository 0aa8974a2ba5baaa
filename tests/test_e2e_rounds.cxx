// End to end: the real program, driven through its windows with the mouse
// and keyboard. Bless is laid on the party from the predefined adjustments
// for two rounds; two rounds are ended on the combat tab, and at the end of
// the second the adjustment runs out in the end-of-round window.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Tile.H>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "combat/specialactions.h"
#include "records/vornfiles.h"
#include "tests/effectstest.h"
#include "ui/combat_page.h"
#include "ui/adjust_page.h"
#include "ui/system_page.h"
#include "ui/vornnew.h"
#include "ui/windows.h"

namespace {
class EndToEndRounds : public VornTest {
 protected:
  // A party of two, a fresh system with the standard table, the log on and
  // a save at every end of round.
  void writeGame() {
    for (int i = 0; i < 20; i++)
      snprintf(config.system_mods[i].c_message, sizeof config.system_mods[i].c_message, "-- empty slot %d", i);
    loadStdModifiers();
    for (int code : {OA_CLEAR_TRIGGERS, OA_CLEAR_ADJUSTMENTS, OA_CLEAR_AUTO_DAMAGES}) doOtherAction(code);
    config.flags.f_logfile = -1;
    config.i_roundsSave = 1;
    config.i_roundCount = 1;
    setUpCreature(0, "Ann", 12, 12);
    setUpCreature(1, "Bob", 10, 10);
    ASSERT_NO_FATAL_FAILURE(saveGameFiles());
  }
  VORNsystem storedSystem() {
    VORNsystem s;
    memset(&s, 0, sizeof s);
    readFileInto(gamePath("system.dat").c_str(), &s, sizeof s);
    return s;
  }
};
}  // namespace

TEST_F(EndToEndRounds, BlessLaidOnThePartyRunsOutAfterTwoRounds) {
  writeGame();
  // This program's copy of the window, started on the same files.
  startUp();
  Fl::w();  // the display is open, so text can be measured

  RunningVorn vorn(dir);
  unsigned long main = vorn.window(MAIN_WINDOW);
  ASSERT_NE(main, 0u) << "the main window never came";
  pause(500);
  ASSERT_TRUE(vorn.gone("^VORN: Alert Message$", 1.0)) << "the start-up raised an alert";

  auto click = [&](Point p, const char *what) {
    ASSERT_GE(p.x, 0) << what << " is not on show";
    vorn.click(main, p.x, p.y);
  };
  click(tabPoint(a_TMain, a_TOther), "the Other tab");
  click(tabPoint(a_OTabs, a_OTAdjustments), "the Adjustments tab");
  click(linePoint(a_OTAdjustSystemList, 2), "Bless");
  // The edit fills "Whom it effects" in the program; its first line is
  // "All Players".
  a_OTAdjustEffects->clear();
  a_OTAdjustEffects->add("All Players");
  click(linePoint(a_OTAdjustEffects, 1), "All Players");
  Point rounds = middle(a_OTAdjustRounds);
  vorn.click(main, rounds.x + 20, rounds.y);
  runCommand("xdotool key --window " + std::to_string(main) + " End BackSpace BackSpace BackSpace");
  vorn.type(main, "2");
  click(middle(a_OTAdjustAccept), "Accept");

  // Saved by hand from the settings, Bless is in the first active slot.
  click(tabPoint(a_TMain, a_TSystem), "the System tab");
  click(middle(aSys_SaveAll), "Save All");
  VORNsystem s;
  waitFor([&]() {
    s = storedSystem();
    return s.action_mods[0].i_noRounds != 0;
  });
  EXPECT_STREQ(s.action_mods[0].c_message, "Bless - 1m/l");
  EXPECT_EQ(s.action_mods[0].i_noRounds, 2);
  EXPECT_EQ(s.action_mods[0].i_whom[0], -1);
  EXPECT_EQ(s.action_mods[0].i_whom[1], NO_CREATURE);

  Fl_Widget *endOfRound = a_CTEndOfRound;

  click(tabPoint(a_TMain, a_TCombat), "the Combat tab");
  click(middle(endOfRound), "End Of Round");
  EXPECT_TRUE(waitFor([&]() {
    s = storedSystem();
    return s.i_roundCount == 2;
  })) << "round 1 did not end at once: nothing ran out in it";
  EXPECT_TRUE(vorn.gone("^VORN - End Of Round Messages$", 0.5));
  EXPECT_EQ(s.action_mods[0].i_noRounds, 1);

  click(middle(endOfRound), "End Of Round");
  unsigned long eor = vorn.window("^VORN - End Of Round Messages$");
  ASSERT_NE(eor, 0u) << "Bless ran out without the end-of-round window";
  EXPECT_EQ(storedSystem().i_roundCount, 2);  // the round waits for the answer
  vorn.click(eor, 60 + 52, 355 + 12);        // "Yes - Continue"
  ASSERT_TRUE(vorn.gone("^VORN - End Of Round Messages$"));
  EXPECT_TRUE(waitFor([&]() {
    s = storedSystem();
    return s.i_roundCount == 3;
  }));
  EXPECT_STREQ(s.action_mods[0].c_message, "-- empty slot 0");
  EXPECT_EQ(s.action_mods[0].i_whom[0], NO_CREATURE);
  Lines log = logLines(gamePath("logfile.txt"));
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log.back(), "        New Round: 3");
}
