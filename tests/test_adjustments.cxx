// Adjustments: the standard modifier table and its dump, laying predefined
// adjustments through the Adjustments tab, stacking, the lifecycle from
// laying to expiry, editing, and a full table or too many targets.
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>

#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "combat/specialactions.h"
#include "effects/hptotals.h"
#include "tests/effectstest.h"
#include "ui/adjust_page.h"
#include "ui/combat_page.h"
#include "ui/dialogs.h"

namespace {
// Lines of "Predefined Adjustments" on a fresh system.
enum { RAGE = 1, BLESS = 2, PRAYER_OWN = 3, PRAYER_OTHER = 4, BULLS = 5, AID = 9 };
// Lines of "Whom it effects".
enum { ALL_PLAYERS = 1, ALL_MONSTERS = 2 };

struct Laying {
  int predefined;                  // line of the predefined list
  std::vector<int> targets;        // lines of "Whom it effects"
  int follow;                      // line of the follow list, 0 for none
  const char *rounds;
};

// Lays a predefined adjustment as the game master does: click it, check the
// targets (and the creature to follow), enter the rounds, "Accept".
void lay(const Laying &l) {
  clickLine(a_OTAdjustSystemList, l.predefined);
  for (int t : l.targets) clickLine(a_OTAdjustEffects, t);
  if (l.follow) clickLine(a_OTAdjustIDEnds, l.follow);
  typeInto(a_OTAdjustRounds, l.rounds);
  press(a_OTAdjustAccept);
}

bool idle() {
  return a_OTAdjustList->active() && a_OTAdjustSystemList->active() && !a_OTAdjustAccept->active() &&
         !a_OTAdjustEffects->active() && !a_OTAdjustIDEnds->active() && !a_OTAdjustPartSelect->active() &&
         a_OTAdjustList->nchecked() == 0 && a_OTAdjustSystemList->nchecked() == 0;
}

std::vector<int> whom(const VORNmodifiers &m) {
  std::vector<int> out;
  for (int i = 0; i < 52 && m.i_whom[i] != NO_CREATURE; i++) out.push_back(m.i_whom[i]);
  return out;
}

bool isCleared(const VORNmodifiers &m, int slot) {
  char name[40];
  snprintf(name, sizeof name, "-- empty slot %d", slot);
  if (strcmp(m.c_message, name) != 0 || m.i_noRounds != 0 || m.i_idFollows != NO_CREATURE) return false;
  if (m.i_whom[0] != NO_CREATURE || m.i_whom[1] != NO_CREATURE) return false;
  for (const auto &part : m.i_data)
    if (part[0] != 0 || part[1] != -1 || part[2] != 0) return false;
  return true;
}

class Adjustments : public EffectsTest {
 protected:
  void SetUp() override {
    EffectsTest::SetUp();
    setUpCreature(0, "Ann", 20, 20);
    setUpCreature(1, "Bob", 20, 20);
    setUpCreature(10, "Orc", 10, 10);
    reloadNames(RN_EDIT_LISTS);
  }
};
}  // namespace

TEST_F(Adjustments, AFreshSystemGetsTheStandardTableAndItsDumpIsTheHeader) {
  // The table as the rules give it: name, rounds, five parts.
  struct Slot {
    const char *name;
    int rounds;
    int parts[5][3];
  } table[9] = {
      {"Barbarian Rage @ 5", 8, {{2, 1, 9}, {2, 4, 9}, {10, 6, 9}, {-2, 2, 9}, {0, 0, 0}}},
      {"Bless - 1m/l", 0, {{1, 1, 2}, {0, -1, -1}, {0, -1, -1}, {0, -1, -1}, {0, -1, -1}}},
      {"Prayer - Own 1r/l", 0, {{1, 1, 3}, {1, 4, 3}, {1, 3, 3}, {1, 7, 3}, {0, -1, -1}}},
      {"Prayer - Other 1r/l", 0, {{-1, 1, 3}, {-1, 4, 3}, {-1, 3, 3}, {-1, 7, 3}, {0, -1, -1}}},
      {"Bulls Strength - 1m/l", 0, {{2, 1, 1}, {2, 4, 1}, {0, -1, -1}, {0, 0, 0}, {0, 0, 0}}},
      {"Shield of Faith 1m/l", 0, {{3, 2, 7}, {0, -1, -1}, {0, -1, -1}, {0, -1, -1}, {0, -1, -1}}},
      {"Shield - 1m/l", 0, {{4, 2, 6}, {0, -1, -1}, {0, -1, -1}, {0, -1, -1}, {0, -1, -1}}},
      {"Mage Armor - 1hr/l", 0, {{4, 2, 5}, {0, -1, -1}, {0, -1, -1}, {0, -1, -1}, {0, -1, -1}}},
      {"Aid - 1m/l", 0, {{1, 1, 2}, {5, 6, 9}, {0, -1, -1}, {0, -1, -1}, {0, -1, -1}}},
  };
  for (int i = 0; i < 9; i++) {
    const VORNmodifiers &m = config.system_mods[i];
    EXPECT_STREQ(m.c_message, table[i].name);
    EXPECT_EQ(m.i_noRounds, table[i].rounds) << table[i].name;
    EXPECT_EQ(memcmp(m.i_data, table[i].parts, sizeof m.i_data), 0) << table[i].name;
    EXPECT_STREQ(a_OTAdjustSystemList->text(i + 1), table[i].name);
  }
  for (int i = 9; i < 20; i++) EXPECT_EQ(a_OTAdjustSystemList->text(i + 1), "-- empty slot " + std::to_string(i));
  for (int i = 0; i < 20; i++) EXPECT_EQ(a_OTAdjustList->text(i + 1), "-- empty slot " + std::to_string(i));
  EXPECT_FALSE(a_OTAdjustDump->active());

  testing::internal::CaptureStdout();
  dumpAdjustments();
  std::string dump = testing::internal::GetCapturedStdout();
  std::string header = readFile(sourceDir() + "/effects/stdmodifiers");
  ASSERT_FALSE(header.empty());
  std::istringstream d(dump), h(header);
  std::string dl, hl;
  int n = 0;
  while (std::getline(h, hl)) {
    ASSERT_TRUE(std::getline(d, dl)) << "the dump ends before header line " << n + 1;
    EXPECT_EQ(dl, hl) << "line " << n + 1;
    n++;
  }
  EXPECT_EQ(n, 153);
  // Slots 9..19 follow, 17 lines each.
  ASSERT_TRUE(std::getline(d, dl));
  EXPECT_EQ(dl, "strcpy(config.system_mods[9].c_message, \"-- empty slot 9\");");
  int rest = 1;
  while (std::getline(d, dl)) rest++;
  EXPECT_EQ(rest, 11 * 17);
}

TEST_F(Adjustments, ADumpedNameStaysAValidString) {
  copyText(config.system_mods[12].c_message, "Say \"hi\" \\o/");
  testing::internal::CaptureStdout();
  dumpAdjustments();
  std::string dump = testing::internal::GetCapturedStdout();
  EXPECT_NE(dump.find("strcpy(config.system_mods[12].c_message, \"Say \\\"hi\\\" \\\\o/\");\n"), std::string::npos);
}

TEST_F(Adjustments, APredefinedAdjustmentIsLaidOnItsTargetsAndCountsAtOnce) {
  clickLine(a_OTAdjustSystemList, BLESS);
  // The edit shows the predefined adjustment and offers every enabled,
  // listed creature.
  EXPECT_FALSE(a_OTAdjustList->active());
  EXPECT_FALSE(a_OTAdjustSystemList->active());
  EXPECT_TRUE(a_OTAdjustSystemSave->active());
  EXPECT_TRUE(a_OTAdjustIDEnds->active());
  EXPECT_STREQ(a_OTAdjustMessage->value(), "Bless - 1m/l");
  EXPECT_STREQ(a_OTAdjustRounds->value(), "0");
  EXPECT_STREQ(a_OTAdjustValue->value(), "");
  EXPECT_EQ(browserLines(a_OTAdjustEffects), (Lines{"All Players", "All Monsters", "0 - Ann", "1 - Bob", "A - Orc"}));
  EXPECT_EQ(browserLines(a_OTAdjustIDEnds), (Lines{"0 - Ann", "1 - Bob", "A - Orc"}));
  EXPECT_TRUE(checkedLines(a_OTAdjustEffects).empty());
  EXPECT_EQ(prev_part_selected, -1);

  clickLine(a_OTAdjustEffects, ALL_PLAYERS);
  typeInto(a_OTAdjustRounds, "10");
  press(a_OTAdjustAccept);

  EXPECT_TRUE(idle());
  const VORNmodifiers &m = config.action_mods[0];  // the first free slot
  EXPECT_STREQ(m.c_message, "Bless - 1m/l");
  EXPECT_EQ(m.i_noRounds, 10);
  EXPECT_EQ(m.i_idFollows, NO_CREATURE);
  EXPECT_EQ(whom(m), (std::vector<int>{-1}));
  EXPECT_EQ(memcmp(m.i_data, config.system_mods[1].i_data, sizeof m.i_data), 0);
  EXPECT_STREQ(a_OTAdjustList->text(1), "Bless - 1m/l");
  EXPECT_EQ(getAdjustment(0, ADJ_TO_HIT), 1);
  EXPECT_EQ(getAdjustment(1, ADJ_TO_HIT), 1);
  EXPECT_EQ(getAdjustment(10, ADJ_TO_HIT), 0);

  // The next one goes into the next free slot.
  lay({RAGE, {5}, 0, "8"});  // line 5: the Orc
  EXPECT_STREQ(config.action_mods[1].c_message, "Barbarian Rage @ 5");
  EXPECT_EQ(whom(config.action_mods[1]), (std::vector<int>{10}));
  EXPECT_EQ(getAdjustment(10, ADJ_TO_HIT), 2);
  EXPECT_EQ(getAdjustment(10, ADJ_ARMOR_CLASS), -2);
  EXPECT_EQ(getHPs(10), 20);
  EXPECT_EQ(getMaxHPs(10), 20);
}

TEST_F(Adjustments, BonusesOfOneEffectTypeDoNotStackThroughTheTab) {
  const int ann = 3;  // line of "0 - Ann" in "Whom it effects"
  struct Step {
    int predefined;
    int toHit, damage, saves, skills, hitPoints;
  } steps[] = {
      {BLESS, 1, 0, 0, 0, 0},       // +1 morale
      {PRAYER_OWN, 2, 1, 1, 1, 0},  // luck adds to morale
      {AID, 2, 1, 1, 1, 5},         // morale again: the to-hit bonus is kept once
      {BULLS, 4, 3, 1, 1, 5},       // enhancement adds
      {PRAYER_OTHER, 3, 2, 0, 0, 5},  // a luck penalty adds up beside the luck bonus
  };
  for (const Step &s : steps) {
    lay({s.predefined, {ann}, 0, "5"});
    EXPECT_EQ(getAdjustment(0, ADJ_TO_HIT), s.toHit) << s.predefined;
    EXPECT_EQ(getAdjustment(0, ADJ_DAMAGE), s.damage) << s.predefined;
    EXPECT_EQ(getAdjustment(0, ADJ_SAVES), s.saves) << s.predefined;
    EXPECT_EQ(getAdjustment(0, ADJ_SKILL_CHECKS), s.skills) << s.predefined;
    EXPECT_EQ(getAdjustment(0, ADJ_HIT_POINTS), s.hitPoints) << s.predefined;
  }
  EXPECT_EQ(getAdjustment(1, ADJ_TO_HIT), 0);
  EXPECT_EQ(getHPs(0), 25);
}

TEST_F(Adjustments, LifecycleFromLayingToExpiry) {
  const int round = config.i_roundCount;
  // With its shown 0 rounds it would never count: refused, nothing stored,
  // the edit stays open.
  alertMessage->value("");
  lay({BLESS, {ALL_PLAYERS}, 0, "0"});
  EXPECT_STREQ(alertMessage->value(),
               "Give the number of Rounds: an adjustment of 0 rounds does nothing !!!! Nothing was stored.");
  EXPECT_TRUE(isCleared(config.action_mods[0], 0));
  EXPECT_TRUE(a_OTAdjustAccept->active());
  press(a_OTAdjustCancel);
  lay({AID, {ALL_PLAYERS}, 0, "1"});
  lay({BULLS, {ALL_MONSTERS}, 3, "2"});  // follows Orc (line 3), who never acts
  EXPECT_EQ(config.action_mods[1].i_idFollows, 10);
  EXPECT_EQ(getAdjustment(0, ADJ_TO_HIT), 1);  // Aid
  EXPECT_EQ(getAdjustment(10, ADJ_TO_HIT), 2);

  struct End {
    const char *expired;  // listed, and its slot cleared
    int slot;
    int bullsRounds;      // left to Bulls Strength (slot 1)
    int annToHit, orcToHit;
  } ends[] = {
      // Round 1 ends: Aid runs out.
      {"Aid - 1m/l", 0, 1, 0, 2},
      // Round 2 ends without the Orc acting: the adjustment that was to
      // finish on its initiative runs out here.
      {"Bulls Strength - 1m/l", 1, 0, 0, 0},
  };
  for (int r = 0; r < 2; r++) {
    const End &e = ends[r];
    answerEndOfRound(true);
    pressEndOfRound();
    ASSERT_EQ(eorAnswers().shown, r + 1);
    EXPECT_EQ(section(eorAnswers().listed[r], ADJUSTMENTS_EXPIRED), (Lines{e.expired}));
    EXPECT_TRUE(isCleared(config.action_mods[e.slot], e.slot)) << e.expired;
    EXPECT_EQ(a_OTAdjustList->text(e.slot + 1), "-- empty slot " + std::to_string(e.slot));
    EXPECT_EQ(config.action_mods[1].i_noRounds, e.bullsRounds) << e.expired;
    EXPECT_EQ(getAdjustment(0, ADJ_TO_HIT), e.annToHit) << e.expired;
    EXPECT_EQ(getAdjustment(10, ADJ_TO_HIT), e.orcToHit) << e.expired;
  }
  EXPECT_EQ(config.i_roundCount, round + 2);
}

// "Accept" refuses an adjustment that could take no effect, says what is
// missing, stores nothing and leaves the edit open to be put right.
TEST_F(Adjustments, AcceptRefusesWhatWouldDoNothing) {
  const int ann = 3;  // line of "0 - Ann" in "Whom it effects"
  enum { TO_HIT = 1, MORALE = 2 };
  struct Case {
    const char *what;
    std::function<void()> edit;
    const char *alert;
  } cases[] = {
      {"a value typed before any Part # is chosen",
       []() {
         typeInto(a_OTAdjustValue, "2");
         clickLine(a_OTAdjustType, TO_HIT);
         clickLine(a_OTAdjustEffectsType, MORALE);
       },
       "Choose a Part # before typing its Value, Type and Effects Type !!!! Nothing was stored."},
      {"a Type without an Effects Type",
       []() {
         clickLine(a_OTAdjustPartSelect, 2);
         typeInto(a_OTAdjustValue, "2");
         clickLine(a_OTAdjustType, TO_HIT);
       },
       "Part #2 has a Type but no Effects Type !!!! Nothing was stored."},
      {"a Type without an Effects Type on a part left for another",
       []() {
         clickLine(a_OTAdjustPartSelect, 1);
         typeInto(a_OTAdjustValue, "2");
         clickLine(a_OTAdjustType, TO_HIT);
         clickLine(a_OTAdjustPartSelect, 3);
       },
       "Part #1 has a Type but no Effects Type !!!! Nothing was stored."},
      {"0 rounds", []() { typeInto(a_OTAdjustRounds, "0"); },
       "Give the number of Rounds: an adjustment of 0 rounds does nothing !!!! Nothing was stored."},
  };
  for (const Case &c : cases) {
    alertMessage->value("");
    clickLine(a_OTAdjustList, 1);  // a free slot: a new adjustment
    clickLine(a_OTAdjustEffects, ann);
    typeInto(a_OTAdjustMessage, "Shout");
    typeInto(a_OTAdjustRounds, "3");
    c.edit();
    press(a_OTAdjustAccept);
    EXPECT_STREQ(alertMessage->value(), c.alert) << c.what;
    EXPECT_TRUE(isCleared(config.action_mods[0], 0)) << c.what;
    EXPECT_TRUE(a_OTAdjustAccept->active()) << c.what << ": the edit stays open";
    press(a_OTAdjustCancel);
  }

  // Put right, it is stored and counts.
  alertMessage->value("");
  clickLine(a_OTAdjustList, 1);
  clickLine(a_OTAdjustEffects, ann);
  typeInto(a_OTAdjustMessage, "Shout");
  typeInto(a_OTAdjustRounds, "3");
  clickLine(a_OTAdjustPartSelect, 1);
  typeInto(a_OTAdjustValue, "2");
  clickLine(a_OTAdjustType, TO_HIT);
  clickLine(a_OTAdjustEffectsType, MORALE);
  press(a_OTAdjustAccept);
  EXPECT_STREQ(alertMessage->value(), "");
  EXPECT_TRUE(idle());
  EXPECT_EQ(getAdjustment(0, ADJ_TO_HIT), 2);
}

// An adjustment that runs out while its edit is open stays gone: "Accept"
// says so and stores nothing; one that is still running is stored back.
TEST_F(Adjustments, AcceptingTheEditOfAnAdjustmentThatRanOutStoresNothing) {
  lay({AID, {ALL_PLAYERS}, 0, "1"});
  lay({BLESS, {ALL_PLAYERS}, 0, "3"});
  ASSERT_STREQ(config.action_mods[0].c_message, "Aid - 1m/l");

  struct Case {
    const char *what;
    int line;         // of the active list
    bool runsOut;
  } cases[] = {{"Aid runs out while edited", 1, true}, {"Bless is still running", 2, false}};
  for (const Case &c : cases) {
    alertMessage->value("");
    clickLine(a_OTAdjustList, c.line);
    typeInto(a_OTAdjustRounds, "5");
    if (c.runsOut) answerEndOfRound(true);  // the window lists it
    pressEndOfRound();
    press(a_OTAdjustAccept);
    const VORNmodifiers &m = config.action_mods[c.line - 1];
    if (c.runsOut) {
      EXPECT_STREQ(alertMessage->value(), "Aid - 1m/l ran out while it was being edited. Nothing was stored !!!!")
          << c.what;
      EXPECT_TRUE(isCleared(m, c.line - 1)) << c.what;
      EXPECT_EQ(getAdjustment(0, ADJ_HIT_POINTS), 0) << c.what;
    } else {
      EXPECT_STREQ(alertMessage->value(), "") << c.what;
      EXPECT_EQ(m.i_noRounds, 5) << c.what;
    }
    EXPECT_TRUE(idle()) << c.what;
  }
}

TEST_F(Adjustments, TwoRoundsFollowingXFinishOnXsInitiativeInRoundTwo) {
  // Ann lays it on the monsters, to end on her own initiative: one round
  // plus the extra one.
  lay({BLESS, {ALL_MONSTERS}, 1, "2"});
  EXPECT_EQ(config.action_mods[0].i_idFollows, 0);
  EXPECT_STREQ(alertMessage->value(), "Please add ONE to the # Rounds to ensure that it stops on their Initiative");

  pressEndOfRound();  // round 1 ends: one round left, nothing listed
  EXPECT_EQ(config.action_mods[0].i_noRounds, 1);
  EXPECT_EQ(getAdjustment(10, ADJ_TO_HIT), 1);

  // Round 2: Ann acts and the adjustment finishes at once.
  int *order = config.i_idList[IDL_INITIATORS];
  for (int i = 0; i < 52; i++) order[i] = -1;
  order[0] = 0;
  order[1] = 10;
  reloadNames(RN_INITIATORS);
  selectLine(a_CBInitiators, 1);
  answerEndOfRound(true);
  selectLine(a_CBActionType, 1);  // "Melee Attack"
  ASSERT_EQ(eorAnswers().shown, 1);
  EXPECT_EQ(eorAnswers().listed[0], (Lines{"Modifiers that finish now:", "Bless - 1m/l"}));
  EXPECT_TRUE(isCleared(config.action_mods[0], 0));
  EXPECT_EQ(getAdjustment(10, ADJ_TO_HIT), 0);
}

TEST_F(Adjustments, EditingAnActiveSlotShowsItAndStoresItBack) {
  lay({PRAYER_OWN, {ALL_MONSTERS, 4}, 2, "6"});  // the monsters and Bob, following Bob
  const VORNmodifiers &m = config.action_mods[0];
  EXPECT_EQ(whom(m), (std::vector<int>{1, -2}));  // visited from the last line up
  EXPECT_EQ(m.i_idFollows, 1);

  clickLine(a_OTAdjustList, 1);
  EXPECT_FALSE(a_OTAdjustSystemSave->active());
  EXPECT_EQ(checkedLines(a_OTAdjustEffects), (std::vector<int>{ALL_MONSTERS, 4}));
  EXPECT_EQ(checkedLines(a_OTAdjustIDEnds), (std::vector<int>{2}));
  EXPECT_STREQ(a_OTAdjustMessage->value(), "Prayer - Own 1r/l");
  EXPECT_STREQ(a_OTAdjustRounds->value(), "6");

  // Part 2 (+1 Damage, Luck) is shown on a click, changed, and kept when
  // another part is clicked.
  clickLine(a_OTAdjustPartSelect, 2);
  EXPECT_EQ(prev_part_selected, 1);
  EXPECT_STREQ(a_OTAdjustValue->value(), "1");
  EXPECT_EQ(checkedLines(a_OTAdjustType), (std::vector<int>{4}));
  EXPECT_EQ(checkedLines(a_OTAdjustEffectsType), (std::vector<int>{3}));
  typeInto(a_OTAdjustValue, "3");
  clickLine(a_OTAdjustEffectsType, 2);  // Morale: only the clicked line stays checked
  EXPECT_EQ(checkedLines(a_OTAdjustEffectsType), (std::vector<int>{2}));
  clickLine(a_OTAdjustEffectsType, 2);  // a click on the checked line keeps it
  EXPECT_EQ(checkedLines(a_OTAdjustEffectsType), (std::vector<int>{2}));
  clickLine(a_OTAdjustPartSelect, 5);
  EXPECT_EQ(checkedLines(a_OTAdjustPartSelect), (std::vector<int>{5}));
  EXPECT_STREQ(a_OTAdjustValue->value(), "0");
  EXPECT_TRUE(checkedLines(a_OTAdjustType).empty());  // an unset part
  EXPECT_EQ(adjustValues[1][0], 3);
  EXPECT_EQ(adjustValues[1][2], 2);

  clickLine(a_OTAdjustEffects, ALL_MONSTERS);  // no longer on the monsters
  clickLine(a_OTAdjustIDEnds, 2);              // nor following anybody
  typeInto(a_OTAdjustMessage, "A prayer whose name is far too long to be kept whole");
  typeInto(a_OTAdjustRounds, "4x");
  press(a_OTAdjustAccept);
  EXPECT_TRUE(idle());
  EXPECT_STREQ(m.c_message, "A prayer whose name is far too long to ");
  EXPECT_EQ(m.i_noRounds, 4);
  EXPECT_EQ(whom(m), (std::vector<int>{1}));
  EXPECT_EQ(m.i_idFollows, NO_CREATURE);
  EXPECT_EQ(m.i_data[1][0], 3);
  EXPECT_EQ(m.i_data[1][1], 4);
  EXPECT_EQ(m.i_data[1][2], 2);
  EXPECT_EQ(m.i_data[4][1], -1);  // the unset part shown last is stored unset
  EXPECT_EQ(getAdjustment(1, ADJ_DAMAGE), 3);
  EXPECT_EQ(getAdjustment(10, ADJ_DAMAGE), 0);
  EXPECT_STREQ(a_OTAdjustList->text(1), "A prayer whose name is far too long to ");
  EXPECT_STREQ(config.action_mods[1].c_message, "-- empty slot 1");
}

TEST_F(Adjustments, TheFollowCreatureIsTheCheckedFollowLine) {
  // Targets and follow creature on unrelated lines: the Orc (line 5) is
  // blessed to end on Bob's initiative (follow line 2).
  lay({BLESS, {5}, 2, "3"});
  EXPECT_EQ(whom(config.action_mods[0]), (std::vector<int>{10}));
  EXPECT_EQ(config.action_mods[0].i_idFollows, 1);

  // Only one follow creature: a second click moves the mark, with no
  // reminder; unchecking the only one leaves none.
  closeAlert();
  clickLine(a_OTAdjustSystemList, BLESS);
  clickLine(a_OTAdjustIDEnds, 1);
  EXPECT_STREQ(alertMessage->value(), "Please add ONE to the # Rounds to ensure that it stops on their Initiative");
  alertMessage->value("");
  clickLine(a_OTAdjustIDEnds, 3);
  EXPECT_EQ(checkedLines(a_OTAdjustIDEnds), (std::vector<int>{3}));
  EXPECT_STREQ(alertMessage->value(), "");
  clickLine(a_OTAdjustIDEnds, 3);
  EXPECT_TRUE(checkedLines(a_OTAdjustIDEnds).empty());
  press(a_OTAdjustCancel);
  EXPECT_TRUE(idle());
  EXPECT_FALSE(a_OTAdjustIDEnds->active());
}

TEST_F(Adjustments, NoTargetIsToldAndStoredAllTheSame) {
  lay({6, {}, 0, "2"});  // Shield of Faith
  EXPECT_STREQ(alertMessage->value(), "You've not selected whom it will effect !!!!");
  EXPECT_STREQ(config.action_mods[0].c_message, "Shield of Faith 1m/l");
  EXPECT_TRUE(whom(config.action_mods[0]).empty());
  EXPECT_EQ(getAdjustment(0, ADJ_ARMOR_CLASS), 0);
}

TEST_F(Adjustments, CancelAndSaveAsSystem) {
  lay({BLESS, {ALL_PLAYERS}, 0, "3"});
  VORNsystem before = config;

  clickLine(a_OTAdjustList, 1);
  typeInto(a_OTAdjustMessage, "Changed");
  clickLine(a_OTAdjustEffects, 4);
  press(a_OTAdjustCancel);
  EXPECT_TRUE(idle());
  EXPECT_STREQ(a_OTAdjustValue->value(), "");
  EXPECT_EQ(memcmp(config.action_mods, before.action_mods, sizeof config.action_mods), 0);

  // A new predefined adjustment in a free predefined slot: targets are not
  // kept there.
  clickLine(a_OTAdjustSystemList, 12);
  EXPECT_STREQ(a_OTAdjustMessage->value(), "") << "a free slot's message starts empty";
  typeInto(a_OTAdjustMessage, "Haste");
  typeInto(a_OTAdjustRounds, "0");
  clickLine(a_OTAdjustEffects, ALL_PLAYERS);
  clickLine(a_OTAdjustPartSelect, 1);
  typeInto(a_OTAdjustValue, "1");
  clickLine(a_OTAdjustType, 2);         // Armor Class
  clickLine(a_OTAdjustEffectsType, 8);  // Dodge
  press(a_OTAdjustSystemSave);
  EXPECT_TRUE(idle());
  const VORNmodifiers &h = config.system_mods[11];
  EXPECT_STREQ(h.c_message, "Haste");
  EXPECT_EQ(h.i_data[0][0], 1);
  EXPECT_EQ(h.i_data[0][1], 2);
  EXPECT_EQ(h.i_data[0][2], 8);
  EXPECT_EQ(memcmp(h.i_whom, before.system_mods[11].i_whom, sizeof h.i_whom), 0);
  EXPECT_STREQ(a_OTAdjustSystemList->text(12), "Haste");
  EXPECT_EQ(memcmp(config.action_mods, before.action_mods, sizeof config.action_mods), 0);

  lay({12, {ALL_PLAYERS}, 0, "2"});
  EXPECT_EQ(getAdjustment(1, ADJ_ARMOR_CLASS), 1);
}

TEST_F(Adjustments, AFullTableStoresNothing) {
  for (int i = 0; i < 20; i++) {
    lay({BLESS, {ALL_MONSTERS}, 0, "1"});
  }
  for (int i = 0; i < 20; i++) ASSERT_STREQ(config.action_mods[i].c_message, "Bless - 1m/l");
  VORNsystem before = config;
  closeAlert();
  lay({AID, {ALL_PLAYERS}, 1, "5"});
  // The reminder of the follow line, then the refusal, in the one dialog.
  EXPECT_STREQ(alertMessage->value(),
               "Please add ONE to the # Rounds to ensure that it stops on their Initiative\n"
               "The adjustments table is full: free an adjustment first. Nothing was stored !!!!");
  EXPECT_TRUE(idle());
  EXPECT_FALSE(a_OTAdjustIDEnds->active());
  // Nothing written, in the table or beside it.
  EXPECT_EQ(memcmp(config.system_mods, before.system_mods, sizeof config.system_mods), 0);
  EXPECT_EQ(memcmp(config.action_mods, before.action_mods, sizeof config.action_mods), 0);
  EXPECT_EQ(memcmp(config.action_msgs, before.action_msgs, sizeof config.action_msgs), 0);
  EXPECT_EQ(getAdjustment(0, ADJ_TO_HIT), 0);
  EXPECT_EQ(getAdjustment(0, ADJ_HIT_POINTS), 0);
}

TEST_F(Adjustments, EveryCreatureCheckedFitsTheTargetList) {
  for (int s = 0; s < NUM_CREATURES; s++) setUpCreature(s, ("C" + std::to_string(s)).c_str(), 10, 10);
  int nextRow[ID_COLS];
  for (int i = 0; i < ID_COLS; i++) config.i_idList[IDL_ADJUST + 1][i] = 1000 + i;
  memcpy(nextRow, config.i_idList[IDL_ADJUST + 1], sizeof nextRow);

  struct Case {
    const char *what;
    std::vector<int> lines;  // lines of "Whom it effects" to check
    std::vector<int> stored;
  } cases[] = {
      {"all 54 lines", {}, {-2, -1}},
      {"the 52 creatures", {}, {-2, -1}},
      {"51 creatures: stored as they are", {}, {}},
      {"All Players and every creature", {}, {-2, -1}},
  };
  for (int l = 1; l <= 54; l++) cases[0].lines.push_back(l);
  for (int l = 3; l <= 54; l++) cases[1].lines.push_back(l);
  for (int l = 4; l <= 54; l++) cases[2].lines.push_back(l);
  for (int s = 51; s >= 1; s--) cases[2].stored.push_back(s);
  cases[3].lines.push_back(ALL_PLAYERS);
  for (int l = 3; l <= 54; l++) cases[3].lines.push_back(l);

  for (Case &c : cases) {
    doOtherAction(OA_CLEAR_ADJUSTMENTS);
    clickLine(a_OTAdjustSystemList, BLESS);
    ASSERT_EQ(a_OTAdjustEffects->nitems(), 54);
    for (int l : c.lines) a_OTAdjustEffects->checked(l, 1);
    typeInto(a_OTAdjustRounds, "3");
    press(a_OTAdjustAccept);
    EXPECT_EQ(whom(config.action_mods[0]), c.stored) << c.what;
    // The line map keeps its end marker in a table of its own.
    EXPECT_EQ(adjustTargetMap[53], 51);
    EXPECT_EQ(adjustTargetMap[54], NO_CREATURE);
    EXPECT_EQ(memcmp(config.i_idList[IDL_ADJUST + 1], nextRow, sizeof nextRow), 0) << c.what;
    // Every creature checked counts, and only those.
    for (int s = 0; s < NUM_CREATURES; s++) {
      bool checked = false;
      for (int l : c.lines)
        if (l == 1 ? s < 10 : l == 2 ? s >= 10 : l - 3 == s) checked = true;
      EXPECT_EQ(getAdjustment(s, ADJ_TO_HIT), checked ? 1 : 0) << c.what << ", slot " << s;
    }
  }
}

TEST_F(Adjustments, PackingTargetsKeepsTheirEffect) {
  struct Case {
    std::vector<int> ids;
    std::vector<int> whom;
  } cases[] = {
      {{}, {}},
      {{3, -2, 12}, {3, -2, 12}},  // short lists are kept as they are, repeats included
      {{99, 4, -7}, {4}},          // what is no creature is dropped
  };
  for (const Case &c : cases) {
    int whom[52];
    int n = packAdjustmentTargets(c.ids.data(), static_cast<int>(c.ids.size()), whom);
    EXPECT_EQ(std::vector<int>(whom, whom + n), c.whom);
    EXPECT_EQ(whom[n], NO_CREATURE);
  }
  // "All Players" and 51 creatures: the players it covers are left out,
  // the monsters (not all of them) are kept one by one.
  std::vector<int> ids{-1};
  for (int s = 0; s < 51; s++) ids.push_back(s);
  int whom[52];
  int n = packAdjustmentTargets(ids.data(), static_cast<int>(ids.size()), whom);
  std::vector<int> expected{-1};
  for (int s = 10; s < 51; s++) expected.push_back(s);
  EXPECT_EQ(std::vector<int>(whom, whom + n), expected);
}

TEST_F(Adjustments, NamesReadFromAFileMayLackTheirEnd) {
  memset(config.action_mods[3].c_message, 'A', sizeof config.action_mods[3].c_message);
  memset(config.system_mods[4].c_message, 'P', sizeof config.system_mods[4].c_message);
  memset(players[1].c_name, 'B', sizeof players[1].c_name);
  doAdjustmentAction(AA_REFRESH);
  EXPECT_EQ(std::string(a_OTAdjustList->text(4)), std::string(39, 'A'));
  EXPECT_EQ(std::string(a_OTAdjustSystemList->text(5)), std::string(39, 'P'));
  clickLine(a_OTAdjustSystemList, 5);
  EXPECT_EQ(std::string(a_OTAdjustMessage->value()), std::string(39, 'P'));
  EXPECT_EQ(std::string(a_OTAdjustEffects->text(4)), std::string(29, 'B'));
  press(a_OTAdjustCancel);

  // Stored indexes out of range are ignored.
  VORNmodifiers &m = config.action_mods[5];
  copyText(m.c_message, "Odd");
  m.i_noRounds = 2;
  m.i_idFollows = 4000;
  m.i_whom[0] = 77;
  m.i_whom[1] = NO_CREATURE;
  m.i_data[0][0] = 3;
  m.i_data[0][1] = 99;
  m.i_data[0][2] = -40;
  doAdjustmentAction(AA_REFRESH);
  clickLine(a_OTAdjustList, 6);
  EXPECT_TRUE(checkedLines(a_OTAdjustEffects).empty());
  EXPECT_TRUE(checkedLines(a_OTAdjustIDEnds).empty());
  clickLine(a_OTAdjustPartSelect, 1);
  EXPECT_STREQ(a_OTAdjustValue->value(), "3");
  EXPECT_TRUE(checkedLines(a_OTAdjustType).empty());
  EXPECT_TRUE(checkedLines(a_OTAdjustEffectsType).empty());
  press(a_OTAdjustCancel);
}
