// End to end: three full rounds of a fight between the party and three ogres
// from the quick-monster library, played through the real program's window
// as a game master plays it. The ogres are found and added from the library,
// initiatives are rolled, typed and accepted, Bless and an acid arrow's
// automatic damage are laid for two rounds, and every creature attacks,
// casts or heals with the figures typed where the players roll; each round
// is closed through the end-of-round window. The log tells each step as it
// happens; the saved files, before and after a restart, tell the end.
#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Counter.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Tile.H>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/specialactions.h"
#include "effects/adjustments.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "tests/testutil.h"
#include "ui/adjust_page.h"
#include "ui/autodamage_page.h"
#include "ui/combat_page.h"
#include "ui/edit_library.h"
#include "ui/initiative_page.h"
#include "ui/system_page.h"
#include "ui/windows.h"

namespace {

template <typename T>
bool readImage(const std::string &path, T *to, size_t bytes) {
  memset(static_cast<void *>(to), 0, bytes);
  return readFileInto(path.c_str(), to, bytes) == static_cast<long>(bytes);
}

VORNplayer &member(int slot, const char *name, int hp, int ac, int initBonus) {
  VORNplayer &p = players[slot];
  memset(&p, 0, sizeof p);
  setCreatureName(p, slot, name);
  p.i_hp[HP_MAX] = hp;
  p.i_hp[HP_CUR] = hp;
  p.i_armorClass[AC_NORMAL] = ac;
  p.i_initiative[0] = initBonus;
  p.i_unconciousAt = -1;
  p.i_noAttacks = 1;
  for (auto &pair : p.i_whomAttacked) pair[0] = -1;  // as the edit form makes them
  return p;
}

void arm(VORNplayer &p, const char *weapon, int bonus, const char *damage, const char *critical) {
  VORNweapon &w = p.w_weapons[0];
  w.c_available = 1;
  copyText(w.c_description, weapon);
  w.i_attackBonus[0] = static_cast<signed char>(bonus);
  w.i_noAttacks = 1;
  copyText(w.c_damage, damage);
  copyText(w.c_critical, critical);
}

void slots(VORNplayer &p, int level, int count) {
  setSpellMax(p.spellsAvailable, level, count);
  setSpellCur(p.spellsAvailable, level, count);
}

// What one target took from a spell, read from its log line.
struct SpellHit {
  int hp = -1, cur = 0;
};

const int ARIC = 0, MIRA = 1, TOR = 2, OGRE_A = 10, OGRE_B = 11, OGRE_C = 12;
const int OGRE_HP = 29;  // the library's ogre: 4d8+11, full hit points on arrival
}  // namespace

class EndToEndFight : public VornTest {
 protected:
  // The party: a fighter, a wizard with a damaging spell's DC and slots, a
  // cleric with slots to heal; an empty encounter; the library beside them;
  // the log on, the players typing their own rolls, no save at the end of
  // rounds (the game master saves by hand).
  void writeGame() {
    memset(players, 0, sizeof players);
    arm(member(ARIC, "Aric", 30, 18, 2), "Longsword", 6, "1d8+3", "19-20/x2");
    VORNplayer &mira = member(MIRA, "Mira", 16, 12, 3);
    arm(mira, "Dagger", 1, "1d4", "19-20/x2");
    mira.i_spellDC[0] = 14;
    mira.i_spellDC[1] = 15;
    slots(mira, 0, 4);
    slots(mira, 1, 3);
    slots(mira, 2, 2);
    VORNplayer &tor = member(TOR, "Tor", 24, 17, 0);
    arm(tor, "Heavy Mace", 3, "1d8+1", "20/x2");
    tor.i_spellDC[0] = 13;
    slots(tor, 0, 3);
    slots(tor, 1, 3);

    for (int i = 0; i < 20; i++)
      snprintf(config.system_mods[i].c_message, sizeof config.system_mods[i].c_message, "-- empty slot %d", i);
    loadStdModifiers();
    for (int code : {OA_CLEAR_TRIGGERS, OA_CLEAR_ADJUSTMENTS, OA_CLEAR_AUTO_DAMAGES}) doOtherAction(code);  // free trigger, adjustment and auto-damage slots
    config.flags.f_logfile = -1;
    config.i_roundsSave = 0;
    config.i_roundCount = 1;
    ASSERT_NO_FATAL_FAILURE(saveGameFiles());
  }

  // ---- driving the window
  std::unique_ptr<RunningVorn> vorn;
  unsigned long main = 0;

  void click(Point p, const std::string &what) { vorn->click(main, p, what); }
  void key(const std::string &keys) { vorn->key(main, keys); }
  void retype(Fl_Widget *input, const std::string &text) { vorn->retype(main, input, text); }
  void type(const std::string &text) { vorn->type(main, text); }
  void tab(Fl_Tabs *tabs, Fl_Widget *page) { click(tabPoint(tabs, page), page->label()); }
  // The pointer is moved off the window before a wait, so that no tooltip
  // pops up where the next click goes.
  void park() { runCommand("xdotool mousemove 1270 1015 2>/dev/null"); }

  // ---- the log, read as it grows
  size_t logSeen = 0;
  std::string log() { return readFile(gamePath("logfile.txt")); }
  // Waits for `line` to be written after what was seen so far.
  bool expectLog(const std::string &line) {
    size_t at = std::string::npos;
    park();
    bool ok = waitFor([&]() {
      at = log().find(line + "\n", logSeen);
      return at != std::string::npos;
    });
    if (!ok) {
      ADD_FAILURE() << "the log never told\n  " << line << "\nafter\n" << log().substr(0, logSeen) << "---\n"
                    << log().substr(logSeen);
      return false;
    }
    logSeen = at + line.size() + 1;
    return true;
  }

  // ---- the combat page
  void initiator(int line) { click(listLinePoint(a_CBInitiators, line), "initiator line " + std::to_string(line)); }
  void action(int line) { click(listLinePoint(a_CBActionType, line), "action type line " + std::to_string(line)); }
  void weapon(int line) { click(listLinePoint(a_CTWeaponUsed, line), "weapon line " + std::to_string(line)); }
  void defender(int line) { click(listLinePoint(a_CTDefender, line), "defender line " + std::to_string(line)); }
  void push(Fl_Widget *button) { click(middle(button), button->label()); }

  // A player's melee attack: the weapon and defender when given (0 keeps
  // what was proposed), the player's roll typed, "Calc", the damage typed,
  // accepted.
  void playerAttack(int line, int weaponLine, int defenderLine, int roll, int damage) {
    initiator(line);
    action(1);  // "Melee Attack"
    if (weaponLine) weapon(weaponLine);
    if (defenderLine) defender(defenderLine);
    retype(a_CTMeleeRoll, std::to_string(roll));
    push(a_CTCalc1);
    retype(a_CTMeleeDamage, std::to_string(damage));
    push(a_CTthisAttack);
    push(a_CTallAttacksDone);
  }
  // An ogre's attack: in the first round its club and the defender are
  // chosen and "Calc" rolls; later its last attack is proposed and rolled
  // at once. The damage it rolled is overruled with the figure given.
  void ogreAttack(int line, int defenderLine, int damage) {
    initiator(line);
    action(1);
    if (defenderLine) {
      weapon(1);  // Greatclub
      defender(defenderLine);
      push(a_CTCalc1);
    }
    retype(a_CTMeleeDamage, std::to_string(damage));
    push(a_CTthisAttack);
    push(a_CTallAttacksDone);
  }
  // "End Of Round": the end-of-round window must come (the automatic
  // damage `burn` is told in the log while it waits), and is answered "Yes
  // - Continue".
  bool endOfRound(int newRound, const std::string &burn, const char *why) {
    push(a_CTEndOfRound);
    unsigned long eor = vorn->window("^VORN - End Of Round Messages$");
    if (!eor) {
      ADD_FAILURE() << "the end-of-round window did not come before round " << newRound << ": " << why;
      return false;
    }
    vorn->click(eor, 60 + 52, 355 + 12);  // "Yes - Continue"
    if (!vorn->gone("^VORN - End Of Round Messages$")) {
      ADD_FAILURE() << "the end-of-round window stayed";
      return false;
    }
    // What the round did is logged once it goes on.
    if (!burn.empty() && !expectLog(burn)) return false;
    return expectLog("        New Round: " + std::to_string(newRound));
  }
  void saveAll() {
    tab(a_TMain, a_TSystem);
    push(aSys_SaveAll);
    park();
  }
  void saveAndExit() {
    vorn->saveAndExit(main);
  }
  void start() {
    vorn.reset(new RunningVorn(dir));
    main = vorn->window(MAIN_WINDOW);
    ASSERT_NE(main, 0u) << "the main window never came";
    pause(500);
    ASSERT_TRUE(vorn->gone("^VORN: Alert Message$", 1.0)) << "the start-up raised an alert";
  }

  // ---- the saved files
  VORNsystem sys;
  bool loadSaved() {
    memset(players, 0, sizeof players);
    return readImage(gamePath("system.dat"), &sys, SYSTEM_FILE_BYTES) &&
           readImage(gamePath("player.dat"), &players[0], PARTY_FILE_BYTES) &&
           readImage(gamePath("monst.dat"), &players[FIRST_MONSTER], MONSTER_FILE_BYTES);
  }
};

TEST_F(EndToEndFight, ThreeRoundsAgainstLibraryOgresSavedAndReloaded) {
  auto began = std::chrono::steady_clock::now();
  ASSERT_NO_FATAL_FAILURE(writeGame());
  // This program's copy of the window gets the program's text sizes; its
  // own log banner is thrown away.
  startUp();
  closeLog();
  remove(gamePath("logfile.txt").c_str());
  Fl::w();  // the display is open, so text can be measured

  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_TRUE(waitFor([&]() { return log().find("VORN Started") != std::string::npos; })) << "no log banner";
  logSeen = log().size();

  // ---------------------------------------------------------------- setting up
  // Three ogres from the library: the name searched, the first line found
  // ("Ogre (CR: 3.0)"), the counter raised to 3, "Add them".
  tab(a_TMain, a_TEdit);
  click(middle(a_EdtQkMonstSearch), "Qk Monst Search");
  type("Ogre");
  click(listLinePoint(a_EdtQkMonList, 1), "the first monster found");
  Point more = middle(a_EdtQkMonAddCtr);
  more.x = a_EdtQkMonAddCtr->x() + a_EdtQkMonAddCtr->w() - 4;  // the counter's right arrow
  click(more, "# to Add +1");
  click(more, "# to Add +1");
  push(aEdit_AddQkMonsters);

  // Initiatives: "New Combat/Initiatives" rolls the ogres and hints the
  // players' bonuses; the players' totals are typed over the hints (all
  // above what an ogre can roll), then "Accept Initiatives".
  tab(a_TMain, a_TInitiatives);
  click(listLinePoint(a_IActions, 1), "New Combat/Initiatives");
  const int typedInit[3] = {21, 23, 20};  // Aric, Mira, Tor
  for (int j = 0; j < 3; j++) retype(initiativeInput(j), std::to_string(typedInit[j]));
  click(listLinePoint(a_IActions, 3), "Accept Initiatives");

  // Saved before the fight: the encounter as the library made it and the
  // order of action.
  saveAll();
  ASSERT_TRUE(waitFor([&]() {
    return loadSaved() && strcmp(players[OGRE_C].c_name, "C - Ogre") == 0 &&
           sys.i_idList[IDL_INITIATORS][3] >= FIRST_MONSTER;
  }))
      << "Save All did not write the order of action";
  const char *ogreNames[3] = {"A - Ogre", "B - Ogre", "C - Ogre"};
  int ogreInit[3];
  for (int i = 0; i < 3; i++) {
    const VORNplayer &o = players[OGRE_A + i];
    SCOPED_TRACE(ogreNames[i]);
    EXPECT_STREQ(o.c_name, ogreNames[i]);
    EXPECT_EQ(o.i_hp[HP_MAX], OGRE_HP);
    EXPECT_EQ(o.i_hp[HP_CUR], OGRE_HP);
    EXPECT_EQ(o.i_initiative[0], -1);
    EXPECT_GE(o.i_initiative[1], 0) << "a d20 less 1";
    EXPECT_LE(o.i_initiative[1], 19);
    EXPECT_STREQ(o.w_weapons[0].c_description, "Greatclub");
    ogreInit[i] = o.i_initiative[1];
  }
  EXPECT_EQ(players[OGRE_C + 1].c_name[0], '\0') << "only three were added";
  for (int j = 0; j < 3; j++) EXPECT_EQ(players[j].i_initiative[1], typedInit[j]);
  // The order: Mira 23, Aric 21, Tor 20, then the ogres by their rolls,
  // equal rolls in slot order.
  std::vector<int> ogreOrder = {OGRE_A, OGRE_B, OGRE_C};
  std::stable_sort(ogreOrder.begin(), ogreOrder.end(),
                   [&](int a, int b) { return ogreInit[a - OGRE_A] > ogreInit[b - OGRE_A]; });
  const int *row = sys.i_idList[IDL_INITIATORS];
  std::vector<int> order(row, row + 7);
  std::vector<int> expected = {MIRA, ARIC, TOR, ogreOrder[0], ogreOrder[1], ogreOrder[2], -1};
  ASSERT_EQ(order, expected);
  // Lines of the action initiator sequence.
  const int miraLine = 1, aricLine = 2, torLine = 3;
  // Lines of the target lists: a player sees the ogres first, an ogre the
  // players first.
  auto monsterLine = [](int slot) { return slot - OGRE_A + 1; };
  const int aricTarget = 1, torTarget = 3;  // for an ogre
  const int aricHealLine = 3 + 1;           // for Tor: three ogres, then Aric

  // ---------------------------------------------------------------- round 1
  // Tor casts Bless on the party for two rounds: the predefined
  // adjustment, "All Players", 2 rounds, "Accept".
  tab(a_TMain, a_TOther);
  tab(a_OTabs, a_OTAdjustments);
  click(listLinePoint(a_OTAdjustSystemList, 2), "Bless - 1m/l");
  click(listLinePoint(a_OTAdjustEffects, 1), "All Players");
  retype(a_OTAdjustRounds, "2");
  push(a_OTAdjustAccept);
  // Mira's acid arrow burns ogre B for two more rounds: a free automatic
  // damage with her as its initiator, the amounts she rolled (3, then 5)
  // typed in, 2 rounds, and "Done this Round" unchecked so that it burns at
  // this round's end and the next.
  tab(a_OTabs, a_OTAutoDamage);
  click(listLinePoint(a_OTADList, 1), "-- empty slot 0");
  click(listLinePoint(a_OTADInitiateList, 1 + MIRA), "Mira initiates");
  click(listLinePoint(a_OTADReceiveList, 3 + monsterLine(OGRE_B)), "B - Ogre receives");
  retype(a_OTADDescription, "Acid Arrow");
  retype(a_OTADDamage, "3 5");
  retype(a_OTADRounds, "2");
  click(listLinePoint(a_OTADFlags, 2), "Done this Round");
  push(a_OTADAccept);

  // Saved by hand: Bless in the first active slot, the acid arrow in the
  // first automatic damage.
  saveAll();
  ASSERT_TRUE(waitFor([&]() { return loadSaved() && sys.auto_damage[0].i_noRounds != 0; }))
      << "the acid arrow never reached system.dat";
  EXPECT_STREQ(sys.action_mods[0].c_message, "Bless - 1m/l");
  EXPECT_EQ(sys.action_mods[0].i_noRounds, 2);
  EXPECT_EQ(sys.action_mods[0].i_whom[0], -1) << "all players";
  EXPECT_EQ(sys.action_mods[0].i_whom[1], NO_CREATURE);
  EXPECT_EQ(sys.action_mods[0].i_data[0][0], 1) << "+1 to hit";
  EXPECT_STREQ(sys.auto_damage[0].c_description, "Acid Arrow");
  EXPECT_STREQ(sys.auto_damage[0].c_damage, "3 5");
  EXPECT_EQ(sys.auto_damage[0].i_noRounds, 2);
  EXPECT_EQ(sys.auto_damage[0].i_doneRounds, 0);
  EXPECT_EQ(sys.auto_damage[0].i_initiatorID, MIRA);
  EXPECT_EQ(sys.auto_damage[0].i_whom[0], OGRE_B);
  EXPECT_EQ(sys.auto_damage[0].i_whom[1], -1);
  EXPECT_EQ(sys.auto_damage[0].flags.f_flag2, 0) << "not done this round";

  // The combat page. Mira and Tor spent their actions on the spells laid
  // above; Aric hits ogre A (his roll 14, his damage 9); each ogre clubs a
  // player.
  tab(a_TMain, a_TCombat);
  playerAttack(aricLine, 1, monsterLine(OGRE_A), 14, 9);
  ASSERT_TRUE(expectLog("Melee: 0 - Aric -> A - Ogre (HP:9 Bd:0 St:0 In:0) Cur:20"));
  // The ogres' targets by their place in the order: Aric, Tor, Aric.
  const int ogreTarget[3] = {ARIC, TOR, ARIC};
  const int damage[3][3] = {{7, 6, 5}, {8, 4, 6}, {4, 5, 3}};  // [round][ogre in order]
  int hp[3] = {30, 16, 24};
  // Each ogre in its turn clubs its player; in the first round the club
  // and the target are chosen, later the last attack is proposed again.
  auto ogresAttack = [&](int round) {
    for (int i = 0; i < 3; i++) {
      int target = ogreTarget[i];
      ogreAttack(4 + i, round == 0 ? (target == ARIC ? aricTarget : torTarget) : 0, damage[round][i]);
      hp[target] -= damage[round][i];
      char line[100];
      snprintf(line, sizeof line, "Melee: %s -> %s (HP:%d Bd:0 St:0 In:0) Cur:%d", ogreNames[ogreOrder[i] - OGRE_A],
               target == ARIC ? "0 - Aric" : "2 - Tor", damage[round][i], hp[target]);
      if (!expectLog(line)) return false;
    }
    return true;
  };
  ASSERT_TRUE(ogresAttack(0));
  // The end of round: Mira and Tor have not acted on the combat page, so
  // the window comes; the acid arrow burns B for its first amount.
  int ogreHp[3] = {OGRE_HP - 9, OGRE_HP - 3, OGRE_HP};
  ASSERT_TRUE(endOfRound(2, "AutoDamage: 1 - Mira -> B - Ogre (HP:3) Cur:26", "Mira and Tor have not acted"));

  // ---------------------------------------------------------------- round 2
  // Mira throws a REF-save spell (level 1, her DC 14, damage 8 as rolled)
  // at the three ogres; the program rolls their saves: each takes 8 or,
  // having saved, 4.
  initiator(miraLine);
  action(5);  // "Spell - REF Save"
  for (int ogre : {OGRE_A, OGRE_B, OGRE_C})
    click(listLinePoint(a_CTSpellEffects, monsterLine(ogre)), std::string("spell target ") + ogreNames[ogre - OGRE_A]);
  retype(a_CTSpellDamage, "8");
  push(a_CTSpellCalc);
  push(a_CTSpellAcceptThis);
  push(a_CTSpellAllDone);
  SpellHit spell[3];
  park();
  ASSERT_TRUE(waitFor([&]() {
    std::string l = log().substr(logSeen);
    size_t n = 0;
    for (size_t at = l.find("Spell: 1 - Mira -> "); at != std::string::npos; at = l.find("Spell: 1 - Mira -> ", at + 1))
      n++;
    return n == 3;
  })) << log();
  {
    // The last target listed is told first.
    std::string l = log().substr(logSeen);
    size_t from = 0;
    for (int i = 2; i >= 0; i--) {
      char want[40];
      snprintf(want, sizeof want, "Spell: 1 - Mira -> %s (", ogreNames[i]);
      size_t at = l.find(want, from);
      ASSERT_NE(at, std::string::npos) << want << " in order in\n" << l;
      int bd = -1, st = -1, in = -1;
      ASSERT_EQ(sscanf(l.c_str() + at + strlen(want), "HP:%d Bd:%d St:%d In:%d) Cur:%d", &spell[i].hp, &bd, &st, &in,
                       &spell[i].cur),
                5);
      EXPECT_TRUE(spell[i].hp == 8 || spell[i].hp == 4) << ogreNames[i] << " took " << spell[i].hp;
      EXPECT_EQ(bd + st + in, 0);
      ogreHp[i] -= spell[i].hp;
      EXPECT_EQ(spell[i].cur, ogreHp[i]) << ogreNames[i];
      from = at + 1;
    }
    logSeen += l.find('\n', l.find("Spell: 1 - Mira -> A - Ogre")) + 1;
  }
  // Aric turns from A to B (his roll 17, damage 10).
  playerAttack(aricLine, 0, monsterLine(OGRE_B), 17, 10);
  ogreHp[1] -= 10;
  ASSERT_TRUE(expectLog("Melee: 0 - Aric -> B - Ogre (HP:10 Bd:0 St:0 In:0) Cur:" + std::to_string(ogreHp[1])));
  // Tor heals Aric by the 7 he rolled, stabilising him and using a level-1
  // slot (both options as the page offers them).
  initiator(torLine);
  action(9);  // "Heal/Stabilise"
  click(listLinePoint(a_CTOtherActions, aricHealLine), "Aric to heal");
  retype(a_CTOtherHealHP, "7");
  push(a_CTAcceptOtherAction);
  hp[ARIC] += 7;
  ASSERT_TRUE(expectLog("Heal: 2 - Tor -> 0 - Aric (HP:7 Bd:0 St:0 In:0 Sb:1) Cur:" + std::to_string(hp[ARIC])));
  // The ogres repeat last round's attacks, proposed and rolled at once.
  ASSERT_TRUE(ogresAttack(1));
  // Everyone has acted: the window comes because Bless and the acid arrow
  // run out; the arrow burns B for its second amount.
  ogreHp[1] -= 5;
  ASSERT_TRUE(endOfRound(3, "AutoDamage: 1 - Mira -> B - Ogre (HP:5) Cur:" + std::to_string(ogreHp[1]),
                         "Bless ran out"));
  const size_t round3 = logSeen;

  // ---------------------------------------------------------------- round 3
  // Mira stabs C with her dagger (roll 18, damage 3); Aric turns to C (roll
  // 16, damage 8); Tor clubs A with his mace (roll 13, damage 6).
  playerAttack(miraLine, 1, monsterLine(OGRE_C), 18, 3);
  ogreHp[2] -= 3;
  ASSERT_TRUE(expectLog("Melee: 1 - Mira -> C - Ogre (HP:3 Bd:0 St:0 In:0) Cur:" + std::to_string(ogreHp[2])));
  playerAttack(aricLine, 0, monsterLine(OGRE_C), 16, 8);
  ogreHp[2] -= 8;
  ASSERT_TRUE(expectLog("Melee: 0 - Aric -> C - Ogre (HP:8 Bd:0 St:0 In:0) Cur:" + std::to_string(ogreHp[2])));
  playerAttack(torLine, 1, monsterLine(OGRE_A), 13, 6);
  ogreHp[0] -= 6;
  ASSERT_TRUE(expectLog("Melee: 2 - Tor -> A - Ogre (HP:6 Bd:0 St:0 In:0) Cur:" + std::to_string(ogreHp[0])));
  ASSERT_TRUE(ogresAttack(2));
  // Everyone has acted and nothing runs out: the round goes on without the
  // window, and the acid arrow, run out, burns no more.
  push(a_CTEndOfRound);
  ASSERT_TRUE(expectLog("        New Round: 4"));
  EXPECT_EQ(log().find("AutoDamage", round3), std::string::npos) << "the acid arrow burnt after its two rounds";

  // ---------------------------------------------------------------- saved
  saveAll();
  ASSERT_TRUE(waitFor([&]() { return loadSaved() && sys.i_roundCount == 4; })) << "Save All did not write round 4";
  EXPECT_TRUE(vorn->gone("^VORN: Alert Message$", 0.5)) << "nobody fell: no alert";
  ASSERT_NO_FATAL_FAILURE(saveAndExit());
  const std::string party = readFile(gamePath("player.dat")), monsters = readFile(gamePath("monst.dat")),
                    system = readFile(gamePath("system.dat"));

  // ---------------------------------------------------------------- reloaded
  // Started again on the same files and closed with "Save && Exit": what
  // was loaded is written back unchanged.
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_NO_FATAL_FAILURE(saveAndExit());
  EXPECT_TRUE(readFile(gamePath("player.dat")) == party) << "the party changed across the reload";
  EXPECT_TRUE(readFile(gamePath("monst.dat")) == monsters) << "the monsters changed across the reload";
  EXPECT_TRUE(readFile(gamePath("system.dat")) == system) << "system.dat changed across the reload";

  ASSERT_TRUE(loadSaved());
  EXPECT_EQ(sys.i_roundCount, 4);
  // Bless and the acid arrow ran out: their slots are free again.
  EXPECT_STREQ(sys.action_mods[0].c_message, "-- empty slot 0");
  EXPECT_EQ(sys.action_mods[0].i_noRounds, 0);
  EXPECT_EQ(sys.action_mods[0].i_whom[0], NO_CREATURE);
  EXPECT_EQ(sys.action_mods[0].i_idFollows, NO_CREATURE);
  EXPECT_EQ(sys.action_mods[0].i_data[0][0], 0);
  EXPECT_STREQ(sys.auto_damage[0].c_description, "-- empty slot 0");
  EXPECT_EQ(sys.auto_damage[0].i_noRounds, 0);
  EXPECT_EQ(sys.auto_damage[0].i_doneRounds, 0);
  EXPECT_EQ(sys.auto_damage[0].i_initiatorID, -1);
  EXPECT_EQ(sys.auto_damage[0].i_whom[0], -1);
  EXPECT_STREQ(sys.auto_damage[0].c_damage, "");
  for (int i = 1; i < 20; i++) EXPECT_EQ(sys.action_mods[i].i_noRounds, 0) << "adjustment " << i;
  for (int i = 1; i < 10; i++) EXPECT_EQ(sys.auto_damage[i].i_noRounds, 0) << "auto-damage " << i;
  EXPECT_STREQ(sys.system_mods[1].c_message, "Bless - 1m/l") << "the predefined Bless stays";
  EXPECT_EQ(std::vector<int>(sys.i_idList[IDL_INITIATORS], sys.i_idList[IDL_INITIATORS] + 7), expected)
      << "the order of action";

  // The party: hit points fallen under the clubs and raised by the heal
  // (Aric 30 - 7 - 5 + 7 - 8 - 6 - 4 - 3 = 4, Mira untouched, Tor 24 - 6 -
  // 4 - 5 = 9), Mira's and Tor's level-1 slots used once each, the round's
  // actions cleared, the last attacks remembered.
  const char *partyNames[3] = {"0 - Aric", "1 - Mira", "2 - Tor"};
  const int maxHp[3] = {30, 16, 24};
  for (int j = 0; j < 3; j++) {
    SCOPED_TRACE(partyNames[j]);
    EXPECT_STREQ(players[j].c_name, partyNames[j]);
    EXPECT_EQ(players[j].i_hp[HP_MAX], maxHp[j]);
    EXPECT_EQ(players[j].i_hp[HP_CUR], hp[j]);
    EXPECT_EQ(players[j].i_doneAttacks, 0);
    EXPECT_EQ(players[j].w_weapons[0].i_doneAttacks, 0);
    EXPECT_EQ(players[j].i_initiative[1], typedInit[j]);
  }
  EXPECT_EQ(players[ARIC].flags.f_isStabilised, 0) << "stabilised by the heal, then hit again";
  EXPECT_EQ(getSpellCur(players[MIRA].spellsAvailable, 1), 2);
  EXPECT_EQ(getSpellCur(players[MIRA].spellsAvailable, 0), 4);
  EXPECT_EQ(getSpellCur(players[MIRA].spellsAvailable, 2), 2);
  EXPECT_EQ(getSpellCur(players[TOR].spellsAvailable, 1), 2);
  EXPECT_EQ(getSpellCur(players[TOR].spellsAvailable, 0), 3);
  EXPECT_EQ(players[ARIC].i_whomAttacked[0][0], OGRE_C);
  EXPECT_EQ(players[MIRA].i_whomAttacked[0][0], OGRE_C);
  EXPECT_EQ(players[TOR].i_whomAttacked[0][0], OGRE_A);

  // The ogres: the library's 29 hit points, less the blows (A 9 and 6,
  // B 10, C 3 and 8), the spell (8 or 4 each) and the acid on B (3 and 5);
  // each remembers its club and its target.
  for (int i = 0; i < 3; i++) {
    const VORNplayer &o = players[OGRE_A + i];
    SCOPED_TRACE(ogreNames[i]);
    EXPECT_STREQ(o.c_name, ogreNames[i]);
    EXPECT_EQ(o.i_hp[HP_MAX], OGRE_HP);
    EXPECT_EQ(o.i_hp[HP_CUR], ogreHp[i]);
    EXPECT_EQ(o.i_initiative[1], ogreInit[i]);
    EXPECT_EQ(o.i_doneAttacks, 0);
    int place = 0;
    while (ogreOrder[place] != OGRE_A + i) place++;
    EXPECT_EQ(o.i_whomAttacked[0][0], ogreTarget[place]);
    EXPECT_EQ(o.i_whomAttacked[0][1], 0);
  }
  EXPECT_EQ(players[OGRE_C + 1].c_name[0], '\0');

  // The log of the restart: a banner, nothing replayed.
  std::string tail = log().substr(logSeen);
  EXPECT_NE(tail.find("VORN Started"), std::string::npos) << tail;
  EXPECT_EQ(tail.find("Melee:"), std::string::npos) << tail;

  printf("[ fight    ] three rounds played in %.1f s\n",
         std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
}
