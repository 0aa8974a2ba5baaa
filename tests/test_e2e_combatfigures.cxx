// End to end: combat figures a game master can trust, through the real
// program's window. A Twelve-Headed Hydra added from a library written
// before unused attacks were marked makes its nine attacks, and its tenth
// proposes nothing; an ogre deleted while an attack on it is prepared cannot
// be hit, and its acid does not pass to the goblin added after it.
#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Counter.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Tile.H>

#include <cstring>
#include <memory>
#include <string>

#include "editing/qkmonsters.h"
#include "records/rules.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "tests/combatutil.h"
#include "ui/combat_page.h"
#include "ui/disable_page.h"
#include "ui/edit_library.h"
#include "ui/initiative_page.h"
#include "ui/windows.h"

namespace {

size_t count(const std::string &text, const std::string &what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
  return n;
}

const int ALERT_OK_X = 198 + 27, ALERT_OK_Y = 43 + 12;  // "OK" of the alert
const int AYS_YES_X = 120 + 27, AYS_YES_Y = 43 + 12;    // "Yes" of the question
const int EOR_YES_X = 60 + 52, EOR_YES_Y = 355 + 12;    // "Yes - Continue"
}  // namespace

class EndToEndFigures : public VornTest {
 protected:
  std::unique_ptr<RunningVorn> vorn;
  unsigned long main = 0;

  void click(Point p, const std::string &what) { vorn->click(main, p, what); }
  void push(Fl_Widget *w) { click(middle(w), w->label() ? w->label() : "a button"); }
  void tab(Fl_Tabs *tabs, Fl_Widget *page) { click(tabPoint(tabs, page), page->label()); }
  void key(const std::string &keys) { vorn->key(main, keys); }
  void retype(Fl_Widget *input, const std::string &text) { vorn->retype(main, input, text); }

  void park() { runCommand("xdotool mousemove 1270 1015 2>/dev/null"); }
  std::string log() { return readFile(gamePath("logfile.txt")); }

  // The program on the game files, its log banner written.
  void start() {
    vorn = startRealProgram(main);
    ASSERT_NE(main, 0u) << "the main window never came";
    pause(500);
    ASSERT_TRUE(vorn->gone("^VORN: Alert Message$", 1.0)) << "the start-up raised an alert";
    ASSERT_TRUE(waitFor([&]() { return log().find("VORN Started") != std::string::npos; })) << "no log banner";
  }
  // A library monster found by the start of its name and added once.
  void addFromLibrary(const std::string &name) {
    tab(a_TMain, a_TEdit);
    retype(a_EdtQkMonstSearch, name);
    click(listLinePoint(a_EdtQkMonList, 1), "the first monster found");
    push(aEdit_AddQkMonsters);
  }
  // "New Combat/Initiatives", the players' totals typed, accepted.
  void initiatives(const std::string &playerRoll) {
    tab(a_TMain, a_TInitiatives);
    click(listLinePoint(a_IActions, 1), "New Combat/Initiatives");
    retype(initiativeInput(0), playerRoll);
    click(listLinePoint(a_IActions, 3), "Accept Initiatives");
  }
  // The one alert that must come now, closed with its "OK".
  bool alertComes(const char *why) {
    unsigned long alert = vorn->window("^VORN: Alert Message$", 5.0);
    if (!alert) {
      ADD_FAILURE() << "no alert came: " << why;
      return false;
    }
    vorn->click(alert, ALERT_OK_X, ALERT_OK_Y);
    return vorn->gone("^VORN: Alert Message$");
  }
};

TEST_F(EndToEndFigures, TheHydrasTenthAttackProposesNothing) {
  // Ann alone; the shipped library, written back as older libraries held it:
  // 0s in the hydra's last three remembered attacks, "slot 0, weapon 0".
  memset(players, 0, sizeof players);
  VORNplayer &ann = makeCreature(0, "Ann", 200, 200);
  ann.i_armorClass[AC_NORMAL] = 10;
  ann.flags.f_ignoreCriticals = -1;
  config.flags.f_logfile = -1;
  ASSERT_NO_FATAL_FAILURE(saveGameFiles());
  std::string library = readFile(sourceDir() + "/data/qkmonst.dat");
  ASSERT_EQ(library.size(), QKMONST_FILE_BYTES);
  memcpy(qkmonsters, library.data(), library.size());
  int hydra = -1;
  for (int e = 0; e < QKMONSTERS_IN_FILE; e++)
    if (strcmp(nameOf(qkmonsters[e]).text, "Twelve-Headed Hydra") == 0) hydra = e;
  ASSERT_GE(hydra, 0) << "the library has the Twelve-Headed Hydra";
  for (int k = 9; k < 12; k++) qkmonsters[hydra].i_whomAttacked[k][0] = qkmonsters[hydra].i_whomAttacked[k][1] = 0;
  ASSERT_TRUE(writeFileAtomic(gamePath("qkmonst.dat").c_str(), qkmonsters, QKMONST_FILE_BYTES));

  ASSERT_NO_FATAL_FAILURE(start());
  addFromLibrary("Twelve");
  initiatives("-9");  // the hydra acts first

  // The hydra bites Ann nine times: its bite and Ann chosen, "Calc" rolls,
  // each accepted.
  tab(a_TMain, a_TCombat);
  click(listLinePoint(a_CBInitiators, 1), "the hydra");
  click(listLinePoint(a_CBActionType, 1), "Melee Attack");
  for (int k = 1; k <= 9; k++) {
    click(listLinePoint(a_CTWeaponUsed, 1), "the bite");
    click(listLinePoint(a_CTDefender, 1), "Ann");
    push(a_CTCalc1);
    push(a_CTthisAttack);
    park();
    ASSERT_TRUE(waitFor([&]() { return count(log(), "Melee: A - Twelve-Headed Hydra -> 0 - Ann") == size_t(k); }))
        << "attack " << k << " was not logged\n" << log();
  }
  // The tenth: nothing was proposed, so nothing was rolled; accepting asks
  // for a defender and logs nothing.
  push(a_CTthisAttack);
  ASSERT_TRUE(alertComes("the tenth attack has no defender"));
  pause(300);
  EXPECT_EQ(count(log(), "Melee: A - Twelve-Headed Hydra"), 9u) << log();
  push(a_CTallAttacksDone);

  vorn->saveAndExit(main);
  ASSERT_TRUE(loadSavedGame());
  const VORNplayer &h = players[FIRST_MONSTER];
  EXPECT_STREQ(h.c_name, "A - Twelve-Headed Hydra");
  EXPECT_EQ(h.i_doneAttacks, 9);
  for (int k = 0; k < 9; k++) EXPECT_EQ(h.i_whomAttacked[k][0], 0) << "attack " << k + 1 << " on Ann";
  for (int k = 9; k < 12; k++) EXPECT_EQ(h.i_whomAttacked[k][0], -1) << "attack " << k + 1 << " never made";
}

TEST_F(EndToEndFigures, AnOgreDeletedMidFightCannotBeHitAndItsAcidStaysWithIt) {
  // Aric and an ogre burnt by acid for three rounds; Aric acts first.
  memset(players, 0, sizeof players);
  VORNplayer &aric = makeCreature(0, "Aric", 30, 30);
  makeWeapon(aric, 0, "Longsword", "1d8+3", "19-20/x2", {6});
  VORNplayer &ogre = makeCreature(10, "Ogre", 29, 29);
  ogre.i_armorClass[AC_NORMAL] = 16;
  for (int i = 0; i < 20; i++) {
    freeSlotName(config.action_mods[i].c_message, i);
    config.action_mods[i].i_whom[0] = NO_CREATURE;
    config.action_mods[i].i_idFollows = NO_CREATURE;
  }
  for (int i = 0; i < 10; i++) {
    freeSlotName(config.auto_damage[i].c_description, i);
    config.auto_damage[i].i_whom[0] = -1;
    config.auto_damage[i].i_initiatorID = -1;
  }
  VORNdamage &acid = config.auto_damage[0];
  copyText(acid.c_description, "Acid");
  copyText(acid.c_damage, "2d4");
  acid.i_noRounds = 3;
  acid.i_whom[0] = 10;
  acid.i_whom[1] = -1;
  int order[] = {0, 10};
  for (int i = 0; i < NUM_CREATURES; i++) config.i_idList[IDL_INITIATORS][i] = i < 2 ? order[i] : -1;
  config.flags.f_logfile = -1;
  config.i_roundsSave = 0;
  config.i_roundCount = 1;
  ASSERT_NO_FATAL_FAILURE(saveGameFiles());
  ASSERT_NO_FATAL_FAILURE(start());

  // Aric's attack on the ogre is prepared: his sword, the ogre, his roll.
  tab(a_TMain, a_TCombat);
  click(listLinePoint(a_CBInitiators, 1), "Aric");
  click(listLinePoint(a_CBActionType, 1), "Melee Attack");
  click(listLinePoint(a_CTWeaponUsed, 1), "the sword");
  click(listLinePoint(a_CTDefender, 1), "the ogre");
  retype(a_CTMeleeRoll, "18");
  push(a_CTCalc1);
  retype(a_CTMeleeDamage, "9");

  // Meanwhile the ogre is deleted on the Dis/Enable tab.
  tab(a_TMain, a_TOther);
  tab(a_OTabs, a_OTDisable);
  push(a_OTDisableRefresh);
  click(listLinePoint(a_OTDisableList, 2), "the ogre's line");
  push(a_OTDisableDelete);
  unsigned long question = vorn->window("^VORN: Are You Sure \\?\\?$", 5.0);
  ASSERT_NE(question, 0u) << "the delete was not asked";
  vorn->click(question, AYS_YES_X, AYS_YES_Y);
  ASSERT_TRUE(vorn->gone("^VORN: Are You Sure \\?\\?$"));

  // Back on the combat tab the prepared attack is refused.
  size_t before = log().size();
  tab(a_TMain, a_TCombat);
  push(a_CTthisAttack);
  ASSERT_TRUE(alertComes("the ogre is no longer in play"));
  pause(300);
  EXPECT_EQ(log().find("Melee:", before), std::string::npos) << log().substr(before);
  push(a_CTCancel);

  // A goblin from the library takes the ogre's slot; the round ends.
  addFromLibrary("Goblin");
  tab(a_TMain, a_TCombat);
  push(a_CTEndOfRound);
  unsigned long eor = vorn->window("^VORN - End Of Round Messages$", 5.0);
  if (eor) {
    vorn->click(eor, EOR_YES_X, EOR_YES_Y);
    ASSERT_TRUE(vorn->gone("^VORN - End Of Round Messages$"));
  }
  park();
  ASSERT_TRUE(waitFor([&]() { return log().find("New Round: 2") != std::string::npos; })) << log();
  EXPECT_EQ(log().find("AutoDamage:"), std::string::npos) << "the acid burnt someone\n" << log();

  vorn->saveAndExit(main);
  ASSERT_TRUE(loadSavedGame());
  const VORNplayer &goblin = players[FIRST_MONSTER];
  EXPECT_EQ(std::string(goblin.c_name).rfind("A - Goblin", 0), 0u) << goblin.c_name;
  EXPECT_EQ(goblin.i_hp[HP_CUR], goblin.i_hp[HP_MAX]) << "untouched by the acid and the sword";
  EXPECT_GT(goblin.i_hp[HP_MAX], 0);
  EXPECT_EQ(config.auto_damage[0].i_whom[0], -1) << "the acid has no receiver left";
  EXPECT_EQ(players[0].i_hp[HP_CUR], 30);
  EXPECT_EQ(players[0].i_whomAttacked[0][0], -1) << "Aric attacked nobody";
}
