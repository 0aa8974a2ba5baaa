// Spell resolution: the Spell sub-tab of the combat tab. The spell rules
// themselves are in combat/rules.h.
#ifndef VORNSPELLS_H
#define VORNSPELLS_H

// The spell modifiers, by line of "Spell Modifiers". Lines 1-3 are the save
// rule: exactly one of them is ticked.
enum {
  SPELL_SAVE_HALF = 1, SPELL_SAVE_NOTHING = 2, SPELL_NO_SAVE = 3, SPELL_RESISTANCE = 4, SPELL_SUBTRACT_SLOT = 5
};

// The spell "Calc": rolls the saves, touch attacks and spell resistance.
void calcSpellSaves();
// The save rule group after a click on "Spell Modifiers".
void spellModifiersClicked();
// "Accept this Spell": applies the spell to every ticked target in full, by
// half or not at all, and counts it. False when there is no initiator.
bool acceptSpell();
// The level counter changed: "Spell DC" follows the level.
void spellLevelChanged();

// "Select All Players", "Select All Monsters", "UnSelect All".
enum SpellSelection { SELECT_ALL_PLAYERS, SELECT_ALL_MONSTERS, UNSELECT_ALL };
void selectSpellTargets(SpellSelection which);

#endif
