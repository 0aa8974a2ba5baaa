// Spell resolution: the spell level and its DC, choosing the targets, the
// save rule, rolling saves, touch attacks and spell resistance, and applying
// an accepted spell in full, by half or not at all.
#include "combat/spells.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Counter.H>
#include <FL/Fl_Input.H>

#include <cstdio>

#include "combat/combataction.h"
#include "combat/lists.h"
#include "combat/rules.h"
#include "dice/vorndice.h"
#include "effects/hptotals.h"
#include "records/rules.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "ui/combat_page.h"
#include "ui/dialogs.h"
#include "combat/combatfields.h"

using namespace combatfields;

namespace {
int spellLevel() { return counterLevel(a_CTSpellLevel->value()); }
}  // namespace

void spellLevelChanged() {
  int x = actionInitiator();
  if (x < 0) return;
  // A touch spell holds its attack roll where the DC would be.
  if (isTouchSpell(config.i_actionSelected)) return;
  int level = spellLevel();
  const int *dc = players[x].i_spellDC;
  // Cantrips are one below the first level.
  setNumber(a_CTSpellDC, level == 0 ? static_cast<long long>(dc[0]) - 1 : dc[level - 1]);
}

void selectSpellTargets(SpellSelection which) {
  Fl_Check_Browser *b = a_CTSpellEffects;
  for (int line = 1; line <= b->nitems(); line++) {
    if (which == UNSELECT_ALL) {
      b->checked(line, 0);
      continue;
    }
    int t = targetAtLine(line);
    if (t < 0) continue;
    if ((which == SELECT_ALL_PLAYERS) == (t < FIRST_MONSTER)) b->checked(line, 1);
  }
}

void spellModifiersClicked() {
  Fl_Check_Browser *b = a_CTSpellModifiers;
  if (b->nitems() < SPELL_NO_SAVE) return;
  int clicked = b->value();
  if (clicked >= SPELL_SAVE_HALF && clicked <= SPELL_NO_SAVE)
    for (int line = SPELL_SAVE_HALF; line <= SPELL_NO_SAVE; line++)
      if (line != clicked) b->checked(line, 0);
  if (!checked(b, SPELL_SAVE_HALF) && !checked(b, SPELL_SAVE_NOTHING) && !checked(b, SPELL_NO_SAVE))
    b->checked(SPELL_SAVE_HALF, 1);
}

void calcSpellSaves() {
  Fl_Check_Browser *targets = a_CTSpellEffects, *notSaved = a_CTSpellSaved;
  int type = config.i_actionSelected;
  int roll = field(a_CTSpellDC);  // for a touch spell, the attack roll
  long long value = static_cast<long long>(roll) + field(a_CTSpellMods);
  int level = spellLevel();
  bool noSave = checked(a_CTSpellModifiers, SPELL_NO_SAVE);
  bool resistance = checked(a_CTSpellModifiers, SPELL_RESISTANCE);

  int x = actionInitiator();

  for (int n = targets->nitems(); n >= 1; n--) {
    if (!targets->checked(n)) continue;
    int t = targetAtLine(n);
    if (t < 0) continue;
    const VORNplayer &target = players[t];

    if (!systemJudgesSpell(type, x, t)) {
      // The players roll their own saves: the game master unticks those who
      // saved or resisted.
      if (n <= notSaved->nitems()) notSaved->checked(n, 1);
      if (target.i_spellResistance > 0) setCombatMessage(5, "@B88@.!!! Please roll Spell Resistances !!!");
      continue;
    }

    // A natural 1 or 20 on a touch attack, "NO Save" and spell resistance
    // decide the outcome whatever the figures.
    enum { JUDGED, SAVES, FAILS } outcome = JUDGED;
    long long score = spellSaveScore(t, type, getRND(20));
    if (isTouchSpell(type) && config.flags.f_oneMissTwentyHits) {
      if (roll == 1) outcome = SAVES;
      else if (roll == 20) outcome = FAILS;
    }
    if (noSave) outcome = FAILS;
    if (resistance && target.i_spellResistance > 0 && spellResisted(target.i_spellResistance, getRND(20), level)) {
      outcome = SAVES;
      targets->checked(n, 0);  // skipped on accept
    }
    bool saved = outcome == JUDGED ? score >= value : outcome == SAVES;
    if (n <= notSaved->nitems()) notSaved->checked(n, saved ? 0 : 1);
    if (config.flags.f_debug)
      printf("calcAction(1): target %d score %lld value %lld saved %d\n", t, score, value, saved ? 1 : 0);
  }
  targets->redraw();
  notSaved->redraw();
}

bool acceptSpell() {
  int x = actionInitiator();
  if (x < 0) return false;
  if (!checkedTargetsInPlay(a_CTSpellEffects)) return false;
  if (!isListedCreature(x)) {
    doSystemAlert(INITIATOR_GONE);
    return false;
  }
  VORNplayer &caster = players[x];
  const char *damage = a_CTSpellDamage->value();
  int damageMods = field(a_CTSpellDmgMods);
  int stun = field(a_CTSpellStunned), bleeding = field(a_CTSpellBleeding), inactive = field(a_CTSpellInactive);
  bool noSave = checked(a_CTSpellModifiers, SPELL_NO_SAVE);
  bool saveNothing = checked(a_CTSpellModifiers, SPELL_SAVE_NOTHING);
  bool saveHalf = checked(a_CTSpellModifiers, SPELL_SAVE_HALF);
  Name from = nameOf(x);

  int lines = a_CTSpellEffects->nitems();
  for (int n = lines; n >= 1; n--) {
    if (!a_CTSpellEffects->checked(n)) continue;
    int t = targetAtLine(n);
    if (t < 0) continue;
    VORNplayer &target = players[t];
    int before = getHPs(t);

    // A dice text is rolled anew for every target.
    int dmg = parseDice(damage);
    if (dmg != 0) dmg = add(dmg, damageMods);
    SpellEffect effect = spellEffect(checked(a_CTSpellSaved, n), noSave, saveNothing, saveHalf);
    if (effect == SPELL_EFFECT_NONE) continue;

    int d = dmg, bd = bleeding, st = stun, in = inactive;
    if (effect == SPELL_EFFECT_HALF) {
      d /= 2;  // rounding toward zero
      bd /= 2;
      st /= 2;
      in /= 2;
    }
    takeLethalDamage(target, d);
    target.i_inactive = add(target.i_inactive, in);
    target.i_bleeding = add(target.i_bleeding, bd);
    target.i_stun = add(target.i_stun, st);
    // The spell ends stabilisation, unless the creature stabilises itself.
    target.flags.f_isStabilised = target.flags.f_autoStablise;

    Name to = nameOf(t);
    writeLogf("Spell: %s -> %s (HP:%d Bd:%d St:%d In:%d) Cur:%d", from.text, to.text, d, bd, st, in,
              target.i_hp[HP_CUR]);

    char alert[80];
    hitPointAlert(target, before, getHPs(t), alert, sizeof alert);
    if (alert[0]) doSystemAlert(alert);
  }

  if (checked(a_CTSpellModifiers, SPELL_SUBTRACT_SLOT)) useSpellSlot(caster, spellLevel());
  caster.i_doneAttacks = add(caster.i_doneAttacks, 1);
  return true;
}
