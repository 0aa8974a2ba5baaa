// The end of a round: the message window, what is listed, "No - Do
// Actions", bleeding and dying by both rules, the run-down of stun and
// inactivity, the periodic save and the renewed initiatives.
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "app/startup.h"
#include "dice/vorndice.h"
#include "records/vornfiles.h"
#include "tests/effectstest.h"
#include "ui/dialogs.h"
#include "ui/status_page.h"
#include "ui/system_page.h"

namespace {
// A clock second whose first d100 is low (10 or less) or high.
long long seedWithFirstD100(bool low) {
  for (long long t = 1; t < 100000; t++) {
    init16At(t);
    if ((getRND(100) <= 10) == low) return t;
  }
  return 0;
}

class EndOfRound : public EffectsTest {
 protected:
  void SetUp() override {
    EffectsTest::SetUp();
    config.flags.f_logfile = -1;
  }
  // Acid of `damage` a round, 3 rounds, on the creature in `slot`.
  VORNdamage &acidOn(int slot, const char *damage) {
    VORNdamage &acid = config.auto_damage[0];
    copyText(acid.c_description, "Acid");
    copyText(acid.c_damage, damage);
    acid.i_noRounds = 3;
    acid.i_doneRounds = 0;
    acid.i_initiatorID = -1;
    acid.i_whom[0] = slot;
    acid.i_whom[1] = -1;
    memset(&acid.flags, 0, sizeof acid.flags);
    return acid;
  }
  Lines bleedLog() { return logLines(logPath(), "Bleed:"); }
};
}  // namespace

TEST_F(EndOfRound, TheMessageWindow) {
  if (!a_EORWindow) {
    EXPECT_EQ(doEndOfRoundMessages(EOR_BUILD_OR_SHOW), 0);
    ASSERT_NE(a_EORWindow, nullptr);
  }
  EXPECT_FALSE(a_EORWindow->shown());
  EXPECT_STREQ(a_EORWindow->label(), "VORN - End Of Round Messages");
  EXPECT_EQ(a_EORWindow->w(), 490);  // the longest heading in bold fits
  EXPECT_EQ(a_EORWindow->h(), 395);
  EXPECT_TRUE(a_EORWindow->modal());
  EXPECT_STREQ(a_EORMessageYes->label(), "Yes - Continue");
  EXPECT_STREQ(a_EORMessageNo->label(), "No - Do Actions");

  answerEndOfRound(false);
  EXPECT_EQ(doEndOfRoundMessages(EOR_SHOW), EOR_DO_ACTIONS);
  answerEndOfRound(true);
  EXPECT_EQ(doEndOfRoundMessages(EOR_BUILD_OR_SHOW), EOR_CONTINUE);
  EXPECT_FALSE(a_EORWindow->shown());
  // Closed by its frame: the round is not to go on.
  answerDialog([]() {
    if (!a_EORWindow->shown()) return false;
    a_EORWindow->do_callback();
    return true;
  });
  EXPECT_EQ(doEndOfRoundMessages(EOR_BUILD_OR_SHOW), EOR_DO_ACTIONS);
  EXPECT_FALSE(a_EORWindow->shown());
}

TEST_F(EndOfRound, ARoundWithNothingToTellAdvancesAtOnce) {
  const int round = config.i_roundCount;
  VORNplayer &ann = setUpCreature(0, "Ann", 20, 20);
  ann.i_noAttacks = 1;
  ann.i_doneAttacks = 1;  // done all it could
  ann.i_stun = 2;
  ann.i_inactive = 1;
  for (VORNweapon &w : ann.w_weapons) w.i_doneAttacks = 2;
  setUpCreature(10, "Orc", 8, 0).i_unconciousAt = 0;  // unconscious: nothing to do
  setUpCreature(11, "Ogre", 8, 8).i_noAttacks = 1;
  players[11].flags.f_disabled = -1;  // out of the fight
  players[30].i_stun = 3;             // a slot without a name runs down as well

  pressEndOfRound();
  EXPECT_EQ(config.i_roundCount, round + 1);
  EXPECT_EQ(aSys_Rounds->value(), std::to_string(round + 1));
  EXPECT_EQ(ann.i_stun, 1);
  EXPECT_EQ(ann.i_inactive, 0);
  EXPECT_EQ(ann.i_doneAttacks, 0);
  EXPECT_EQ(ann.w_weapons[11].i_doneAttacks, 0);
  EXPECT_EQ(players[30].i_stun, 2);
  EXPECT_EQ(a_OStatusList->text(1), "Round : " + std::to_string(round + 1));
  Lines log = logLines(logPath());
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "");
  EXPECT_EQ(log.back(), "        New Round: " + std::to_string(round + 1));
}

// Stunned and inactive creatures cannot act: they are not waited for, so a
// round with nothing else to tell goes on without the window; once they can
// act again they are listed.
TEST_F(EndOfRound, CreaturesThatCannotActAreNotListedAsIdle) {
  const int round = config.i_roundCount;
  VORNplayer &orc = setUpCreature(10, "Orc", 10, 10);
  orc.i_noAttacks = 1;
  orc.i_stun = 1;
  VORNplayer &imp = setUpCreature(11, "Imp", 10, 10);
  imp.i_noAttacks = 2;
  imp.i_inactive = 2;
  pressEndOfRound();  // fails if the window comes
  EXPECT_EQ(config.i_roundCount, round + 1);
  EXPECT_EQ(orc.i_stun, 0);
  EXPECT_EQ(imp.i_inactive, 1);

  answerEndOfRound(true);
  pressEndOfRound();
  ASSERT_EQ(eorAnswers().shown, 1);
  EXPECT_EQ(section(eorAnswers().listed[0], NOT_DONE), (Lines{"A - Orc"})) << "the Orc can act again";
}

TEST_F(EndOfRound, NoDoActionsStopsBeforeTheRoundAdvances) {
  const int round = config.i_roundCount;
  VORNplayer &ann = setUpCreature(0, "Ann", 20, 25);
  ann.i_noAttacks = 2;
  ann.i_doneAttacks = 1;
  ann.flags.f_isStabilised = -1;
  VORNplayer &bat = setUpCreature(13, "Bat", 20, 20);  // stunned: cannot act, not listed
  bat.i_noAttacks = 1;
  bat.i_stun = 2;
  VORNplayer &orc = setUpCreature(10, "Orc", 20, -30);
  orc.i_unconciousAt = -40;
  orc.i_noAttacks = 1;
  VORNplayer &imp = setUpCreature(11, "Imp", 20, -1);  // unconscious at 0: not listed, HPs left alone
  imp.i_noAttacks = 1;
  imp.i_hp[HP_CUR] = -25;
  setUpCreature(12, "Off", 20, 20).flags.f_disabled = -1;
  players[12].i_noAttacks = 1;
  copyText(config.action_msgs[0].c_message, "Fuse");
  config.action_msgs[0].i_noRounds = 3;
  config.action_msgs[0].i_display = 1;

  answerEndOfRound(false);
  pressEndOfRound();
  ASSERT_EQ(eorAnswers().shown, 1);
  const Lines &listed = eorAnswers().listed[0];
  EXPECT_EQ(listed, (Lines{NOT_DONE, "0 - Ann", "A - Orc", "", TRIGGERS_OCCURRED, "Fuse", "", ADJUSTMENTS_EXPIRED, "",
                           AUTODAMAGES_EXPIRED}));
  // Every record stays as it was before "End Of Round": the round stands
  // still, nothing is tidied and nothing is counted down.
  EXPECT_EQ(ann.i_hp[HP_CUR], 25);
  EXPECT_TRUE(ann.flags.f_isStabilised);
  EXPECT_EQ(orc.i_hp[HP_CUR], -30);
  EXPECT_EQ(imp.i_hp[HP_CUR], -25);
  EXPECT_EQ(config.i_roundCount, round);
  EXPECT_EQ(ann.i_doneAttacks, 1);
  EXPECT_EQ(bat.i_stun, 2);
  EXPECT_EQ(config.action_msgs[0].i_noRounds, 3);

  // Pressed again later, the effects count down once, and the listed
  // creatures are tidied.
  answerEndOfRound(true);
  pressEndOfRound();
  EXPECT_EQ(config.action_msgs[0].i_noRounds, 2);
  EXPECT_EQ(config.i_roundCount, round + 1);
  EXPECT_EQ(ann.i_hp[HP_CUR], 20);
  EXPECT_FALSE(ann.flags.f_isStabilised);
  EXPECT_EQ(orc.i_hp[HP_CUR], -20) << "dead: it bleeds no more";
  EXPECT_EQ(ann.i_doneAttacks, 0);
  EXPECT_EQ(bat.i_stun, 1);
}

// Acid of 4 a round on an orc of 40: "No - Do Actions" takes the strike and
// every countdown back, so the round's "End Of Round" strikes once.
TEST_F(EndOfRound, NoDoActionsTakesBackEveryCountAndStrike) {
  const int round = config.i_roundCount;
  VORNplayer &orc = setUpCreature(10, "Orc", 40, 40);
  orc.i_noAttacks = 1;  // has not acted: listed
  VORNdamage &acid = acidOn(10, "4");
  copyText(config.action_mods[0].c_message, "Bless");
  config.action_mods[0].i_noRounds = 1;
  copyText(config.action_msgs[0].c_message, "Fuse");
  config.action_msgs[0].i_noRounds = 1;
  const VORNsystem configBefore = config;
  const VORNplayer orcBefore = orc;
  size_t logged = logLines(logPath()).size();

  answerEndOfRound(false);
  pressEndOfRound();
  ASSERT_EQ(eorAnswers().shown, 1);
  EXPECT_EQ(eorAnswers().listed[0], (Lines{NOT_DONE, "A - Orc", "", TRIGGERS_OCCURRED, "Fuse", "", ADJUSTMENTS_EXPIRED,
                                           "Bless", "", AUTODAMAGES_EXPIRED}))
      << "the report tells what the round would do";
  EXPECT_EQ(orc.i_hp[HP_CUR], 40);
  EXPECT_EQ(memcmp(&orc, &orcBefore, sizeof orc), 0) << "the orc as it was";
  EXPECT_EQ(memcmp(&config, &configBefore, sizeof config), 0) << "the effects and the round as they were";
  EXPECT_EQ(logLines(logPath()).size(), logged) << "nothing logged of what was taken back";

  answerEndOfRound(true);
  pressEndOfRound();
  EXPECT_EQ(orc.i_hp[HP_CUR], 36) << "one strike in the round";
  EXPECT_EQ(acid.i_noRounds, 2);
  EXPECT_EQ(config.action_mods[0].i_noRounds, 0) << "Bless ran out once";
  EXPECT_EQ(config.i_roundCount, round + 1);
  Lines log = logLines(logPath());
  Lines added(log.begin() + static_cast<long>(logged), log.end());
  EXPECT_EQ(added, (Lines{"AutoDamage:  -> A - Orc (HP:4) Cur:36", "", "        New Round: " + std::to_string(round + 1)}));
}

// Acid of 6 a round on an orc at 4: the alert about its fall waits for the
// game master's answer to the report, and goes with the strike that "No - Do
// Actions" takes back.
TEST_F(EndOfRound, AnAlertWaitsForTheAnswerAndGoesWithAStrikeTakenBack) {
  VORNplayer &orc = setUpCreature(10, "Orc", 40, 4);
  orc.i_noAttacks = 1;  // has not acted: the report is shown
  acidOn(10, "6");
  closeAlert();

  for (bool yes : {false, true}) {
    bool alertBesideReport = true;
    answerEndOfRound(yes, [&alertBesideReport]() { alertBesideReport = alertWindow && alertWindow->shown(); });
    pressEndOfRound();
    EXPECT_FALSE(alertBesideReport) << yes << ": no alert under the report";
    if (!yes) {
      EXPECT_EQ(orc.i_hp[HP_CUR], 4) << "the strike taken back";
      EXPECT_FALSE(alertWindow && alertWindow->shown()) << "nor its alert";
    } else {
      EXPECT_LE(orc.i_hp[HP_CUR], -2) << "struck (and bleeding, unless it stabilised)";
      ASSERT_TRUE(alertWindow && alertWindow->shown()) << "the alert once the round goes on";
      EXPECT_NE(std::string(alertMessage->value()).find("A - Orc"), std::string::npos) << alertMessage->value();
    }
  }
}

TEST_F(EndOfRound, BleedingAndDying) {
  struct Case {
    const char *what;
    int whenBleed;
    int slot, cur, max, bleeding, disabledAt, unconAt;
    bool stabilised, acted, rollAll;
    int roll;  // 0: no roll expected, 1: a low d100, 2: a high one
    int cur2;
    bool stabilised2;
    const char *log;  // %s is the name
    const char *alert;
  } cases[] = {
      {"bleeding -2 heals up to the maximum", 1, 0, 5, 6, -2, 0, -1, false, false, false, 0, 6, false,
       "Bleed: %s (HP:-2) Cur:6", ""},
      {"bleeding 3 at -8 dies", 1, 0, -8, 10, 3, 0, -1, false, false, false, 0, -11, false,
       "Bleed: %s (HP:3) Cur:-11", "%s is DEAD !!!"},
      {"a dying player is not saved by a low roll", 1, 0, 0, 10, 0, 0, 0, false, false, false, 1, -1, false,
       "Bleed: %s (HP:1) Cur:-1", "%s is UNCONCIOUS !!!"},
      {"unless the system makes all rolls", 1, 0, 0, 10, 0, 0, -5, false, false, true, 1, 0, true,
       "Bleed: %s (HP:0 Sb:1) Cur:0", ""},
      {"a dying monster stabilises on a low roll", 1, 10, -3, 10, 0, 0, 0, false, false, false, 1, -3, true,
       "Bleed: %s (HP:0 Sb:1) Cur:-3", "%s is UNCONCIOUS !!!"},
      {"and loses 1 on a high one", 1, 10, -3, 10, 0, 0, 0, false, false, false, 2, -4, false,
       "Bleed: %s (HP:1) Cur:-4", "%s is UNCONCIOUS !!!"},
      {"a stabilised creature does not bleed", 1, 0, -3, 10, 0, 0, 0, true, false, false, 0, -3, true, nullptr, ""},
      {"on their initiative: the ones that have not acted", 0, 0, -8, 10, 3, 0, -1, false, false, false, 0, -11, false,
       "Bleed: %s (HP:3) Cur:-11", ""},
      {"on their initiative: the ones that acted bled then", 0, 0, 4, 10, 3, 0, -1, false, true, false, 0, 4, false,
       nullptr, ""},
      {"on their initiative: a low roll stabilises a player", 0, 0, 0, 10, 0, 0, 0, false, false, false, 1, 0, true,
       "Bleed: %s (HP:0 Sb:1) Cur:0", ""},
      {"on their initiative: a high roll costs 1", 0, 0, 0, 10, 0, 0, 0, false, false, false, 2, -1, false,
       "Bleed: %s (HP:1) Cur:-1", ""},
  };
  for (const Case &c : cases) {
    memset(players, 0, sizeof(VORNplayer) * NUM_CREATURES);
    config.i_whenBleed = c.whenBleed;
    config.flags.f_rollAllRolls = c.rollAll ? -1 : 0;
    VORNplayer &p = setUpCreature(c.slot, "Bleeder", c.max, c.cur);
    p.i_bleeding = c.bleeding;
    p.i_disabledAt = c.disabledAt;
    p.i_unconciousAt = c.unconAt;
    p.flags.f_isStabilised = c.stabilised ? -1 : 0;
    p.i_noAttacks = c.acted ? 1 : 0;
    p.i_doneAttacks = c.acted ? 1 : 0;
    if (c.roll) init16At(seedWithFirstD100(c.roll == 1));
    alertMessage->value("");
    size_t before = bleedLog().size();

    pressEndOfRound();
    char name[32], line[80] = "", alert[80] = "";
    copyText(name, p.c_name);
    if (c.log) snprintf(line, sizeof line, c.log, name);
    snprintf(alert, sizeof alert, c.alert, name);
    EXPECT_EQ(p.i_hp[HP_CUR], c.cur2) << c.what;
    EXPECT_EQ(p.flags.f_isStabilised != 0, c.stabilised2) << c.what;
    Lines log = bleedLog();
    Lines added(log.begin() + static_cast<long>(before), log.end());
    EXPECT_EQ(added, c.log ? Lines{line} : Lines{}) << c.what;
    EXPECT_STREQ(alertMessage->value(), alert) << c.what;
  }
}

TEST_F(EndOfRound, ADyingPlayerLosesOneEveryRound) {
  config.i_whenBleed = 1;
  VORNplayer &p = setUpCreature(3, "Dee", 10, 0);
  p.i_unconciousAt = -1;
  for (int expected : {-1, -2, -3}) {
    pressEndOfRound();
    EXPECT_EQ(p.i_hp[HP_CUR], expected);
  }
  // Several alerts in one end of round: each keeps its line in the one
  // dialog, none replaces another.
  closeAlert();
  setUpCreature(4, "Eve", 10, -9).i_bleeding = 1;
  pressEndOfRound();
  EXPECT_STREQ(alertMessage->value(), "3 - Dee is UNCONCIOUS !!!\n4 - Eve is DEAD !!!");
}

// A creature that dies is announced once; dead, it neither bleeds nor
// stabilises, by either bleeding rule.
TEST_F(EndOfRound, TheDeadAreAnnouncedOnceAndBleedNoMore) {
  for (int whenBleed : {1, 0}) {
    memset(players, 0, sizeof(VORNplayer) * NUM_CREATURES);
    config.i_whenBleed = whenBleed;
    VORNplayer &eve = setUpCreature(4, "Eve", 10, -8);
    eve.i_bleeding = 3;
    eve.i_unconciousAt = -1;
    VORNplayer &orc = setUpCreature(10, "Orc", 10, -10);  // dead already, not stabilised
    orc.i_unconciousAt = -1;
    alertMessage->value("");
    size_t before = bleedLog().size();
    init16At(seedWithFirstD100(true));  // a roll that would stabilise a dying monster
    pressEndOfRound();
    EXPECT_EQ(eve.i_hp[HP_CUR], -11) << whenBleed;
    EXPECT_STREQ(alertMessage->value(), whenBleed == 1 ? "4 - Eve is DEAD !!!" : "") << whenBleed;
    EXPECT_EQ(orc.i_hp[HP_CUR], -10) << whenBleed;
    EXPECT_FALSE(orc.flags.f_isStabilised) << whenBleed;
    for (int round = 0; round < 2; round++) {
      alertMessage->value("");
      pressEndOfRound();
      EXPECT_EQ(eve.i_hp[HP_CUR], -11) << whenBleed;
      EXPECT_STREQ(alertMessage->value(), "") << whenBleed << ": announced once";
      EXPECT_FALSE(eve.flags.f_isStabilised || orc.flags.f_isStabilised) << whenBleed;
    }
    Lines log = bleedLog();
    EXPECT_EQ(Lines(log.begin() + static_cast<long>(before), log.end()), (Lines{"Bleed: 4 - Eve (HP:3) Cur:-11"}))
        << whenBleed;
  }
}

TEST_F(EndOfRound, AllDataAreSavedEveryFewRounds) {
  setUpCreature(0, "Ann", 20, 20);
  config.i_roundCount = 1;
  config.i_roundsSave = 2;
  const std::string system = gamePath("system.dat");
  std::vector<bool> saved;
  for (int r = 0; r < 4; r++) {
    remove(system.c_str());
    pressEndOfRound();
    EXPECT_EQ(finishSaves(), 0);  // written by the save worker
    saved.push_back(fileExists(system));
    if (!fileExists(system)) continue;
    VORNsystem stored;
    ASSERT_EQ(readFileInto(system.c_str(), &stored, sizeof stored), static_cast<long>(sizeof stored));
    EXPECT_EQ(stored.i_roundCount, config.i_roundCount);  // saved after the round moved on
  }
  EXPECT_EQ(saved, (std::vector<bool>{true, false, true, false}));  // at rounds 2, 3, 4, 5
  EXPECT_EQ(readFile(gamePath("player.dat")).size(), 19440u);

  config.i_roundsSave = 0;
  pressEndOfRound();
  EXPECT_EQ(finishSaves(), 0);
  EXPECT_FALSE(fileExists(system));
}

TEST_F(EndOfRound, InitiativesAreRenewedEveryRoundWhenSoSet) {
  VORNplayer &ann = setUpCreature(0, "Ann", 20, 20);
  ann.i_initiative[0] = 3;
  ann.i_initiative[1] = 50;
  VORNplayer &orc = setUpCreature(10, "Orc", 20, 20);
  orc.i_initiative[0] = 1;
  orc.i_initiative[1] = 60;
  config.flags.f_rollInitEveryRnd = -1;
  config.flags.f_rollInitRolls = -1;
  pressEndOfRound();
  EXPECT_GE(ann.i_initiative[1], 4);
  EXPECT_LE(ann.i_initiative[1], 23);
  EXPECT_GE(orc.i_initiative[1], 2);
  EXPECT_LE(orc.i_initiative[1], 21);
  const int *order = config.i_idList[IDL_INITIATORS];
  bool annFirst = ann.i_initiative[1] >= orc.i_initiative[1];
  EXPECT_EQ(order[0], annFirst ? 0 : 10);
  EXPECT_EQ(order[1], annFirst ? 10 : 0);
  EXPECT_EQ(order[2], -1);

  // Without the flag the stored initiatives stand.
  config.flags.f_rollInitEveryRnd = 0;
  ann.i_initiative[1] = 5;
  orc.i_initiative[1] = 9;
  pressEndOfRound();
  EXPECT_EQ(ann.i_initiative[1], 5);
  EXPECT_EQ(orc.i_initiative[1], 9);
  EXPECT_EQ(order[0], 10);
}
