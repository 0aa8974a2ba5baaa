// Undo and redo through the window: a whole game at full tables undone and
// redone byte for byte, an end of round taken back with everything it
// moved, the buttons, the keys and the History page.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Counter.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Text_Editor.H>
#include <FL/Fl_Tile.H>

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/startup.h"
#include "app/undo.h"
#include "combat/combattab.h"
#include "combat/initiative.h"
#include "editing/editform.h"
#include "editing/maintenance.h"
#include "editing/qkmonsters.h"
#include "effects/adjustments.h"
#include "effects/autodamage.h"
#include "effects/hptotals.h"
#include "effects/triggers.h"
#include "records/journal.h"
#include "records/operation.h"
#include "records/vornfiles.h"
#include "tests/combatutil.h"
#include "tests/effectstest.h"
#include "tests/keyutil.h"
#include "ui/adjust_page.h"
#include "ui/autodamage_page.h"
#include "ui/dialogs.h"
#include "ui/edit_library.h"
#include "ui/edit_page.h"
#include "ui/history_page.h"
#include "ui/initiative_page.h"
#include "ui/notes_page.h"
#include "ui/system_page.h"
#include "ui/textbuffers.h"
#include "ui/triggers_page.h"
#include "ui/windows.h"

namespace {
// The three tables, whole; and the same with the view state (what is
// selected, the list maps, the scratch slots) blanked, which an undo from
// the window leaves as the window has it.
std::string tableBytes() {
  std::string t;
  t.append(reinterpret_cast<const char *>(players), sizeof players);
  t.append(reinterpret_cast<const char *>(&config), sizeof config);
  t.append(reinterpret_cast<const char *>(qkmonsters), sizeof qkmonsters);
  return t;
}
std::string gameBytes() {
  std::string view = journalViewState();
  journalSetViewState(std::string(view.size(), '\0'));
  std::string t = tableBytes();
  journalSetViewState(view);
  return t;
}
uint64_t fingerprint(const std::string &bytes) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

// One user event: what it changes is one journal entry.
void op(const std::function<void()> &event) {
  OperationScope operation;
  event();
}

// Answers every question "Yes" and lets every end of round go on.
class AnswerEverything {
 public:
  AnswerEverything() { Fl::add_timeout(0.0, tick, this); }
  ~AnswerEverything() { Fl::remove_timeout(tick, this); }

 private:
  static void tick(void *data) {
    // A monster file is loaded in place of the encounter, not merged in.
    if (AYSWindow && AYSWindow->shown())
      AYSButton[strstr(AYSMessage->value(), "merge") ? 1 : 0]->do_callback();
    if (a_EORWindow && a_EORWindow->shown()) a_EORMessageYes->do_callback();
    Fl::repeat_timeout(0.01, tick, data);
  }
};

const char *const NAMES[] = {"Aldric", "Bren", "Cora", "Dain", "Eryn", "Fenn", "Gale", "Hild", "Ivo", "Jora"};

// Every creature slot taken, every adjustment, trigger and automatic damage
// in use, the shipped library, all saved as a game and started.
class Undo : public VornTest {
 protected:
  void SetUp() override {
    VornTest::SetUp();
    for (int s = 0; s < NUM_CREATURES; s++) {
      char name[24];
      if (s < FIRST_MONSTER) snprintf(name, sizeof name, "%s", NAMES[s]);
      else snprintf(name, sizeof name, "Orc");
      VORNplayer &p = makeCreature(s, name, 40 + s % 17, 40 + s % 17);
      makeWeapon(p, 0, "Axe", "1d8", "20/x2", {5});
      p.i_noAttacks = 2;
      p.i_initiative[1] = 30 - s % 23;
      setSpellMax(p.spellsAvailable, 1, 3);
      setSpellCur(p.spellsAvailable, 1, 3);
    }
    for (int k = 0; k < 20; k++) {
      char name[24];
      snprintf(name, sizeof name, "Blessing %d", k);
      makeAdjustment(k, name, 1 + k % 6, {k, 10 + k, 30 + k}, 1 + k % 3, 1 + k % 5);
    }
    for (int k = 0; k < 10; k++) {
      VORNtriggers &t = config.action_msgs[k];
      snprintf(t.c_message, sizeof t.c_message, "Reinforcements %d", k);
      t.i_noRounds = 1 + k % 4;
      t.i_display = k % 2;
      VORNdamage &d = config.auto_damage[k];
      memset(&d, 0, sizeof d);
      snprintf(d.c_description, sizeof d.c_description, "Acid %d", k);
      copyText(d.c_damage, k % 2 ? "1d4" : "3 2 1");
      d.i_noRounds = 2 + k % 3;
      d.i_initiatorID = -1;
      int n = 0;
      for (int w : {k, 12 + k, 33 + k}) d.i_whom[n++] = w;
      d.i_whom[n] = -1;
    }
    config.flags.f_logfile = -1;
    config.i_roundCount = 1;
    saveGameFiles();
    startUp();
    if (alertWindow) alertWindow->hide();
    int *order = config.i_idList[IDL_INITIATORS];
    for (int s = 0; s < NUM_CREATURES; s++) order[s] = s;
    reloadNames(RN_INITIATORS);
    doAdjustmentAction(AA_CANCEL);
    doTriggerAction(TA_CANCEL);
    doAutoDamageAction(AD_IDLE);
    startUndo();
  }

  // The creatures that can still act, and those that can be targeted.
  std::vector<int> idle() {
    std::vector<int> out;
    for (int line = 1; line <= a_CBInitiators->size(); line++) {
      int s = initiatorAtLine(line);
      if (s >= 0 && players[s].i_doneAttacks < players[s].i_noAttacks && getHPs(s) > players[s].i_unconciousAt &&
          !players[s].flags.f_disabled)
        out.push_back(s);
    }
    return out;
  }

  void attack(int a, int d, int damage) {
    op([] { setCombatDisplay(CD_CHOOSE_INITIATOR); });
    op([&] { chooseInitiator(a); });
    op([] { chooseAction(ACT_MELEE); });
    op([] { chooseWeapon(0); });
    if (targetLineOf(d) == 0) return;
    op([&] { chooseDefender(d); });
    op([&] { typeInto(a_CTMeleeDamage, std::to_string(damage).c_str()); });
    op([] { typeInto(a_CTMeleeDmgAdjustments, "0"); });
    op([] { press(a_CTthisAttack); });
  }
};

size_t entries() { return journalSize(); }
}  // namespace

// An attack taken back and made again from the buttons: the defender's hit
// points, the order of action and the tooltips follow; the History page
// shows the entry greyed once undone; the log tells.
TEST_F(Undo, AnAttackIsUndoneAndRedoneFromTheButtons) {
  EXPECT_FALSE(a_CTUndo->active());
  EXPECT_FALSE(a_CTRedo->active());
  const int hp = players[0].i_hp[HP_CUR];
  const std::string orderBefore = a_CBInitiators->text(1);
  attack(10, 0, 9);
  ASSERT_EQ(players[0].i_hp[HP_CUR], hp - 9);
  ASSERT_EQ(entries(), 1u);
  const std::string description = journalEntry(0).description;
  EXPECT_EQ(description.rfind("Melee: A - Orc -> 0 - Aldric", 0), 0u) << description;
  EXPECT_TRUE(a_CTUndo->active());
  EXPECT_EQ(std::string(a_CTUndo->tooltip()), "Undo: " + description);
  EXPECT_FALSE(a_CTRedo->active());

  op([] { press(a_CTUndo); });
  EXPECT_EQ(players[0].i_hp[HP_CUR], hp);
  EXPECT_EQ(players[10].i_doneAttacks, 0);
  EXPECT_EQ(std::string(a_CBInitiators->text(1)), orderBefore);
  EXPECT_EQ(entries(), 1u) << "an undo adds no entry";
  EXPECT_FALSE(a_CTUndo->active());
  EXPECT_TRUE(a_CTRedo->active());
  EXPECT_EQ(std::string(a_CTRedo->tooltip()), "Redo: " + description);
  EXPECT_FALSE(a_CBActionType->active()) << "the attack's initiator changed: the action is closed";
  a_OTabs->value(a_OHistoryList->parent());
  ASSERT_EQ(historyLineOf(0), 1);
  std::string line = a_OHistoryList->text(1);
  EXPECT_EQ(line.rfind("@C8@.R1 ", 0), 0u) << line;
  EXPECT_NE(line.find(description), std::string::npos);

  op([] { press(a_CTRedo); });
  EXPECT_EQ(players[0].i_hp[HP_CUR], hp - 9);
  EXPECT_EQ(players[10].i_doneAttacks, 1);
  ASSERT_EQ(historyLineOf(0), 1);
  line = a_OHistoryList->text(1);
  EXPECT_EQ(line.rfind("@.R1 ", 0), 0u) << "no longer greyed: " << line;
  Lines log = logLines(gamePath("logfile.txt"));
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "Undone: " + description);
  EXPECT_EQ(log.back(), "Redone: " + description);

  // A new change after an undo: what was undone cannot be redone.
  op([] { press(a_CTUndo); });
  attack(11, 1, 4);
  EXPECT_EQ(entries(), 1u);
  EXPECT_FALSE(a_CTRedo->active());
  EXPECT_EQ(players[0].i_hp[HP_CUR], hp);
}

// Ctrl+Z and Ctrl+Y in the main window, except in a text field, which keeps
// its own undo of typing.
TEST_F(Undo, TheKeysUndoAndRedoExceptInATextField) {
  const int hp = players[1].i_hp[HP_CUR];
  attack(10, 1, 5);
  ASSERT_EQ(players[1].i_hp[HP_CUR], hp - 5);
  a_TMain->value(a_TInitiatives);  // anywhere in the main window
  a_TMain->take_focus();
  EXPECT_TRUE(sendKey(a_MainWindow, 'z', FL_CTRL));
  EXPECT_EQ(players[1].i_hp[HP_CUR], hp);
  EXPECT_TRUE(sendKey(a_MainWindow, 'y', FL_CTRL));
  EXPECT_EQ(players[1].i_hp[HP_CUR], hp - 5);
  sendKey(a_MainWindow, 'z', FL_CTRL);
  EXPECT_EQ(players[1].i_hp[HP_CUR], hp);
  EXPECT_TRUE(sendKey(a_MainWindow, 'z', FL_CTRL | FL_SHIFT));
  EXPECT_EQ(players[1].i_hp[HP_CUR], hp - 5);

  // In the Notes the keys are the editor's.
  a_TMain->value(a_TNotes);
  a_NotesArea->take_focus();
  sendText(a_MainWindow, "abc");
  sendKey(a_MainWindow, 'z', FL_CTRL);
  EXPECT_EQ(players[1].i_hp[HP_CUR], hp - 5) << "the change stays";
  char *text = notes_buffer->text();
  EXPECT_EQ(std::string(text), "") << "the typing was undone";
  free(text);
  a_TMain->value(a_TCombat);
}

// The end of a round undone: the round number, every effect timer, the
// automatic damage done and the bleeding applied are back; redone, they are
// as the end of round left them.
TEST_F(Undo, AnEndOfRoundIsUndoneWithEverythingItMoved) {
  players[3].i_hp[HP_CUR] = -2;  // dying: bleeds at the end of the round
  players[3].i_unconciousAt = 0;
  players[3].flags.f_isStabilised = 0;
  config.i_whenBleed = 0;
  config.i_roundCount = 3;
  op([] {});
  startUndo();
  const std::string before = tableBytes(), beforeGame = gameBytes();
  AnswerEverything answers;
  op([] { press(a_CTEndOfRound); });
  ASSERT_EQ(entries(), 1u);
  EXPECT_EQ(journalEntry(0).description, "End of round 3");
  EXPECT_EQ(journalEntry(0).round, 3);
  EXPECT_EQ(config.i_roundCount, 4);
  const std::string after = gameBytes();
  // What the end of round moved, to be sure the test sees it move back.
  EXPECT_LT(players[3].i_hp[HP_CUR], -2) << "bled";
  EXPECT_EQ(config.action_mods[0].i_noRounds, 0) << "a one-round adjustment ran out";
  EXPECT_EQ(config.action_msgs[1].i_noRounds, 1);
  EXPECT_EQ(config.auto_damage[0].i_doneRounds, 1);
  EXPECT_EQ(players[0].i_hp[HP_CUR], 40 - 3) << "the first piece of \"3 2 1\"";

  op([] { press(a_CTUndo); });
  EXPECT_EQ(config.i_roundCount, 3);
  EXPECT_EQ(players[3].i_hp[HP_CUR], -2);
  EXPECT_EQ(players[0].i_hp[HP_CUR], 40);
  EXPECT_EQ(config.action_mods[0].i_noRounds, 1);
  EXPECT_EQ(config.action_msgs[1].i_noRounds, 2);
  EXPECT_EQ(config.auto_damage[0].i_doneRounds, 0);
  EXPECT_EQ(std::string(aSys_Rounds->value()), "3") << "the settings page shows the round";
  EXPECT_EQ(gameBytes(), beforeGame) << "every table as before, but for what the window has selected";
  op([] { press(a_CTRedo); });
  EXPECT_EQ(config.i_roundCount, 4);
  EXPECT_EQ(gameBytes(), after);
  journalGoTo(-1);
  EXPECT_EQ(tableBytes(), before) << "the journal itself restores every byte";
}

// A game of a few hundred mixed operations at full tables: attacks, spells,
// heals, adjustments laid and running out, automatic damage, ends of round,
// edits, deletes, a library add, a load. Undone to the start and redone to
// the end, from the window and by the journal itself, and brought to a
// random point from the History page.
TEST_F(Undo, AWholeGameIsUndoneAndRedoneExactly) {
  std::mt19937 rng(20261216);
  auto pick = [&](const std::vector<int> &from) { return from[rng() % from.size()]; };
  AnswerEverything answers;
  const std::string start = tableBytes(), startGame = gameBytes();
  std::vector<uint64_t> states{fingerprint(startGame)};
  auto recorded = [&](size_t before) {
    ASSERT_LE(entries(), before + 1) << "one operation, one entry";
    if (entries() > before) states.push_back(fingerprint(gameBytes()));
  };
  int kinds[10] = {};
  for (int step = 0; entries() < 220 && step < 2000; step++) {
    size_t before = entries();
    int r = static_cast<int>(rng() % 100);
    std::vector<int> ready = idle();
    if (r < 35 && !ready.empty()) {
      int a = pick(ready), d = static_cast<int>(rng() % NUM_CREATURES);
      if (d == a || !isListed(players[d])) continue;
      attack(a, d, 1 + static_cast<int>(rng() % 8));
      kinds[0] += entries() > before;
    } else if (r < 43 && !ready.empty()) {
      int caster = pick(ready);
      op([] { setCombatDisplay(CD_CHOOSE_INITIATOR); });
      op([&] { chooseInitiator(caster); });
      op([] { chooseAction(ACT_SPELL_DAMAGE); });
      for (int k = 0; k < 2; k++) {
        int t = targetLineOf(static_cast<int>(rng() % NUM_CREATURES));
        if (t > 0) op([&] { clickLine(a_CTSpellEffects, t); });
      }
      op([] { typeInto(a_CTSpellDamage, "2d6"); });
      if (a_CTSpellAcceptThis->active_r()) op([] { press(a_CTSpellAcceptThis); });
      kinds[1] += entries() > before;
    } else if (r < 50 && !ready.empty()) {
      int healer = pick(ready);
      op([] { setCombatDisplay(CD_CHOOSE_INITIATOR); });
      op([&] { chooseInitiator(healer); });
      op([] { chooseAction(ACT_HEAL); });
      int t = targetLineOf(static_cast<int>(rng() % NUM_CREATURES));
      if (t > 0) op([&] { clickLine(a_CTOtherActions, t); });
      op([] { typeInto(a_CTOtherHealHP, "1d6"); });
      if (a_CTAcceptOtherAction->active_r()) op([] { press(a_CTAcceptOtherAction); });
      kinds[2] += entries() > before;
    } else if (r < 54) {
      // A trigger set for a few rounds more.
      op([&] { clickLine(a_OTTriggerList, 1 + static_cast<int>(rng() % 10)); });
      op([&] { typeInto(a_OTTriggerRounds, std::to_string(2 + rng() % 5).c_str()); });
      op([] { press(a_OTTriggerAccept); });
      kinds[3] += entries() > before;
    } else if (r < 62) {
      // An adjustment laid from the predefined ones, when a slot is free.
      op([&] { clickLine(a_OTAdjustSystemList, 1 + static_cast<int>(rng() % 9)); });
      op([&] { clickLine(a_OTAdjustEffects, 3 + static_cast<int>(rng() % 20)); });
      op([&] { typeInto(a_OTAdjustRounds, std::to_string(1 + rng() % 4).c_str()); });
      op([] { press(a_OTAdjustAccept); });
      if (a_OTAdjustCancel->active_r()) op([] { press(a_OTAdjustCancel); });
      if (alertWindow) alertWindow->hide();
      kinds[4] += entries() > before;
    } else if (r < 68) {
      // The edit lists show the party and the first thirty monsters.
      int s = static_cast<int>(rng() % 40);
      if (!isListed(players[s])) continue;
      op([&] { openEditSlot(s); });
      op([&] { typeInto(aEdit_HPMax, std::to_string(30 + rng() % 40).c_str()); });
      op([] { press(aEdt_Accept); });
      kinds[5] += entries() > before;
    } else if (r < 71) {
      int s = FIRST_MONSTER + static_cast<int>(rng() % 30);
      if (!isListed(players[s])) continue;
      op([&] { openEditSlot(s); });
      op([] { doEditSpecialActions(SPECIAL_DELETE); });
      kinds[6] += entries() > before;
    } else if (r < 73) {
      op([] { searchQkMonsters("Ogre"); });
      if (a_EdtQkMonList->size() == 0) continue;
      op([] { selectLine(a_EdtQkMonList, 1); });
      op([] { press(aEdit_AddQkMonsters); });
      if (alertWindow) alertWindow->hide();
      kinds[7] += entries() > before;
    } else if (r < 74) {
      chooseFile(gamePath("monst.dat").c_str());
      op([] { loadMonsterFile(); });
      if (alertWindow) alertWindow->hide();
      kinds[8] += entries() > before;
    } else if (r >= 85) {
      op([] { press(a_CTEndOfRound); });
      kinds[9] += entries() > before;
    }
    recorded(before);
  }
  const size_t n = entries();
  ASSERT_GE(n, 200u);
  for (int k = 0; k < 10; k++) EXPECT_GT(kinds[k], 0) << "operation kind " << k << " never changed anything";
  ASSERT_EQ(states.size(), n + 1);
  const std::string end = tableBytes(), endGame = gameBytes();

  // From the window: every undo brings back the state before its entry.
  for (size_t k = n; k-- > 0;) {
    op([] { press(a_CTUndo); });
    ASSERT_EQ(fingerprint(gameBytes()), states[k]) << "after undoing entry " << k << ": "
                                                   << journalEntry(k).description;
  }
  EXPECT_EQ(gameBytes(), startGame);
  EXPECT_FALSE(a_CTUndo->active());
  EXPECT_EQ(entries(), n) << "undoing adds nothing";
  for (size_t k = 1; k <= n; k++) {
    op([] { press(a_CTRedo); });
    ASSERT_EQ(fingerprint(gameBytes()), states[k]) << "after redoing entry " << k - 1;
  }
  EXPECT_EQ(gameBytes(), endGame);

  // A random point from the History page, then the ends again.
  const long point = static_cast<long>(rng() % n);
  a_TMain->value(a_TOther);
  a_OTabs->value(a_OHistoryList->parent());
  int line = historyLineOf(point);
  ASSERT_GT(line, 0);
  op([&] { undoToEntry(historyEntryAt(line)); });
  EXPECT_EQ(fingerprint(gameBytes()), states[point + 1]);
  EXPECT_EQ(journalApplied(), static_cast<size_t>(point + 1));
  for (int l = 1; l <= a_OHistoryList->size(); l++) {
    bool undone = historyEntryAt(l) > point;
    EXPECT_EQ(std::string(a_OHistoryList->text(l)).rfind("@C8", 0) == 0, undone) << "line " << l;
  }
  a_TMain->value(a_TCombat);

  // The journal alone restores every byte, the view state included.
  journalGoTo(-1);
  EXPECT_EQ(tableBytes(), start);
  journalGoTo(static_cast<long>(n) - 1);
  EXPECT_EQ(tableBytes(), end);
  journalGoTo(point);
  EXPECT_EQ(fingerprint(gameBytes()), states[point + 1]);
}

// The edit form is closed by an undo that changed its record and left open
// by one that did not; a library entry changed is written to the library
// file again when undone and redone; deletes are named and come back whole.
TEST_F(Undo, FormsLibraryAndDeletesFollowTheUndo) {
  op([] { openEditSlot(12); });
  op([] { typeInto(aEdit_HPMax, "77"); });
  op([] { press(aEdt_Accept); });
  ASSERT_EQ(entries(), 1u);
  EXPECT_EQ(journalEntry(0).description, "Edit: C - Orc");
  EXPECT_EQ(players[12].i_hp[HP_MAX], 77);

  op([] { openEditSlot(13); });
  op([] { press(a_CTUndo); });
  EXPECT_EQ(players[12].i_hp[HP_MAX], 40 + 12 % 17);
  EXPECT_TRUE(aEdt_Accept->active()) << "the form shows another creature: it stays open";
  EXPECT_EQ(config.i_editID, 13);
  op([] { press(aEdt_Cancel); });
  op([] { openEditSlot(12); });
  op([] { press(a_CTRedo); });
  EXPECT_EQ(players[12].i_hp[HP_MAX], 77);
  EXPECT_FALSE(aEdt_Accept->active()) << "the form showed the record the redo changed";

  // An action in progress whose creatures did not change goes on.
  op([] { setCombatDisplay(CD_CHOOSE_INITIATOR); });
  op([] { chooseInitiator(5); });
  op([] { chooseAction(ACT_MELEE); });
  op([] { press(a_CTUndo); });
  EXPECT_TRUE(a_CTActions->active()) << "the attack being prepared is still open";
  EXPECT_EQ(initiatorAtLine(a_CBInitiators->value()), 5);
  EXPECT_EQ(config.i_actionInitID, 5);
  op([] { press(a_CTRedo); });
  // A spell with the changed orc among its targets is closed.
  op([] { setCombatDisplay(CD_CHOOSE_INITIATOR); });
  op([] { chooseInitiator(6); });
  op([] { chooseAction(ACT_SPELL_DAMAGE); });
  op([] { clickLine(a_CTSpellEffects, targetLineOf(12)); });
  ASSERT_TRUE(a_CTActions->active());
  op([] { press(a_CTUndo); });
  EXPECT_FALSE(a_CTActions->active()) << "a target of the spell changed";
  op([] { press(a_CTRedo); });

  // A library entry.
  const std::string library = readFile(gamePath("qkmonst.dat"));
  op([] { searchQkMonsters("Ogre"); });
  ASSERT_GT(a_EdtQkMonList->size(), 0);
  op([] { selectLine(a_EdtQkMonList, 1); });
  const int entry = qkMonsterAtLine(1);
  op([] { press(aEdit_EditQkMonsters); });
  op([] { typeInto(aEdit_HPMax, "99"); });
  op([] { press(aEdt_Accept); });
  ASSERT_EQ(qkmonsters[entry].i_hp[HP_MAX], 99);
  const std::string changed = readFile(gamePath("qkmonst.dat"));
  ASSERT_NE(changed, library);
  EXPECT_EQ(journalEntry(entries() - 1).description.rfind("Library entry: ", 0), 0u);
  op([] { press(a_CTUndo); });
  EXPECT_EQ(readFile(gamePath("qkmonst.dat")), library) << "the library file is written again";
  op([] { press(a_CTRedo); });
  EXPECT_EQ(readFile(gamePath("qkmonst.dat")), changed);

  // A delete.
  const std::string ogreLine = a_CBInitiators->text(15);
  answerAreYouSure(0);
  op([] { openEditSlot(14); });
  op([] { doEditSpecialActions(SPECIAL_DELETE); });
  ASSERT_FALSE(isListed(players[14]));
  EXPECT_EQ(journalEntry(entries() - 1).description, "Delete: E - Orc");
  op([] { press(a_CTUndo); });
  EXPECT_TRUE(isListed(players[14]));
  EXPECT_EQ(std::string(a_CBInitiators->text(15)), ogreLine) << "back in its place in the order of action";
  bool listed = false;
  for (int line = 1; line <= aEdit_monsters->size(); line++)
    listed |= std::string(aEdit_monsters->text(line)).find("E - Orc") != std::string::npos;
  EXPECT_TRUE(listed) << "back in the edit list";
}

// An action left open through an undo shows its targets as the undo left
// them, ticks kept; one that a creature come back would shift is closed.
TEST_F(Undo, AnActionLeftOpenShowsItsTargetsAsTheUndoLeftThem) {
  auto prepareSpell = [] {
    op([] { setCombatDisplay(CD_CHOOSE_INITIATOR); });
    op([] { chooseInitiator(6); });
    op([] { chooseAction(ACT_SPELL_DAMAGE); });
    op([] { clickLine(a_CTSpellEffects, targetLineOf(13)); });
    ASSERT_TRUE(a_CTActions->active());
  };
  auto lineOf = [](Fl_Check_Browser *b, int slot) { return std::string(b->text(targetLineOf(slot))); };
  ASSERT_NO_FATAL_FAILURE(prepareSpell());
  const std::string spellLine = lineOf(a_CTSpellEffects, 12), otherLine = lineOf(a_CTOtherActions, 12);
  attack(0, 12, 7);
  ASSERT_NO_FATAL_FAILURE(prepareSpell());
  ASSERT_NE(lineOf(a_CTSpellEffects, 12), spellLine) << "the attack's damage shows";

  op([] { press(a_CTUndo); });
  EXPECT_TRUE(a_CTActions->active()) << "neither the caster nor its target changed";
  EXPECT_EQ(lineOf(a_CTSpellEffects, 12), spellLine);
  EXPECT_EQ(lineOf(a_CTSpellSaved, 12), spellLine);
  EXPECT_EQ(lineOf(a_CTOtherActions, 12), otherLine);
  EXPECT_TRUE(a_CTSpellEffects->checked(targetLineOf(13)));
  EXPECT_EQ(a_CTSpellEffects->nchecked(), 1);
  EXPECT_EQ(a_CTSpellEffects->nitems(), a_CTDefender->size());

  // A creature deleted, then brought back by the undo under an open spell.
  answerAreYouSure(0);
  op([] { setCombatDisplay(CD_CHOOSE_INITIATOR); });
  op([] { openEditSlot(20); });
  op([] { doEditSpecialActions(SPECIAL_DELETE); });
  ASSERT_FALSE(isListed(players[20]));
  ASSERT_NO_FATAL_FAILURE(prepareSpell());
  op([] { press(a_CTUndo); });
  EXPECT_TRUE(isListed(players[20]));
  EXPECT_FALSE(a_CTActions->active()) << "the lines of the targets moved";
  EXPECT_GT(targetLineOf(20), 0);
}

// A change that neither names itself nor logs a line is named after the
// page it was made on and the button, field or list line that made it.
TEST_F(Undo, AChangeWithoutANameIsNamedAfterItsPageAndWidget) {
  a_TMain->value(a_TOther);
  a_OTabs->value(a_OTTriggers);
  op([] { clickLine(a_OTTriggerList, 2); });
  op([] { typeInto(a_OTTriggerRounds, "9"); });
  // Clicked: the release of the button pushed runs its callback, which
  // leaves the button inactive.
  Fl::e_number = FL_RELEASE;
  Fl::pushed(a_OTTriggerAccept);
  op([] { press(a_OTTriggerAccept); });
  Fl::pushed(nullptr);
  ASSERT_EQ(entries(), 1u);
  EXPECT_EQ(journalEntry(0).description, "Triggers: Accept");
  EXPECT_EQ(config.action_msgs[1].i_noRounds, 9);

  a_TMain->value(a_TInitiatives);
  // Chosen by the keyboard: the list has the focus.
  Fl::e_number = FL_KEYBOARD;
  Fl::focus(a_IActions);
  op([] { selectLine(a_IActions, IA_NEW_COMBAT); });
  ASSERT_EQ(entries(), 2u);
  EXPECT_EQ(journalEntry(1).description, "Initiatives: New Combat/Initiatives");
  Fl::focus(nullptr);
  a_TMain->value(a_TCombat);
}
