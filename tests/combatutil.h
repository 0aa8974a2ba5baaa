// Helpers shared by the tests of initiative, the combat tab and attacks:
// creatures made in place, the order of action, choosing on the combat tab
// through its lists, predicting dice, and guarding against questions a test
// does not expect.
#ifndef VORNCOMBATUTIL_H
#define VORNCOMBATUTIL_H

#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Window.H>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "combat/endofround.h"
#include "combat/lists.h"
#include "dice/vorndice.h"
#include "records/vornrecords.h"
#include "tests/testutil.h"
#include "ui/combat_page.h"
#include "ui/dialogs.h"

// A started program with the alert closed and the log on: where every
// fight test begins before it makes its creatures.
class CombatTest : public VornTest {
 protected:
  void SetUp() override {
    VornTest::SetUp();
    startUp();
    if (alertWindow) alertWindow->hide();
    config.flags.f_logfile = -1;
  }
};

// The order of action as slot numbers, first to act first.
inline std::vector<int> initiativeOrder() {
  std::vector<int> out;
  for (int s : config.i_idList[IDL_INITIATORS]) {
    if (s == -1) break;
    out.push_back(s);
  }
  return out;
}

inline VORNplayer &makeCreature(int slot, const char *name, int max, int cur) {
  VORNplayer &p = setUpCreature(slot, name, max, cur);
  p.i_unconciousAt = -1;
  p.i_noAttacks = 1;
  for (auto &pair : p.i_whomAttacked) pair[0] = -1;  // as the edit form makes them
  return p;
}

// Spell slots of levels 0 to levels - 1, `count` of each, all unused.
inline void giveSpellSlots(VORNplayer &p, int levels, int count) {
  for (int level = 0; level < levels; level++) {
    setSpellMax(p.spellsAvailable, level, count);
    setSpellCur(p.spellsAvailable, level, count);
  }
}

inline VORNweapon &makeWeapon(VORNplayer &p, int slot, const char *name, const char *damage, const char *critical,
                              std::initializer_list<int> bonuses) {
  VORNweapon &w = p.w_weapons[slot];
  memset(&w, 0, sizeof w);
  copyText(w.c_description, name);
  copyText(w.c_damage, damage);
  copyText(w.c_critical, critical);
  int i = 0;
  for (int b : bonuses) w.i_attackBonus[i++] = static_cast<signed char>(b);
  w.i_noAttacks = 1;
  return w;
}

// An active adjustment of one part: type item (1 to hit ... 5 initiative),
// effect item 1 ("Enhancement").
inline void makeAdjustment(int slot, const char *name, int rounds, std::initializer_list<int> whom, int value,
                           int typeItem, int follows = NO_CREATURE) {
  VORNmodifiers &m = config.action_mods[slot];
  memset(&m, 0, sizeof m);
  copyText(m.c_message, name);
  m.i_noRounds = rounds;
  m.i_idFollows = follows;
  int i = 0;
  for (int w : whom) m.i_whom[i++] = w;
  m.i_whom[i] = NO_CREATURE;
  for (auto &part : m.i_data) {
    part[0] = 0;
    part[1] = -1;
    part[2] = 0;
  }
  m.i_data[0][0] = value;
  m.i_data[0][1] = typeItem;
  m.i_data[0][2] = 1;
}

// Sets the order of action and shows it.
inline void setOrder(std::initializer_list<int> slots) {
  int *row = config.i_idList[IDL_INITIATORS];
  for (int i = 0; i < NUM_CREATURES; i++) row[i] = -1;
  int i = 0;
  for (int s : slots) row[i++] = s;
  reloadNames(RN_INITIATORS);
}

// Picks a creature in the action initiator sequence by its slot.
inline void chooseInitiator(int slot) {
  for (int line = 1; line <= a_CBInitiators->size(); line++)
    if (initiatorAtLine(line) == slot) {
      selectLine(a_CBInitiators, line);
      return;
    }
  ADD_FAILURE() << "slot " << slot << " is not in the order of action";
}

inline void chooseAction(int type) { selectLine(a_CBActionType, type + 1); }

inline void chooseDefender(int slot) {
  int line = targetLineOf(slot);
  ASSERT_GT(line, 0) << "slot " << slot << " is no combat target";
  selectLine(a_CTDefender, line);
}

inline void chooseWeapon(int weaponSlot) {
  for (int line = 1; line <= a_CTWeaponUsed->size(); line++)
    if (config.i_idList[IDL_WEAPONS][line - 1] == weaponSlot) {
      selectLine(a_CTWeaponUsed, line);
      return;
    }
  ADD_FAILURE() << "weapon " << weaponSlot << " is not offered";
}

inline std::string message(int line) {
  return line <= a_CTMessage->size() ? a_CTMessage->text(line) : std::string("(no line)");
}

// The dice: rolls made after rewinding come out as those made before.
struct DiceState {
  int s1 = seed1, s2 = seed2, s3 = seed3;
  void rewind() const {
    seed1 = s1;
    seed2 = s2;
    seed3 = s3;
  }
};

// Seeds the dice so that the next roll of `faces` satisfies `want`.
inline void seedFor(int faces, std::function<bool(int)> want) {
  for (long long t = 1000; t < 200000; t += 7) {
    init16At(t);
    DiceState d;
    bool ok = want(getRND(faces));
    d.rewind();
    if (ok) return;
  }
  ADD_FAILURE() << "no seed gives the wanted roll";
}

// Seeds the dice so that the next three rolls of a dice text all differ,
// and gives them; false when no seed does.
inline bool seedForDifferentRolls(const char *dice, int rolls[3]) {
  for (long long t = 1000; t < 200000; t += 7) {
    init16At(t);
    DiceState d;
    for (int i = 0; i < 3; i++) rolls[i] = parseDice(dice);
    d.rewind();
    if (rolls[0] != rolls[1] && rolls[1] != rolls[2] && rolls[0] != rolls[2]) return true;
  }
  return false;
}

// While alive, any are-you-sure question or end-of-round window that shows
// up is counted and answered "No", so a test that expects none cannot hang.
class NoQuestions {
 public:
  NoQuestions() { Fl::add_timeout(0.0, tick, this); }
  ~NoQuestions() { Fl::remove_timeout(tick, this); }
  int asked = 0;

 private:
  static void tick(void *data) {
    NoQuestions *self = static_cast<NoQuestions *>(data);
    if (AYSWindow && AYSWindow->shown()) {
      self->asked++;
      AYSButton[1]->do_callback();
    }
    if (a_EORWindow && a_EORWindow->shown()) {
      self->asked++;
      a_EORMessageNo->do_callback();
    }
    Fl::repeat_timeout(0.02, tick, data);
  }
};

inline std::string logText(const std::string &dir) { return readFile(dir + "/logfile.txt"); }

#endif
