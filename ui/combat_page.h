// Widgets of the Combat page.
#ifndef VORN_COMBAT_PAGE_H
#define VORN_COMBAT_PAGE_H

class Fl_Browser;
class Fl_Button;
class Fl_Check_Browser;
class Fl_Output;
class Fl_Tabs;
class Fl_Tile;

extern Fl_Output *a_CTACBreakdown;
extern Fl_Browser *a_CTWeaponDetails;
extern Fl_Browser *a_CBActionType;
extern Fl_Output *a_CTAttacksLeft;
extern Fl_Button *a_CTHelp;
extern Fl_Check_Browser *a_CTCombatMods;

// The action initiator sequence (the order of action) and the nested tabs
// of the three kinds of action.
extern Fl_Browser *a_CBInitiators;
extern Fl_Tabs *a_CTActions;
extern Fl_Tile *a_CTMelee, *a_CTSpell, *a_CTOther;
// The combat target lists: one line per combat-listed creature, the same
// lines in all four, mapped by row 2 of the list maps.
extern Fl_Browser *a_CTDefender;            // "Melee"
extern Fl_Check_Browser *a_CTSpellEffects;  // "Spell"
extern Fl_Check_Browser *a_CTSpellSaved;    // "Spell"
extern Fl_Check_Browser *a_CTOtherActions;  // "Other"

void cb_a_CBInitiators(Fl_Browser *, void *);
void cb_a_CTDefender(Fl_Browser *, void *);
void cb_a_CTSpellEffects(Fl_Check_Browser *, void *);
void cb_a_CTOtherActions(Fl_Check_Browser *, void *);

#endif
