// Spell resolution: the Spell sub-tab of the combat tab.
#ifndef VORNSPELLS_H
#define VORNSPELLS_H

struct VORNplayer;

// The spell modifiers, by line of "Spell Modifiers". Lines 1-3 are the save
// rule: exactly one of them is ticked.
enum {
  SPELL_SAVE_HALF = 1, SPELL_SAVE_NOTHING = 2, SPELL_NO_SAVE = 3, SPELL_RESISTANCE = 4, SPELL_SUBTRACT_SLOT = 5
};

// What a spell does to one target.
enum SpellEffect { SPELL_EFFECT_NONE, SPELL_EFFECT_HALF, SPELL_EFFECT_FULL };

// A target that did not save (or was hit, or faces a spell without a save)
// takes the full effect; one that saved takes half or nothing by the rule.
SpellEffect spellEffect(bool notSaved, bool noSave, bool saveNothing, bool saveHalf);

// The target's score against the spell's value (DC + mods, or for a touch
// spell attack roll + bonus) before "NO Save" and spell resistance: the d20
// plus the save of the spell's kind and the save adjustment, the bare d20
// for "Spell - Damage", touch armour class + armour-class adjustment - 1 for
// touch spells. The target saves (is missed) when the score reaches the
// value. Wide, so nothing a record holds can overflow.
long long spellSaveScore(int target, int actionType, int d20);

// A spell of level `level` is resisted when d20 + level is below the spell
// resistance.
bool spellResisted(int spellResistance, int d20, int level);

// Takes one spell of `level` from a creature's current count. The count is a
// signed 4-bit field: it goes below 0, but stays at -8 rather than wrapping
// round to 7.
void useSpellSlot(VORNplayer &p, int level);

// The level of a "Spell Level" counter, within its range 0-7.
int counterLevel(double value);

// 1: the spell "Calc" rolls the saves, touch attacks and spell resistance.
void calcSpellSaves();
// The save rule group after a click on "Spell Modifiers".
void spellModifiersClicked();
// 2: "Accept this Spell"; 3: "All Spells Done".
void acceptSpell();
void allSpellsDone();
// The level counter changed: "Spell DC" follows the level.
void spellLevelChanged();

// "Select All Players", "Select All Monsters", "UnSelect All".
enum SpellSelection { SELECT_ALL_PLAYERS, SELECT_ALL_MONSTERS, UNSELECT_ALL };
void selectSpellTargets(SpellSelection which);

#endif
