// Initiative: the inputs of the Initiatives page, the hints and rolls of a
// new combat, who takes part, and the order of action built on acceptance.
#include <FL/Fl_Browser.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>

#include <climits>
#include <string>
#include <vector>

#include "app/startup.h"
#include "combat/initiative.h"
#include "effects/hptotals.h"
#include "tests/combatutil.h"
#include "ui/initiative_page.h"

namespace {
// Copies the row of slot numbers held for the initiative inputs, one entry per creature position.
// Comparing a copy, not the live config array, lets a test see whether an action changed the row.
std::vector<int> inputRow() {
  const int *row = config.i_idList[IDL_INITINPUTS];
  return std::vector<int>(row, row + NUM_CREATURES);
}

// A position counts as active only when its widget exists and is active. Positions that never got
// an input report false instead of dereferencing null.
bool inputActive(int position) { return w_Initiatives[position] && w_Initiatives[position]->active(); }
// Gives an empty string both for a missing widget and for a missing label, so tests can compare
// labels with == at any position.
std::string inputLabel(int position) {
  Fl_Input *in = w_Initiatives[position];
  return in && in->label() ? in->label() : "";
}
}  // namespace

// startUp runs after the base setup so the Initiatives page and its inputs exist before any test
// selects an action.
class Initiative : public VornTest {
 protected:
  void SetUp() override {
    VornTest::SetUp();
    startUp();
  }
};

TEST_F(Initiative, NewCombatShowsThePlayersBonusAndAcceptingTakesIt) {
  VORNplayer &ann = makeCreature(0, "Ann", 10, 10);
  ann.i_initiative[0] = 2;
  ann.i_initiative[1] = 7;
  makeAdjustment(0, "Haste", 5, {0}, 1, 5);  // +1 initiative
  selectLine(a_IActions, 1);

  EXPECT_STREQ(w_Initiatives[0]->value(), "+3");
  EXPECT_EQ(inputLabel(0), "0 - Ann");
  EXPECT_STREQ(w_Initiatives[0]->tooltip(), "Add their roll to this value if you're doing New initiatives");
  EXPECT_EQ(ann.i_initiative[1], 7) << "the stored initiative waits for acceptance";

  // Accepting reads the hint "+3" as the number 3 and overwrites the earlier stored 7. That makes
  // Ann the only creature in the order of action.
  selectLine(a_IActions, 3);
  EXPECT_EQ(ann.i_initiative[1], 3);
  EXPECT_EQ(initiativeOrder(), (std::vector<int>{0}));
  EXPECT_EQ(browserLines(a_CBInitiators), (std::vector<std::string>{"0 - Ann (10=100% 1:0)"}));

  // A negative bonus is shown with its own sign and accepted as it is.
  ann.i_initiative[0] = -4;
  // With the bonus at -4, the hint is -4 + 1 = -3. It carries a minus sign where the positive case
  // carried a plus.
  selectLine(a_IActions, 1);
  EXPECT_STREQ(w_Initiatives[0]->value(), "-3");
  selectLine(a_IActions, 3);
  EXPECT_EQ(ann.i_initiative[1], -3);

  // The game master types the player's total over the hint.
  selectLine(a_IActions, 1);
  // Typing over the hint replaces it, so acceptance stores the typed 17 and not the bonus.
  typeInto(w_Initiatives[0], "17");
  selectLine(a_IActions, 3);
  EXPECT_EQ(ann.i_initiative[1], 17);
}

// Each case sets the two roll flags differently. Monsters are rolled in every case, and players
// only when either flag is on.
TEST_F(Initiative, RollFlagsRollPlayersWithTheirAdjustmentMonstersAlwaysAndWithout) {
  struct Case {
    const char *what;
    bool rollInit, rollAll, playersRolled;
  } cases[] = {
      {"no flag: players get the hint", false, false, false},
      {"Roll All INIT Rolls", true, false, true},
      {"Roll All Rolls", false, true, true},
  };
  for (const Case &c : cases) {
    VORNplayer &ann = makeCreature(0, "Ann", 10, 10);
    ann.i_initiative[0] = 2;
    ann.i_initiative[1] = 0;
    VORNplayer &orc = makeCreature(10, "Orc", 10, 10);
    orc.i_initiative[0] = 3;
    makeAdjustment(0, "Haste", 5, {0, 10}, 5, 5);  // +5 initiative on both
    // A flag is on at -1 and off at 0.
    config.flags.f_rollInitRolls = c.rollInit ? -1 : 0;
    config.flags.f_rollAllRolls = c.rollAll ? -1 : 0;

    // The generator is seeded and the expected rolls are drawn in the order the action draws them,
    // player first when players roll. Rewinding then lets the action reuse those exact dice.
    init16At(4242);
    DiceState dice;
    int playerRoll = c.playersRolled ? getRND(20) : 0;
    int monsterRoll = getRND(20);
    dice.rewind();
    selectLine(a_IActions, 1);

    if (c.playersRolled) {
      // A rolled player takes bonus and adjustment, e.g. a roll of 11 gives 11 + 5 + 2 = 18. The
      // input shows 18 with no sign.
      EXPECT_EQ(ann.i_initiative[1], playerRoll + 5 + 2) << c.what;
      EXPECT_EQ(std::string(w_Initiatives[0]->value()), std::to_string(playerRoll + 7)) << c.what;
    } else {
      EXPECT_EQ(ann.i_initiative[1], 0) << c.what;
      // Without a flag the player is not rolled: the stored 0 stays, and the hint is 2 + 5 shown
      // as +7.
      EXPECT_STREQ(w_Initiatives[0]->value(), "+7") << c.what;
    }
    // The Orc gets roll + 3 only, even though the Haste adjustment also names slot 10.
    EXPECT_EQ(orc.i_initiative[1], monsterRoll + 3) << c.what << ": monsters never take the adjustment";
    EXPECT_EQ(std::string(w_Initiatives[10]->value()), std::to_string(monsterRoll + 3)) << c.what;
  }
}

TEST_F(Initiative, TheDeadAndTheDisabledAreLeftOutTheUnconsciousMonstersOnlyWithTheFlag) {
  for (bool removeUncon : {false, true}) {
    // Every slot is cleared each pass so the first pass's creatures cannot leak into the second.
    memset(players, 0, sizeof players);
    makeCreature(0, "Ann", 10, 10);
    makeCreature(1, "Dead", 10, -10);                      // -10 effective: dead
    makeCreature(2, "Off", 10, 10).flags.f_disabled = -1;  // out of play
    makeCreature(3, "Down", 10, -3).i_unconciousAt = 0;    // an unconscious player always counts
    // Knocked (-2 with unconscious at 0) is the only unconscious monster, so only it drops out
    // with the flag. Bloody (-9 against -10) and Held (-7 effective) stay in, and Gone (-30) is
    // always out.
    makeCreature(10, "Knocked", 10, -2).i_unconciousAt = 0;
    makeCreature(11, "Bloody", 10, -9).i_unconciousAt = -10;
    VORNplayer &held = makeCreature(12, "Held", 10, -12);
    held.i_hp[HP_TMP] = 5;  // effective -7: alive and awake
    held.i_unconciousAt = -10;
    makeCreature(13, "Gone", 10, -30);
    config.flags.f_removeMonstersInit = removeUncon ? -1 : 0;
    selectLine(a_IActions, 2);
    selectLine(a_IActions, 3);

    std::vector<int> monsters = removeUncon ? std::vector<int>{11, 12} : std::vector<int>{10, 11, 12};
    std::vector<int> expected = {0, 3};
    expected.insert(expected.end(), monsters.begin(), monsters.end());
    std::vector<int> row = inputRow();
    std::vector<int> shown;
    // Unused positions hold -1. Filtering them out leaves the slots in position order.
    for (int s : row)
      if (s != -1) shown.push_back(s);
    EXPECT_EQ(shown, expected) << "remove unconscious monsters: " << removeUncon;
    EXPECT_EQ(initiativeOrder(), expected);
    EXPECT_TRUE(inputActive(1));
    EXPECT_FALSE(inputActive(2));
    EXPECT_EQ(inputLabel(2), "");
    // Monster inputs fill positions from 10 in slot order. The label letter follows the slot, not
    // the position: Bloody (slot 11) is "B" even when it sits at position 10.
    EXPECT_EQ(inputLabel(10), removeUncon ? "B - Bloody" : "A - Knocked");
    // The position right after the last monster, 13 or 12, is greyed out.
    EXPECT_FALSE(inputActive(10 + static_cast<int>(monsters.size())));
  }
}

// Higher initiative acts first. In a tie, players come before monsters, and slot order decides
// within each group. So 9 gives 12, the 7s give 1, 4, 10, 13, and the 5s give 0, 11.
TEST_F(Initiative, TiesKeepPlayersBeforeMonstersInSlotOrder) {
  struct {
    int slot, initiative;
  } creatures[] = {{0, 5}, {1, 7}, {4, 7}, {10, 7}, {11, 5}, {12, 9}, {13, 7}};
  for (auto c : creatures) makeCreature(c.slot, ("C" + std::to_string(c.slot)).c_str(), 5, 5).i_initiative[1] = c.initiative;
  selectLine(a_IActions, 2);  // shows the stored initiatives without rolling
  EXPECT_STREQ(w_Initiatives[0]->value(), "5");
  selectLine(a_IActions, 3);
  EXPECT_EQ(initiativeOrder(), (std::vector<int>{12, 1, 4, 10, 13, 0, 11}));
}

TEST_F(Initiative, RemovingACreatureMovesTheFollowingInputsUp) {
  makeCreature(10, "Ant", 5, 5).i_initiative[1] = 4;
  makeCreature(11, "Bat", 5, 5).i_initiative[1] = 6;
  makeCreature(12, "Cat", 5, 5).i_initiative[1] = 8;
  selectLine(a_IActions, 2);
  EXPECT_EQ(inputLabel(12), "C - Cat");
  ASSERT_TRUE(inputActive(12));

  // Zeroing a slot's record is how a creature is removed here.
  memset(&players[11], 0, sizeof players[11]);
  selectLine(a_IActions, 2);
  EXPECT_EQ(inputLabel(10), "A - Ant");
  EXPECT_EQ(inputLabel(11), "C - Cat");
  // Cat's input moves up to position 11 and keeps its value. The row then maps position 11 to slot
  // 12 and leaves position 12 unused at -1.
  EXPECT_STREQ(w_Initiatives[11]->value(), "8");
  EXPECT_FALSE(inputActive(12)) << "the last input of the group is greyed out";
  EXPECT_EQ(inputLabel(12), "");
  EXPECT_EQ(config.i_idList[IDL_INITINPUTS][11], 12);
  EXPECT_EQ(config.i_idList[IDL_INITINPUTS][12], -1);
  selectLine(a_IActions, 3);
  EXPECT_EQ(initiativeOrder(), (std::vector<int>{12, 10}));
}

// Players stand at x 25 and monsters in columns of 17 at x 215 and x 365, with inputs 25 pixels
// apart from y 235. Position 26 is therefore 235 + 16 * 25 = 635, and position 41 is 235 + 14 * 25
// = 585.
TEST_F(Initiative, InputsSitInTheirPlacesMonstersInColumnsOf17AndSlots42To51NeverAct) {
  for (int s = 0; s < 4; s++) makeCreature(s, "P", 5, 5);
  // Each monster's initiative equals its slot, so slots 42 to 51 would lead the order if they
  // could act.
  for (int s = 10; s < 52; s++) makeCreature(s, "M", 5, 5).i_initiative[1] = s;  // 42-51 highest of all
  selectLine(a_IActions, 2);
  selectLine(a_IActions, 3);

  struct {
    int position, x, y;
  } places[] = {{0, 25, 235}, {3, 25, 310}, {10, 215, 235}, {26, 215, 635}, {27, 365, 235}, {41, 365, 585}};
  for (auto p : places) {
    ASSERT_NE(w_Initiatives[p.position], nullptr);
    EXPECT_EQ(w_Initiatives[p.position]->x(), p.x) << "input " << p.position;
    EXPECT_EQ(w_Initiatives[p.position]->y(), p.y) << "input " << p.position;
    EXPECT_EQ(w_Initiatives[p.position]->w(), TOTAL_W);
    EXPECT_EQ(w_Initiatives[p.position]->h(), 20);
  }
  EXPECT_EQ(w_Initiatives[27]->parent(), a_IMonsters);
  EXPECT_EQ(w_Initiatives[3]->parent(), a_IPlayers);
  for (int position = 42; position < 52; position++) EXPECT_EQ(w_Initiatives[position], nullptr);

  std::vector<int> acting = initiativeOrder();
  // Only slots 0-3 and 10-41 act: 4 players and 32 monsters. Slot 41, the highest of those, goes
  // first.
  EXPECT_EQ(acting.size(), 4u + 32u);
  for (int s : acting) EXPECT_LE(s, 41) << "slot " << s << " acts";
  EXPECT_EQ(acting.front(), 41);
}

// Totals are read as leading decimal digits with an optional sign. "7x" gives 7, text without
// digits gives 0, "+-5" gives 0, and an overflowing number is clamped to INT_MAX.
TEST_F(Initiative, TypedInitiativesAreReadAsDecimalNumbers) {
  makeCreature(0, "Ann", 10, 10);
  struct {
    const char *typed;
    int initiative;
  } cases[] = {{"12", 12}, {" +4", 4}, {"-3", -3}, {"abc", 0}, {"", 0}, {"7x", 7},
               {"99999999999", INT_MAX}, {"+-5", 0}};
  for (auto c : cases) {
    selectLine(a_IActions, 1);
    typeInto(w_Initiatives[0], c.typed);
    // The answer is queued before acceptance because acceptance itself asks about a total the
    // plausibility check rejects, such as INT_MAX.
    if (!plausibleInitiative(c.initiative)) answerAreYouSure(1);  // "No": the total stands
    selectLine(a_IActions, 3);
    EXPECT_EQ(players[0].i_initiative[1], c.initiative) << "typed \"" << c.typed << "\"";
  }
}

// The row is filled with out-of-range numbers (-77, 53, 1000 + i) and a duplicate of slot 10 at a
// position without an input. Acceptance must still build each real creature once: Orc at 9, then
// Ann at 3.
TEST_F(Initiative, ARowOfInputsFromAFileHoldingAnythingBuildsOnlyRealSlots) {
  makeCreature(0, "Ann", 10, 10).i_initiative[1] = 3;
  makeCreature(10, "Orc", 10, 10).i_initiative[1] = 9;
  selectLine(a_IActions, 2);  // inputs 0 and 10 exist from here on
  int *row = config.i_idList[IDL_INITINPUTS];
  for (int i = 0; i < NUM_CREATURES; i++) row[i] = 1000 + i;
  row[0] = 0;
  row[1] = -77;
  row[2] = 53;
  row[10] = 10;
  row[45] = 10;  // a position that never has an input
  // The action is called directly rather than through the list, so the junk row is not rebuilt
  // first.
  doInitiativeAction(IA_ACCEPT);
  EXPECT_EQ(initiativeOrder(), (std::vector<int>{10, 0}));

  // Unknown actions only redraw.
  std::vector<int> before = inputRow();
  // Actions 7 and -1 are not defined. They leave both the row and the order exactly as they were.
  doInitiativeAction(7);
  doInitiativeAction(-1);
  EXPECT_EQ(inputRow(), before);
  EXPECT_EQ(initiativeOrder(), (std::vector<int>{10, 0}));
}

TEST_F(Initiative, StartUpRebuildsTheOrderFromTheStoredInitiativesWithoutRolling) {
  makeCreature(0, "Ann", 10, 10).i_initiative[1] = 4;
  makeCreature(11, "Orc", 10, 10).i_initiative[1] = 12;
  // A zero return means the save succeeded; otherwise the reload below would test nothing.
  ASSERT_EQ(saveAllData(), 0);
  memset(players, 0, sizeof players);
  startUp();
  EXPECT_EQ(players[11].i_initiative[1], 12);
  EXPECT_EQ(initiativeOrder(), (std::vector<int>{11, 0}));
  // The input shows the stored 4 without a sign, which shows start-up rebuilt from stored totals
  // and did not roll.
  EXPECT_STREQ(w_Initiatives[0]->value(), "4");
}
