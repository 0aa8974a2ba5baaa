// Record maintenance through the real widgets: the special actions of the
// edit form (delete, duplicate, add to the library, resequence) and the
// Dis/Enable tab.
#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Window.H>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "combat/lists.h"
#include "editing/editform.h"
#include "editing/maintenance.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "tests/testutil.h"
#include "ui/dialogs.h"
#include "ui/disable_page.h"
#include "ui/edit_page.h"

namespace {

// The window is built once per program: the choice shows its built state
// only until a test picks an item.
bool anyPick = false;

// Picks an item of the special-actions choice as the toolkit does when the
// user chooses it from the pulled-down menu.
void pickSpecial(int item) {
  // An ASSERT failing here returns from pickSpecial only, before the pick, so the action never
  // runs on an inactive choice; the calling test goes on with the failure recorded.
  ASSERT_TRUE(aEdit_SpecialActions->active_r()) << "the special actions are inactive";
  // Set before the pick so that ChoiceShowsDeleteUntilPickedAndIsActiveOnlyForMonsters skips its
  // built-state checks once any test has moved the choice off item 0, in whatever order the tests
  // run.
  anyPick = true;
  // Fl_Menu_::picked sets the choice's value to that entry and runs its callback, the path a menu
  // selection takes; item indexes the six entries: 0 Delete, 1 to 3 Duplicate, 4 Add, 5
  // Resequence.
  aEdit_SpecialActions->picked(aEdit_SpecialActions->menu() + item);
}

// Compares every byte of p with an all-zero record whose disabled flag is -1 when `disabled` is
// set; the edit form's Delete leaves that flag set, the Dis/Enable tab's Delete does not.
bool isZeroed(const VORNplayer &p, bool disabled) {
  VORNplayer zero;
  memset(&zero, 0, sizeof zero);
  if (disabled) zero.flags.f_disabled = -1;
  return memcmp(&zero, &p, sizeof p) == 0;
}

// Fails the test when the are-you-sure question shows up unasked for, and
// answers it "No" so the test goes on.
void noQuestion(void *) {
  // As a timeout it sees the question only if one is open when the timer fires; button 1 is the
  // "No" answer.
  if (AYSWindow && AYSWindow->shown()) {
    ADD_FAILURE() << "a question was asked: " << AYSMessage->value();
    AYSButton[1]->do_callback();
  }
}

// Answers the are-you-sure question with `button` after checking its text.
void answerQuestion(const char *text, int button) {
  // Copied so that the lambda, which answerDialog may run later, owns its text.
  std::string expected = text;
  answerDialog([expected, button]() {
    // Returns false while no question is shown, and true once it has checked and answered one.
    if (!AYSWindow || !AYSWindow->shown()) return false;
    EXPECT_EQ(expected, AYSMessage->value());
    AYSButton[button]->do_callback();
    return true;
  });
}

std::vector<char> libraryImage() {
  // The library as raw bytes, the first QKMONST_FILE_BYTES of qkmonsters, for comparing with
  // qkmonst.dat.
  const char *p = reinterpret_cast<const char *>(qkmonsters);
  return std::vector<char>(p, p + QKMONST_FILE_BYTES);
}
}  // namespace

class Maintenance : public VornTest {
 protected:
  void SetUp() override {
    VornTest::SetUp();
    startUp();  // an empty game directory: the alerts it raises do not wait
    // Closes any edit a previous test left open, so no creature is being edited when a test
    // starts.
    cancelEdit();
    // Every slot starts free; each test builds only the records it names.
    memset(players, 0, sizeof players);
    // Cleared so that a test can check its own action raised no alert, as the full-library test
    // does.
    if (alertMessage) alertMessage->value("");
  }
};

TEST_F(Maintenance, ChoiceShowsDeleteUntilPickedAndIsActiveOnlyForMonsters) {
  if (!anyPick) {
    EXPECT_EQ(aEdit_SpecialActions->value(), 0);
    EXPECT_STREQ(aEdit_SpecialActions->text(), "Delete");
  }
  EXPECT_FALSE(aEdit_SpecialActions->active());
  const char *items[] = {"Delete", "Duplicate *1", "Duplicate *2", "Duplicate *4", "Add as a Standard Monster",
                         "Resequence IDs"};
  for (int i = 0; i < 6; i++) EXPECT_STREQ(aEdit_SpecialActions->menu()[i].label(), items[i]);

  // Slots below 10 hold players and slots from 10 hold monsters: the special actions open only for
  // the orc in 11.
  setUpCreature(2, "Hero", 10);
  setUpCreature(11, "Orc", 10);
  openEditSlot(2);
  EXPECT_FALSE(aEdit_SpecialActions->active());
  openEditSlot(11);
  EXPECT_TRUE(aEdit_SpecialActions->active());
}

// Each copy is named with the letter of its own slot, so the four are C, D, K and L; the values
// set on the orc show which fields are copied, reset or rerolled.
TEST_F(Maintenance, DuplicateFourFillsTheScatteredFreeSlots) {
  // Slots 12, 13, 20 and 21 are the only free ones of 10-41.
  for (int s = 10; s <= 41; s++)
    if (s != 11 && s != 12 && s != 13 && s != 20 && s != 21) setUpCreature(s, "Wolf", 8);
  VORNplayer &orc = setUpCreature(11, "Orc", 12);
  orc.i_hp[HP_CUR] = 3;
  orc.i_hp[HP_NL] = 2;
  orc.i_initiative[1] = 77;
  orc.i_xp[MAX] = 150;
  orc.i_damageReduction[1] = 5;
  orc.i_inGroup = 4;
  orc.flags.f_disabled = -1;  // a disabled creature's copies are enabled
  orc.flags.f_isStabilised = -1;
  orc.flags.f_autoStablise = -1;
  orc.flags.f_ignoreCriticals = -1;
  strcpy(orc.w_weapons[0].c_description, "Club");
  // All prerolled d20s are zero, so the checks below show each copy gets new rolls of 1 to 20.
  for (int &r : orc.i_d20Rolls) r = 0;

  openEditSlot(11);
  typeInto(aEdit_Speed, "30");  // the form is accepted before the copies are made
  pickSpecial(3);

  const int copies[] = {12, 13, 20, 21};
  const char *names[] = {"C - Orc", "D - Orc", "K - Orc", "L - Orc"};
  for (int k = 0; k < 4; k++) {
    const VORNplayer &p = players[copies[k]];
    SCOPED_TRACE(names[k]);
    EXPECT_STREQ(p.c_name, names[k]);
    EXPECT_EQ(p.i_hp[HP_MAX], 12);
    // Current hit points go back to the maximum of 12 instead of the orc's 3, while HP_NL keeps
    // its 2.
    EXPECT_EQ(p.i_hp[HP_CUR], 12);
    EXPECT_EQ(p.i_hp[HP_NL], 2);
    EXPECT_EQ(p.i_speed, 30);
    EXPECT_EQ(p.i_xp[MAX], 150);
    EXPECT_EQ(p.i_damageReduction[1], 5);
    EXPECT_EQ(p.i_inGroup, 4);
    EXPECT_STREQ(p.w_weapons[0].c_description, "Club");
    // Disabled, stabilised and auto-stabilise are cleared on each copy; ignore-criticals is kept.
    EXPECT_EQ(p.flags.f_disabled, 0);
    EXPECT_EQ(p.flags.f_isStabilised, 0);
    EXPECT_EQ(p.flags.f_autoStablise, 0);
    EXPECT_EQ(p.flags.f_ignoreCriticals, -1);
    // The 77 is not copied: each copy's second initiative value is a fresh 1 to 20.
    EXPECT_GE(p.i_initiative[1], 1);
    EXPECT_LE(p.i_initiative[1], 20);
    for (int r : p.i_d20Rolls) {
      EXPECT_GE(r, 1);
      EXPECT_LE(r, 20);
    }
  }
  // The original keeps what the form stored, its flags included.
  EXPECT_STREQ(players[11].c_name, "B - Orc");
  EXPECT_EQ(players[11].i_speed, 30);
  // Unlike its copies, the original stays disabled and keeps its 3 current hit points.
  EXPECT_EQ(players[11].flags.f_disabled, -1);
  EXPECT_EQ(players[11].i_hp[HP_CUR], 3);
  // The form is closed and the edit list shows the copies.
  EXPECT_FALSE(aEdt_Accept->active());
  // Both the form and the choice are inactive after the action.
  EXPECT_FALSE(aEdit_SpecialActions->active());
  std::vector<std::string> shown = browserLines(aEdit_monsters);
  for (const char *n : names) EXPECT_NE(std::find(shown.begin(), shown.end(), n), shown.end()) << n;
}

// Items 1, 2 and 3 ask for one, two and four copies; the number made is the smaller of that and
// the free slots in 10-41, filled from the lowest.
TEST_F(Maintenance, DuplicatesAsManyAsThereAreFreeSlots) {
  struct Case {
    int item;
    std::vector<int> freeSlots;
    std::vector<int> filled;
  } cases[] = {
      {1, {15, 30, 41}, {15}},
      {2, {15, 30, 41}, {15, 30}},
      {3, {15, 30, 41}, {15, 30, 41}},  // four asked, three free
      {3, {30, 41}, {30, 41}},
      {3, {}, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.item);
    memset(players, 0, sizeof players);
    for (int s = 10; s <= 41; s++) setUpCreature(s, "Wolf", 8);
    // Freed after the wolves fill 10-41, so exactly these slots there are free.
    for (int s : c.freeSlots) memset(&players[s], 0, sizeof players[s]);
    setUpCreature(10, "Orc", 9);
    openEditSlot(10);
    pickSpecial(c.item);
    for (int s : c.freeSlots) {
      bool filled = std::find(c.filled.begin(), c.filled.end(), s) != c.filled.end();
      // Skipping the first character ignores the slot's letter, so a filled slot reads "<letter> -
      // Orc".
      EXPECT_EQ(strcmp(players[s].c_name + 1, " - Orc") == 0, filled) << s;
      EXPECT_EQ(isFree(players[s]), !filled) << s;
    }
    // Slots from 42 stay free in every case; with no free slot in 10-41, as in the last case, no
    // copy is made.
    for (int s = 42; s < NUM_CREATURES; s++) EXPECT_TRUE(isFree(players[s])) << s;
  }
}

// Picking the item the choice already shows still runs it: the second pick of item 1 makes a
// second copy, in slot 12.
TEST_F(Maintenance, EveryPickRunsItsActionAlsoOfTheItemShown) {
  setUpCreature(10, "Orc", 9);
  openEditSlot(10);
  // Fails the test if a question is up when the timer fires after a second, since duplicating must
  // not ask.
  Fl::add_timeout(1.0, noQuestion);  // only Delete asks
  pickSpecial(1);
  EXPECT_STREQ(players[11].c_name, "B - Orc");
  openEditSlot(10);
  EXPECT_EQ(aEdit_SpecialActions->value(), 1);  // "Duplicate *1" still shows
  pickSpecial(1);
  // Removed so that the timeout cannot fire during a later test.
  Fl::remove_timeout(noQuestion);
  EXPECT_STREQ(players[12].c_name, "C - Orc");
}

TEST_F(Maintenance, DeleteAsksFirstWithTheCreaturesName) {
  setUpCreature(10, "Orc", 9);
  VORNplayer &goblin = setUpCreature(12, "100%s Goblin", 5);  // the name is an argument, never a format
  // A byte copy of the goblin, to show that neither refusal touches it.
  const VORNplayer before = goblin;
  openEditSlot(12);

  // "No", or the window closed by its frame: nothing changes, the form
  // stays open on the goblin.
  for (int answer : {1, -1}) {
    // Answer 1 is "No" with the question's text checked; -1 closes the question window by its
    // frame.
    if (answer == 1) answerQuestion("Delete C - 100%s Goblin ?", 1);
    else answerAreYouSure(-1);
    pickSpecial(0);
    EXPECT_EQ(memcmp(&goblin, &before, sizeof before), 0) << answer;
    // After a refusal the form stays on slot 12 with Accept active.
    EXPECT_EQ(config.i_editID, 12) << answer;
    EXPECT_TRUE(aEdt_Accept->active()) << answer;
    EXPECT_STREQ(aEdit_SpecialActions->text(), "Delete");
  }

  // Button 0 is "Yes": the slot is zeroed except for its disabled flag, the edit ends and the
  // monster list keeps only the orc.
  answerQuestion("Delete C - 100%s Goblin ?", 0);
  pickSpecial(0);
  EXPECT_TRUE(isZeroed(players[12], true));
  EXPECT_TRUE(isFree(players[12]));
  EXPECT_EQ(config.i_editID, -1);
  EXPECT_FALSE(aEdt_Accept->active());
  EXPECT_FALSE(aEdt_Tabs->active());
  EXPECT_EQ(browserLines(aEdit_monsters), (std::vector<std::string>{"New Monster", "A - Orc"}));
  EXPECT_STREQ(players[10].c_name, "A - Orc");
}

TEST_F(Maintenance, ResequenceClosesTheGapsOfTheMonsters) {
  // listed are monsters made with hit points equal to their slot, stuck are name-only slots, moves
  // are the expected from-to pairs.
  struct Case {
    std::vector<int> listed, stuck;
    std::vector<std::pair<int, int>> moves;  // from, to
  } cases[] = {
      {{10, 13, 45}, {}, {{13, 11}, {45, 12}}},
      // A slot with a name but no hit points is neither moved nor filled.
      {{10, 13, 45}, {11}, {{13, 12}, {45, 13}}},
      {{10, 11, 12}, {}, {}},
  };
  for (const Case &c : cases) {
    // Monsters move down into the lowest free slots from 10 in slot order; the players at 3 and 5
    // keep their gaps.
    memset(players, 0, sizeof players);
    setUpCreature(3, "Hero", 10);
    setUpCreature(5, "Cleric", 10);  // the players keep their gaps here
    for (int s : c.listed) {
      // Hit points equal to the starting slot, so a moved record shows where it came from.
      setUpCreature(s, ("M" + std::to_string(s)).c_str(), s);
    }
    // Zero hit points: a named slot that is neither listed nor free, so it blocks its place.
    for (int s : c.stuck) setUpCreature(s, "Ghost", 0);
    openEditSlot(10);
    pickSpecial(5);

    for (const auto &m : c.moves) {
      SCOPED_TRACE(m.first);
      // The moved record takes the identifier of its new slot but keeps its M number, e.g. slot 13
      // moved to 11 reads "B - M13".
      std::string expected = std::string(1, identifiers[m.second]) + " - M" + std::to_string(m.first);
      EXPECT_EQ(players[m.second].c_name, expected);
      EXPECT_EQ(players[m.second].i_hp[HP_MAX], m.first);
      bool refilled = false;
      // A source slot that another move fills is not expected empty: in the second case 13 moves
      // to 12 while 45 moves into 13.
      for (const auto &other : c.moves) refilled = refilled || other.second == m.first;
      if (!refilled) {
        // A vacated slot is zeroed with the disabled flag set, as the form's Delete leaves it.
        EXPECT_TRUE(isZeroed(players[m.first], true));
      }
    }
    for (int s : c.stuck) EXPECT_STREQ(players[s].c_name, (std::string(1, identifiers[s]) + " - Ghost").c_str());
    EXPECT_STREQ(players[3].c_name, "3 - Hero");
    EXPECT_STREQ(players[5].c_name, "5 - Cleric");
    // The Dis/Enable list is rebuilt in slot order.
    std::vector<std::string> expected = {"3 - Hero", "5 - Cleric"};
    for (int s = 10; s < NUM_CREATURES; s++)
      if (isListed(players[s])) expected.push_back(players[s].c_name);
    // The two players come first, then every listed monster in slot order after the moves.
    EXPECT_EQ(browserLines(a_OTDisableList), expected);
  }
}

// After a cancelled edit Resequence on the tab does nothing; after an accepted edit it closes gaps
// among players too, moving Hero from 3 to 0 and Orc from 13 to 10.
TEST_F(Maintenance, ResequenceOnTheTabNeedsACreatureThatWasEdited) {
  setUpCreature(3, "Hero", 10);
  setUpCreature(13, "Orc", 9);
  openEditSlot(3);
  press(aEdt_Cancel);
  press(a_OTDisableResequence);  // no creature is being edited: nothing happens
  EXPECT_STREQ(players[3].c_name, "3 - Hero");
  EXPECT_STREQ(players[13].c_name, "D - Orc");

  openEditSlot(13);
  press(aEdt_Accept);
  press(a_OTDisableResequence);
  EXPECT_STREQ(players[0].c_name, "0 - Hero");
  EXPECT_STREQ(players[10].c_name, "A - Orc");
  EXPECT_TRUE(isZeroed(players[3], true));
  EXPECT_TRUE(isZeroed(players[13], true));
  EXPECT_EQ(browserLines(a_OTDisableList), (std::vector<std::string>{"0 - Hero", "A - Orc"}));
  EXPECT_EQ(browserLines(aEdit_players), (std::vector<std::string>{"New Player", "0 - Hero"}));
}

// Resequence moves the slot the form is open on: after the ogre goes from 14 to 11, Accept writes
// its new maximum into 11 and 14 stays zeroed.
TEST_F(Maintenance, ResequenceFollowsTheCreatureOpenInTheForm) {
  setUpCreature(10, "Orc", 9);
  setUpCreature(14, "Ogre", 30);
  openEditSlot(10);
  press(aEdt_Accept);
  openEditSlot(14);  // the form is open on the ogre while the tab moves it
  press(a_OTDisableResequence);
  EXPECT_STREQ(players[11].c_name, "B - Ogre");
  typeInto(aEdit_HPMax, "31");
  press(aEdt_Accept);
  EXPECT_EQ(players[11].i_hp[HP_MAX], 31);
  EXPECT_STREQ(players[11].c_name, "B - Ogre");
  EXPECT_TRUE(isZeroed(players[14], true));
}

// A slot held by an open New Monster form counts as taken: the ogre at 12 is not moved into 11,
// and the imp is stored in 11 on Accept.
TEST_F(Maintenance, ASlotHeldForANewMonsterIsNotTaken) {
  setUpCreature(10, "Orc", 9);
  setUpCreature(12, "Ogre", 30);
  setUpCreature(2, "Hero", 9);
  openEditSlot(2);
  press(aEdt_Accept);
  selectLine(aEdit_monsters, 1);  // "New Monster": slot 11 is held by the form
  ASSERT_EQ(config.i_editID, 11);
  press(a_OTDisableResequence);
  EXPECT_STREQ(players[12].c_name, "C - Ogre");  // not moved into the held slot
  typeInto(aEdit_Name, "Imp");
  typeInto(aEdit_HPMax, "4");
  press(aEdt_Accept);
  EXPECT_STREQ(players[11].c_name, "B - Imp");
  EXPECT_STREQ(players[12].c_name, "C - Ogre");
}

TEST_F(Maintenance, DisEnableListChecksAndFlags) {
  setUpCreature(0, "Hero", 10);
  setUpCreature(4, "Rogue", 10);
  setUpCreature(7, "Dead", 0);  // neither listed nor free: not shown
  setUpCreature(10, "Orc", 9);
  setUpCreature(45, "Troll", 40);
  press(a_OTDisableRefresh);
  EXPECT_EQ(browserLines(a_OTDisableList),
            (std::vector<std::string>{"0 - Hero", "4 - Rogue", "A - Orc", "j - Troll"}));
  const int *row = config.i_idList[IDL_DISABLE];
  EXPECT_EQ(std::vector<int>(row, row + 5), (std::vector<int>{0, 4, 10, 45, NO_CREATURE}));

  press(a_OTDisableAllMonsters);
  EXPECT_EQ(a_OTDisableList->nchecked(), 2);
  EXPECT_TRUE(a_OTDisableList->checked(3) && a_OTDisableList->checked(4));
  press(a_OTDisableAcceptDisable);
  EXPECT_EQ(players[10].flags.f_disabled, -1);
  EXPECT_EQ(players[45].flags.f_disabled, -1);
  EXPECT_EQ(players[0].flags.f_disabled, 0);
  EXPECT_EQ(a_OTDisableList->nchecked(), 2);  // the checks stay

  press(a_OTDisableUnsetAll);
  EXPECT_EQ(a_OTDisableList->nchecked(), 0);
  press(a_OTDisableAllPlayers);
  EXPECT_TRUE(a_OTDisableList->checked(1) && a_OTDisableList->checked(2));
  EXPECT_EQ(a_OTDisableList->nchecked(), 2);
  checkLine(a_OTDisableList, 4, true);
  press(a_OTDisableAcceptEnable);
  EXPECT_EQ(players[45].flags.f_disabled, 0);
  EXPECT_EQ(players[10].flags.f_disabled, -1);
  // Disable on the same three checks now disables both players.
  press(a_OTDisableAcceptDisable);
  EXPECT_EQ(players[0].flags.f_disabled, -1);
  EXPECT_EQ(players[4].flags.f_disabled, -1);
  // Disabled creatures stay in the edit lists.
  reloadNames(RN_EDIT_LISTS);
  EXPECT_EQ(browserLines(aEdit_players), (std::vector<std::string>{"New Player", "0 - Hero", "4 - Rogue"}));
}

// "No" keeps the records and the checks; "Yes" zeroes each checked slot without setting its
// disabled flag, rebuilds the list unchecked and updates the monster edit list.
TEST_F(Maintenance, DeleteSelectedAsksFirst) {
  setUpCreature(0, "Hero", 10);
  setUpCreature(10, "Orc", 9);
  setUpCreature(11, "Goblin", 5);
  setUpCreature(45, "Troll", 40);
  press(a_OTDisableRefresh);
  checkLine(a_OTDisableList, 2, true);
  checkLine(a_OTDisableList, 4, true);

  answerQuestion("Are you sure ?", 1);
  press(a_OTDisableDelete);
  EXPECT_STREQ(players[10].c_name, "A - Orc");
  EXPECT_STREQ(players[45].c_name, "j - Troll");
  EXPECT_EQ(a_OTDisableList->nchecked(), 2);

  answerQuestion("Are you sure ?", 0);
  press(a_OTDisableDelete);
  EXPECT_TRUE(isZeroed(players[10], false));
  EXPECT_TRUE(isZeroed(players[45], false));
  EXPECT_STREQ(players[11].c_name, "B - Goblin");
  // The list shows the rest from its first line, unchecked.
  EXPECT_EQ(browserLines(a_OTDisableList), (std::vector<std::string>{"0 - Hero", "B - Goblin"}));
  EXPECT_EQ(a_OTDisableList->nchecked(), 0);
  const int *row = config.i_idList[IDL_DISABLE];
  EXPECT_EQ(std::vector<int>(row, row + 3), (std::vector<int>{0, 11, NO_CREATURE}));
  EXPECT_EQ(browserLines(aEdit_monsters), (std::vector<std::string>{"New Monster", "B - Goblin"}));
}

TEST_F(Maintenance, AStaleListMapNeverReachesBeyondTheSlots) {
  setUpCreature(10, "Orc", 9);
  press(a_OTDisableRefresh);
  checkLine(a_OTDisableList, 1, true);
  // A system.dat can bring any row; lines that stand for no slot are skipped.
  config.i_idList[IDL_DISABLE][0] = 4000;
  press(a_OTDisableAcceptDisable);
  press(a_OTDisableAllPlayers);
  answerQuestion("Are you sure ?", 0);
  press(a_OTDisableDelete);
  EXPECT_STREQ(players[10].c_name, "A - Orc");
  EXPECT_EQ(players[10].flags.f_disabled, 0);
}

// The creature goes into entry 2, the first empty-slot marker; entry 3 is left as it is, the
// creature stays in its own slot and qkmonst.dat is written with the whole library.
TEST_F(Maintenance, AddAsAStandardMonsterFillsTheFirstEmptyEntry) {
  strcpy(qkmonsters[0].c_name, "Aboleth");
  qkmonsters[0].i_hp[HP_MAX] = 76;
  strcpy(qkmonsters[1].c_name, "Bat");
  strcpy(qkmonsters[2].c_name, "-- EMPTY SLOT 2");  // compared without regard to case
  strcpy(qkmonsters[3].c_name, "-- empty slot 3");
  VORNplayer &orc = setUpCreature(11, "Orc Captain", 15);
  orc.f_challengeRating = 2.0f;
  strcpy(orc.w_weapons[0].c_description, "Falchion");
  openEditSlot(11);
  // The form is accepted first, so the library gets the typed maximum of 16 rather than the stored
  // 15.
  typeInto(aEdit_HPMax, "16");
  pickSpecial(4);

  const VORNplayer &e = qkmonsters[2];
  EXPECT_STREQ(e.c_name, "Orc Captain");
  EXPECT_EQ(e.i_hp[HP_MAX], 16);
  EXPECT_FLOAT_EQ(e.f_challengeRating, 2.0f);
  EXPECT_STREQ(e.w_weapons[0].c_description, "Falchion");
  EXPECT_STREQ(qkmonsters[3].c_name, "-- empty slot 3");
  EXPECT_STREQ(players[11].c_name, "B - Orc Captain");  // the creature stays
  EXPECT_FALSE(aEdt_Accept->active());
  std::string file = readFile(gamePath("qkmonst.dat"));
  std::vector<char> image = libraryImage();
  // The file holds exactly the library's bytes as they are in memory after the addition.
  ASSERT_EQ(file.size(), QKMONST_FILE_BYTES);
  EXPECT_TRUE(std::equal(image.begin(), image.end(), file.begin()));
}

// With no empty entry the library is unchanged, yet qkmonst.dat, absent before, is written with
// its bytes and no alert is raised.
TEST_F(Maintenance, AddAsAStandardMonsterWithAFullLibraryStillWritesIt) {
  for (int k = 0; k < QKMONSTERS_IN_FILE; k++) snprintf(qkmonsters[k].c_name, 30, "Monster %d", k);
  std::vector<char> before = libraryImage();
  ASSERT_FALSE(fileExists(gamePath("qkmonst.dat")));
  setUpCreature(11, "Orc", 9);
  openEditSlot(11);
  pickSpecial(4);
  EXPECT_EQ(libraryImage(), before);
  std::string file = readFile(gamePath("qkmonst.dat"));
  ASSERT_EQ(file.size(), QKMONST_FILE_BYTES);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), file.begin()));
  EXPECT_STREQ(alertMessage->value(), "");
}

// No action from -1 to 5 changes a record or writes qkmonst.dat while no creature is edited, nor
// with i_editID set to 53.
TEST_F(Maintenance, NoActionWithoutACreatureBeingEdited) {
  setUpCreature(10, "Orc", 9);
  setUpCreature(13, "Goblin", 5);
  VORNplayer before[MAX_PLAYERS];
  memcpy(before, players, sizeof players);
  for (int action = -1; action <= 5; action++) doEditSpecialActions(action);
  EXPECT_EQ(memcmp(before, players, sizeof players), 0);
  config.i_editID = 53;
  for (int action = -1; action <= 5; action++) doEditSpecialActions(action);
  EXPECT_EQ(memcmp(before, players, sizeof players), 0);
  EXPECT_FALSE(fileExists(gamePath("qkmonst.dat")));
}
