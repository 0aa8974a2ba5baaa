// The keyboard: every dialog answers Enter with its default button and
// Escape with its cancel answer; the main window's shortcuts run the fight.
#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Window.H>

#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Tile.H>

#include <algorithm>
#include <string>
#include <vector>

#include "app/startup.h"
#include "combat/combattab.h"
#include "combat/endofround.h"
#include "records/vornrecords.h"
#include "tests/combatutil.h"
#include "tests/keyutil.h"
#include "ui/dialogs.h"
#include "ui/edit_page.h"
#include "ui/initiative_page.h"
#include "ui/keys.h"
#include "ui/windows.h"

namespace {
// Keys adds nothing to VornTest; it only groups the dialog tests.
class Keys : public VornTest {};

// Answers the next dialog window by a key press once it is shown.
// The dialog is named by its global pointer, read when the answer runs:
// some dialogs are built on first use.
template <class W>
void answerByKey(W *const *dialog, int key) {
  // The callback returns false while the window is missing or hidden, so the answer waits. The
  // pointer is read inside it because a dialog built on first use is still null when the answer is
  // queued.
  answerDialog([dialog, key]() {
    Fl_Window *w = *dialog;
    if (!w || !w->shown()) return false;
    sendKey(w, key);
    return true;
  });
}
}  // namespace

// Enter, keypad Enter and Escape each close the alert. The loop shows a fresh alert for every key.
TEST_F(Keys, EnterClosesTheAlertAndSoDoesEscape) {
  for (int key : {FL_Enter, FL_KP_Enter, FL_Escape}) {
    doSystemAlert("A message to read");
    ASSERT_TRUE(alertWindow->shown());
    sendKey(alertWindow, key);
    EXPECT_FALSE(alertWindow->shown()) << "key " << key;
  }
}

// With AYS_DEFAULT_BY_TEXT the wording chooses the default. The merge and bleeding questions
// answer Enter with 1 (yes), while remove, delete and discard answer -1 (no). AYS_DEFAULT_NO and
// AYS_DEFAULT_YES override the wording, and Escape gives -1 in every case.
TEST_F(Keys, TheQuestionAnswersEnterWithItsDefaultAndEscapeWithNo) {
  const struct {
    const char *question;
    int defaultAnswer;
    int key;
    int expected;
  } cases[] = {
      {"Shall I merge them in ?", AYS_DEFAULT_BY_TEXT, FL_Enter, 1},
      {"They are bleeding @ 2/rnd or are disabled.\n Shall I remove HP's now ?", AYS_DEFAULT_BY_TEXT, FL_Enter, 1},
      {"Really remove all players ?", AYS_DEFAULT_BY_TEXT, FL_Enter, -1},
      {"Delete this creature ?", AYS_DEFAULT_BY_TEXT, FL_KP_Enter, -1},
      {"Discard the changes ?", AYS_DEFAULT_BY_TEXT, FL_Enter, -1},
      {"Are you sure ?", AYS_DEFAULT_NO, FL_Enter, -1},
      {"Are you sure ?", AYS_DEFAULT_YES, FL_Enter, 1},
      {"Shall I merge them in ?", AYS_DEFAULT_BY_TEXT, FL_Escape, -1},
      {"Really remove all players ?", AYS_DEFAULT_BY_TEXT, FL_Escape, -1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.question);
    answerByKey(&AYSWindow, c.key);
    EXPECT_EQ(doAreYouSure(c.question, c.defaultAnswer), c.expected);
    EXPECT_FALSE(AYSWindow->shown());
    // The default answer is the one marked on its button.
    bool yesMarked = std::string(AYSButton[0]->label()).find("@returnarrow") != std::string::npos;
    bool noMarked = std::string(AYSButton[1]->label()).find("@returnarrow") != std::string::npos;
    // Two bools compared with != pass only when exactly one button carries the return-arrow mark.
    EXPECT_NE(yesMarked, noMarked);
  }
}

// questionDestroys goes by wording beyond a single word. The bleeding question contains "remove"
// yet is not counted as destroying, so its default stays yes.
TEST_F(Keys, TheMaintenanceDeleteQuestionDefaultsToNo) {
  EXPECT_TRUE(questionDestroys("Really remove all players ?"));
  EXPECT_TRUE(questionDestroys("Delete the checked creatures ?"));
  EXPECT_FALSE(questionDestroys("They are bleeding @ 2/rnd or are disabled.\n Shall I remove HP's now ?"));
  EXPECT_FALSE(questionDestroys("Shall I merge them in ?"));
}

// The first call only builds the window hidden, so no answer is queued for it. Later calls show
// it: Enter returns EOR_CONTINUE and Escape returns EOR_DO_ACTIONS.
TEST_F(Keys, EnterContinuesTheEndOfRoundAndEscapeGoesBackToTheActions) {
  doEndOfRoundMessages(EOR_BUILD_OR_SHOW);  // built hidden
  answerByKey(&a_EORWindow, FL_Enter);
  EXPECT_EQ(doEndOfRoundMessages(EOR_BUILD_OR_SHOW), EOR_CONTINUE);
  EXPECT_FALSE(a_EORWindow->shown());
  answerByKey(&a_EORWindow, FL_Escape);
  EXPECT_EQ(doEndOfRoundMessages(EOR_BUILD_OR_SHOW), EOR_DO_ACTIONS);
  EXPECT_FALSE(a_EORWindow->shown());
}

// The Escape case runs first. That way the missing system.dat proves a cancel saves nothing,
// before Enter saves both data files and sets exitStatus to 0.
TEST_F(Keys, TheExitDialogSavesOnEnterAndCancelsOnEscape) {
  answerByKey(&a_Exit, FL_Escape);
  doSystemExit();
  EXPECT_FALSE(a_Exit->shown());
  EXPECT_EQ(exitStatus, -1);
  EXPECT_FALSE(fileExists(gamePath("system.dat")));

  answerByKey(&a_Exit, FL_Enter);
  doSystemExit();
  EXPECT_EQ(exitStatus, 0);
  EXPECT_TRUE(fileExists(gamePath("system.dat")));
  EXPECT_TRUE(fileExists(gamePath("monst.dat")));
}

// ---------------------------------------------------------------- the main window
namespace {
// Ann (0) and the Orc (10) carry a weapon each; Cid (3) and the Imp (11) do not. The order of
// action is Orc, Ann, Cid, Imp, so Ann is the second line of the initiator list.
class MainKeys : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    VORNplayer &ann = makeCreature(0, "Ann", 50, 50);
    makeWeapon(ann, 0, "Sword", "5", "19-20/x2", {4});
    makeCreature(3, "Cid", 12, 12);
    VORNplayer &orc = makeCreature(10, "Orc", 30, 30);
    makeWeapon(orc, 0, "Axe", "5", "19-20/x2", {6});
    makeCreature(11, "Imp", 20, 20);
    setOrder({10, 0, 3, 11});
    setCombatDisplay(CD_CHOOSE_INITIATOR);
    // Shortcuts only reach what is on show.
    a_MainWindow->show();
    a_TMain->value(a_TCombat);
    // Clearing the focus means no widget from an earlier step takes the keys before the window's
    // shortcuts do.
    Fl::focus(nullptr);
  }
  // Hides the window that SetUp showed before the base teardown runs.
  void TearDown() override {
    a_MainWindow->hide();
    VornTest::TearDown();
  }
  // Returns what sendKey returns; 1 means the key was handled.
  int key(int k, int state = 0) { return sendKey(a_MainWindow, k, state); }
};
}  // namespace

// Alt+1 to Alt+9 pick tabs one to nine and Alt+0 picks the tenth. Walking from the last tab down
// means every press must change the tab, since the test starts on Combat.
TEST_F(MainKeys, AltDigitsPickTheTenMainTabsInOrder) {
  const char *labels[] = {"Combat", "Initiatives", "Edit/Add", "Other", "System",
                          "Notes", "Dice Roller", "Status", "NPC Generator", "SRD Text"};
  for (int i = 9; i >= 0; i--) {
    int digit = i == 9 ? '0' : '1' + i;
    EXPECT_EQ(key(digit, FL_ALT), 1);
    EXPECT_STREQ(a_TMain->value()->label(), labels[i]) << "Alt+" << static_cast<char>(digit);
  }
  // Without Alt a digit is no shortcut.
  key('3');
  EXPECT_EQ(a_TMain->value(), a_TCombat);
}

// Ctrl+Page Down steps Triggers to Adjustments to Other. Two Page Ups return to Triggers, and one
// more wraps to History, the last sub-tab.
TEST_F(MainKeys, CtrlPageKeysStepThroughTheSubTabsOfThePageOnShow) {
  key('4', FL_ALT);
  a_OTabs->value(a_OTTriggers);
  key(FL_Page_Down, FL_CTRL);
  EXPECT_EQ(a_OTabs->value(), a_OTAdjustments);
  key(FL_Page_Down, FL_CTRL);
  EXPECT_EQ(a_OTabs->value(), a_OTOther);
  key(FL_Page_Up, FL_CTRL);
  key(FL_Page_Up, FL_CTRL);
  EXPECT_EQ(a_OTabs->value(), a_OTTriggers);
  key(FL_Page_Up, FL_CTRL);  // round to the last
  EXPECT_EQ(a_OTabs->value(), a_OTHistory);
  EXPECT_EQ(a_TMain->value(), a_TOther) << "the main tab stays";

  // The action sub-tabs step only over the pages the action left usable.
  key('1', FL_ALT);
  // Ctrl+N picks an initiator first so the Melee line can be chosen. List lines count from 1,
  // hence ACT_MELEE + 1.
  key('n', FL_CTRL);
  selectLine(a_CBActionType, ACT_MELEE + 1);
  ASSERT_EQ(a_CTActions->value(), a_CTMelee);
  key(FL_Page_Down, FL_CTRL);
  EXPECT_EQ(a_CTActions->value(), a_CTMelee) << "Spell and Other are inactive during a melee attack";
}

TEST_F(MainKeys, ListLinesAreMovedWithUpDownAndChosenWithEnterAsByAClick) {
  // By keys: the second line of the order of action, then "Melee Attack".
  a_CBInitiators->take_focus();
  // The initiator is reset to -1 so the test can show that moving the highlight alone changes
  // nothing.
  config.i_actionInitID = -1;
  key(FL_Down);
  key(FL_Down);
  EXPECT_EQ(config.i_actionInitID, -1) << "moving chooses nothing";
  key(FL_Up);
  key(FL_Down);
  key(FL_Enter);
  EXPECT_EQ(config.i_actionInitID, 0);
  EXPECT_EQ(Fl::focus(), a_CBActionType) << "the next list takes the keys";
  // The list lines are kept so the same choices made by clicks can be compared against them.
  std::vector<std::string> byKeys = browserLines(a_CBInitiators);
  key(FL_Down);
  key(FL_Enter);
  EXPECT_EQ(config.i_actionSelected, ACT_MELEE);
  EXPECT_EQ(a_CTActions->value(), a_CTMelee);
  EXPECT_EQ(Fl::focus(), a_CTWeaponUsed);
  key(FL_Down);
  key(FL_Enter);
  EXPECT_EQ(config.i_actionWeaponSelected, 0);
  EXPECT_EQ(Fl::focus(), a_CTDefender);
  // The Imp's line in the defender list is counted; pressing Down that many times from no
  // highlight reaches it.
  int impLine = targetLineOf(11);
  for (int i = 0; i < impLine; i++) key(FL_Down);
  key(FL_Enter);
  EXPECT_EQ(config.i_actionRecvID, 11);
  EXPECT_EQ(Fl::focus(), a_CTMeleeRoll);

  // A check list: Space ticks the line with the focus box and runs what a
  // click runs.
  a_CTCombatMods->take_focus();
  std::string acMods = a_CTMeleeACAdjustments->value();
  key(FL_Down);
  key(' ');
  std::vector<int> ticked = checkedLines(a_CTCombatMods);
  ASSERT_EQ(ticked.size(), 1u);
  // The AC adjustments after ticking by key are kept to compare with the same tick made by a
  // click.
  std::string acModsByKey = a_CTMeleeACAdjustments->value();
  key(' ');
  EXPECT_TRUE(checkedLines(a_CTCombatMods).empty()) << "Space again unticks";

  // The same by clicks.
  setCombatDisplay(CD_CHOOSE_INITIATOR);
  clickLine(a_CBInitiators, 2);
  EXPECT_EQ(browserLines(a_CBInitiators), byKeys);
  clickLine(a_CBActionType, ACT_MELEE + 1);
  clickLine(a_CTWeaponUsed, 1);
  clickLine(a_CTDefender, impLine);
  clickLine(a_CTCombatMods, ticked[0]);
  EXPECT_EQ(acModsByKey, a_CTMeleeACAdjustments->value());
  EXPECT_EQ(checkedLines(a_CTCombatMods), ticked);
}

TEST_F(MainKeys, TheInitiativeActionsAreChosenByKeys) {
  key('2', FL_ALT);
  EXPECT_EQ(Fl::focus(), a_IActions) << "the page's first field takes the keys";
  for (int i = 0; i < 3; i++) key(FL_Down);
  key(FL_Enter);
  EXPECT_EQ(a_IActions->value(), 3);  // "Accept Initiatives"
}

// Ctrl+N skips the Orc, who has acted, and Cid, who is down at -5. It picks Ann, then the Imp,
// then wraps back to Ann. Once Ann has acted and the Imp is disabled, nextIdleInitiatorLine
// returns 0 to mean no one is left.
TEST_F(MainKeys, CtrlNChoosesTheNextCreatureThatHasNotActed) {
  players[10].i_doneAttacks = 1;  // the Orc has acted
  players[3].i_hp[HP_CUR] = -5;  // Cid is down
  key('n', FL_CTRL);
  EXPECT_EQ(config.i_actionInitID, 0);
  EXPECT_EQ(Fl::focus(), a_CBActionType);
  key('n', FL_CTRL);
  EXPECT_EQ(config.i_actionInitID, 11);
  key('n', FL_CTRL);
  EXPECT_EQ(config.i_actionInitID, 0) << "round to the top";
  players[0].i_doneAttacks = 1;
  players[11].flags.f_disabled = -1;
  EXPECT_EQ(nextIdleInitiatorLine(0), 0) << "nobody is left";
}

TEST_F(MainKeys, CtrlEnterCalculatesThenAcceptsAndEnterInRollMovesOn) {
  key('n', FL_CTRL);  // the Orc
  ASSERT_EQ(config.i_actionInitID, 10);
  key(FL_Down);
  key(FL_Enter);  // Melee Attack
  key(FL_Down);
  key(FL_Enter);  // the Axe
  int annLine = targetLineOf(0);
  for (int i = 0; i < annLine; i++) key(FL_Down);
  key(FL_Enter);
  ASSERT_EQ(Fl::focus(), a_CTMeleeRoll);

  // The figures are typed; Enter in Roll goes on to Damage (passing the
  // d20 button), Tab goes on from there.
  a_CTMeleeAC->value("10");
  // The Roll field is emptied before typing so "15" is not appended to its old text.
  a_CTMeleeRoll->value("");
  sendText(a_MainWindow, "15");
  key(FL_Enter);
  // Enter in Roll skips the d20 button and lands on Damage.
  EXPECT_EQ(Fl::focus(), a_CTMeleeDamage);
  a_CTMeleeDamage->value("");
  sendText(a_MainWindow, "7");
  key(FL_Enter);
  EXPECT_EQ(Fl::focus(), a_CTMeleeDmgAdjustments);
  key(FL_Tab);
  EXPECT_EQ(Fl::focus(), a_CTMeleeStun);
  EXPECT_STREQ(a_CTMeleeRoll->value(), "15");
  EXPECT_STREQ(a_CTMeleeDamage->value(), "7");

  // The first Ctrl+Enter judges (a monster's damage is rolled), the second
  // accepts what the fields then say.
  key(FL_Enter, FL_CTRL);
  EXPECT_EQ(message(4), "@B63@.!!! Success ... you've hit them !!!");
  // Judging replaces the typed 7 with a rolled damage of 5, because the attacker is a monster.
  EXPECT_STREQ(a_CTMeleeDamage->value(), "5");
  EXPECT_EQ(players[0].i_hp[HP_CUR], 50) << "not accepted yet";
  a_CTMeleeDamage->take_focus();
  // Backspace removes the rolled 5 so the damage reads 9. Accepting then takes 9 off Ann's 50,
  // leaving 41, and marks the Orc as having attacked.
  key(FL_BackSpace);
  sendText(a_MainWindow, "9");
  key(FL_Enter, FL_CTRL);
  EXPECT_EQ(players[0].i_hp[HP_CUR], 41);
  EXPECT_EQ(players[10].i_doneAttacks, 1);

  // Ctrl+D ends the creature's attacks, Ctrl+E the round.
  ASSERT_TRUE(a_CTallAttacksDone->active_r());
  key('d', FL_CTRL);
  EXPECT_TRUE(a_CBInitiators->active_r()) << "back to choosing the initiator";
  // The others have not acted: the end-of-round window asks, Enter goes on.
  answerByKey(&a_EORWindow, FL_Enter);
  int round = config.i_roundCount;
  key('e', FL_CTRL);
  EXPECT_EQ(config.i_roundCount, round + 1);
}

TEST_F(MainKeys, TabPassesReadOnlyFieldsBy) {
  key('n', FL_CTRL);
  key(FL_Down);
  key(FL_Enter);
  ASSERT_EQ(Fl::focus(), a_CTWeaponUsed);
  std::vector<Fl_Widget *> seen;
  // Thirty Tabs from the weapon list cover the whole melee form, so every field that can take
  // focus appears in the sequence.
  for (int i = 0; i < 30; i++) {
    key(FL_Tab);
    seen.push_back(Fl::focus());
  }
  for (Fl_Widget *w : seen) {
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w, a_CTWeaponDetails);
    EXPECT_NE(w, a_CTAttacksLeft);
    EXPECT_NE(w, a_CTACBreakdown);
    EXPECT_NE(w, a_CTRollD20);
    EXPECT_NE(w, a_CTMessage);
    EXPECT_NE(w, a_CTInitiatorDetails);
    EXPECT_NE(w->parent(), a_CTWeaponUsed) << "a list's scroll bar";
  }
  // The figures in the order they stand on the screen.
  auto at = [&](Fl_Widget *w) { return std::find(seen.begin(), seen.end(), w) - seen.begin(); };
  EXPECT_LT(at(a_CTMeleeBAB), at(a_CTMeleeAC));
  EXPECT_LT(at(a_CTMeleeAC), at(a_CTMeleeRoll));
  // Tab goes from Roll straight to Damage, with the d20 button between them left out of the Tab
  // order.
  EXPECT_EQ(at(a_CTMeleeRoll) + 1, at(a_CTMeleeDamage));
  EXPECT_LT(at(a_CTMeleeDamage), at(a_CTMeleeInactive));
  EXPECT_LT(at(a_CTMeleeInactive), static_cast<long>(seen.size()));
}

// Down then Enter on the first line of each edit list opens a new creature with focus in the name
// field. Cancel discards it before the next list.
TEST_F(MainKeys, ANewCreatureIsNamedFirstAndChoicesTakeTheFirstLetters) {
  key('3', FL_ALT);
  for (Fl_Browser *list : {aEdit_players, aEdit_monsters}) {
    reloadNames(RN_EDIT_LISTS);
    list->take_focus();
    key(FL_Down);
    key(FL_Enter);  // " New Player" / " New Monster"
    ASSERT_EQ(Fl::focus(), aEdit_Name) << list->tooltip();
    aEdit_Name->value("");
    sendText(a_MainWindow, "Zed");
    EXPECT_STREQ(aEdit_Name->value(), "Zed");
    press(aEdt_Cancel);
  }

  openEditSlot(0);
  // A choice jumps to the first item whose label starts with the typed letters, ignoring case, so
  // "Ha" gives HalfElf before Halfling. "x" matches nothing and leaves the earlier NG chosen.
  const struct {
    Fl_Choice *choice;
    const char *typed;
    const char *item;
  } cases[] = {
      {aEdit_Race, "h", "Human"},    {aEdit_Race, "Ha", "HalfElf"},  {aEdit_Race, "halfl", "Halfling"},
      {aEdit_Class1, "bard", "Bard"}, {aEdit_Class1, "Ba", "Barbarian"}, {aEdit_Class1, "w", "Wizard"},
      {aEdit_Alignment, "CE", "CE"}, {aEdit_Alignment, "n", "NG"},    {aEdit_Alignment, "x", "NG"},
  };
  for (const auto &c : cases) {
    c.choice->take_focus();
    ASSERT_EQ(Fl::focus(), c.choice);
    pause(1100);  // what was typed before is forgotten
    sendText(a_MainWindow, c.typed);
    ASSERT_NE(c.choice->mvalue(), nullptr);
    EXPECT_STREQ(c.choice->mvalue()->label(), c.item) << "typed " << c.typed;
  }
}

// Each line in keyHelpLines must appear in the help file as a whole line ending in a newline. The
// list ends at a null pointer and must hold at least 10 entries.
TEST(KeyHelp, EveryShortcutIsListedInTheHelpText) {
  std::string help = readFile(sourceDir() + "/data/help.txt");
  ASSERT_FALSE(help.empty());
  int n = 0;
  for (const char *const *line = keyHelpLines; *line; line++, n++)
    EXPECT_NE(help.find(std::string(*line) + "\n"), std::string::npos) << *line;
  EXPECT_GE(n, 10);
  // The buttons name their shortcuts in their tooltips.
  testWindow();
  const struct {
    Fl_Widget *button;
    const char *key;
  } tips[] = {{a_CTCalc1, "Ctrl+Enter"},       {a_CTthisAttack, "Ctrl+Enter"}, {a_CTSpellCalc, "Ctrl+Enter"},
              {a_CTSpellAcceptThis, "Ctrl+Enter"}, {a_CTAcceptOtherAction, "Ctrl+Enter"},
              {a_CTallAttacksDone, "Ctrl+D"},  {a_CTSpellAllDone, "Ctrl+D"},   {a_CTEndOfRound, "Ctrl+E"},
              {a_CBInitiators, "Ctrl+N"},       {a_EBSaveExit, "Enter"},       {a_EBCancel, "Escape"},
              {alertButton, "Enter"}};
  doSystemAlert("built");
  alertWindow->hide();
  // Each button's tooltip must contain the name of its shortcut; a missing button or tooltip fails
  // before the text is searched.
  for (const auto &t : tips) {
    ASSERT_NE(t.button, nullptr);
    ASSERT_NE(t.button->tooltip(), nullptr);
    EXPECT_NE(std::string(t.button->tooltip()).find(t.key), std::string::npos) << t.button->tooltip();
  }
}
