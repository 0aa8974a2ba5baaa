// End to end from the keyboard alone: the real program, driven with key
// presses only. Initiatives are rolled, typed and accepted; the orc and Ann
// attack, Bob casts a spell at the orc, the round is ended, and the save at
// the end of the round holds all of it.
#include <FL/Fl.H>

#include <cstring>
#include <string>

#include "records/vornfiles.h"
#include "tests/combatutil.h"

namespace {
class KeyboardRound : public VornTest {
 protected:
  void key(const std::string &keys) {
    runCommand("xdotool key --delay 60 --window " + std::to_string(main) + " " + keys + " 2>/dev/null");
    pause(250);
  }
  void type(const std::string &text) {
    vorn->type(main, text);
    pause(200);
  }
  VORNsystem storedSystem() {
    VORNsystem s;
    memset(&s, 0, sizeof s);
    readFileInto(gamePath("system.dat").c_str(), &s, sizeof s);
    return s;
  }
  RunningVorn *vorn = nullptr;
  unsigned long main = 0;
};
}  // namespace

TEST_F(KeyboardRound, ARoundIsPlayedFromTheKeyboardAlone) {
  // The orc acts first whatever the dice; its axe cannot miss Ann, who
  // suffers no critical hits. Ann's sword, Bob's spell slots.
  memset(players, 0, sizeof players);
  VORNplayer &ann = makeCreature(0, "Ann", 20, 20);
  ann.i_armorClass[AC_NORMAL] = 10;
  ann.flags.f_ignoreCriticals = -1;
  makeWeapon(ann, 0, "Sword", "1d8", "20/x2", {5});
  VORNplayer &bob = makeCreature(1, "Bob", 12, 12);
  for (int level = 0; level < 3; level++) {
    setSpellMax(bob.spellsAvailable, level, 3);
    setSpellCur(bob.spellsAvailable, level, 3);
  }
  VORNplayer &orc = makeCreature(10, "Orc", 30, 30);
  orc.i_initiative[0] = 40;
  orc.i_armorClass[AC_NORMAL] = 10;
  orc.flags.f_ignoreCriticals = -1;
  makeWeapon(orc, 0, "Axe", "7", "", {30});
  config.flags.f_logfile = -1;
  config.i_roundsSave = 1;
  config.i_roundCount = 1;
  ASSERT_NO_FATAL_FAILURE(saveGameFiles());

  RunningVorn running(dir);
  vorn = &running;
  main = running.window(MAIN_WINDOW);
  ASSERT_NE(main, 0u) << "the main window never came";
  EXPECT_TRUE(running.gone("^VORN: Alert Message$", 1.0)) << "every file is there: nothing to report";
  pause(500);

  // Initiatives: "New Combat/Initiatives" rolls the orc's, Ann's and Bob's
  // totals are typed, "Accept Initiatives" builds the order of action.
  key("alt+2");         // the list of actions takes the keys
  key("Down Return");
  key("Tab");
  type("15");
  key("Tab");
  type("5");
  key("shift+Tab shift+Tab");  // back to the list of actions
  key("Down Down Return");

  // The orc: Ctrl+N chooses it, Melee Attack, its axe, Ann; the system
  // rolls; Calc and accept with Ctrl+Enter, Ctrl+D ends its attacks.
  key("alt+1");
  key("ctrl+n");
  key("Down Return");   // Melee Attack
  key("Down Return");   // the axe
  key("Down Return");   // Ann, the first of its opponents
  key("ctrl+Return ctrl+Return");
  key("ctrl+d");

  // Ann: her sword against the orc; the player's roll and damage typed.
  key("ctrl+n");
  key("Down Return");
  key("Down Return");
  key("Down Return");   // the orc
  type("18");
  key("Return");        // on to Damage
  key("ctrl+Return");   // Calc: a hit; the player's damage is typed after it
  type("6");
  key("ctrl+Return");   // accepted
  key("ctrl+d");

  // Bob: "Spell - Damage" at the orc (no save), 4 damage, a level-1 slot.
  key("ctrl+n");
  key("Down Down Down Return");  // Spell - Damage: the targets take the focus
  key("space");                  // the orc, his first opponent
  key("Tab Tab Tab Tab Tab");    // who did not save, level, DC, mods, damage
  type("4");
  key("ctrl+Return ctrl+Return");
  key("ctrl+d");

  // Everybody has acted: Ctrl+E ends the round at once, and the round's
  // save writes the files.
  key("ctrl+e");
  VORNsystem s;
  ASSERT_TRUE(waitFor([&]() {
    s = storedSystem();
    return s.i_roundCount == 2;
  })) << "the round did not end, or was not saved";
  EXPECT_TRUE(running.gone("^VORN - End Of Round Messages$", 0.5)) << "nobody was left to act";
  EXPECT_TRUE(running.gone("^VORN: Alert Message$", 0.5)) << "an alert came up during the round";
  EXPECT_EQ(s.i_idList[IDL_INITIATORS][0], 10);
  EXPECT_EQ(s.i_idList[IDL_INITIATORS][1], 0);
  EXPECT_EQ(s.i_idList[IDL_INITIATORS][2], 1);
  EXPECT_EQ(s.i_idList[IDL_INITIATORS][3], -1);

  memset(players, 0, sizeof players);
  ASSERT_EQ(readFileInto(gamePath("player.dat").c_str(), &players[0], PARTY_FILE_BYTES),
            static_cast<long>(PARTY_FILE_BYTES));
  ASSERT_EQ(readFileInto(gamePath("monst.dat").c_str(), &players[FIRST_MONSTER], MONSTER_FILE_BYTES),
            static_cast<long>(MONSTER_FILE_BYTES));
  EXPECT_EQ(players[0].i_initiative[1], 15) << "Ann's typed total";
  EXPECT_EQ(players[1].i_initiative[1], 5) << "Bob's typed total";
  EXPECT_EQ(players[0].i_hp[HP_CUR], 13) << "the axe's 7";
  EXPECT_EQ(players[10].i_hp[HP_CUR], 20) << "Ann's 6 and the spell's 4";
  EXPECT_EQ(getSpellCur(players[1].spellsAvailable, 1), 2) << "the spell took a level-1 slot";
  std::string log = logText(dir);
  for (const char *line : {"Melee: A - Orc -> 0 - Ann (HP:7 ", "Melee: 0 - Ann -> A - Orc (HP:6 ",
                           "Spell: 1 - Bob -> A - Orc (HP:4 ", "New Round: 2"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}
