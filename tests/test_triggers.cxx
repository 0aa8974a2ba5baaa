// Triggers: editing through the Triggers tab and the countdown at the end
// of every round.
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Input.H>

#include <cstring>
#include <string>

#include "tests/effectstest.h"
#include "ui/triggers_page.h"

namespace {
// Enters a trigger in a slot as the game master does.
void enter(int slot, const char *message, const char *rounds, bool everyRound) {
  clickLine(a_OTTriggerList, slot + 1);
  typeInto(a_OTTriggerMessage, message);
  typeInto(a_OTTriggerRounds, rounds);
  // The box is set directly rather than clicked; Accept reads its value into i_display, as the
  // checks after the 70-character entry show.
  a_OTTriggerEveryRound->value(everyRound ? 1 : 0);
  press(a_OTTriggerAccept);
}

// True when no edit is open: only the list takes input, and every field and button of the form is
// greyed.
bool idle() {
  return a_OTTriggerList->active() && !a_OTTriggerRounds->active() && !a_OTTriggerMessage->active() &&
         !a_OTTriggerEveryRound->active() && !a_OTTriggerAccept->active() && !a_OTTriggerCancel->active();
}

class Triggers : public EffectsTest {};
}  // namespace

TEST_F(Triggers, EditingThroughTheTab) {
  EXPECT_TRUE(idle());
  EXPECT_EQ(browserLines(a_OTTriggerList)[9], "-- empty slot 9");

  // Slot 2 is given 4 rounds and every-round display before its line is clicked, so the form is
  // shown to load them from config; the message starts empty because the slot holds only its
  // placeholder.
  config.action_msgs[2].i_display = 1;
  config.action_msgs[2].i_noRounds = 4;
  clickLine(a_OTTriggerList, 3);
  EXPECT_FALSE(a_OTTriggerList->active());
  EXPECT_TRUE(a_OTTriggerAccept->active() && a_OTTriggerCancel->active() && a_OTTriggerMessage->active());
  EXPECT_STREQ(a_OTTriggerMessage->value(), "") << "a free slot's message starts empty";
  EXPECT_STREQ(a_OTTriggerRounds->value(), "4");
  EXPECT_EQ(a_OTTriggerEveryRound->value(), 1);

  // "Cancel" changes nothing and leaves the list's checks as they are.
  typeInto(a_OTTriggerMessage, "Not this");
  press(a_OTTriggerCancel);
  EXPECT_TRUE(idle());
  EXPECT_STREQ(config.action_msgs[2].c_message, "-- empty slot 2");
  EXPECT_EQ(checkedLines(a_OTTriggerList), (std::vector<int>{3}));

  clickLine(a_OTTriggerList, 3);  // unchecks it, and begins the edit
  // 70 characters are cut to 59 both in config and in the list, and "  7 rounds" reads as 7
  // because leading blanks are skipped before the number.
  const std::string longMessage(70, 'm');
  typeInto(a_OTTriggerMessage, longMessage.c_str());
  typeInto(a_OTTriggerRounds, "  7 rounds");
  a_OTTriggerEveryRound->value(0);
  press(a_OTTriggerAccept);
  EXPECT_TRUE(idle());
  EXPECT_TRUE(checkedLines(a_OTTriggerList).empty());
  EXPECT_EQ(std::string(config.action_msgs[2].c_message), longMessage.substr(0, 59));
  EXPECT_EQ(config.action_msgs[2].i_noRounds, 7);
  EXPECT_EQ(config.action_msgs[2].i_display, 0);
  EXPECT_EQ(browserLines(a_OTTriggerList)[2], longMessage.substr(0, 59));

  // No leading number: 0 rounds.
  enter(4, "Reinforcements", "soon", true);
  // "soon" has no leading number, so the slot gets 0 rounds.
  EXPECT_EQ(config.action_msgs[4].i_noRounds, 0);
  EXPECT_EQ(config.action_msgs[4].i_display, 1);
}

TEST_F(Triggers, CountingDownToTheirEnd) {
  const int round = config.i_roundCount;
  enter(0, "Oil flask burns out", "1", false);
  enter(1, "Fog lifts", "3", true);
  // A slot with 0 rounds neither counts down nor fires.
  enter(2, "A note with no rounds", "0", true);  // inert
  enter(3, "Counting quietly", "3", false);

  // Round 1 fires slot 0 (1 round). Slot 1 is listed every round because its display flag is set,
  // and it fires at round 3. Slot 3 is listed only when it fires at round 3.
  Lines expected[3] = {{"Oil flask burns out", "Fog lifts"}, {"Fog lifts"}, {"Fog lifts", "Counting quietly"}};
  for (int r = 0; r < 3; r++) {
    answerEndOfRound(true);
    pressEndOfRound();
    ASSERT_EQ(eorAnswers().shown, r + 1);
    EXPECT_EQ(section(eorAnswers().listed[r], TRIGGERS_OCCURRED), expected[r]) << "end of round " << r + 1;
    // After round 1 the fired slot is reset to its placeholder, the list line is rebuilt, and slot
    // 1 counts from 3 to 2.
    if (r == 0) {
      EXPECT_STREQ(config.action_msgs[0].c_message, "-- empty slot 0");
      EXPECT_EQ(config.action_msgs[0].i_noRounds, 0);
      EXPECT_STREQ(a_OTTriggerList->text(1), "-- empty slot 0");
      EXPECT_EQ(config.action_msgs[1].i_noRounds, 2);
    }
  }
  EXPECT_STREQ(config.action_msgs[1].c_message, "-- empty slot 1");
  EXPECT_EQ(config.action_msgs[1].i_display, 0);
  EXPECT_STREQ(config.action_msgs[3].c_message, "-- empty slot 3");
  // The inert one is never listed and stays.
  EXPECT_STREQ(config.action_msgs[2].c_message, "A note with no rounds");
  EXPECT_EQ(config.action_msgs[2].i_noRounds, 0);
  EXPECT_EQ(config.i_roundCount, round + 3);

  {
    // Inside this scope the end of round still advances the count by one.
    NoEndOfRoundWindow none;
    pressEndOfRound();
  }
  EXPECT_EQ(config.i_roundCount, round + 4);
}

TEST_F(Triggers, AnEditRestartsTheCountdown) {
  // Re-entering a slot resets its rounds to the typed value: 3, then 2 after one round, then 3
  // again, then 1 after two more rounds.
  enter(5, "Ritual completes", "3", false);
  pressEndOfRound();
  EXPECT_EQ(config.action_msgs[5].i_noRounds, 2);
  enter(5, "Ritual completes", "3", false);
  EXPECT_EQ(config.action_msgs[5].i_noRounds, 3);
  pressEndOfRound();
  pressEndOfRound();
  EXPECT_EQ(config.action_msgs[5].i_noRounds, 1);
  EXPECT_STREQ(config.action_msgs[5].c_message, "Ritual completes");
}

TEST_F(Triggers, TheRefreshOfTheRoundLeavesAnEditAlone) {
  enter(0, "Fuse", "2", false);
  // With slot 1's edit open, the end of round still counts slot 0 down from 2 to 1, but the list
  // is not rebuilt.
  clickLine(a_OTTriggerList, 2);  // editing slot 1
  pressEndOfRound();
  EXPECT_STREQ(a_OTTriggerList->text(1), "Fuse");  // not rebuilt while editing
  EXPECT_EQ(config.action_msgs[0].i_noRounds, 1);
  press(a_OTTriggerCancel);
  doTriggerAction(TA_REFRESH);
  EXPECT_STREQ(a_OTTriggerList->text(1), "Fuse");
}

TEST_F(Triggers, MessagesFromAFileMayLackTheirEnd) {
  // The whole message buffer is filled with no terminating NUL, as a file may hold it. The list,
  // the edit form and the end-of-round listing each show 59 characters, and after one round the
  // slot fires and is reset.
  memset(config.action_msgs[6].c_message, 'T', sizeof config.action_msgs[6].c_message);
  config.action_msgs[6].i_noRounds = 1;
  doTriggerAction(TA_REFRESH);
  EXPECT_EQ(std::string(a_OTTriggerList->text(7)), std::string(59, 'T'));
  clickLine(a_OTTriggerList, 7);
  EXPECT_EQ(std::string(a_OTTriggerMessage->value()), std::string(59, 'T'));
  press(a_OTTriggerCancel);
  answerEndOfRound(true);
  pressEndOfRound();
  ASSERT_EQ(eorAnswers().shown, 1);
  EXPECT_EQ(section(eorAnswers().listed[0], TRIGGERS_OCCURRED), (Lines{std::string(59, 'T')}));
  EXPECT_STREQ(config.action_msgs[6].c_message, "-- empty slot 6");
}
