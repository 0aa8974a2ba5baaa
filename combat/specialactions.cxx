// Special actions, the resets and the status list.
#include "combat/specialactions.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "combat/initiative.h"
#include "combat/lists.h"
#include "dice/vorndice.h"
#include "effects/adjustments.h"
#include "effects/autodamage.h"
#include "effects/timed.h"
#include "effects/triggers.h"
#include "records/rules.h"
#include "records/vornrecords.h"
#include "tools/challengerating.h"
#include "ui/dialogs.h"
#include "ui/special_page.h"
#include "ui/status_page.h"
#include "ui/system_page.h"
#include "ui/timed_page.h"

// Indexed by the OtherAction code 0..11, so list line n names code n - 1; OA_REFRESH_STATUS (20)
// has no entry here.
const char *const otherActionNames[OTHER_ACTIONS] = {
    "Reset Players",  "Clean Players",   "Remove ALL Players",         "Reset Monsters",
    "Clean Monsters", "Remove ALL Monsters", "Clear Triggers",         "Clear Adjustments",
    "Reset ALL for new combat", "Set Monster HP based on HD", "Clear Auto-Damage", "New day healing & spell slots"};

const char *const otherActionDescriptions[OTHER_ACTIONS] = {
    "This will reset them back to full health",
    "This currently does nothing",
    "This will remove all the players currently defined",
    "This will reset them back to full health",
    "This currently does nothing",
    "This will remove all the monsters currently defined",
    "This will remove all the Triggers currently defined",
    "This will remove all the Adjustments currently defined",
    ("This will reset the players/monsters to full health and\nclear any triggers/adjustments/auto-damages\n"
     "currently defined"),
    "This will calculate the monster's Hit Points based\non their Hit Dice",
    "This will remove all the Auto-Damages currently defined",
    "This will heal all enabled players by LEVEL HPs and reset their\nspell slot counts"};

namespace {
// Summed in long long so that many large level entries cannot overflow before clampToInt brings
// the total back into int range; it is both the new-day heal and the "Lvl" of the status line.
int totalLevel(const VORNplayer &p) {
  long long sum = 0;
  for (int l : p.i_levels) sum += l;
  return clampToInt(sum);
}

// Listed, enabled creatures are the ones healed and shown.
bool inPlay(const VORNplayer &p) { return p.c_name[0] && p.i_hp[HP_MAX] > 0 && !p.flags.f_disabled; }

// Zeroes the done-attack count of every weapon and drops the remembered attacks, so nothing from
// an earlier round is proposed again.
void forgetAttacks(VORNplayer &p) {
  for (VORNweapon &w : p.w_weapons) w.i_doneAttacks = 0;
  forgetRememberedAttacks(p);
}

// Slots from..to are emptied, and nothing refers to them any more.
void removeCreatures(int from, int to) {
  // Each slot is zeroed whole, which empties its name and maximum so inPlay rejects it, and then
  // every reference to that slot elsewhere is removed.
  for (int s = from; s <= to; s++) {
    memset(&players[s], 0, sizeof players[s]);
    forgetCreatureReferences(s);
  }
}

// The round counter and its field on the system page are set together so the shown round matches
// config.
void restartRounds() {
  config.i_roundCount = 1;
  aSys_Rounds->value("1");
}

// Player initiatives go to 0 and the disabled flag is left as it is, unlike resetMonsters.
void resetPlayers() {
  for (int s = 0; s < FIRST_MONSTER; s++) {
    combatReset(players[s]);
    players[s].i_initiative[1] = 0;
  }
}

// Slots 42..51 are left alone: the same monsters as the edit form's.
void resetMonsters() {
  // Monsters are re-enabled and get a fresh initiative of 1..20 from getRND(20).
  for (int s = FIRST_MONSTER; s <= LAST_EDIT_MONSTER; s++) {
    combatReset(players[s]);
    players[s].flags.f_disabled = 0;
    players[s].i_initiative[1] = getRND(20);
  }
}

// The page list is redrawn straight after clearing so it no longer shows the removed entries.
void clearTriggers() {
  clearTimed(timedTriggers);
  showTimedList(triggerPage);
}

void clearAdjustments() {
  clearTimed(timedAdjustments);
  showTimedList(adjustPage);
}

void clearAutoDamages() {
  clearTimed(timedAutoDamages);
  showTimedList(autoDamagePage);
}

// A monster's hit points rolled afresh from its hit dice. A hit-dice text
// that rolls nothing (empty, or not dice) keeps the monster as it is, rather
// than leaving it with no maximum and so out of every list.
void monsterHPFromHitDice() {
  // Example: "2d8+4" gives 6..20 and replaces both maximum and current; a plain number text can
  // read 0 or less and is skipped by the check below.
  char dice[sizeof players[0].c_hitDice];
  for (int s = FIRST_MONSTER; s < NUM_CREATURES; s++) {
    VORNplayer &p = players[s];
    if (!inPlay(p)) continue;
    copyText(dice, p.c_hitDice);
    int hp = parseDice(dice);
    if (hp < 1) continue;
    p.i_hp[HP_MAX] = hp;
    p.i_hp[HP_CUR] = hp;
  }
}

void newDay() {
  for (int s = 0; s < FIRST_MONSTER; s++) {
    VORNplayer &p = players[s];
    if (!inPlay(p)) continue;
    // Example: current 5, levels 3 and 2, maximum 20 gives 10; current 18 gives 23, which the next
    // line brings down to 20.
    p.i_hp[HP_CUR] = clampToInt(static_cast<long long>(p.i_hp[HP_CUR]) + totalLevel(p));
    if (p.i_hp[HP_CUR] > p.i_hp[HP_MAX]) p.i_hp[HP_CUR] = p.i_hp[HP_MAX];
    // For each of the ten spell levels, a negative maximum is raised to 0 first so the current
    // count is never refilled to a negative value.
    for (int level = 0; level < 10; level++) {
      if (getSpellMax(p.spellsAvailable, level) < 0) setSpellMax(p.spellsAvailable, level, 0);
      setSpellCur(p.spellsAvailable, level, getSpellMax(p.spellsAvailable, level));
    }
    p.i_inactive = 0;
    p.i_stun = 0;
    p.i_doneAttacks = 0;
    p.i_bleeding = 0;
    forgetAttacks(p);
  }
  // After healing, all timed triggers, adjustments and auto-damages go, initiative starts a new
  // combat and the round count restarts at 1.
  clearTriggers();
  clearAdjustments();
  clearAutoDamages();
  doInitiativeAction(IA_NEW_COMBAT);
  restartRounds();
}

// The list reads: the round line, a blank line, the players in play, another blank line, then the
// monsters in play, each in slot order.
void refreshStatus() {
  a_OStatusList->clear();
  char line[256];
  snprintf(line, sizeof line, "Round : %d", config.i_roundCount);
  a_OStatusList->add(line);
  a_OStatusList->add("");
  for (int s = 0; s < FIRST_MONSTER; s++) {
    if (!inPlay(players[s])) continue;
    statusLine(s, line, sizeof line);
    a_OStatusList->add(line);
  }
  a_OStatusList->add("");
  for (int s = FIRST_MONSTER; s < NUM_CREATURES; s++) {
    if (!inPlay(players[s])) continue;
    statusLine(s, line, sizeof line);
    a_OStatusList->add(line);
  }
  a_OStatusList->redraw();
}
}  // namespace




// The disabled flag and initiative are not touched here; resetPlayers and resetMonsters set those
// themselves.
void combatReset(VORNplayer &p) {
  p.i_hp[HP_NL] = 0;
  p.i_hp[HP_TMP] = 0;
  p.flags.f_isStabilised = 0;
  p.i_hp[HP_CUR] = p.i_hp[HP_MAX];
  p.i_inactive = 0;
  p.i_stun = 0;
  p.i_doneAttacks = 0;
  p.i_bleeding = 0;
  forgetAttacks(p);
}

void statusLine(int s, char *out, size_t size) {
  if (size == 0) return;
  out[0] = '\0';
  if (s < 0 || s >= NUM_CREATURES) return;
  const VORNplayer &p = players[s];
  Name name = nameOf(p);
  // For cur below 1 the percent is cur * 10 (cur -3 shows -30); otherwise it is cur * 100 / max,
  // truncated (15 of 20 shows 75).
  int cur = p.i_hp[HP_CUR], max = p.i_hp[HP_MAX];
  // Natural hit points only; the lines are only made for a maximum above 0.
  int percent = cur < 1 ? clampToInt(static_cast<long long>(cur) * 10)
                        : (max > 0 ? clampToInt(static_cast<long long>(cur) * 100 / max) : 100);
  bool player = s < FIRST_MONSTER;
  // An even slot has a coloured background; a name that begins with "@"
  // on an odd slot gets an empty prefix so that it is shown as it is.
  const char *prefix = s % 2 == 0 ? (player ? "@B223@." : "@B95@.") : plainPrefix(name.text);
  int n = snprintf(out, size, "%s%-25.25s HP:%-3d/%-3d/%-3d %3d%%  AC:%-2d/%-2d/%-2d  Bld:%-2d Stn:%-2d Ina:%-2d Sbl:%-2d ",
                   prefix, name.text, cur, max, p.i_hp[HP_NL], percent, p.i_armorClass[AC_NORMAL],
                   p.i_armorClass[AC_TOUCH], p.i_armorClass[AC_FLATFOOTED], p.i_bleeding, p.i_stun, p.i_inactive,
                   static_cast<int>(p.flags.f_isStabilised));
  // n is the length snprintf wanted; on an error or when the line was cut short, the level or CR
  // part is not appended.
  if (n < 0 || static_cast<size_t>(n) >= size) return;
  if (player) snprintf(out + n, size - n, "Lvl:%d (%d)", totalLevel(p), p.i_xp[0]);
  else {
    char rating[32];
    formatChallengeRating(p.f_challengeRating, rating, sizeof rating);
    snprintf(out + n, size - n, "CR:%s", rating);
  }
}

// Values outside 0..11 return before any table lookup.
void setOtherActionDescription(int d) {
  if (d < 0 || d >= OTHER_ACTIONS) return;
  a_OOtherActionDescription->value(otherActionDescriptions[d]);
}

void doOtherAction(int action) {
  if (config.flags.f_debug) printf("doOtherAction(%d)\n", action);
  switch (action) {
    case OA_RESET_PLAYERS:
      resetPlayers();
      break;
    case OA_REMOVE_ALL_PLAYERS:
      // Only an answer of 1 from the dialog removes players; removing monsters asks nothing.
      if (doAreYouSure("Really remove all players ?") == 1) removeCreatures(0, FIRST_MONSTER - 1);
      break;
    case OA_RESET_MONSTERS:
      resetMonsters();
      break;
    case OA_REMOVE_ALL_MONSTERS:
      removeCreatures(FIRST_MONSTER, NUM_CREATURES - 1);
      break;
    case OA_CLEAR_TRIGGERS:
      clearTriggers();
      break;
    case OA_CLEAR_ADJUSTMENTS:
      clearAdjustments();
      break;
    case OA_RESET_FOR_NEW_COMBAT:
      // Runs each code through doOtherAction in this order, new day included, so players also get
      // the level heal and refilled spell slots, and every nested call reloads the edit lists too.
      for (int code : {OA_RESET_PLAYERS, OA_RESET_MONSTERS, OA_CLEAR_TRIGGERS, OA_CLEAR_ADJUSTMENTS,
                       OA_CLEAR_AUTO_DAMAGES, OA_NEW_DAY})
        doOtherAction(code);
      doInitiativeAction(IA_NEW_COMBAT);
      restartRounds();
      break;
    case OA_MONSTER_HP_FROM_HIT_DICE:
      monsterHPFromHitDice();
      break;
    case OA_CLEAR_AUTO_DAMAGES:
      clearAutoDamages();
      break;
    case OA_NEW_DAY:
      newDay();
      break;
    case OA_REFRESH_STATUS:
      refreshStatus();
      break;
    default:
      break;
  }
  // Reached for every code, including unknown ones and the status refresh, so the edit lists
  // always follow the slots.
  reloadNames(RN_EDIT_LISTS);
}
