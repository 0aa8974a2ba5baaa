// Widgets of the Combat page.
#ifndef VORN_COMBAT_PAGE_H
#define VORN_COMBAT_PAGE_H

class Fl_Box;
class Fl_Browser;
class Fl_Button;
class Fl_Check_Browser;
class Fl_Counter;
class Fl_Input;
class Fl_Output;
class Fl_Tabs;
class Fl_Tile;

// The action initiator sequence (the order of action), the action types and
// the nested tabs of the three kinds of action.
extern Fl_Browser *a_CBInitiators;
extern Fl_Browser *a_CBActionType;
extern Fl_Tabs *a_CTActions;
extern Fl_Tile *a_CTMelee, *a_CTSpell, *a_CTOther;
extern Fl_Button *a_CTCancel, *a_CTEndOfRound, *a_CTHelp, *aCB_MoreDetails;
extern Fl_Browser *a_CTInitiatorDetails, *a_CTDefenderDetails, *a_CTMessage;
// The round of the fight, below the order of action.
extern Fl_Box *a_CTRound;

// Shows the round and the creature chosen to act in the main window's title,
// and the round on the Combat page. Runs before every wait of the program,
// so both follow every change; call it to see them at once.
void showRoundAndActor();

// The combat target lists: one line per combat-listed creature, the same
// lines in all four, mapped by row 2 of the list maps.
extern Fl_Browser *a_CTDefender;            // "Melee"
extern Fl_Check_Browser *a_CTSpellEffects;  // "Spell"
extern Fl_Check_Browser *a_CTSpellSaved;    // "Spell"
extern Fl_Check_Browser *a_CTOtherActions;  // "Other"

// "Melee".
extern Fl_Browser *a_CTWeaponUsed, *a_CTWeaponDetails;
extern Fl_Output *a_CTAttacksLeft, *a_CTACBreakdown;
extern Fl_Input *a_CTMeleeAC, *a_CTMeleeBAB, *a_CTMeleeRoll;
extern Fl_Input *a_CTMeleeACAdjustments, *a_CTMeleeBABAdjustments, *a_CTMeleeDmgAdjustments;
extern Fl_Input *a_CTMeleeDamage, *a_CTMeleeStun, *a_CTMeleeBleeding, *a_CTMeleeInactive;
extern Fl_Button *a_CTCalc1, *a_CTRollD20, *a_CTthisAttack, *a_CTallAttacksDone;
extern Fl_Check_Browser *a_CTCombatMods, *a_CTSpecialAttacks;

// "Spell".
extern Fl_Counter *a_CTSpellLevel;
extern Fl_Input *a_CTSpellDC, *a_CTSpellMods, *a_CTSpellDamage;
extern Fl_Input *a_CTSpellStunned, *a_CTSpellBleeding, *a_CTSpellInactive, *a_CTSpellDmgMods;
extern Fl_Button *a_CTSpellCalc, *a_CTSpellSAP, *a_CTSpellSAM, *a_CTSpellUSA;
extern Fl_Check_Browser *a_CTSpellModifiers;
extern Fl_Button *a_CTSpellAcceptThis, *a_CTSpellAllDone;

// "Other".
extern Fl_Input *a_CTOtherHealHP, *a_CTOtherHealStun, *a_CTOtherHealBleeding, *a_CTOtherHealInactive;
extern Fl_Input *a_CTOtherHealSkillMods;
extern Fl_Browser *a_CTOtherMessages;
extern Fl_Check_Browser *a_CTOtherFlags;
extern Fl_Counter *a_CTOtherSpellLevel;
extern Fl_Button *a_CTAcceptOtherAction;

#endif
