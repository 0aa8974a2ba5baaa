// The creature lists: the edit lists, the action initiator sequence and the
// combat target lists, with their lines, colours and maps.
#include <FL/Fl_Browser.H>
#include <FL/Fl_Check_Browser.H>

#include <cstring>
#include <string>
#include <vector>

#include "combat/lists.h"
#include "records/vornrecords.h"
#include "tests/testutil.h"
#include "ui/combat_page.h"
#include "ui/edit_page.h"
#include "ui/widgets.h"

// Last: the X headers it brings define names the test framework uses.
#include <FL/fl_draw.H>

namespace {
using Lines = std::vector<std::string>;
}  // namespace

class Lists : public VornTest {};

TEST_F(Lists, EditListsShowListedSlotsAndMapTheirLines) {
  setUpCreature(0, "Ann", 10, 10);
  setUpCreature(1, "Nameless max", 0, 5);             // a name but no maximum: in no list
  setUpCreature(3, "Bob", 8, 1).flags.f_disabled = -1;  // disabled creatures are edited as well
  setUpCreature(11, "Orc", 6, 6);
  setUpCreature(41, "Troll", 30, 30);
  setUpCreature(45, "Ogre", 20, 20);  // beyond the edit range: combat only
  config.i_idList[IDL_EDIT][52] = 77;         // positions 52 and 53 are not the lists'
  reloadNames(RN_EDIT_LISTS);

  EXPECT_EQ(browserLines(aEdit_players), (Lines{"New Player", "0 - Ann", "3 - Bob"}));
  EXPECT_EQ(browserLines(aEdit_monsters), (Lines{"New Monster", "B - Orc", "f - Troll"}));
  const int *row = config.i_idList[IDL_EDIT];
  std::vector<int> expected(52, NO_CREATURE);
  expected[0] = -1;
  expected[1] = 0;
  expected[2] = 3;
  expected[11] = -2;
  expected[12] = 11;
  expected[13] = 41;
  EXPECT_EQ(std::vector<int>(row, row + 52), expected);
  EXPECT_EQ(row[52], 77);
}

TEST_F(Lists, TenPlayersEndAtPosition10AndTheMonsterListStartsAt11) {
  for (int s = 0; s < 10; s++) setUpCreature(s, ("P" + std::to_string(s)).c_str(), 5, 5);
  reloadNames(RN_EDIT_LISTS);
  ASSERT_EQ(aEdit_players->size(), 11);
  EXPECT_STREQ(aEdit_players->text(11), "9 - P9");
  EXPECT_EQ(config.i_idList[IDL_EDIT][10], 9);
  EXPECT_EQ(config.i_idList[IDL_EDIT][11], -2);
  EXPECT_EQ(browserLines(aEdit_monsters), (Lines{"New Monster"}));
}

TEST_F(Lists, InitiatorLinesShowStateFlagsAndColours) {
  struct Case {
    const char *what;
    int cur, unconAt, stun, inactive, noAttacks, doneAttacks;
    const char *line;
  } cases[] = {
      {"the example: stunned, one of two actions done", 7, -1, 2, 0, 2, 1, "@B95@.Name (7=35% *S 2:1)"},
      {"nothing to tell", 20, -1, 0, 0, 1, 0, "Name (20=100% 1:0)"},
      {"acted", 20, -1, 0, 0, 1, 1, "@B88@.Name (20=100% 1:1)"},
      {"unconscious and dead", -10, 0, 0, 0, 1, 0, "@B95@.Name (-10=-100% *UD 1:0)"},
      {"dead, above its unconscious mark", -10, -20, 0, 0, 1, 0, "Name (-10=-100% *D 1:0)"},
      {"dead and acted stays red", -12, -20, 0, 0, 1, 1, "@B88@.Name (-12=-120% *D 1:1)"},
      {"-9 is not dead", -9, -20, 0, 0, 1, 0, "Name (-9=-90% 1:0)"},
      {"every flag, in order", -10, 0, 1, 3, 1, 1, "@B95@.Name (-10=-100% *SUID 1:1)"},
      {"inactive for one round", 5, -1, 0, 1, 1, 0, "@B95@.Name (5=25% *I 1:0)"},
  };
  for (const Case &c : cases) {
    VORNplayer &p = players[14];
    memset(&p, 0, sizeof p);
    strcpy(p.c_name, "Name");
    p.i_hp[HP_MAX] = 20;
    p.i_hp[HP_CUR] = c.cur;
    p.i_unconciousAt = c.unconAt;
    p.i_stun = c.stun;
    p.i_inactive = c.inactive;
    p.i_noAttacks = c.noAttacks;
    p.i_doneAttacks = c.doneAttacks;
    for (int &e : config.i_idList[IDL_INITIATORS]) e = -1;
    config.i_idList[IDL_INITIATORS][0] = 14;
    reloadNames(RN_INITIATORS);
    EXPECT_EQ(browserLines(a_CBInitiators), (Lines{c.line})) << c.what;
  }
}

TEST_F(Lists, InitiatorListFollowsTheOrderOfActionAndSkipsWhatIsNoSlot) {
  setUpCreature(2, "Ann", 10, 10);
  setUpCreature(20, "Orc", 4, 4).i_hp[HP_TMP] = 2;  // effective hit points are shown
  setUpCreature(33, "Imp", 4, 4);
  int *row = config.i_idList[IDL_INITIATORS];
  for (int i = 0; i < 52; i++) row[i] = -1;
  row[0] = 20;
  row[1] = 999;  // a stored row can hold anything
  row[2] = 2;
  row[3] = -1;
  row[4] = 33;
  row[5] = 52;
  reloadNames(RN_INITIATORS);
  EXPECT_EQ(browserLines(a_CBInitiators), (Lines{"K - Orc (6=150% 0:0)", "2 - Ann (10=100% 0:0)", "X - Imp (4=100% 0:0)"}));
  EXPECT_EQ(initiatorAtLine(1), 20);
  EXPECT_EQ(initiatorAtLine(2), 2);
  EXPECT_EQ(initiatorAtLine(3), 33);
  EXPECT_EQ(initiatorAtLine(4), -1);
  EXPECT_EQ(initiatorAtLine(0), -1);
}

TEST_F(Lists, CombatTargetsPutTheInitiatorsOpponentsFirst) {
  setUpCreature(0, "Ann", 10, 10);
  setUpCreature(4, "Bob", 10, 10);
  setUpCreature(5, "Cid", 10, 10).flags.f_disabled = -1;  // left out of combat
  setUpCreature(6, "Dan", 0, 0);                           // not listed
  setUpCreature(12, "Orc", 10, 10);
  setUpCreature(45, "Ogre", 10, 10);                        // beyond the edit range, still a target
  struct Case {
    int initiator;
    std::vector<int> order;
  } cases[] = {{4, {12, 45, 0, 4}}, {12, {0, 4, 12, 45}}, {45, {0, 4, 12, 45}}, {-1, {0, 4, 12, 45}}};
  for (const Case &c : cases) {
    config.i_actionInitID = c.initiator;
    buildCombatTargets();
    Lines expected;
    std::vector<int> row(52, -1);
    for (size_t i = 0; i < c.order.size(); i++) {
      char name[32];
      copyText(name, players[c.order[i]].c_name);
      expected.push_back(std::string(name) + " (10=100%)");
      row[i] = c.order[i];
      EXPECT_EQ(targetAtLine(static_cast<int>(i) + 1), c.order[i]);
      EXPECT_EQ(targetLineOf(c.order[i]), static_cast<int>(i) + 1);
    }
    EXPECT_EQ(browserLines(a_CTDefender), expected) << c.initiator;
    EXPECT_EQ(browserLines(a_CTOtherActions), expected);
    EXPECT_EQ(browserLines(a_CTSpellEffects), expected);
    EXPECT_EQ(browserLines(a_CTSpellSaved), expected);
    EXPECT_EQ(std::vector<int>(config.i_idList[IDL_TARGETS], config.i_idList[IDL_TARGETS] + 52), row);
    EXPECT_EQ(targetAtLine(5), -1);
    EXPECT_EQ(targetLineOf(5), 0);
  }
}

TEST_F(Lists, TargetLinesShowCurrentHitPointsAndSpellResistance) {
  VORNplayer &orc = setUpCreature(12, "Orc", 20, 9);
  orc.i_hp[HP_TMP] = 5;  // the line shows the current field; the percentage counts them
  orc.i_spellResistance = 11;
  setUpCreature(13, "Imp", 8, 8);
  // Checks of an earlier build are gone after a rebuild.
  config.i_actionInitID = 0;
  buildCombatTargets();
  a_CTSpellEffects->checked(1, 1);
  a_CTOtherActions->checked(2, 1);
  buildCombatTargets();
  EXPECT_EQ(browserLines(a_CTDefender), (Lines{"C - Orc (9=70%)", "D - Imp (8=100%)"}));
  EXPECT_EQ(browserLines(a_CTOtherActions), (Lines{"C - Orc (9=70%)", "D - Imp (8=100%)"}));
  EXPECT_EQ(browserLines(a_CTSpellEffects), (Lines{"C - Orc (9=70% SR:11)", "D - Imp (8=100%)"}));
  EXPECT_EQ(browserLines(a_CTSpellSaved), (Lines{"C - Orc (9=70% SR:11)", "D - Imp (8=100%)"}));
  EXPECT_EQ(a_CTSpellEffects->nchecked(), 0);
  EXPECT_EQ(a_CTOtherActions->nchecked(), 0);

  // Marking rewrites the defender line from current values; the check
  // lists keep theirs.
  orc.i_hp[HP_CUR] = 3;
  markTargetLine(1, true);
  EXPECT_STREQ(a_CTDefender->text(1), "@B255@.C - Orc (3=40%)");
  markTargetLine(1, false);
  EXPECT_STREQ(a_CTDefender->text(1), "C - Orc (3=40%)");
  EXPECT_STREQ(a_CTSpellEffects->text(1), "C - Orc (9=70% SR:11)");
  markTargetLine(0, true);
  markTargetLine(3, true);
  config.i_idList[IDL_TARGETS][1] = 400;  // a line whose map entry is no slot is left alone
  markTargetLine(2, true);
  EXPECT_EQ(browserLines(a_CTDefender), (Lines{"C - Orc (3=40%)", "D - Imp (8=100%)"}));
}

TEST_F(Lists, NamesAreShownAsTheyAreEvenWithoutTheirEnd) {
  // A name from a file may begin with "@" or fill its field to the last byte.
  VORNplayer &odd = setUpCreature(12, "x", 5, 5);
  strcpy(odd.c_name, "@B88bad");
  VORNplayer &full = setUpCreature(11, "x", 5, 5);
  memset(full.c_name, 'y', sizeof full.c_name);
  reloadNames(RN_EDIT_LISTS);
  ASSERT_EQ(aEdit_monsters->size(), 3);
  EXPECT_EQ(std::string(aEdit_monsters->text(2)), std::string(29, 'y'));
  EXPECT_STREQ(aEdit_monsters->text(3), "@.@B88bad");

  for (int &e : config.i_idList[IDL_INITIATORS]) e = -1;
  config.i_idList[IDL_INITIATORS][0] = 12;
  config.i_idList[IDL_INITIATORS][1] = 11;
  reloadNames(RN_INITIATORS);
  // The name without its end is read to its bound; too long for the list,
  // it is shortened before its figures.
  Lines shown = browserLines(a_CBInitiators);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], "@.@B88bad (5=100% 0:0)");
  const std::string tail = "... (5=100% 0:0)";
  ASSERT_GT(shown[1].size(), tail.size());
  EXPECT_EQ(shown[1].substr(shown[1].size() - tail.size()), tail) << shown[1];
  EXPECT_EQ(shown[1].substr(0, shown[1].size() - tail.size()), std::string(shown[1].size() - tail.size(), 'y'));

  config.i_actionInitID = 0;
  buildCombatTargets();
  EXPECT_EQ(browserLines(a_CTDefender), (Lines{std::string(29, 'y') + " (5=100%)", "@.@B88bad (5=100%)"}));
  EXPECT_STREQ(a_CTSpellEffects->text(2), "@B88bad (5=100%)");  // check lists read no codes
}

// A text cut to fit a width is cut where measuring the whole line would
// cut it: widths are kept per character, and a character's width adds up.
TEST_F(Lists, TextIsFittedAsTheWholeLineMeasures) {
  auto measured = [](const std::string &text, const std::string &tail, int width, Fl_Font font, int size) {
    fl_font(font, size);
    if (fl_width((text + tail).c_str()) <= width) return text;
    std::string cut = text;
    while (!cut.empty()) {
      cut.pop_back();
      while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80) cut.pop_back();
      if (fl_width((cut + "..." + tail).c_str()) <= width) break;
    }
    return cut + "...";
  };
  const char *texts[] = {"Orc Warrior", "B - Gnoll Packleader of the Eastern Hills", "\xc3\x86r\xc3\xafn the \xc5\x8cld",
                         "WWWWWWWWWWiiiiiiiiii", ""};
  const char *tails[] = {"", " (29=100% 2:0)", " (-9=-30% *S 1:1)"};
  for (Fl_Font font : {FL_HELVETICA, FL_HELVETICA_BOLD, FL_COURIER})
    for (int size : {10, 12, 14})
      for (const char *text : texts)
        for (const char *tail : tails)
          for (int width = 10; width <= 320; width += 9)
            EXPECT_EQ(fitText(text, tail, width, font, size), measured(text, tail, width, font, size))
                << text << tail << " in " << width << " px, font " << font << " size " << size;
}

TEST_F(Lists, OtherCodesChangeNothing) {
  setUpCreature(0, "Ann", 10, 10);
  reloadNames(RN_EDIT_LISTS);
  setUpCreature(1, "Bob", 10, 10);
  for (int code : {-1, 2, 8, 10, 255}) reloadNames(code);
  EXPECT_EQ(browserLines(aEdit_players), (Lines{"New Player", "0 - Ann"}));
}
