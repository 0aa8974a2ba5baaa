// The combat tab: choosing the initiator, the action type, the weapon and
// the defender, what happens on a creature's initiative when its action is
// prepared (bleeding, adjustments that end on its turn, automatic damage),
// and the "Calc" and "Accept" buttons, which end in a transition.
#include "combat/combattab.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Counter.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Tile.H>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "combat/attack.h"
#include "combat/combatfields.h"
#include "combat/endofround.h"
#include "combat/lists.h"
#include "combat/otheractions.h"
#include "combat/rules.h"
#include "combat/spells.h"
#include "dice/vorndice.h"
#include "editing/editform.h"
#include "effects/adjustments.h"
#include "effects/autodamage.h"
#include "effects/hptotals.h"
#include "records/rules.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "ui/combat_page.h"
#include "ui/dialogs.h"
#include "ui/textbuffers.h"
#include "ui/widgetutil.h"
#include "ui/windows.h"

const char *const actionTypes[11] = {"Melee Attack",       "Missile/Thrown Attack", "Spell - Damage",
                                     "Spell - WILL Save",  "Spell - REF Save",      "Spell - FORT Save",
                                     "Spell - Touch Attk", "Spell - Ranged Touch Attk", "Heal/Stabilise",
                                     "Tuning",             "Skill Check"};

// The turning table, shown on the Other page for a turning attempt.
const char *const tuningLines[17] = {
    "Tuning Range: 60 feet, line of sight",
    "@bRoll 1d20 + Cha mod; table below shows highest HD you can turn",
    "00-00 Cleric level - 4",
    "01-03 Cleric level - 3",
    "04-06 Cleric level - 2",
    "07-09 Cleric level - 1",
    "10-12 Cleric level",
    "13-15 Cleric level + 1",
    "16-18 Cleric level + 2",
    "19-21 Cleric level + 3",
    "22+ Cleric level + 4",
    "@bRoll 2d6 + Cleric level + Cha mod, gives number of HD turned/rebuked",
    "Undead with 1/2 HD of cleric's level are destroyed/commanded",
    "Turned undead flee for 10 rounds, if they can't, they cower",
    "Rebuked undead cower in awe for 10 rounds",
    "If cleric gets closer than 10', turned undead will return to normal",
    "Commanded undead may be ordered as a standard action",
};

using namespace combatfields;

namespace {
// Must equal the size of actionTypes: actionChosen rejects any list line outside 1 to
// ACTION_TYPES, including 0 when nothing is selected, and keeps the previous type in that case.
const int ACTION_TYPES = 11;

// Declared ahead because proposeRememberedAttack calls both before they are defined.
void defenderDetails();
void weaponDetails();

void empty(Fl_Input *in) { in->value(""); }

// Adds a line whose text is shown as it is.
void addPlain(Fl_Browser *b, const char *text) { b->add(plainLine(text).c_str()); }

// The printf-style attribute lets the arguments be checked against the format at build time.
void addLinef(Fl_Browser *b, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void addLinef(Fl_Browser *b, const char *fmt, ...) {
  // A formatted line longer than 255 characters is cut by vsnprintf, which still ends it with a
  // terminator.
  char line[256];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(line, sizeof line, fmt, ap);
  va_end(ap);
  b->add(line);
}

// Refilling the list removes the white "@B255@." marking that actionChosen puts on the chosen
// line, so each new choice starts from unmarked lines.
void fillActionTypes() {
  a_CBActionType->clear();
  for (const char *t : actionTypes) a_CBActionType->add(t);
}

// "%s (%d/%d)" of a weapon of the initiator, white when marked.
void weaponLine(const VORNweapon &w, bool marked, char *out, size_t size) {
  // The description is copied into a buffer of the field's own size before it is formatted. For
  // example, a weapon with 2 attacks and 1 done is shown as "Sword (2/1)".
  char description[sizeof w.c_description];
  copyText(description, w.c_description);
  const char *prefix = marked ? "@B255@." : plainPrefix(description);
  snprintf(out, size, "%s%s (%d/%d)", prefix, description, w.i_noAttacks, w.i_doneAttacks);
}

// A list line maps to a weapon slot through the row that prepareMelee filled. Lines outside the
// browser or past ID_COLS are ignored, and so are the -1 entries that pad the row.
void rewriteWeaponLine(int x, int line, bool marked) {
  if (line < 1 || line > a_CTWeaponUsed->size() || line > ID_COLS) return;
  int w = config.i_idList[IDL_WEAPONS][line - 1];
  if (!isCombatWeapon(w)) return;
  char text[100];
  weaponLine(players[x].w_weapons[w], marked, text, sizeof text);
  a_CTWeaponUsed->text(line, text);
}

// ---------------------------------------------------------------- choosing the initiator
void chooseInitiator() {
  // Only the initiator list stays usable. Deactivating both the action-type list and Cancel makes
  // actingCreature return -1 from here on.
  setActive(a_CBInitiators, true);
  for (Fl_Widget *w : {(Fl_Widget *)a_CBActionType, (Fl_Widget *)a_CTActions, (Fl_Widget *)a_CTMelee,
                       (Fl_Widget *)a_CTSpell, (Fl_Widget *)a_CTOther, (Fl_Widget *)a_CTCancel})
    setActive(w, false);
  fillActionTypes();
}

void initiatorChosen() {
  // initiatorAtLine turns the clicked list line into a creature slot.
  int n = a_CBInitiators->value();
  int x = initiatorAtLine(n);
  if (x < 0) return;  // a line that stands for no creature chooses nobody
  const VORNplayer &p = players[x];

  // The action-type list is now active, so actingCreature reports x. The sub-tabs stay off until a
  // type is chosen.
  setActive(a_CBInitiators, true);
  setActive(a_CBActionType, true);
  fillActionTypes();
  for (Fl_Widget *w : {(Fl_Widget *)a_CTActions, (Fl_Widget *)a_CTMelee, (Fl_Widget *)a_CTSpell,
                       (Fl_Widget *)a_CTOther, (Fl_Widget *)a_CTCancel})
    setActive(w, false);
  // The message browser is reset to six blank lines, so the notices of the previous action are
  // gone.
  a_CTMessage->clear();
  for (int i = 0; i < COMBAT_MESSAGE_LINES; i++) a_CTMessage->add("");

  // A new initiator starts with no defender, so actionDefender returns -1 until one is picked.
  config.i_actionInitID = x;
  config.i_actionRecvID = -1;

  a_CTACBreakdown->value("");
  for (Fl_Browser *b : {a_CTInitiatorDetails, a_EDInitiatorDetails1, a_CTDefenderDetails, a_EDDefenderDetails1})
    b->clear();
  Name name = nameOf(x);
  char spells[128];
  spellsLeftLine(p, spells, sizeof spells);
  // Both the combat tab's detail list and the editing form's list get the same lines. The spells
  // line is added only when spellsLeftLine produced text, which it does only for a creature with
  // level-0 slots.
  for (Fl_Browser *b : {a_CTInitiatorDetails, a_EDInitiatorDetails1}) {
    addLinef(b, "Name: %s", name.text);
    addLinef(b, "Speed: %d", p.i_speed);
    if (spells[0]) b->add(spells);
  }

  char left[24];
  // The difference is taken in long long and then held at the int limits, so extreme counts cannot
  // overflow. For example, 3 attacks with 1 done shows "   2".
  snprintf(left, sizeof left, "   %d", clampToInt(static_cast<long long>(p.i_noAttacks) - p.i_doneAttacks));
  a_CTAttacksLeft->value(left);
  loadCreatureNote(initiator_details_buffer, x);

  if (p.i_stun > 0) {
    char notice[80];
    snprintf(notice, sizeof notice, "@B95@.!!! They are stunned for %d rounds.... !!!", p.i_stun);
    setCombatMessage(1, notice);
  }

  // The status lines are refreshed; the chosen initiator is the white one.
  reloadNames(RN_INITIATORS);
  // reloadNames may have rebuilt the list with fewer lines, so the chosen line is rewritten only
  // if it still exists. With 12 HP at 60%, 2 attacks and 1 done, the figures read " (12=60% 2:1)".
  if (n <= a_CBInitiators->size()) {
    char figures[64];
    snprintf(figures, sizeof figures, " (%d=%d%% %d:%d)", getHPs(x), getHPpercentage(x), p.i_noAttacks,
             p.i_doneAttacks);
    a_CBInitiators->text(n, ("@B255@." + initiatorText(x, figures)).c_str());
  }
  // The weapon is cleared as well, so actionWeapon is -1 until one is chosen.
  config.i_actionWeaponSelected = -1;
}

// ---------------------------------------------------------------- the action type is chosen
// Bleeding or dying on the creature's first action of the round.
void bleedOnInitiative(int x) {
  VORNplayer &p = players[x];
  // Bleeding on initiative applies only when config.i_whenBleed is 0 and this is the creature's
  // first action of the round. Dead creatures are skipped, and so are creatures that are neither
  // dying nor bleeding.
  if (config.i_whenBleed != 0 || p.i_doneAttacks != 0) return;
  if (isDead(p) || (!isDying(p) && p.i_bleeding == 0)) return;
  Name name = nameOf(x);

  // When the system makes this initiator's rolls and the d100 roll stabilises it, the creature is
  // marked stabilised without any question being asked.
  if (stabilisesByItself(getRND(100)) && monsterOrAllRolls()) {
    p.flags.f_isStabilised = -1;
    writeLogf("Bleed: %s (HP:0 Sb:1) Cur:%d", name.text, p.i_hp[HP_CUR]);
    return;
  }

  char question[160];
  snprintf(question, sizeof question, "They are bleeding @ %d/rnd or are disabled.\n Shall I remove HP's now ?",
           p.i_bleeding);
  // The third dialog button is relabelled "Stabilised" for this one question only. Afterwards it
  // is restored to "Maybe" and deactivated, so other callers of doAreYouSure see the usual dialog.
  doAreYouSure(nullptr);  // the dialog's buttons exist from here on
  AYSButton[2]->label("Stabilised");
  AYSButton[2]->activate();
  int answer = doAreYouSure(question);
  if (a_CTOtherFlags->nitems() >= 2) a_CTOtherFlags->checked(2, 0);
  AYSButton[2]->label("Maybe");
  AYSButton[2]->deactivate();

  // Answer 1 subtracts bleedingLoss, saturated at the int limits. Setting i_doneAttacks to 1 here
  // uses up the action, and it also keeps bleedAtEndOfRound from bleeding the creature a second
  // time.
  if (answer == 1) {
    int loss = bleedingLoss(p);
    p.i_hp[HP_CUR] = clampToInt(static_cast<long long>(p.i_hp[HP_CUR]) - loss);
    writeLogf("Bleed: %s (HP:%d) Cur:%d", name.text, loss, p.i_hp[HP_CUR]);
    p.i_doneAttacks = 1;
  } else if (answer == -2) {
    p.flags.f_isStabilised = -1;
    p.i_doneAttacks = 1;
    writeLogf("Bleed: %s (HP:0 Sb:1) Cur:%d", name.text, p.i_hp[HP_CUR]);
  } else {
    bleedAtEndOfRoundInstead(x);
  }
}

// Adjustments with one round left that end on this creature's initiative
// finish now, and are announced in the end-of-round message window.
void finishFollowingAdjustments(int x) {
  // The end-of-round list does not exist until the window is built. With EOR_BUILD_OR_SHOW, that
  // first call builds the window and hides it at once.
  if (!a_EORMessageList) doEndOfRoundMessages(EOR_BUILD_OR_SHOW);  // built on first use
  a_EORMessageList->clear();
  a_EORMessageList->add("Modifiers that finish now:");
  int finished = 0;
  // All 20 adjustment slots are scanned. An adjustment ends now only if exactly one round is left
  // and it follows this creature. Its message is copied out before freeAdjustment releases the
  // slot.
  for (int i = 0; i < 20; i++) {
    VORNmodifiers &m = config.action_mods[i];
    if (m.i_noRounds != 1 || m.i_idFollows != x) continue;
    char message[sizeof m.c_message];
    copyText(message, m.c_message);
    addPlain(a_EORMessageList, message);
    writeLogf("ADjust: %s", message);
    freeAdjustment(i);
    finished++;
  }
  // When nothing finished, the window is not shown. The heading that stays in the list is cleared
  // by the next user of the list.
  if (finished == 0) return;
  reloadNames(RN_EFFECT_LISTS);  // the adjustment list shows the freed slots
  // The window is modal and waits for a button, but the answer does not matter here.
  doEndOfRoundMessages(EOR_BUILD_OR_SHOW);
}

void autoDamageOnInitiative(int x) {
  // Each of the ten auto-damage slots whose f_flag1 is set and whose initiator is x strikes now.
  for (int e = 0; e < 10; e++) {
    const VORNdamage &d = config.auto_damage[e];
    if (d.flags.f_flag1 && d.i_initiatorID == x) autoDamageStrikeOnInitiative(e);
  }
}

void prepareMelee(int x) {
  setActive(a_CTMelee, true);
  a_CTActions->value(a_CTMelee);
  a_CTWeaponUsed->clear();
  a_CTWeaponDetails->clear();
  a_CTCombatMods->check_none();
  a_CTSpecialAttacks->check_none();

  int *row = config.i_idList[IDL_WEAPONS];
  int n = 0;
  for (int w = 0; w < COMBAT_WEAPONS; w++) {
    const VORNweapon &weapon = players[x].w_weapons[w];
    if (!offersWeapon(players[x], w)) continue;
    char line[100];
    weaponLine(weapon, false, line, sizeof line);
    a_CTWeaponUsed->add(line);
    row[n++] = w;
  }
  for (int i = n; i < ID_COLS; i++) row[i] = -1;
}

void prepareOther(int x, int type) {
  // Every heal input starts off, and only the branch for the type turns some back on.
  for (Fl_Widget *w : {(Fl_Widget *)a_CTOtherHealHP, (Fl_Widget *)a_CTOtherHealBleeding,
                       (Fl_Widget *)a_CTOtherHealSkillMods, (Fl_Widget *)a_CTOtherSpellLevel,
                       (Fl_Widget *)a_CTOtherFlags})
    setActive(w, false);
  // A turning attempt leaves the stun and inactive inputs as they were.
  if (type != ACT_TUNING) {
    setActive(a_CTOtherHealInactive, false);
    setActive(a_CTOtherHealStun, false);
  }
  setActive(a_CTOther, true);
  a_CTActions->value(a_CTOther);
  a_CTOtherActions->clear();
  a_CTOtherMessages->clear();
  empty(a_CTOtherHealSkillMods);

  const VORNplayer &p = players[x];
  if (type == ACT_TUNING) {
    // The seven d20 rolls are printed two digits wide with zero padding, so 5 shows as "05".
    for (const char *l : tuningLines) a_CTOtherMessages->add(l);
  } else if (type == ACT_SKILL_CHECK) {
    const int *r = p.i_d20Rolls;
    addLinef(a_CTOtherMessages, "@bd20 Rolls: %2.2d %2.2d %2.2d %2.2d %2.2d %2.2d %2.2d", r[0], r[1], r[2], r[3], r[4],
             r[5], r[6]);
    addLinef(a_CTOtherMessages, "%s", "");
    const int *s = p.i_skills;
    addLinef(a_CTOtherMessages, "Spot: %d", s[SKILL_SPOT]);
    addLinef(a_CTOtherMessages, "Search: %d", s[SKILL_SEARCH]);
    addLinef(a_CTOtherMessages, "Open Locks: %d", s[SKILL_OPENLOCKS]);
    addLinef(a_CTOtherMessages, "Move Silently: %d", s[SKILL_MOVESILENTLY]);
    addLinef(a_CTOtherMessages, "Listen: %d", s[SKILL_LISTEN]);
    addLinef(a_CTOtherMessages, "Hide: %d", s[SKILL_HIDE]);
    addLinef(a_CTOtherMessages, "Concentration: %d", s[SKILL_CONCENTRATION]);
    addLinef(a_CTOtherMessages, "Sleight of Hand: %d", s[SKILL_SOH]);
    // The skill-check adjustment is offered as an editable modifier.
    setActive(a_CTOtherHealSkillMods, true);
    setNumber(a_CTOtherHealSkillMods, getAdjustment(x, ADJ_SKILL_CHECKS));
  } else if (type == ACT_HEAL) {
    for (Fl_Widget *w : {(Fl_Widget *)a_CTOtherHealHP, (Fl_Widget *)a_CTOtherHealBleeding,
                         (Fl_Widget *)a_CTOtherHealStun, (Fl_Widget *)a_CTOtherHealInactive,
                         (Fl_Widget *)a_CTOtherFlags, (Fl_Widget *)a_CTOtherSpellLevel})
      setActive(w, true);
  }
}

void prepareSpell(int x, int type) {
  const VORNplayer &p = players[x];
  setActive(a_CTSpell, true);
  a_CTActions->value(a_CTSpell);
  for (Fl_Check_Browser *b : {a_CTSpellEffects, a_CTSpellModifiers, a_CTSpellSaved}) b->check_none();
  // The save rule the spell starts with; the game master can change it.
  int saveRuleLine = SPELL_SAVE_HALF + startingSaveRule(type);
  for (int line : {saveRuleLine, static_cast<int>(SPELL_RESISTANCE), static_cast<int>(SPELL_SUBTRACT_SLOT)})
    if (line <= a_CTSpellModifiers->nitems()) a_CTSpellModifiers->checked(line, 1);
  setNumber(a_CTSpellDC, p.i_spellDC[0]);
  a_CTSpellLevel->value(1);

  // For a player slot only the percentage is shown, and the roll is left to the table. A monster
  // rolls here: a getRND(100) result at or below the percentage fails, so at 20% a roll of 20
  // fails and 21 succeeds.
  if (p.i_spellFailure > 0) {
    char notice[120];
    if (x < FIRST_MONSTER) {
      snprintf(notice, sizeof notice, "!!! The Initiator selected has a Spell Failure of %d%% !!!", p.i_spellFailure);
    } else {
      bool failed = getRND(100) <= p.i_spellFailure;
      snprintf(notice, sizeof notice, "!!! The Initiator selected has a Spell Failure of %d%% and has %s !!!",
               p.i_spellFailure, failed ? "FAILED" : "SUCCEEDED");
    }
    setCombatMessage(2, notice);
  }
}

// The attack a creature made as this attack number last round is proposed
// again, while its defender still stands and its weapon is still there.
// Past the twelfth attack of a round nothing is remembered.
void proposeRememberedAttack(int x) {
  // Defender and weapon are cleared first, so a refused proposal leaves nothing chosen. k, the
  // number of attacks done so far, selects the row of i_whomAttacked that belongs to this attack's
  // number.
  const VORNplayer &p = players[x];
  config.i_actionRecvID = -1;
  config.i_actionWeaponSelected = -1;
  int k = p.i_doneAttacks;
  if (!proposesRememberedAttack(x, k)) return;
  int d = p.i_whomAttacked[k][0], w = p.i_whomAttacked[k][1];
  config.i_actionRecvID = d;
  config.i_actionWeaponSelected = w;

  // Every weapon line that shows the remembered slot is marked.
  for (int line = 1; line <= a_CTWeaponUsed->size() && line <= ID_COLS; line++)
    if (config.i_idList[IDL_WEAPONS][line - 1] == w) rewriteWeaponLine(x, line, true);
  if (int line = targetLineOf(d)) markTargetLine(line, true);

  defenderDetails();
  weaponDetails();
  // When the system rolls for the initiator and the weapon is still a combat slot, the attack is
  // judged at once. This uses the d20 roll set in actionChosen.
  if (monsterOrAllRolls() && actionWeapon() >= 0) judgeAttack();
}

// This runs when a type is chosen, and again after each accepted attack or spell. Each run redoes
// the initiative steps; bleedOnInitiative acts only while i_doneAttacks is 0.
void actionChosen() {
  int x = actionInitiator();
  if (x < 0) return;
  VORNplayer &p = players[x];

  for (Fl_Widget *w : {(Fl_Widget *)a_CBInitiators, (Fl_Widget *)a_CBActionType}) setActive(w, false);
  setActive(a_CTActions, true);
  // The "all done" buttons are turned off here. acceptCombatAction turns the matching one back on
  // after calling this function.
  for (Fl_Widget *w : {(Fl_Widget *)a_CTMelee, (Fl_Widget *)a_CTallAttacksDone, (Fl_Widget *)a_CTSpell,
                       (Fl_Widget *)a_CTSpellAllDone, (Fl_Widget *)a_CTOther})
    setActive(w, false);
  setActive(a_CTCancel, true);

  a_CTACBreakdown->value("");
  a_CTMeleeACAdjustments->value("0");

  // When the list is inactive after an accept, its value is still the chosen line, so the type and
  // its white marking are restored.
  int line = a_CBActionType->value();
  if (line >= 1 && line <= ACTION_TYPES) {
    config.i_actionSelected = line - 1;
    char text[64];
    snprintf(text, sizeof text, "@B255@.%s", actionTypes[line - 1]);
    a_CBActionType->text(line, text);
  }
  int type = config.i_actionSelected;

  a_CTOtherFlags->check_none();
  for (int l : {1, 2})
    if (l <= a_CTOtherFlags->nitems()) a_CTOtherFlags->checked(l, 1);

  bleedOnInitiative(x);
  finishFollowingAdjustments(x);
  autoDamageOnInitiative(x);

  setNumber(a_CTMeleeBABAdjustments, getAdjustment(x, ADJ_TO_HIT));
  setNumber(a_CTMeleeDmgAdjustments, getAdjustment(x, ADJ_DAMAGE));
  setNumber(a_CTSpellDmgMods, getAdjustment(x, ADJ_DAMAGE));

  // These ranges rely on the ACT_ codes following actionTypes: Heal through Skill Check are
  // contiguous, and so are Spell - Damage through Ranged Touch.
  if (type == ACT_MELEE || type == ACT_MISSILE) prepareMelee(x);
  else if (type >= ACT_HEAL && type <= ACT_SKILL_CHECK) prepareOther(x, type);
  else if (type >= ACT_SPELL_DAMAGE && type <= ACT_SPELL_RANGED_TOUCH) prepareSpell(x, type);

  // The target list is built after the page is prepared. proposeRememberedAttack, further down,
  // needs it in order to find and mark the remembered defender's line.
  buildCombatTargets();

  for (Fl_Input *in : {a_CTMeleeAC, a_CTMeleeBAB, a_CTMeleeRoll, a_CTMeleeDamage, a_CTMeleeInactive,
                       a_CTMeleeBleeding, a_CTMeleeStun})
    empty(in);
  // The attack roll is filled in only when the system rolls. Otherwise it stays empty for the
  // player's own roll.
  if (monsterOrAllRolls()) setNumber(a_CTMeleeRoll, getRND(20));
  for (Fl_Input *in : {a_CTSpellDamage, a_CTSpellStunned, a_CTSpellBleeding, a_CTSpellInactive, a_CTOtherHealHP,
                       a_CTOtherHealBleeding, a_CTOtherHealStun, a_CTOtherHealInactive})
    empty(in);
  a_CTOtherSpellLevel->value(1);

  if (type == ACT_SPELL_TOUCH || type == ACT_SPELL_RANGED_TOUCH) {
    a_CTSpellDC->label("Attack Roll");
    // The first melee BAB is used for a touch spell and the first ranged BAB for a ranged touch
    // spell. The to-hit adjustment is added in long long and held at the int limits, so BAB 5 with
    // +2 gives 7.
    int bab = p.i_bab[type == ACT_SPELL_TOUCH ? BAB_MELEE : BAB_RANGED][0];
    setNumber(a_CTSpellMods, static_cast<long long>(bab) + getAdjustment(x, ADJ_TO_HIT));
    // The level counts for the slot taken and against spell resistance; a
    // touch spell has one target, so the selection buttons are of no use.
    setActive(a_CTSpellLevel, true);
    for (Fl_Widget *w : {(Fl_Widget *)a_CTSpellUSA, (Fl_Widget *)a_CTSpellSAP, (Fl_Widget *)a_CTSpellSAM})
      setActive(w, false);
    if (monsterOrAllRolls()) setNumber(a_CTSpellDC, getRND(20));
    else empty(a_CTSpellDC);
  } else if (type == ACT_MELEE || type == ACT_MISSILE) {
    proposeRememberedAttack(x);
  } else if (type >= ACT_SPELL_DAMAGE && type <= ACT_SPELL_FORT) {
    // The label is set back because an earlier touch spell may have renamed the field to "Attack
    // Roll".
    a_CTSpellDC->label("Spell DC");
    a_CTSpellMods->value("0");
    for (Fl_Widget *w : {(Fl_Widget *)a_CTSpellLevel, (Fl_Widget *)a_CTSpellUSA, (Fl_Widget *)a_CTSpellSAP,
                         (Fl_Widget *)a_CTSpellSAM})
      setActive(w, true);
  }
  a_CTSpell->redraw();
}

// ---------------------------------------------------------------- weapon, defender, targets, details
void weaponChosen() {
  int x = actionInitiator();
  if (x < 0) return;
  // The list line is checked against both the browser size and the ID row before the row is read.
  int n = a_CTWeaponUsed->value();
  if (n < 1 || n > a_CTWeaponUsed->size() || n > ID_COLS) return;
  int w = config.i_idList[IDL_WEAPONS][n - 1];
  if (!isCombatWeapon(w)) return;
  // Every line is unmarked first, so only the chosen weapon stays white.
  for (int line = 1; line <= a_CTWeaponUsed->size(); line++) rewriteWeaponLine(x, line, false);
  rewriteWeaponLine(x, n, true);
  config.i_actionWeaponSelected = w;
  weaponDetails();
}

void defenderChosen() {
  int n = a_CTDefender->value();
  // targetAtLine gives -1 for a line that is no creature, and that click changes nothing.
  int d = targetAtLine(n);
  if (d < 0) return;
  for (int line = 1; line <= a_CTDefender->size(); line++) markTargetLine(line, false);
  markTargetLine(n, true);
  config.i_actionRecvID = d;
  defenderDetails();
}

// A touch spell has at most one target.
void spellTargetClicked() {
  int type = config.i_actionSelected;
  if (type != ACT_SPELL_TOUCH && type != ACT_SPELL_RANGED_TOUCH) return;
  // Clicking a line unchecks all the others and checks the clicked one. Even a click that
  // unchecked it leaves it checked, so exactly one target remains.
  int n = a_CTSpellEffects->value();
  if (n < 1 || n > a_CTSpellEffects->nitems()) return;
  a_CTSpellEffects->check_none();
  a_CTSpellEffects->checked(n, 1);
}

void defenderDetails() {
  int d = actionDefender();
  if (d < 0) return;
  const VORNplayer &p = players[d];
  Name name = nameOf(d);
  for (Fl_Browser *b : {a_CTDefenderDetails, a_EDDefenderDetails1}) {
    b->clear();
    addLinef(b, "Name: %s", name.text);
    addLinef(b, "Speed: %d", p.i_speed);
  }
  // The breakdown shows the touch and flat-footed totals, followed by the six parts of the split
  // armour class.
  const int *ac = p.i_armorClass, *part = p.i_armorClassSplit;
  char breakdown[160];
  snprintf(breakdown, sizeof breakdown, "Touch:%d FFoot:%d (Arm:%d Shd:%d Nat:%d Dex:%d Def:%d Siz:%d)",
           ac[AC_TOUCH], ac[AC_FLATFOOTED], part[AC_SECTION_ARMOR], part[AC_SECTION_SHIELD],
           part[AC_SECTION_NATURAL], part[AC_SECTION_DEX], part[AC_SECTION_DEFLECTION], part[AC_SECTION_SIZE]);
  a_CTACBreakdown->value(breakdown);
  a_EDDefenderDetails1->add(breakdown);

  setNumber(a_CTMeleeAC, ac[AC_NORMAL]);
  setNumber(a_CTMeleeACAdjustments, getAdjustment(d, ADJ_ARMOR_CLASS));
  loadCreatureNote(defender_details_buffer, d);

  // A stunned or unconscious defender is easier to hit.
  a_CTCombatMods->check_none();
  if (p.i_stun > 0 && a_CTCombatMods->nitems() >= 7) a_CTCombatMods->checked(7, 1);
  if (getHPs(d) <= p.i_unconciousAt && a_CTCombatMods->nitems() >= 6) a_CTCombatMods->checked(6, 1);
  meleeCombatMods();

  char notice[160];
  damageReductionNotice(d, notice, sizeof notice);
  setCombatMessage(3, notice);
  a_CTMessage->redraw();
}

void weaponDetails() {
  int x = actionInitiator(), w = actionWeapon();
  a_CTWeaponDetails->clear();
  if (x < 0 || w < 0) return;
  const VORNweapon &weapon = players[x].w_weapons[w];
  char bonuses[64];
  // The first bonus is always shown, and later ones only when non-zero, so {6, 1, 0, 0} reads
  // "6/1". At most four ints and three slashes fit within 64 bytes.
  int used = snprintf(bonuses, sizeof bonuses, "%d", weapon.i_attackBonus[0]);
  for (int i = 1; i < 4; i++)
    if (weapon.i_attackBonus[i] != 0)
      used += snprintf(bonuses + used, sizeof bonuses - used, "/%d", weapon.i_attackBonus[i]);
  char damage[sizeof weapon.c_damage], critical[sizeof weapon.c_critical], message[sizeof weapon.c_message];
  copyText(damage, weapon.c_damage);
  copyText(critical, weapon.c_critical);
  copyText(message, weapon.c_message);
  Fl_Browser *b = a_CTWeaponDetails;
  addLinef(b, "@b# Attacks: %d", weapon.i_noAttacks);
  addLinef(b, "@b# Attks Done: %d", weapon.i_doneAttacks);
  addLinef(b, "Attk Bonuses: %s", bonuses);
  addLinef(b, "Damage : %s", damage);
  addLinef(b, "Critical : %s", critical);
  addLinef(b, "Range : %d", weapon.i_range);
  addLinef(b, "Magic Bonus : %d", weapon.i_magicalBonus);
  addLinef(b, "Message : %s", message);

  setNumber(a_CTMeleeBAB, getWeaponAttackBonus(x, w));
  // The damage field is emptied so that the damage of the new weapon is entered afresh.
  empty(a_CTMeleeDamage);
  if (actionDefender() >= 0) {
    char notice[160];
    damageReductionNotice(actionDefender(), notice, sizeof notice);
    setCombatMessage(3, notice);
  }
  a_CTMessage->redraw();
}
}  // namespace

void damageReductionNotice(int d, char *out, size_t size) {
  out[0] = '\0';
  // Slots that are no creature, and creatures whose reduction amount dr[1] is 0, get an empty
  // notice.
  if (!isCreature(d)) return;
  const short *dr = players[d].i_damageReduction;
  if (dr[1] == 0) return;
  // A type index outside the 14 known names is shown as "Unknown". Type 1 is announced as applied;
  // every other type asks for a manual adjustment. For example, {1, 10, 3} gives "10/3".
  const char *type = dr[0] >= 0 && dr[0] < 14 ? dam_reduct_types[dr[0]] : "Unknown";
  if (dr[0] == 1)
    snprintf(out, size, "@B95@.Damage Reduction: %d/%d %s will be applied !!!!", dr[1], dr[2], type);
  else
    snprintf(out, size, "@B88@.Damage Reduction: %d/%d %s ... Please adjust manually !!!!", dr[1], dr[2], type);
}

void spellsLeftLine(const VORNplayer &p, char *out, size_t size) {
  out[0] = '\0';
  if (getSpellMax(p.spellsAvailable, 0) <= 0) return;
  // top is the highest level with any slots, and counts are listed for every level up to it, even
  // those with none in between. Current counts of 4, 2, 0 and 1 give "Spells Left: 4/2/0/1".
  int top = 0;
  for (int level = 0; level < 10; level++)
    if (getSpellMax(p.spellsAvailable, level) > 0) top = level;
  size_t used = snprintf(out, size, "@b@.Spells Left: %d", getSpellCur(p.spellsAvailable, 0));
  // snprintf returns the length it wanted. Once the text is cut, used reaches size and the loop
  // stops before writing past the buffer.
  for (int level = 1; level <= top && used < size; level++)
    used += snprintf(out + used, size - used, "/%d", getSpellCur(p.spellsAvailable, level));
}

int actingCreature() {
  // While either the action-type list or Cancel is active, an initiator has been chosen and its
  // action is still open.
  bool chosen = a_CBActionType->active() || a_CTCancel->active();
  return chosen && isCreature(config.i_actionInitID) ? config.i_actionInitID : -1;
}

void setCombatDisplay(int flag) {
  // With debugging on, every transition prints the state it starts from.
  if (config.flags.f_debug)
    printf("setCombatDisplay(%d): initiator %d defender %d weapon %d action %d\n", flag, config.i_actionInitID,
           config.i_actionRecvID, config.i_actionWeaponSelected, config.i_actionSelected);
  // CD_NOTHING and unknown codes fall through to the default and change nothing.
  switch (flag) {
    case CD_CHOOSE_INITIATOR:
      chooseInitiator();
      break;
    case CD_INITIATOR_CHOSEN:
      initiatorChosen();
      break;
    case CD_ACTION_CHOSEN:
      actionChosen();
      break;
    case CD_WEAPON_CHOSEN:
      weaponChosen();
      break;
    case CD_DEFENDER_CHOSEN:
      defenderChosen();
      break;
    case CD_SPELL_TARGET_CLICKED:
      spellTargetClicked();
      break;
    case CD_DEFENDER_DETAILS:
      defenderDetails();
      break;
    case CD_WEAPON_DETAILS:
      weaponDetails();
      break;
    default:
      break;
  }
}

void calcCombatMods(int action) {
  switch (action) {
    case CM_MELEE:
      meleeCombatMods();
      break;
    case CM_SPELL_SAVE:
      spellModifiersClicked();
      break;
    default:
      break;
  }
}

int calcAction(int action) {
  switch (action) {
    case CA_JUDGE_ATTACK:
      judgeAttack();
      break;
    case CA_SPELL_SAVES:
      calcSpellSaves();
      break;
    case CA_ROLL_D20:
      setNumber(a_CTMeleeRoll, getRND(20));
      break;
    default:
      break;
  }
  return 0;
}

// The initiator's "Spells Left" line in the detail lists, after an action
// that may have used a slot: replaced, added or taken away.
static void showSpellsLeft(int x) {
  if (x < 0) return;
  char spells[128];
  spellsLeftLine(players[x], spells, sizeof spells);
  for (Fl_Browser *b : {a_CTInitiatorDetails, a_EDInitiatorDetails1}) {
    int line = 0;
    // The existing line is found by its 16-character prefix "@b@.Spells Left:". It is replaced,
    // removed when the creature now has no level-0 slots, or added when it had none before.
    // actionChosen does not rebuild the initiator details, so this is the only refresh after a
    // spell.
    for (int l = 1; l <= b->size() && line == 0; l++)
      if (strncmp(b->text(l), "@b@.Spells Left:", 16) == 0) line = l;
    if (line && spells[0]) b->text(line, spells);
    else if (line) b->remove(line);
    else if (spells[0]) b->add(spells);
  }
}

void acceptCombatAction(int action) {
  // The initiator is read before the accept runs.
  int x = actionInitiator();
  switch (action) {
    case ACCEPT_ATTACK:
      // A refused accept leaves the tab as it was. A successful one prepares the next action of
      // the same type. The "all done" button is activated only after actionChosen, because
      // actionChosen deactivates it.
      if (!acceptAttack()) break;
      actionChosen();
      a_CTallAttacksDone->activate();
      break;
    case ACCEPT_SPELL:
      if (!acceptSpell()) break;
      showSpellsLeft(x);
      actionChosen();
      a_CTSpellAllDone->activate();
      break;
    case ACCEPT_OTHER_ACTION:
      if (!acceptOtherAction()) break;
      showSpellsLeft(x);
      reloadNames(RN_INITIATORS);
      chooseInitiator();
      break;
    case ACCEPT_ALL_ATTACKS_DONE:
    case ACCEPT_ALL_SPELLS_DONE:
      reloadNames(RN_INITIATORS);
      chooseInitiator();
      break;
    default:
      break;
  }
}
