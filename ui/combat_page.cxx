// The Combat page: the action initiator sequence and the action types at the
// left, the nested tabs "Melee", "Spell" and "Other" at the right, the
// details and the messages below them.
#include "ui/combat_page.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Counter.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Tabs.H>

#include <cstring>
#include <initializer_list>
#include <string>

#include "combat/attack.h"
#include "combat/combattab.h"
#include "combat/endofround.h"
#include "combat/spells.h"
#include "ui/history_page.h"
#include "ui/keys.h"
#include "records/rules.h"
#include "records/unsaved.h"
#include "records/vornrecords.h"
#include "ui/pages.h"
#include "ui/palette.h"
#include "ui/vornpage.h"
#include "ui/widgets.h"
#include "ui/windows.h"

// Each widget pointer here stays null until build_combat_page creates its widget;
// showRoundAndActor tests a_MainWindow and a_CTRound against null for that reason.
Fl_Browser *a_CBInitiators = nullptr;
Fl_Browser *a_CBActionType = nullptr;
Fl_Tabs *a_CTActions = nullptr;
// Each of these is given a VornPage, built as one tab of a_CTActions; the page's label is the
// tab's title.
Fl_Tile *a_CTMelee = nullptr, *a_CTSpell = nullptr, *a_CTOther = nullptr;
Fl_Button *a_CTCancel = nullptr, *a_CTEndOfRound = nullptr, *a_CTHelp = nullptr, *aCB_MoreDetails = nullptr;
Fl_Browser *a_CTInitiatorDetails = nullptr, *a_CTDefenderDetails = nullptr, *a_CTMessage = nullptr;
Fl_Box *a_CTRound = nullptr;

Fl_Browser *a_CTDefender = nullptr;
Fl_Check_Browser *a_CTSpellEffects = nullptr;
Fl_Check_Browser *a_CTSpellSaved = nullptr;
Fl_Check_Browser *a_CTOtherActions = nullptr;

Fl_Browser *a_CTWeaponUsed = nullptr, *a_CTWeaponDetails = nullptr;
Fl_Output *a_CTAttacksLeft = nullptr, *a_CTACBreakdown = nullptr;
Fl_Input *a_CTMeleeAC = nullptr, *a_CTMeleeBAB = nullptr, *a_CTMeleeRoll = nullptr;
Fl_Input *a_CTMeleeACAdjustments = nullptr, *a_CTMeleeBABAdjustments = nullptr, *a_CTMeleeDmgAdjustments = nullptr;
Fl_Input *a_CTMeleeDamage = nullptr, *a_CTMeleeStun = nullptr, *a_CTMeleeBleeding = nullptr,
         *a_CTMeleeInactive = nullptr;
Fl_Button *a_CTCalc1 = nullptr, *a_CTRollD20 = nullptr, *a_CTthisAttack = nullptr, *a_CTallAttacksDone = nullptr;
Fl_Check_Browser *a_CTCombatMods = nullptr, *a_CTSpecialAttacks = nullptr;

Fl_Counter *a_CTSpellLevel = nullptr;
Fl_Input *a_CTSpellDC = nullptr, *a_CTSpellMods = nullptr, *a_CTSpellDamage = nullptr;
Fl_Input *a_CTSpellStunned = nullptr, *a_CTSpellBleeding = nullptr, *a_CTSpellInactive = nullptr,
         *a_CTSpellDmgMods = nullptr;
Fl_Button *a_CTSpellCalc = nullptr, *a_CTSpellSAP = nullptr, *a_CTSpellSAM = nullptr, *a_CTSpellUSA = nullptr;
Fl_Check_Browser *a_CTSpellModifiers = nullptr;
Fl_Button *a_CTSpellAcceptThis = nullptr, *a_CTSpellAllDone = nullptr;

Fl_Input *a_CTOtherHealHP = nullptr, *a_CTOtherHealStun = nullptr, *a_CTOtherHealBleeding = nullptr,
         *a_CTOtherHealInactive = nullptr;
Fl_Input *a_CTOtherHealSkillMods = nullptr;
Fl_Browser *a_CTOtherMessages = nullptr;
Fl_Check_Browser *a_CTOtherFlags = nullptr;
Fl_Counter *a_CTOtherSpellLevel = nullptr;
Fl_Button *a_CTAcceptOtherAction = nullptr;

// A line of a list only counts when one is selected: a click below the last
// line selects nothing and does nothing.
static void cb_a_CBInitiators(Fl_Browser *w, void *) {
  if (w->value() > 0) setCombatDisplay(CD_INITIATOR_CHOSEN);
}
static void cb_a_CBActionType(Fl_Browser *w, void *) {
  if (w->value() > 0) setCombatDisplay(CD_ACTION_CHOSEN);
}
// Cancel drops the action in progress by going straight back to choosing the initiator; nothing is
// accepted.
static void cb_a_CTCancel(Fl_Button *, void *) { setCombatDisplay(CD_CHOOSE_INITIATOR); }
static void cb_a_CTEndOfRound(Fl_Button *, void *) {
  // endOfRound runs before the display goes back to choosing an initiator, so that choice starts
  // from the state endOfRound leaves.
  endOfRound();
  setCombatDisplay(CD_CHOOSE_INITIATOR);
}
static void cb_a_CTWeaponUsed(Fl_Browser *w, void *) {
  if (w->value() > 0) setCombatDisplay(CD_WEAPON_CHOSEN);
}
static void cb_a_CTDefender(Fl_Browser *w, void *) {
  if (w->value() > 0) setCombatDisplay(CD_DEFENDER_CHOSEN);
}
static void cb_a_CTCalc1(Fl_Button *, void *) { calcAction(CA_JUDGE_ATTACK); }
static void cb_a_CTRollD20(Fl_Button *, void *) { calcAction(CA_ROLL_D20); }
// One recalculation serves both lists of modifiers; the code passed says whether the melee or the
// spell-save figures are worked on.
static void cb_a_CTCombatMods(Fl_Check_Browser *, void *) { calcCombatMods(CM_MELEE); }
static void cb_a_CTSpecialAttacks(Fl_Check_Browser *, void *) { doSpecialAttacks(); }
static void cb_a_CTthisAttack(Fl_Button *, void *) { acceptCombatAction(ACCEPT_ATTACK); }
static void cb_a_CTallAttacksDone(Fl_Button *, void *) { acceptCombatAction(ACCEPT_ALL_ATTACKS_DONE); }
static void cb_a_CTSpellEffects(Fl_Check_Browser *w, void *) {
  if (w->value() > 0) setCombatDisplay(CD_SPELL_TARGET_CLICKED);
}
static void cb_a_CTSpellCalc(Fl_Button *, void *) { calcAction(CA_SPELL_SAVES); }
static void cb_a_CTSpellModifiers(Fl_Check_Browser *, void *) { calcCombatMods(CM_SPELL_SAVE); }
static void cb_a_CTSpellAcceptThis(Fl_Button *, void *) { acceptCombatAction(ACCEPT_SPELL); }
static void cb_a_CTSpellAllDone(Fl_Button *, void *) { acceptCombatAction(ACCEPT_ALL_SPELLS_DONE); }
static void cb_a_CTSpellLevel(Fl_Counter *, void *) { spellLevelChanged(); }
static void cb_a_CTSpellSAP(Fl_Button *, void *) { selectSpellTargets(SELECT_ALL_PLAYERS); }
static void cb_a_CTSpellSAM(Fl_Button *, void *) { selectSpellTargets(SELECT_ALL_MONSTERS); }
static void cb_a_CTSpellUSA(Fl_Button *, void *) { selectSpellTargets(UNSELECT_ALL); }
// This list calls back on any click, on a line or not, and always passes CD_NOTHING.
static void cb_a_CTOtherActions(Fl_Check_Browser *, void *) { setCombatDisplay(CD_NOTHING); }
static void cb_a_CTAcceptOtherAction(Fl_Button *, void *) { acceptCombatAction(ACCEPT_OTHER_ACTION); }

void showRoundAndActor() {
  if (!a_MainWindow || !a_CTRound) return;
  // A negative actor means no creature is chosen: the name then stays the empty string set just
  // above.
  int actor = actingCreature();
  Name name;
  name.text[0] = '\0';
  if (actor >= 0) name = nameOf(players[actor]);
  // For round 3 with nobody chosen, the title is windowTitle(3, "", unsavedChanges()).
  std::string title = windowTitle(config.i_roundCount, name.text, unsavedChanges());
  // Only a change is passed on: this runs before every wait of the program.
  if (!a_MainWindow->label() || title != a_MainWindow->label()) a_MainWindow->copy_label(title.c_str());
  // The newline puts "Round" and the number, for example "Round\n3", on two lines of the 55 by 40
  // box.
  std::string round = "Round\n" + std::to_string(config.i_roundCount);
  if (!a_CTRound->label() || round != a_CTRound->label()) a_CTRound->copy_label(round.c_str());
}

// The signature Fl::add_check needs; besides the round and title, each pass also follows the
// dark-screen setting.
static void showRoundAndActorCheck(void *) {
  showRoundAndActor();
  followDarkScreenSetting();
}

namespace {
// The tooltips of the buttons Ctrl+Enter presses: "Calc", then the Accept.
std::string againTip(const char *what, const char *then) {
  // With K for keyName(K_CALC_ACCEPT), againTip("Judge the attack", "accepts it") gives "Judge the
  // attack (K; K again accepts it)".
  const std::string key = keyName(K_CALC_ACCEPT);
  return std::string(what) + " (" + key + "; " + key + " again " + then + ")";
}
std::string afterCalcTip(const char *what) {
  // afterCalcTip("Accept this Spell") gives "Accept this Spell (K after Calc)", K being
  // keyName(K_CALC_ACCEPT).
  return std::string(what) + " (" + keyName(K_CALC_ACCEPT) + " after Calc)";
}

// A field 22 high on rows 25 apart leaves 3 pixels between fields.
const int FIELD_H = 22;  // the rows of figures are 25 apart

// tooltip keeps only the pointer, so the tips passed here are literals; the built strings in this
// file go through copy_tooltip instead.
Fl_Browser *list(int x, int y, int w, int h, const char *label, const char *tip, Fl_Color colour) {
  Fl_Browser *b = makeBrowser(x, y, w, h, label);
  b->color(colour);
  b->tooltip(tip);
  return b;
}

Fl_Browser *selectList(int x, int y, int w, int h, const char *label, const char *tip, Fl_Color colour,
                       Fl_Callback *cb) {
  Fl_Browser *b = makeSelectBrowser(x, y, w, h, label, cb);
  b->color(colour);
  b->tooltip(tip);
  return b;
}

Fl_Check_Browser *checkList(int x, int y, int w, int h, const char *label, const char *tip,
                            Fl_Callback *cb = nullptr, Fl_Color colour = FL_BACKGROUND2_COLOR) {
  Fl_Check_Browser *b = makeCheckBrowser(x, y, w, h, label, cb);
  b->color(colour);
  b->tooltip(tip);
  return b;
}

Fl_Input *intField(int x, int y, int w, const char *label, Fl_Color colour = FL_BACKGROUND2_COLOR) {
  Fl_Input *in = makeIntInput(x, y, w, FIELD_H, label);
  in->color(colour);
  return in;
}

// Number fields one under another, `ROW` apart, from row `first`.
const int ROW = 25;
// input points at one of the global widget pointers, so fieldColumn can store the field it makes
// straight into that global.
struct FieldRow {
  Fl_Input **input;
  const char *label;
  Fl_Color colour;
};
// Row r lands at top + r * ROW: fieldColumn(fx, top, 5, {Damage, Damage Mods}) puts Damage at top
// + 125 and Damage Mods at top + 150.
void fieldColumn(int x, int top, int first, std::initializer_list<FieldRow> rows) {
  int r = first;
  // Every field is 50 wide; the label stays outside it, at the left.
  for (const FieldRow &f : rows) *f.input = intField(x, top + r++ * ROW, 50, f.label, f.colour);
}
const Fl_Color PLAIN = FL_BACKGROUND2_COLOR;
// What a hit or a spell also does, or a heal takes away, three rows from
// row `first`.
void stateColumn(int x, int top, int first, Fl_Input **stunned, Fl_Input **bleeding, Fl_Input **inactive) {
  fieldColumn(x, top, first, {{stunned, "Stunned", PLAIN}, {bleeding, "Bleeding", PLAIN}, {inactive, "Inactive", PLAIN}});
}

// A field of a number or dice ("2d4+4"); `more` adds to its tooltip.
Fl_Input *diceField(int x, int y, const char *label, const char *more) {
  // A text field rather than a number field, since it must take dice such as "2d4+4"; the tooltip
  // is copied because it is built here.
  Fl_Input *in = makeInput(x, y, 90, FIELD_H, label);
  in->copy_tooltip((std::string("This can either be a number or a dice setting ie. 2d4+4.") + more).c_str());
  return in;
}

// The counter runs from 0 to 7 in steps of 1 and gets no callback here; the Spell page sets its
// own.
Fl_Counter *levelCounter(int x, int y, int w) { return makeCounter(x, y, w, FIELD_H, "Spell Level", 0, 7, 1); }

void build_melee_page(int px, int py, int pw, int ph) {
  // Widgets made from here to a_CTMelee->end() become children of the page, so the page must come
  // before them and end must come before the next page.
  a_CTMelee = new VornPage(px, py, pw, ph, "Melee");
  const int ax = px + 5, top = py + 20;

  a_CTWeaponUsed = selectList(ax, top, 175, 100, "Weapon to use", "Which weapon to use", FL_GREEN,
                              (Fl_Callback *)cb_a_CTWeaponUsed);
  a_CTWeaponDetails = list(ax, top + 120, 175, 115, "Weapon Details", "This shows the details of the weapon selected",
                           FL_BACKGROUND2_COLOR);
  a_CTSpecialAttacks = checkList(ax, top + 253, 175, 66, "Special Actions/Attacks", nullptr,
                                 (Fl_Callback *)cb_a_CTSpecialAttacks, FL_GREEN);
  for (const char *l : {"Opp. Action", "Subdual Damage", "Touch Attack", "Ranged Touch Attack"})
    a_CTSpecialAttacks->add(l);

  // The working figures, one row each, labels at the left.
  const int fx = px + 272;
  // The column is rows 0 to 4 for BAB to Roll, 5 and 6 for the damage, 7 to 9 for the states, Calc
  // on row 10 and the attacks left on row 11.
  fieldColumn(fx, top, 0,
              {{&a_CTMeleeBAB, "BAB", FL_GREEN}, {&a_CTMeleeBABAdjustments, "BAB Mods", PLAIN},
               {&a_CTMeleeAC, "A/C", FL_YELLOW}, {&a_CTMeleeACAdjustments, "A/C Mods", PLAIN},
               {&a_CTMeleeRoll, "Roll", FL_GREEN}});
  // The d20 button sits on row 4, beside Roll, 5 pixels past the 50-wide field.
  a_CTRollD20 = makeButton(fx + 55, top + 4 * ROW, 42, 22, "d20", (Fl_Callback *)cb_a_CTRollD20, FL_RED);
  a_CTRollD20->tooltip("Roll another D20");
  a_CTRollD20->visible_focus(0);  // Tab and Enter go on from "Roll" to "Damage"
  fieldColumn(fx, top, 5, {{&a_CTMeleeDamage, "Damage", PLAIN}, {&a_CTMeleeDmgAdjustments, "Damage Mods", PLAIN}});
  stateColumn(fx, top, 7, &a_CTMeleeStun, &a_CTMeleeBleeding, &a_CTMeleeInactive);
  a_CTCalc1 = makeButton(fx, top + 10 * ROW + 2, 100, 25, "Calc", (Fl_Callback *)cb_a_CTCalc1);
  a_CTCalc1->copy_tooltip(againTip("Judge the attack", "accepts it").c_str());
  // An output only shows figures, so neither output takes focus and Tab passes them by.
  a_CTAttacksLeft = new Fl_Output(fx, top + 11 * ROW + 8, 60, 34, "Attks Left");
  a_CTAttacksLeft->visible_focus(0);

  // It spans the left column and the figures, 365 wide, below the special actions.
  a_CTACBreakdown = new Fl_Output(ax, top + 325, 365, 20);
  a_CTACBreakdown->visible_focus(0);
  a_CTthisAttack =
      makeButton(ax, top + 355, 180, 28, "Accept this Attack", (Fl_Callback *)cb_a_CTthisAttack, FL_GREEN);
  a_CTthisAttack->copy_tooltip(afterCalcTip("Accept this Attack").c_str());
  a_CTallAttacksDone =
      makeButton(ax + 185, top + 355, 180, 28, "All Attacks done", (Fl_Callback *)cb_a_CTallAttacksDone);
  a_CTallAttacksDone->copy_tooltip(keyTip("Only select this once you've ACCEPTED all the attacks to be done. This will "
                                            "not adjust the defenders details.",
                                            K_ALL_DONE)
                                         .c_str());

  // With pw 588 the right column starts at px + 375, and the 208-wide lists end 5 short of the
  // page's edge.
  const int cx = px + pw - 213;
  a_CTDefender = selectList(cx, top, 208, 165, "Defender/Receiver", "Who is defending against this attack",
                            FL_YELLOW, (Fl_Callback *)cb_a_CTDefender);
  // With ph 415 the list is 205 high, from py + 205 to py + 410, 5 above the page's bottom.
  a_CTCombatMods = checkList(cx, top + 185, 208, ph - 210, "Combat Mods", nullptr, (Fl_Callback *)cb_a_CTCombatMods,
                             FL_YELLOW);
  a_CTCombatMods->textsize(11);  // the longest modifier whole, every one on show
  a_CTMelee->end();
}

void build_spell_page(int px, int py, int pw, int ph) {
  a_CTSpell = new VornPage(px, py, pw, ph, "Spell");
  const int ax = px + 5, top = py + 20;
  // The two lists leave room for the labels of the fields at the right.
  a_CTSpellEffects = checkList(ax, top, 185, 200, "Whom it Effects", "Who is effected by the spell",
                               (Fl_Callback *)cb_a_CTSpellEffects);
  a_CTSpellSaved = checkList(ax + 190, top, 185, 200, "Who DID NOT save", "Who did not save against the spell");

  // With pw 588 the fields sit at px + 490 and end at px + 580, while the two lists end at px +
  // 380, leaving the gap for the labels.
  const int fx = px + pw - 98;
  a_CTSpellLevel = levelCounter(fx, top, 90);
  a_CTSpellLevel->callback((Fl_Callback *)cb_a_CTSpellLevel);
  // Spell Level takes row 0; rows 1 to 2 hold DC and mods, row 3 the damage, row 4 its mods, rows
  // 5 to 7 the states, and Calc goes on row 8.
  fieldColumn(fx, top, 1, {{&a_CTSpellDC, "Spell DC", PLAIN}, {&a_CTSpellMods, "Spell Mods", PLAIN}});
  a_CTSpellDamage = diceField(fx, top + 3 * ROW, "Damage",
                              " If it is the later, it will roll that for each one effected.");
  fieldColumn(fx, top, 4, {{&a_CTSpellDmgMods, "Damage Mods", PLAIN}});
  stateColumn(fx, top, 5, &a_CTSpellStunned, &a_CTSpellBleeding, &a_CTSpellInactive);
  a_CTSpellCalc = makeButton(fx, top + 8 * ROW + 3, 90, 25, "Calc", (Fl_Callback *)cb_a_CTSpellCalc);
  a_CTSpellCalc->copy_tooltip(againTip("Roll the saves", "accepts the spell").c_str());

  // The three buttons fill 380 pixels below both lists: 130, 5, 130, 5 and 110.
  a_CTSpellSAP = makeButton(ax, top + 210, 130, 25, "Select All Players", (Fl_Callback *)cb_a_CTSpellSAP);
  a_CTSpellSAM = makeButton(ax + 135, top + 210, 130, 25, "Select All Monsters", (Fl_Callback *)cb_a_CTSpellSAM);
  a_CTSpellUSA = makeButton(ax + 270, top + 210, 110, 25, "UnSelect All", (Fl_Callback *)cb_a_CTSpellUSA);
  a_CTSpellModifiers = checkList(ax, top + 260, 250, 85, "Spell Modifiers",
                                 "These apply to all SELECTED who did not save", (Fl_Callback *)cb_a_CTSpellModifiers,
                                 FL_GREEN);
  for (const char *l : {"Save = 50%", "Save = Nothing", "NO Save", "Spell Resistance Applies", "Subtract from Slot Count"})
    a_CTSpellModifiers->add(l);
  // Both Accept buttons sit 20 pixels right of the 250-wide modifier list, one 35 below the other.
  a_CTSpellAcceptThis =
      makeButton(ax + 270, top + 260, 150, 28, "Accept this Spell", (Fl_Callback *)cb_a_CTSpellAcceptThis,
                 FL_GREEN);
  a_CTSpellAcceptThis->copy_tooltip(afterCalcTip("Accept this Spell").c_str());
  a_CTSpellAllDone =
      makeButton(ax + 270, top + 295, 150, 28, "All Spells Done", (Fl_Callback *)cb_a_CTSpellAllDone);
  a_CTSpellAllDone->copy_tooltip(keyTip("Only select this once you've ACCEPTED all the spell attacks to be done. "
                                          "This will not adjust the defenders details.",
                                          K_ALL_DONE)
                                       .c_str());
  a_CTSpell->end();
}

void build_other_page(int px, int py, int pw, int ph) {
  a_CTOther = new VornPage(px, py, pw, ph, "Other");
  const int ax = px + 5, top = py + 20;
  a_CTOtherActions = checkList(ax, top, 200, 200, "Whom it Effects", "Who is effected by the action",
                               (Fl_Callback *)cb_a_CTOtherActions);

  const int fx = px + 285;
  // Heal HP is on row 0, the states on rows 1 to 3, Skill Mods on row 4 and the spell level on row
  // 5.
  a_CTOtherHealHP = diceField(fx, top, "Heal HP", "");
  stateColumn(fx, top, 1, &a_CTOtherHealStun, &a_CTOtherHealBleeding, &a_CTOtherHealInactive);
  fieldColumn(fx, top, 4, {{&a_CTOtherHealSkillMods, "Skill Mods", PLAIN}});
  a_CTOtherHealSkillMods->tooltip("This is the total of any adjustments that apply to skill checks");
  a_CTOtherSpellLevel = levelCounter(fx, top + 5 * ROW, 90);

  // The flags and Accept share the page's right edge: 188 wide, ending 5 short of it.
  a_CTOtherFlags = checkList(px + pw - 193, top, 188, 45, "Modifiers/Options", nullptr);
  a_CTOtherFlags->add("Stabilize");
  a_CTOtherFlags->add("Remove from Spell Slot");
  a_CTAcceptOtherAction =
      makeButton(px + pw - 193, top + 55, 188, 28, "Accept Action", (Fl_Callback *)cb_a_CTAcceptOtherAction,
                 FL_GREEN);
  a_CTAcceptOtherAction->copy_tooltip(keyTip("Accept Action", K_CALC_ACCEPT).c_str());

  // The messages take the full width less 5 each side and reach from top + 220 to 5 above the
  // page's bottom.
  a_CTOtherMessages = list(ax, top + 220, pw - 10, ph - 245, "Messages", nullptr, FL_BACKGROUND2_COLOR);
  a_CTOther->end();
}
}  // namespace

// The page's width and height are not used: every position is a fixed offset from x and y.
void build_combat_page(int x, int y, int, int) {
  a_CBInitiators = selectList(x + 5, y + 20, 200, 300, "Action Initiator Sequence", nullptr, FL_GREEN,
                              (Fl_Callback *)cb_a_CBInitiators);
  // The tip is built around the key's name, so it is copied, not stored.
  a_CBInitiators->copy_tooltip((std::string("Whom will perform the action. This is sorted by their INITIATIVE roll. The "
                                            "blue line means they have done an action. ") +
                                keyName(K_NEXT_CREATURE) + " chooses the next one that has not acted.")
                                   .c_str());
  a_CBActionType = selectList(x + 5, y + 340, 200, 195, "Action Type", "Which action will they perform",
                              FL_BACKGROUND2_COLOR, (Fl_Callback *)cb_a_CBActionType);
  // The action types are filled now, but the list starts inactive, as do Cancel and the action
  // tabs below.
  fillActionTypes();
  a_CBActionType->deactivate();
  // The chosen line of both lists is marked white and stays selected: its
  // text is drawn for the white, not for the toolkit's blue.
  for (Fl_Browser *b : {a_CBInitiators, a_CBActionType}) b->selection_color(FL_WHITE);

  a_CTCancel = makeButton(x + 5, y + 543, 97, 25, "Cancel", (Fl_Callback *)cb_a_CTCancel, FL_RED);
  a_CTCancel->deactivate();
  a_CTCancel->tooltip("Give up this action and choose the initiator again");
  a_CTEndOfRound =
      makeButton(x + 108, y + 543, 97, 25, "End Of Round", (Fl_Callback *)cb_a_CTEndOfRound, FL_GREEN);
  a_CTEndOfRound->copy_tooltip(keyTip("End Of Round", K_END_OF_ROUND).c_str());
  a_CTHelp = makeButton(x + 5, y + 575, 97, 40, "HELP", (Fl_Callback *)cb_a_CTHelp, FL_CYAN);
  aCB_MoreDetails = makeButton(x + 108, y + 575, 40, 40, ">>", (Fl_Callback *)cb_aCB_MoreDetails);
  aCB_MoreDetails->tooltip("Show more details about the Initiators and Defenders");
  // The undo buttons take the row under HELP, 200 wide like the lists.
  makeUndoButtons(x + 5, y + 622, 200, 25);
  // The round box sits beside ">>", which ends at x + 148, and is as tall as both buttons.
  a_CTRound = new Fl_Box(x + 150, y + 575, 55, 40);
  a_CTRound->box(FL_DOWN_BOX);
  a_CTRound->labelfont(FL_HELVETICA_BOLD);
  a_CTRound->tooltip("The round of the fight");
  // The title, the round and the palette follow every change, whatever
  // made it.
  Fl::add_check(showRoundAndActorCheck);

  // The sub-tabs take the right of the page, the details and messages the
  // space below them.
  const int tx = x + 215, ty = y + 5, tw = 588, th = 440;
  // The pages start 25 below the tabs' top, room for the tab labels, leaving them 415 high.
  const int px = tx, py = ty + 25, pw = tw, ph = th - 25;
  // The three pages built between this constructor and end() become its tabs; Melee is shown first
  // and the whole set starts inactive.
  a_CTActions = new Fl_Tabs(tx, ty, tw, th);
  build_melee_page(px, py, pw, ph);
  build_spell_page(px, py, pw, ph);
  build_other_page(px, py, pw, ph);
  a_CTActions->end();
  a_CTActions->value(a_CTMelee);
  a_CTActions->deactivate();

  // The details hold a few lines (the ">>" window has the rest); the six
  // message lines fit whole, with room for a scroll bar under a long one.
  const int dy = ty + th + 17, detailsH = 74, my = dy + detailsH + 18;
  a_CTInitiatorDetails = list(tx, dy, 290, detailsH, "Initiator Details", nullptr, FL_GREEN);
  // The defender details take the rest of the width: 588 - 297 = 291.
  a_CTDefenderDetails = list(tx + 297, dy, tw - 297, detailsH, "Defender Details", nullptr, FL_YELLOW);
  a_CTMessage = list(tx, my, tw, y + 670 - my, "Messages", "Any messages that you may need to action on",
                     FL_BACKGROUND2_COLOR);
}
