// Melee and ranged attack resolution: the attack bonus, the combat
// modifiers, judging the roll, and applying an accepted attack.
#include "combat/attack.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>

#include <cstdio>
#include <initializer_list>

#include "combat/combataction.h"
#include "combat/rules.h"
#include "dice/vorndice.h"
#include "effects/hptotals.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "ui/combat_page.h"
#include "ui/dialogs.h"
#include "combat/combatfields.h"

// Each row pairs a label with two {value, target} columns, melee then missile, and line n of the
// combat-modifier list uses row n-1; for example, ticking "Defender stunned/climbing" adds -2 to
// the armour-class adjustment in melee but +2 against missiles.
const VORNcombatmods combatmods[15] = {
    {"Attacker flanking defender", {{2, 0}, {0, 0}}},
    {"Attacker on higher ground", {{1, 0}, {0, 0}}},
    {"Attacker prone", {{-4, 0}, {0, 0}}},
    {"Attacker invisible", {{2, 0}, {2, 0}}},
    {"Defender kneeling", {{-2, 1}, {-2, 1}}},
    {"Defender prone", {{-4, 1}, {-4, 1}}},
    {"Defender stunned/climbing", {{-2, 1}, {2, 1}}},
    {"Defender surprised/flat-footed", {{0, 1}, {2, 1}}},
    {"Defender running", {{0, 1}, {-2, 1}}},
    {"Defender pinned", {{-4, 1}, {-4, 1}}},
    {"Cover 25%", {{2, 1}, {2, 1}}},
    {"Cover 50%", {{4, 1}, {4, 1}}},
    {"Cover 75%", {{7, 1}, {7, 1}}},
    {"Cover 90%", {{10, 1}, {10, 1}}},
    {"", {{0, 0}, {0, 0}}},
};

using namespace combatfields;

namespace {
const int WEAPON_SLOTS = 12;
// Caps the list lines read so that the row index never goes past the fourteen labelled rows.
const int COMBAT_MOD_ROWS = 14;
const int ATTACK_MEMORY = 12;  // pairs of i_whomAttacked
// A critical notation read from a record can give any multiplier; more
// damage rolls than this would only stall the program.
const int MAX_CRITICAL_ROLLS = 100;

// Line numbers, counted from 1, of the "Special Actions/Attacks" check list.
enum { SPECIAL_OPPORTUNITY = 1, SPECIAL_SUBDUAL = 2, SPECIAL_TOUCH = 3, SPECIAL_RANGED_TOUCH = 4 };
// Ticking any of these lines (attacker invisible, defender stunned/climbing, flat-footed, running,
// pinned) shows the DEX reminder.
const int DEX_NOTICE_LINES[] = {4, 7, 8, 9, 10};
const int FLAT_FOOTED_LINE = 8;

// The sum of `times` rolls of a damage text, wide and saturated.
int rollDamage(const char *damage, int times) {
  // With a multiplier of 1000, only 100 rolls are made; the total is kept in a long long and then
  // saturated, so large dice texts cannot overflow an int.
  if (times > MAX_CRITICAL_ROLLS) times = MAX_CRITICAL_ROLLS;
  long long total = 0;
  for (int i = 0; i < times; i++) total += parseDice(damage);
  return clampToInt(total);
}
}  // namespace

void judgeAttack() {
  int x = actionInitiator(), w = actionWeapon();
  if (w < 0) {
    doSystemAlert("Please select a Weapon to use !!!");
    return;
  }
  if (x < 0) return;
  for (Fl_Input *in : {a_CTMeleeDamage, a_CTMeleeInactive, a_CTMeleeBleeding, a_CTMeleeStun}) in->value("");
  setCombatMessage(4, "");

  const VORNweapon &weapon = players[x].w_weapons[w];
  char damage[sizeof weapon.c_damage], critical[sizeof weapon.c_critical];
  copyText(damage, weapon.c_damage);
  copyText(critical, weapon.c_critical);

  int bab = field(a_CTMeleeBAB), babMods = field(a_CTMeleeBABAdjustments);
  int ac = field(a_CTMeleeAC), acMods = field(a_CTMeleeACAdjustments);
  int natural = field(a_CTMeleeRoll);
  // A margin of 0 or more counts as a hit below.
  int margin = attackMargin(bab, babMods, ac, acMods, natural, config.flags.f_oneMissTwentyHits);
  int d = actionDefender();

  AttackOutcome outcome = ATTACK_MISS;
  if (margin >= 0) {
    // These are the defaults if parseCritical sets nothing: only a natural 20 threatens, and a
    // confirmed critical rolls damage three times.
    int from = 20, to = 20, mult = 3;
    parseCritical(critical, natural, &from, &to, &mult);
    // No chosen defender does not stop a threat; only a chosen defender flagged to ignore
    // criticals does.
    bool threat = natural >= from && natural <= to && !(d >= 0 && players[d].flags.f_ignoreCriticals);
    if (threat && monsterOrAllRolls()) {
      // The confirmation roll is judged by the margin alone.
      long long confirm = static_cast<long long>(bab) + babMods - ac - acMods + getRND(20);
      // Example: BAB 5, modifiers +1, AC 15, AC modifiers 0 and a d20 of 12 give 3, so the
      // critical is confirmed; the sum is widened so that extreme field values cannot overflow.
      if (confirm >= 0) {
        outcome = ATTACK_CRITICAL;
        setNumber(a_CTMeleeDamage, rollDamage(damage, mult));
      } else {
        outcome = ATTACK_ALMOST_CRITICAL;
        setNumber(a_CTMeleeDamage, parseDice(damage));
      }
    } else if (threat) {
      outcome = ATTACK_POSSIBLE_CRITICAL;  // the player rolls confirmation and damage
    } else {
      outcome = ATTACK_HIT;
      if (monsterOrAllRolls()) setNumber(a_CTMeleeDamage, parseDice(damage));
    }
  }
  // The outcome indexes attackOutcomeText.
  setCombatMessage(4, attackOutcomeText[outcome]);
  if (config.flags.f_debug) printf("calcAction(0): margin %d natural %d outcome %d\n", margin, natural, outcome);
}

bool acceptAttack() {
  int d = actionDefender();
  if (d < 0) {
    doSystemAlert("Please select a DEFENDER !!!!");
    return false;
  }
  int x = actionInitiator(), w = actionWeapon();
  if (x < 0) return false;
  // A creature deleted while its attack was prepared is out of the fight:
  // its slot is changed by nothing.
  if (!isListedCreature(d)) {
    doSystemAlert(DEFENDER_GONE);
    return false;
  }
  if (!isListedCreature(x)) {
    doSystemAlert(INITIATOR_GONE);
    return false;
  }
  VORNplayer &attacker = players[x], &defender = players[d];
  // The hit points before the attack are kept so that hitPointAlert can compare them with the
  // total after the attack.
  int before = getHPs(d);

  int dmg = field(a_CTMeleeDamage);
  // Damage adjustments are added only to nonzero damage, so a miss with adjustments deals nothing
  // and leaves stabilisation alone.
  if (dmg != 0) {
    dmg = clampToInt(static_cast<long long>(dmg) + field(a_CTMeleeDmgAdjustments));
    // Taking damage ends stabilisation, unless the creature stabilises itself.
    defender.flags.f_isStabilised = defender.flags.f_autoStablise;
  }
  // An attack without a chosen weapon counts as a weapon without magic.
  dmg = reducedDamage(dmg, defender, w >= 0 ? attacker.w_weapons[w].i_magicalBonus : 0);

  // Subdual damage goes to the nonlethal counter, HP_NL, in place of the lethal hit points.
  if (checked(a_CTSpecialAttacks, SPECIAL_SUBDUAL))
    defender.i_hp[HP_NL] = clampToInt(static_cast<long long>(defender.i_hp[HP_NL]) + dmg);
  else
    takeLethalDamage(defender, dmg);
  int inactive = field(a_CTMeleeInactive), bleeding = field(a_CTMeleeBleeding), stun = field(a_CTMeleeStun);
  // Inactive, bleeding and stun rounds add to what the defender already has, each saturated at the
  // int range.
  defender.i_inactive = clampToInt(static_cast<long long>(defender.i_inactive) + inactive);
  defender.i_bleeding = clampToInt(static_cast<long long>(defender.i_bleeding) + bleeding);
  defender.i_stun = clampToInt(static_cast<long long>(defender.i_stun) + stun);

  char alert[80];
  hitPointAlert(defender, before, getHPs(d), alert, sizeof alert);
  // The alert is shown only when hitPointAlert leaves text in the buffer.
  if (alert[0]) doSystemAlert(alert);

  // An attack of opportunity is applied but neither counted nor remembered.
  if (!checked(a_CTSpecialAttacks, SPECIAL_OPPORTUNITY)) {
    int k = attacker.i_doneAttacks;
    // Only the first twelve attacks of a round are remembered.
    if (k >= 0 && k < ATTACK_MEMORY) {
      attacker.i_whomAttacked[k][0] = static_cast<short>(d);
      attacker.i_whomAttacked[k][1] = static_cast<short>(w);
    }
    attacker.i_doneAttacks = clampToInt(static_cast<long long>(k) + 1);
    // The weapon's own count chooses which attack bonus getWeaponAttackBonus returns next.
    if (w >= 0) attacker.w_weapons[w].i_doneAttacks = clampToInt(attacker.w_weapons[w].i_doneAttacks + 1LL);
  }
  char left[24];
  // The value can go negative when more attacks are made than the creature has.
  snprintf(left, sizeof left, "  %d",
           clampToInt(static_cast<long long>(attacker.i_noAttacks) - attacker.i_doneAttacks));
  a_CTAttacksLeft->value(left);

  Name from = nameOf(x), to = nameOf(d);
  // The logged damage is the value after adjustment and reduction.
  writeLogf("Melee: %s -> %s (HP:%d Bd:%d St:%d In:%d) Cur:%d", from.text, to.text, dmg, bleeding, stun, inactive,
            defender.i_hp[HP_CUR]);
  return true;
}

int getWeaponAttackBonus(int p, int w) {
  if (p < 0 || p >= MAX_PLAYERS || w < 0 || w >= WEAPON_SLOTS) return 0;
  const VORNweapon &weapon = players[p].w_weapons[w];
  int k = weapon.i_doneAttacks;
  // The fifth and any later attack use the fourth bonus.
  if (k >= 4) k = 3;
  if (k < 0) k = 0;  // a count from a file can hold anything
  int b = weapon.i_attackBonus[k];
  // The first attack returns its bonus as it stands, even 0 or less. Example: bonuses {6,1,0,0}
  // with two attacks done give k 2 and b 0, so the scan below returns 1.
  if (b > 0 || k == 0) return b;
  for (int i = 3; i >= 0; i--)
    if (weapon.i_attackBonus[i] > 0) return weapon.i_attackBonus[i];
  // If no bonus is above 0, the first bonus is returned.
  return weapon.i_attackBonus[0];
}

void meleeCombatMods() {
  int x = actionInitiator(), d = actionDefender();
  int type = config.i_actionSelected;
  long long bab = 0, ac = 0;
  // The action type itself selects the melee or missile column; any other action leaves both sums
  // at 0, so the fields hold only the creatures' adjustments.
  if (type == ACT_MELEE || type == ACT_MISSILE) {
    for (int line = 1; line <= a_CTCombatMods->nitems() && line <= COMBAT_MOD_ROWS; line++) {
      if (!a_CTCombatMods->checked(line)) continue;
      const int *pair = combatmods[line - 1].i_modifications[type];
      if (pair[1] == 0) bab += pair[0];
      else ac += pair[0];
    }
  }
  setNumber(a_CTMeleeBABAdjustments, bab + getAdjustment(x, ADJ_TO_HIT));
  setNumber(a_CTMeleeACAdjustments, ac + getAdjustment(d, ADJ_ARMOR_CLASS));

  // value() is the line last clicked, so the AC field is reset only when the flat-footed line
  // itself was clicked: its flat-footed AC when ticked, its normal AC when unticked.
  if (a_CTCombatMods->value() == FLAT_FOOTED_LINE && d >= 0)
    setNumber(a_CTMeleeAC, players[d].i_armorClass[checked(a_CTCombatMods, FLAT_FOOTED_LINE) ? AC_FLATFOOTED
                                                                                               : AC_NORMAL]);
  for (int line : DEX_NOTICE_LINES)
    if (checked(a_CTCombatMods, line)) {
      // The reminder is never cleared here when those lines are unticked.
      setCombatMessage(5, "!!! You may need to adjust their A/C by their DEX !!!");
      break;
    }
}

void doSpecialAttacks() {
  int x = actionInitiator(), d = actionDefender(), w = actionWeapon();
  int line = a_CTSpecialAttacks->value();
  if (line == SPECIAL_TOUCH || line == SPECIAL_RANGED_TOUCH) {
    // Touch and ranged touch exclude each other: ticking one unticks the other.
    int other = line == SPECIAL_TOUCH ? SPECIAL_RANGED_TOUCH : SPECIAL_TOUCH;
    if (checked(a_CTSpecialAttacks, other)) a_CTSpecialAttacks->checked(other, 0);
    // This runs on unticking too, so the touch BAB is set; the check below then puts the weapon
    // bonus back.
    if (x >= 0) setNumber(a_CTMeleeBAB, players[x].i_bab[line == SPECIAL_TOUCH ? BAB_MELEE : BAB_RANGED][0]);
    if (d >= 0)
      setNumber(a_CTMeleeAC, players[d].i_armorClass[checked(a_CTSpecialAttacks, line) ? AC_TOUCH : AC_NORMAL]);
  }
  // Whenever neither touch line is ticked, the weapon's bonus for its next attack replaces the BAB
  // field.
  if (!checked(a_CTSpecialAttacks, SPECIAL_TOUCH) && !checked(a_CTSpecialAttacks, SPECIAL_RANGED_TOUCH) && x >= 0 &&
      w >= 0)
    setNumber(a_CTMeleeBAB, getWeaponAttackBonus(x, w));
}
