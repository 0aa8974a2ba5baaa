// The weapon slots of the edit form and the standard-weapon search.
#ifndef VORNWEAPONS_H
#define VORNWEAPONS_H

// Slots 0-5 are melee slots, 6-9 ranged ones; slots 10 and 11 are never
// shown or changed here.
const int SHOWN_WEAPON_SLOTS = 10;
const int FIRST_RANGED_WEAPON = 6;
// The ranged standard weapons are records 56-65 of weapon.dat.
const int FIRST_RANGED_STDWEAPON = 56;

// The weapon slot open on the "Weapons" sub-tab, -1 when none.
extern int i_prevWeaponEditted;

// Fills the slot list from the creature being edited (config.i_editID) and
// closes any open slot, dropping what it showed.
void loadEditWeapons();
// Writes the open slot's widgets into the record (nothing when none is open).
void commitEditWeapon();
// Commits the open slot, then opens slot w (0-9); any other w only closes.
void selectEditWeapon(int w);
// Switches off the slot widgets and the "Search ..." button.
void deactivateWeaponSlot();

// Opens the standard-weapon search: 0 for a melee slot (all weapons in file
// order), 1 for a ranged slot (the ranged block first, then every weapon
// that is not ranged). Reads weapon.dat when the table is still empty.
void searchWeaponDetails(char type);
// 0 a line of the search list was picked, 1 Accept, 2 Cancel.
void doWeaponSearchAction(int action);

#endif
