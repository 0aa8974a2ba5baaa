// The journal of accepted changes without any widget: this test links
// without the toolkit. Changes are made to the tables inside operations as
// the callbacks make them; what is recorded, undone and redone is compared
// byte for byte with copies of the tables.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "records/journal.h"
#include "records/operation.h"
#include "records/vornrecords.h"

namespace {
// A copy of the three tables.
struct Tables {
  std::vector<unsigned char> bytes;
  static Tables now() {
    Tables t;
    auto add = [&](const void *p, size_t n) {
      const unsigned char *b = static_cast<const unsigned char *>(p);
      t.bytes.insert(t.bytes.end(), b, b + n);
    };
    add(players, sizeof players);
    add(&config, sizeof config);
    add(qkmonsters, sizeof qkmonsters);
    return t;
  }
  bool operator==(const Tables &o) const { return bytes == o.bytes; }
};

unsigned char *byteAt(size_t offset) {
  if (offset < sizeof players) return reinterpret_cast<unsigned char *>(players) + offset;
  offset -= sizeof players;
  if (offset < sizeof config) return reinterpret_cast<unsigned char *>(&config) + offset;
  offset -= sizeof config;
  return reinterpret_cast<unsigned char *>(qkmonsters) + offset;
}

class Journal : public ::testing::Test {
 protected:
  void SetUp() override {
    memset(players, 0, sizeof players);
    memset(qkmonsters, 0, sizeof qkmonsters);
    resetConfig();
    journalStart();
  }
};

// One operation that changes what `change` changes.
template <class F> bool operation(F change, const char *name = nullptr) {
  beginOperation();
  if (name) journalName(name);
  change();
  // The hook of the program is not installed here: the test records at the
  // operation's end itself, while the operation still names it.
  endOperation();
  return journalRecord();
}
}  // namespace

TEST_F(Journal, AnOperationThatChangesNothingOrOnlyTheViewAddsNothing) {
  EXPECT_FALSE(operation([] {}));
  EXPECT_FALSE(operation([] { players[3].i_hp[HP_CUR] = players[3].i_hp[HP_CUR]; }));
  // Choosing who acts, opening the form, the list maps and the scratch slot.
  EXPECT_FALSE(operation([] {
    config.i_actionInitID = 4;
    config.i_actionRecvID = 12;
    config.i_editID = 7;
    config.i_idList[IDL_TARGETS][5] = 33;
    players[SCRATCH_SLOT].i_hp[HP_CUR] = 9;
  }));
  EXPECT_EQ(journalSize(), 0u);

  // The view rides along with the next real change, and goes back with it.
  journalStart();
  const Tables before = Tables::now();
  operation([] { config.i_actionInitID = 2; });
  EXPECT_TRUE(operation([] { players[2].i_doneAttacks = 1; }));
  EXPECT_EQ(journalSize(), 1u);
  ASSERT_TRUE(journalUndo());
  EXPECT_TRUE(Tables::now() == before);
  // The order of action is game state, not view.
  EXPECT_TRUE(operation([] { config.i_idList[IDL_INITIATORS][0] = 5; }));
}

TEST_F(Journal, UndoAndRedoRestoreEveryTableByteForByte) {
  std::mt19937 rng(7);
  const int firstRound = config.i_roundCount;
  const size_t total = sizeof players + sizeof config + sizeof qkmonsters;
  std::vector<Tables> states{Tables::now()};
  for (int op = 0; op < 120; op++) {
    operation([&] {
      int changes = 1 + static_cast<int>(rng() % 40);
      size_t at = rng() % total;
      for (int c = 0; c < changes; c++) {
        // Scattered single bytes and runs, across every table.
        if (rng() % 3 == 0) at = rng() % total;
        else at = (at + rng() % 300) % total;
        *byteAt(at) ^= static_cast<unsigned char>(1 + rng() % 255);
      }
      // The round is always part of the game state.
      config.i_roundCount++;
    });
    states.push_back(Tables::now());
  }
  ASSERT_EQ(journalSize(), 120u);
  for (int k = 119; k >= 0; k--) {
    ASSERT_TRUE(journalUndo());
    ASSERT_TRUE(Tables::now() == states[k]) << "after undoing entry " << k;
  }
  EXPECT_FALSE(journalUndo());
  for (int k = 1; k <= 120; k++) {
    ASSERT_TRUE(journalRedo());
    ASSERT_TRUE(Tables::now() == states[k]) << "after redoing entry " << k - 1;
  }
  EXPECT_FALSE(journalRedo());
  for (long k : {57L, 3L, -1L, 119L, 88L}) {
    journalGoTo(k);
    EXPECT_EQ(journalApplied(), static_cast<size_t>(k + 1));
    EXPECT_TRUE(Tables::now() == states[k + 1]) << "at entry " << k;
  }
  // The rounds of the entries are the rounds they were made in.
  EXPECT_EQ(journalEntry(0).round, firstRound);
  EXPECT_EQ(journalEntry(10).round, firstRound + 10);
}

TEST_F(Journal, ANewChangeAfterAnUndoDiscardsTheUndoneEntries) {
  operation([] { players[0].i_hp[HP_CUR] = 5; }, "one");
  operation([] { players[0].i_hp[HP_CUR] = 6; }, "two");
  operation([] { players[0].i_hp[HP_CUR] = 7; }, "three");
  ASSERT_TRUE(journalUndo());
  ASSERT_TRUE(journalUndo());
  EXPECT_EQ(players[0].i_hp[HP_CUR], 5);
  EXPECT_EQ(journalSize(), 3u);
  EXPECT_EQ(journalApplied(), 1u);
  operation([] { players[1].i_hp[HP_CUR] = 9; }, "four");
  EXPECT_EQ(journalSize(), 2u);
  EXPECT_EQ(journalApplied(), 2u);
  EXPECT_EQ(journalEntry(1).description, "four");
  EXPECT_FALSE(journalRedo());
  ASSERT_TRUE(journalUndo());
  ASSERT_TRUE(journalUndo());
  EXPECT_EQ(players[0].i_hp[HP_CUR], 0);
  EXPECT_EQ(players[1].i_hp[HP_CUR], 0);
}

TEST_F(Journal, AnEntryIsNamedByTheOperationElseByItsFirstLogLineElseGenerically) {
  operation(
      [] {
        journalNoteLogLine("Melee: B - Orc -> 0 - Aldric (HP:9) Cur:3");
        players[0].i_hp[HP_CUR] = 3;
      },
      "End of round 3");
  operation([] {
    journalNoteLogLine("");
    journalNoteLogLine("   Melee: B - Orc -> 0 - Aldric (HP:9) Cur:3");
    players[0].i_hp[HP_CUR] = 2;
  });
  operation([] {
    journalNoteLogLine("Heal: 0 - Aldric -> 0 - Aldric (HP:2) Cur:4");
    journalNoteLogLine("Heal: 0 - Aldric -> 1 - Bren (HP:2) Cur:4");
    players[0].i_hp[HP_CUR] = 4;
  });
  operation([] { players[0].i_hp[HP_CUR] = 1; });
  // Lines logged outside any operation (the start-up's) name nothing.
  journalNoteLogLine("VORN Started");
  operation([] { players[0].i_hp[HP_CUR] = 8; });
  ASSERT_EQ(journalSize(), 5u);
  EXPECT_EQ(journalEntry(0).description, "End of round 3");
  EXPECT_EQ(journalEntry(1).description, "Melee: B - Orc -> 0 - Aldric (HP:9) Cur:3");
  EXPECT_EQ(journalEntry(2).description, "Heal: 0 - Aldric -> 0 - Aldric (HP:2) Cur:4 ...");
  EXPECT_EQ(journalEntry(3).description, "Change");
  EXPECT_EQ(journalEntry(4).description, "Change");
  // An operation that changed nothing leaves no name for the next one.
  operation([] { journalNoteLogLine("Skill Check: 0 - Aldric"); }, "Settings");
  operation([] { players[0].i_hp[HP_CUR] = 9; });
  EXPECT_EQ(journalEntry(5).description, "Change");
}

TEST_F(Journal, AnEntryIsOneFlatByteStringOfRoundTimeDescriptionAndRanges) {
  config.i_roundCount = 3;
  journalStart();
  operation(
      [] {
        players[2].i_hp[HP_CUR] = 0x01020304;
        qkmonsters[600].i_hp[HP_MAX] = 77;
      },
      "Edit: C - Ogre");
  const std::string &e = journalEntryBytes(0);
  int32_t round;
  int64_t when;
  uint32_t descLength, ranges;
  memcpy(&round, e.data(), 4);
  memcpy(&when, e.data() + 4, 8);
  memcpy(&descLength, e.data() + 12, 4);
  memcpy(&ranges, e.data() + 16, 4);
  EXPECT_EQ(round, 3);
  EXPECT_GT(when, 1600000000);
  ASSERT_EQ(descLength, strlen("Edit: C - Ogre"));
  EXPECT_EQ(e.substr(20, descLength), "Edit: C - Ogre");
  ASSERT_EQ(ranges, 2u);
  size_t at = 20 + descLength;
  uint32_t offset, length;
  memcpy(&offset, e.data() + at, 4);
  memcpy(&length, e.data() + at + 4, 4);
  EXPECT_EQ(offset, 2 * sizeof(VORNplayer) + offsetof(VORNplayer, i_hp) + HP_CUR * sizeof(int));
  EXPECT_EQ(length, 4u);
  int oldValue, newValue;
  memcpy(&oldValue, e.data() + at + 8, 4);
  memcpy(&newValue, e.data() + at + 12, 4);
  EXPECT_EQ(oldValue, 0);
  EXPECT_EQ(newValue, 0x01020304);
  at += 16;
  memcpy(&offset, e.data() + at, 4);
  EXPECT_EQ(offset, journalTableOffset(JT_QKMONSTERS) + 600 * sizeof(VORNplayer) + offsetof(VORNplayer, i_hp) +
                        HP_MAX * sizeof(int));
  memcpy(&length, e.data() + at + 4, 4);
  EXPECT_EQ(length, 1u);  // 77 differs from 0 in its low byte only
  EXPECT_EQ(e.size(), at + 8 + 2);

  JournalEntryView v = journalEntry(0);
  EXPECT_EQ(v.ranges, 2u);
  EXPECT_TRUE(v.tables[JT_PLAYERS]);
  EXPECT_FALSE(v.tables[JT_CONFIG]);
  EXPECT_TRUE(v.tables[JT_QKMONSTERS]);
  EXPECT_TRUE(journalEntryTouches(0, 2 * sizeof(VORNplayer), sizeof(VORNplayer)));
  EXPECT_FALSE(journalEntryTouches(0, 3 * sizeof(VORNplayer), sizeof(VORNplayer)));
  // Only what changed is stored, never a copy of a table.
  EXPECT_LT(journalBytes(), 100u);
}

TEST_F(Journal, TheOldestEntriesAreDroppedBeyondAThousandOrEightMebibytes) {
  for (int i = 0; i < 1005; i++) operation([&] { players[i % 50].i_hp[HP_CUR]++; });
  EXPECT_EQ(journalSize(), JOURNAL_MAX_ENTRIES);
  EXPECT_EQ(journalApplied(), JOURNAL_MAX_ENTRIES);
  // Undoing all that is kept leaves the first five changes in force.
  journalGoTo(-1);
  int kept = 0;
  for (int s = 0; s < 50; s++) kept += players[s].i_hp[HP_CUR];
  EXPECT_EQ(kept, 5);

  // Whole libraries rewritten: about 2.6 MB an entry, so three fit in 8 MiB.
  journalStart();
  std::vector<Tables> states{Tables::now()};
  for (int i = 1; i <= 5; i++) {
    operation([&] {
      for (VORNplayer &q : qkmonsters) memset(&q, i, sizeof q);
    });
    states.push_back(Tables::now());
  }
  EXPECT_LE(journalBytes(), JOURNAL_MAX_BYTES);
  EXPECT_EQ(journalSize(), 3u);
  journalGoTo(-1);
  EXPECT_TRUE(Tables::now() == states[2]);
  journalGoTo(2);
  EXPECT_TRUE(Tables::now() == states[5]);
}
