// What the screens show: the round and the acting creature in the title and
// on the Combat page, alerts that come one after another, the results of an
// action in the lists, and widgets whose contents fit them.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Tile.H>

#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Counter.H>

#include <ctime>
#include <string>
#include <vector>

#include "combat/combattab.h"
#include "combat/spells.h"
#include "tests/combatutil.h"
#include "ui/system_page.h"
#include "ui/windows.h"
#include "records/rules.h"

#include <FL/fl_draw.H>  // after the test headers: it brings the X names

namespace {
using Lines = std::vector<std::string>;
std::string title() { return a_MainWindow->label() ? a_MainWindow->label() : ""; }
std::string roundShown() { return a_CTRound->label() ? a_CTRound->label() : ""; }
}  // namespace

class Screens : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    config.i_roundCount = 3;
    makeCreature(0, "Ann", 20, 20);
    makeCreature(11, "Orc Warrior", 10, 10);
    setOrder({11, 0});
    setCombatDisplay(CD_CHOOSE_INITIATOR);
  }
};

// The title and the round follow the fight whatever changed them: they are
// refreshed before every wait of the program, as Fl::check() does here.
TEST_F(Screens, TheTitleShowsTheRoundAndTheCreatureChosenToAct) {
  Fl::check();
  EXPECT_EQ(title(), "VORN - Round 3");
  EXPECT_EQ(roundShown(), "Round\n3");

  chooseInitiator(11);
  Fl::check();
  EXPECT_EQ(title(), "VORN - Round 3 - B - Orc Warrior");
  chooseAction(ACT_MELEE);
  Fl::check();
  EXPECT_EQ(title(), "VORN - Round 3 - B - Orc Warrior") << "while it acts";
  press(a_CTCancel);
  Fl::check();
  EXPECT_EQ(title(), "VORN - Round 3");

  // Everybody has acted, so the round ends without a question.
  for (int s : {0, 11}) players[s].i_doneAttacks = players[s].i_noAttacks;
  press(a_CTEndOfRound);
  Fl::check();
  EXPECT_EQ(title(), "VORN - Round 4");
  EXPECT_EQ(roundShown(), "Round\n4");

  // The round typed in the settings.
  typeInto(aSys_Rounds, "12");
  Fl::check();
  EXPECT_EQ(title(), "VORN - Round 12");
  EXPECT_EQ(roundShown(), "Round\n12");
}

// The round shows on the Combat page below the order of action, clear of
// the buttons beside it.
TEST_F(Screens, TheRoundIsOnTheCombatPage) {
  EXPECT_TRUE(a_CTRound->visible());
  EXPECT_EQ(a_CTRound->parent(), a_TCombat);
  for (Fl_Widget *w : {(Fl_Widget *)aCB_MoreDetails, (Fl_Widget *)a_CTHelp, (Fl_Widget *)a_CTMessage}) {
    bool apart = a_CTRound->x() >= w->x() + w->w() || w->x() >= a_CTRound->x() + a_CTRound->w() ||
                 a_CTRound->y() >= w->y() + w->h() || w->y() >= a_CTRound->y() + a_CTRound->h();
    EXPECT_TRUE(apart) << "the round box overlaps " << (w->label() ? w->label() : "a widget");
  }
  config.i_roundCount = 9999;
  showRoundAndActor();
  int lw = 0, lh = 0;
  Fl::w();
  a_CTRound->measure_label(lw, lh);
  EXPECT_LE(lw, a_CTRound->w() - 4);
  EXPECT_LE(lh, a_CTRound->h() - 4);
}

// ---------------------------------------------------------------- results of an action
TEST_F(Screens, ASpellTakenFromItsSlotShowsAtOnceInSpellsLeft) {
  VORNplayer &ann = players[0];
  for (int level = 0; level < 3; level++) {
    setSpellMax(ann.spellsAvailable, level, 3);
    setSpellCur(ann.spellsAvailable, level, 3);
  }
  chooseInitiator(0);
  chooseAction(ACT_SPELL_WILL);
  Lines before{"Name: 0 - Ann", "Speed: 0", "@b@.Spells Left: 3/3/3"};
  EXPECT_EQ(browserLines(a_CTInitiatorDetails), before);
  a_CTSpellLevel->value(2);
  a_CTSpellLevel->do_callback();
  press(a_CTSpellAcceptThis);
  Lines after{"Name: 0 - Ann", "Speed: 0", "@b@.Spells Left: 3/3/2"};
  EXPECT_EQ(browserLines(a_CTInitiatorDetails), after);
  EXPECT_EQ(browserLines(a_EDInitiatorDetails1), after);

  // A heal that takes a slot too (the second flag of the Other sub-tab).
  press(a_CTSpellAllDone);
  chooseInitiator(0);
  chooseAction(ACT_HEAL);
  a_CTOtherSpellLevel->value(1);
  clickLine(a_CTOtherActions, targetLineOf(0));
  typeInto(a_CTOtherHealHP, "2");
  press(a_CTAcceptOtherAction);
  EXPECT_EQ(browserLines(a_CTInitiatorDetails)[2], "@b@.Spells Left: 3/2/2");
}

TEST_F(Screens, AHealSaysHowManyHitPointsEachReceiverGot) {
  players[0].i_hp[HP_CUR] = 15;  // 5 below the maximum of 20
  players[11].i_hp[HP_CUR] = 4;  // 6 below its 10
  chooseInitiator(0);
  chooseAction(ACT_HEAL);
  clickLine(a_CTOtherActions, targetLineOf(0));
  clickLine(a_CTOtherActions, targetLineOf(11));
  typeInto(a_CTOtherHealHP, "7");
  press(a_CTAcceptOtherAction);
  EXPECT_EQ(players[0].i_hp[HP_CUR], 20);
  EXPECT_EQ(players[11].i_hp[HP_CUR], 10);
  // The receivers from the last line up, as they are healed; what they got,
  // not what was rolled.
  std::string shown = message(6);
  EXPECT_NE(shown.find("0 - Ann +5 HP (now 20)"), std::string::npos) << shown;
  EXPECT_NE(shown.find("B - Orc Warrior +6 HP (now 10)"), std::string::npos) << shown;
  EXPECT_EQ(shown.rfind("@B63@.Healed: ", 0), 0u) << shown;
}

TEST_F(Screens, SaveAllSaysWhenItSavedWithoutADialog) {
  EXPECT_STREQ(aSys_SavedAt->label() ? aSys_SavedAt->label() : "", "");
  auto clock = []() {
    char t[32];
    time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    strftime(t, sizeof t, "Saved at %H:%M", &local);
    return std::string(t);
  };
  std::string before = clock();
  press(aSys_SaveAll);
  std::string after = clock();
  std::string shown = aSys_SavedAt->label() ? aSys_SavedAt->label() : "";
  EXPECT_TRUE(shown == before || shown == after) << shown;
  EXPECT_FALSE(alertWindow && alertWindow->shown()) << "a save that worked raises no dialog";
  EXPECT_TRUE(fileExists(gamePath("system.dat")));
  EXPECT_EQ(aSys_SavedAt->parent(), a_TSystem);

  // A save that fails says why in its alert, and no time stays beside it.
  aSys_playerFilename->value("no-such-dir/party.dat");
  press(aSys_SaveAll);
  EXPECT_STREQ(aSys_SavedAt->label(), "");
  EXPECT_TRUE(alertWindow && alertWindow->shown());
}

// ---------------------------------------------------------------- alerts
namespace {
int alertLineHeight() {
  fl_font(alertMessage->textfont(), alertMessage->textsize());
  return fl_height();
}
// Every shown line of the alert's text lies inside the dialog, above its
// button.
void expectAlertFitsItsText() {
  int lines = alertMessage->shownLines();
  int shown = lines < ALERT_MAX_LINES ? lines : ALERT_MAX_LINES;
  EXPECT_GE(alertMessage->h(), shown * alertLineHeight()) << lines << " lines";
  EXPECT_LE(alertMessage->y() + alertMessage->h(), alertButton->y());
  EXPECT_LE(alertButton->y() + alertButton->h(), alertWindow->h());
  EXPECT_LE(alertMessage->x() + alertMessage->w(), alertWindow->w());
  // The newest text is in view.
  int x = 0, y = 0;
  EXPECT_NE(alertMessage->position_to_xy(alertMessage->buffer()->length() - 1, &x, &y), 0)
      << "the last line is scrolled out of view";
}
}  // namespace

TEST_F(Screens, ThreeOrcsDownedByOneFireballGiveThreeLinesInOneAlert) {
  makeCreature(10, "Orc Chief", 10, 10);
  makeCreature(12, "Orc Archer", 10, 10);
  setOrder({10, 11, 12, 0});
  chooseInitiator(0);
  chooseAction(ACT_SPELL_REF);
  for (int s : {10, 11, 12}) clickLine(a_CTSpellEffects, targetLineOf(s));
  clickLine(a_CTSpellModifiers, SPELL_NO_SAVE);
  typeInto(a_CTSpellDamage, "12");
  press(a_CTSpellAcceptThis);
  for (int s : {10, 11, 12}) EXPECT_EQ(players[s].i_hp[HP_CUR], -2);
  ASSERT_TRUE(alertWindow && alertWindow->shown());
  // The targets are taken from the last line up.
  std::string lines[3];
  for (int i = 0; i < 3; i++) {
    int s = targetAtLine(targetLineOf(12) - i);
    lines[i] = std::string(nameOf(players[s]).text) + " is now unconcious !!";
  }
  EXPECT_EQ(std::string(alertMessage->value()), lines[0] + "\n" + lines[1] + "\n" + lines[2]);
  EXPECT_EQ(alertMessage->shownLines(), 3);
  expectAlertFitsItsText();

  // Closed, the next alert starts a dialog of its own.
  press(alertButton);
  doSystemAlert("One more");
  EXPECT_STREQ(alertMessage->value(), "One more");
}

TEST_F(Screens, TheAlertGrowsToTenLinesThenScrollsAndWrapsLongPaths) {
  doSystemAlert("First");
  EXPECT_EQ(alertMessage->shownLines(), 1);
  const int small = alertWindow->h();
  expectAlertFitsItsText();
  int grown = small;
  for (int i = 2; i <= ALERT_MAX_LINES; i++) {
    doSystemAlertf("Alert %d", i);
    EXPECT_GE(alertWindow->h(), grown);
    grown = alertWindow->h();
    expectAlertFitsItsText();
  }
  EXPECT_GT(grown, small);
  EXPECT_EQ(alertMessage->shownLines(), ALERT_MAX_LINES);
  doSystemAlert("Alert 11");
  doSystemAlert("Alert 12");
  EXPECT_EQ(alertWindow->h(), grown) << "past ten lines the text scrolls";
  expectAlertFitsItsText();
  int x = 0, y = 0;
  EXPECT_EQ(alertMessage->position_to_xy(0, &x, &y), 0) << "the oldest line scrolled out of view";
  std::string all = alertMessage->value();
  EXPECT_EQ(all.rfind("First\nAlert 2\n", 0), 0u);
  EXPECT_EQ(all.substr(all.size() - 17), "Alert 11\nAlert 12");
  press(alertButton);

  // A long path wraps at the width of the dialog: nothing of it is cut.
  std::string path = "/home/gamemaster/campaigns/the-sunken-citadel-of-the-forgotten-kings/sessions/"
                     "twelve/party-of-five/monsters-and-more/monst.dat";
  doSystemAlertf("Monster Load Failed (%s)", path.c_str());
  EXPECT_EQ(std::string(alertMessage->value()), "Monster Load Failed (" + path + ")");
  fl_font(alertMessage->textfont(), alertMessage->textsize());
  int textWidth = static_cast<int>(fl_width(alertMessage->value()));
  ASSERT_GT(textWidth, alertMessage->w()) << "the path is long enough to need wrapping";
  EXPECT_GE(alertMessage->shownLines(), 2);
  expectAlertFitsItsText();
  for (int pos = 0; pos < alertMessage->buffer()->length(); pos++) {
    ASSERT_NE(alertMessage->position_to_xy(pos, &x, &y), 0) << "character " << pos << " is not on show";
    EXPECT_LT(x, alertMessage->x() + alertMessage->w()) << "character " << pos << " is cut";
  }
}
