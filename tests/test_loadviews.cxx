// After every load (a monster file, a party file, Load All) the creature
// lists, the order of action and the initiative inputs show the loaded
// records, and the combat tab starts again from choosing who acts.
#include <FL/Fl_Browser.H>
#include <FL/Fl_Input.H>

#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "combat/initiative.h"
#include "records/vornfiles.h"
#include "tests/combatutil.h"
#include "ui/edit_page.h"
#include "ui/initiative_page.h"
#include "ui/system_page.h"

namespace {
std::string inputLabel(int position) {
  Fl_Input *in = w_Initiatives[position];
  return in && in->label() ? in->label() : "";
}

// Every line of a list that names a creature, and whether any line is empty
// of a name (a yellow line of an emptied slot starts "@B95@. (").
bool anyLineWithout(Fl_Browser *b, const std::string &text) {
  for (const std::string &line : browserLines(b))
    if (line.find(text) != std::string::npos) return false;
  return true;
}

VORNplayer fighter(int slot, const char *name, int hp, int initiative) {
  VORNplayer p;
  memset(&p, 0, sizeof p);
  setCreatureName(p, slot, name);
  p.i_hp[HP_MAX] = p.i_hp[HP_CUR] = hp;
  p.i_unconciousAt = -1;
  p.i_noAttacks = 1;
  p.i_initiative[1] = initiative;
  for (auto &pair : p.i_whomAttacked) pair[0] = -1;
  return p;
}
}  // namespace

class LoadViews : public VornTest {
 protected:
  void SetUp() override {
    VornTest::SetUp();
    startUp();
    // A fight in progress: Ann, and an orc, an ogre and a rat, with the
    // order of action accepted and the orc about to act.
    players[0] = fighter(0, "Ann", 10, 10);
    players[10] = fighter(10, "Orc", 6, 5);
    players[11] = fighter(11, "Ogre", 29, 12);
    players[12] = fighter(12, "Rat", 2, 3);
    reloadNames(RN_EDIT_LISTS);
    doInitiativeAction(IA_REFRESH);
    doInitiativeAction(IA_ACCEPT);
    ASSERT_EQ(initiativeOrder(), (std::vector<int>{11, 0, 10, 12}));
    chooseInitiator(10);
    ASSERT_TRUE(a_CBActionType->active());
    alertWindow->hide();
  }

  // What every view must show after the load: the troll, Ann and the bat,
  // in that order; nothing of the ogre or the rat.
  void expectTrollAnnBat(int annSlotName = 0) {
    EXPECT_EQ(initiativeOrder(), (std::vector<int>{10, 0, 12}));
    std::vector<std::string> lines = browserLines(a_CBInitiators);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "A - Troll (63=100% 1:0)");
    EXPECT_EQ(lines[1].find(annSlotName == 0 ? "0 - Ann (" : "0 - Bob ("), 0u) << lines[1];
    EXPECT_EQ(lines[2], "C - Bat (3=100% 1:0)");
    for (int line = 1; line <= 3; line++) EXPECT_GE(initiatorAtLine(line), 0) << line;

    // The initiative inputs: the player, then the monsters in slot order;
    // the third monster input stands for nobody now.
    EXPECT_EQ(inputLabel(0), annSlotName == 0 ? "0 - Ann" : "0 - Bob");
    EXPECT_EQ(inputLabel(10), "A - Troll");
    EXPECT_STREQ(w_Initiatives[10]->value(), "20");
    EXPECT_EQ(inputLabel(11), "C - Bat");
    EXPECT_STREQ(w_Initiatives[11]->value(), "7");
    EXPECT_EQ(inputLabel(12), "");
    EXPECT_FALSE(w_Initiatives[12]->active());

    EXPECT_EQ(browserLines(aEdit_monsters), (std::vector<std::string>{"New Monster", "A - Troll", "C - Bat"}));
    for (const char *gone : {"Ogre", "Rat"}) {
      EXPECT_TRUE(anyLineWithout(a_CBInitiators, gone)) << gone;
      EXPECT_TRUE(anyLineWithout(a_CTDefender, gone)) << gone;
      EXPECT_TRUE(anyLineWithout(aEdit_monsters, gone)) << gone;
    }
    EXPECT_FALSE(anyLineWithout(a_CTDefender, "A - Troll"));
    // The action being prepared is dropped: who acts is chosen again.
    EXPECT_FALSE(a_CBActionType->active());
    EXPECT_TRUE(a_CBInitiators->active());
  }
};

TEST_F(LoadViews, AMonsterFileReplacesTheOrderOfActionAndTheInputs) {
  // The troll takes the orc's slot, the ogre's slot is emptied, a bat
  // takes the rat's.
  static VORNplayer file[42];
  memset(file, 0, sizeof file);
  file[0] = fighter(10, "Troll", 63, 20);
  file[2] = fighter(12, "Bat", 3, 7);
  ASSERT_TRUE(writeFileAtomic(gamePath("cave.dat").c_str(), file, sizeof file));
  chooseFile(gamePath("cave.dat").c_str());
  answerAreYouSure(1);  // "No": the file replaces the encounter
  loadMonsterFile();
  expectTrollAnnBat();
}

TEST_F(LoadViews, APartyFileAndLoadAllRebuildEveryView) {
  static VORNplayer monsters[42];
  memset(monsters, 0, sizeof monsters);
  monsters[0] = fighter(10, "Troll", 63, 20);
  monsters[2] = fighter(12, "Bat", 3, 7);
  static VORNplayer party[10];
  memset(party, 0, sizeof party);
  party[0] = fighter(0, "Bob", 8, 9);
  ASSERT_TRUE(writeFileAtomic(gamePath("player.dat").c_str(), party, sizeof party));
  ASSERT_TRUE(writeFileAtomic(gamePath("monst.dat").c_str(), monsters, sizeof monsters));

  // Load All: the game's own files replace everything.
  loadAllData();
  expectTrollAnnBat(1);

  // A picked party file: Ann comes back in Bob's place.
  party[0] = fighter(0, "Ann", 10, 10);
  ASSERT_TRUE(writeFileAtomic(gamePath("heroes.dat").c_str(), party, sizeof party));
  chooseInitiator(10);
  chooseFile(gamePath("heroes.dat").c_str());
  loadPlayerFile();
  expectTrollAnnBat();
  EXPECT_TRUE(anyLineWithout(a_CBInitiators, "Bob"));
  EXPECT_EQ(browserLines(aEdit_players), (std::vector<std::string>{"New Player", "0 - Ann"}));
}
