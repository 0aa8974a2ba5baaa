// The countdown of the timed effects, without a window: the end-of-round
// rule by table, and the countdown of a table of slots over several rounds.
// This test links without the toolkit.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "effects/timed.h"

namespace {
using Names = std::vector<std::string>;

// Each case gives one slot's state and the step the rule must give for it. A count of 0 or below
// that has not ran out never counts, even when marked done: the smallest count shows that. A slot
// done this round counts but keeps its rounds. A ran-out slot is listed and runs out whatever its
// count. Otherwise one round is taken, as in 3 to 2, and the slot is listed when shown every round
// or when it reaches 0.
TEST(TimedRule, OneEndOfRound) {
  struct Case {
    const char *what;
    TimedState state;
    TimedStep step;
  } cases[] = {
      // what                                   rounds every  done   ranOut   counts takes  left   listed runsOut
      {"free or inert: 0 rounds", {0, false, false, false}, {false, false, 0, false, false}},
      {"inert, shown every round", {0, true, false, false}, {false, false, 0, false, false}},
      {"a negative count", {-4, false, false, false}, {false, false, -4, false, false}},
      {"counting down quietly", {3, false, false, false}, {true, true, 2, false, false}},
      {"counting down, shown every round", {3, true, false, false}, {true, true, 2, true, false}},
      {"the last round", {1, false, false, false}, {true, true, 0, true, true}},
      {"the last round, shown every round", {1, true, false, false}, {true, true, 0, true, true}},
      {"done this round: no round taken", {3, false, true, false}, {true, false, 3, false, false}},
      {"done this round with one left", {1, false, true, false}, {true, false, 1, false, false}},
      {"ran out on an initiative", {0, false, true, true}, {true, false, 0, true, true}},
      {"ran out, the count below 0", {-2, false, true, true}, {true, false, -2, true, true}},
      {"ran out, not marked done", {0, false, false, true}, {true, false, 0, true, true}},
      {"the largest count", {INT_MAX, false, false, false}, {true, true, INT_MAX - 1, false, false}},
      {"the smallest count", {INT_MIN, true, true, false}, {false, false, INT_MIN, false, false}},
  };
  // Each field is checked on its own, so a failure names the field and the case.
  for (const Case &c : cases) {
    TimedStep s = timedEndOfRound(c.state);
    EXPECT_EQ(s.counts, c.step.counts) << c.what;
    EXPECT_EQ(s.takesRound, c.step.takesRound) << c.what;
    EXPECT_EQ(s.rounds, c.step.rounds) << c.what;
    EXPECT_EQ(s.listed, c.step.listed) << c.what;
    EXPECT_EQ(s.runsOut, c.step.runsOut) << c.what;
  }
}

// A kind over a small table of its own, that keeps what the countdown did
// to each slot: the rounds taken from it ("strikes") and whether it was freed.
struct Slot {
  // The name stands in for the name callback, and strikes and freed record what the countdown did
  // to the slot.
  std::string name;
  int rounds;
  bool everyRound, doneThisRound, ranOutThisRound;
  int strikes;
  bool freed;
};
// Shared by the callbacks below and by both countdown tests, so each test must fill it before
// building a kind.
std::vector<Slot> table;

// Copies the slot's four fields in the order the rule's state takes them.
TimedState state(int slot) {
  const Slot &s = table[slot];
  return {s.rounds, s.everyRound, s.doneThisRound, s.ranOutThisRound};
}
std::string name(int slot) { return table[slot].name; }
// The check fails if the countdown takes a round only after writing the new count, or takes one
// from a slot with none left.
void takeRound(int slot) {
  // Taken while the slot still has the round.
  EXPECT_GT(table[slot].rounds, 0) << table[slot].name;
  table[slot].strikes++;
}
// Clearing both flags here is what lets a slot done this round count down again at the next end of
// round.
void endRound(int slot, int rounds) {
  table[slot].rounds = rounds;
  table[slot].doneThisRound = table[slot].ranOutThisRound = false;
}
void freeSlot(int slot) {
  // Strikes are carried over so a test can still count the rounds taken after the slot is freed;
  // the new name shows whether the listed name was read before freeing.
  table[slot] = {"-- empty slot " + std::to_string(slot), 0, false, false, false, table[slot].strikes, true};
}
// The size is read at each call, so a kind must be built after the table is filled.
TimedKind fixtureKind() { return {static_cast<int>(table.size()), state, name, takeRound, endRound, freeSlot}; }

TEST(TimedCountdown, EachSlotOverItsRounds) {
  struct Case {
    const char *what;
    Slot start;
    std::vector<bool> listed;  // at each end of round
    int freedAt;               // the end of round that frees it, 0 for none
    int strikes;
    int left;  // rounds at the end
  } cases[] = {
      {"1 round", {"Oil", 1, false, false, false, 0, false}, {true, false, false}, 1, 1, 0},
      {"3 rounds, quiet", {"Fuse", 3, false, false, false, 0, false}, {false, false, true, false}, 3, 3, 0},
      {"3 rounds, shown every round", {"Fog", 3, true, false, false, 0, false}, {true, true, true, false}, 3, 3, 0},
      {"inert", {"Note", 0, true, false, false, 0, false}, {false, false, false}, 0, 0, 0},
      {"a negative count", {"Odd", -1, false, false, false, 0, false}, {false, false}, 0, 0, -1},
      {"done this round skips one end of round",
       {"Flask", 2, false, true, false, 0, false},
       {false, false, true, false},
       3,
       2,
       0},
      {"ran out on an initiative", {"Sphere", 0, false, true, true, 0, false}, {true, false}, 1, 0, 0},
  };
  for (const Case &c : cases) {
    // A fresh one-slot table for each case, so strikes start at 0.
    table = {c.start};
    for (size_t r = 0; r < c.listed.size(); r++) {
      Names listed;
      int n = countDownTimed(fixtureKind(), listed);
      Names expected;
      // Flask, 2 rounds and done: round 1 takes nothing, rounds 2 and 3 take one each, so it is
      // listed and freed at round 3 with 2 strikes; at round 4 the freed slot holds 0 and nothing
      // is listed.
      if (c.listed[r]) expected.push_back(c.start.name);  // its own name, not the free slot's
      EXPECT_EQ(listed, expected) << c.what << ", end of round " << r + 1;
      EXPECT_EQ(n, static_cast<int>(expected.size())) << c.what << ", end of round " << r + 1;
      // Once freed the slot stays freed, so the flag is expected from freedAt onward.
      EXPECT_EQ(table[0].freed, c.freedAt != 0 && static_cast<int>(r) + 1 >= c.freedAt)
          << c.what << ", end of round " << r + 1;
    }
    EXPECT_EQ(table[0].strikes, c.strikes) << c.what;
    EXPECT_EQ(table[0].rounds, c.left) << c.what;
  }
}

TEST(TimedCountdown, ATableIsListedInSlotOrderAndClearedWhole) {
  table = {
      {"A", 2, true, false, false, 0, false},  {"B", 1, false, false, false, 0, false},
      {"C", 0, false, false, false, 0, false}, {"D", 1, true, false, false, 0, false},
      {"E", 5, false, true, false, 0, false},
  };
  Names listed{"before"};
  // A, B and D are listed: A is shown every round, and B and D reach 0. C is inert, and E is done
  // and keeps its count, so the result is the number of names added, not the size of the list.
  EXPECT_EQ(countDownTimed(fixtureKind(), listed), 3);
  EXPECT_EQ(listed, (Names{"before", "A", "B", "D"})) << "appended, in slot order";
  std::vector<bool> freed;
  for (const Slot &s : table) freed.push_back(s.freed);
  EXPECT_EQ(freed, (std::vector<bool>{false, true, false, true, false}));
  EXPECT_EQ(table[0].rounds, 1);
  EXPECT_EQ(table[4].rounds, 5);
  EXPECT_FALSE(table[4].doneThisRound) << "the round is over for every slot that counted";

  // Every slot is freed, whatever its count or flags.
  clearTimed(fixtureKind());
  for (size_t i = 0; i < table.size(); i++) {
    EXPECT_TRUE(table[i].freed) << i;
    EXPECT_EQ(table[i].name, "-- empty slot " + std::to_string(i));
  }
  listed.clear();
  EXPECT_EQ(countDownTimed(fixtureKind(), listed), 0);
  EXPECT_TRUE(listed.empty());
}
}  // namespace
