// Widgets of the Edit/Add page: the edit lists and the form with its
// sub-tabs "Main", "Weapons", "Other" and "Notes".
#ifndef VORN_EDIT_PAGE_H
#define VORN_EDIT_PAGE_H

// Forward declarations are enough here because every widget below is reached only through a
// pointer; a file that calls a widget's methods still has to include that widget's FL header.
class Fl_Browser;
class Fl_Button;
class Fl_Check_Browser;
class Fl_Check_Button;
class Fl_Choice;
class Fl_Input;
class Fl_Tabs;
class Fl_Text_Editor;
class Fl_Tile;

// Lists, sub-tabs and buttons.
extern Fl_Browser *aEdit_players, *aEdit_monsters;
// An Fl_Tabs shows one child at a time; its value() gives or sets the child on show.
extern Fl_Tabs *aEdt_Tabs;
extern Fl_Tile *aEdt_Main, *aEdt_Weapons, *aEdt_Other, *aEdit_TNotes;
extern Fl_Button *aEdt_Accept, *aEdt_Cancel;
// The value() of an Fl_Choice is the index of the picked item, or -1 when none is picked, so code
// that indexes a table with it has to check that range first.
extern Fl_Choice *aEdit_SpecialActions;

// "Main".
extern Fl_Input *aEdit_Name;
extern Fl_Choice *aEdit_Race, *aEdit_Alignment;
extern Fl_Choice *aEdit_Class1, *aEdit_Class2, *aEdit_Class3, *aEdit_Class4;
// The value() of an Fl_Input is text, so every figure on these pages has to be parsed into a
// number before it is used, as readInt does for the initiative totals.
extern Fl_Input *aEdit_Level1, *aEdit_Level2, *aEdit_Level3, *aEdit_Level4;
extern Fl_Input *aEdit_HPMax, *aEdit_HPCurrent, *aEdit_NonLethal, *aEdit_TempHP;
extern Fl_Input *aEdit_Inactive, *aEdit_Stun, *aEdit_Bleeding, *aEdit_Disabled, *aEdit_Unconcious;
extern Fl_Input *aEdit_ACNormal, *aEdit_ACTouch, *aEdit_ACFlatFoot;
extern Fl_Input *aEdit_ACSecDex, *aEdit_ACSecSize, *aEdit_ACSecDeflection, *aEdit_ACSecNatural, *aEdit_ACSecArmor,
    *aEdit_ACSecShield;
extern Fl_Input *aEdit_BABMelee1, *aEdit_BABMelee2, *aEdit_BABMelee3;
extern Fl_Input *aEdit_BABRanged1, *aEdit_BABRanged2, *aEdit_BABRanged3;
extern Fl_Input *aEdit_BABGrapple1, *aEdit_BABGrapple2, *aEdit_BABGrapple3;
extern Fl_Input *aEdit_InitBonus, *aEdit_InitRoll, *aEdit_Speed;
extern Fl_Input *aEdit_SaveFort, *aEdit_SaveReflex, *aEdit_SaveWisdom;

// "Weapons": the creature's attacks, the ten slots and the open slot.
extern Fl_Input *aEdit_NoAttacks;
// Browser lines are counted from 1, and value() is 0 when no line is picked, so code has to check
// for a positive value before it takes a slot from it.
extern Fl_Browser *aEdit_WeaponSelector;
// The value() of an Fl_Check_Button is 1 while it is ticked and 0 otherwise.
extern Fl_Check_Button *aEdit_WeaponAvailable;
extern Fl_Input *aEdit_WeaponName;
extern Fl_Button *aEdit_WeaponSearch;
extern Fl_Input *aEdit_WeaponAttkBonus1, *aEdit_WeaponAttkBonus2, *aEdit_WeaponAttkBonus3, *aEdit_WeaponAttkBonus4;
extern Fl_Input *aEdit_WeaponDamage, *aEdit_WeaponCritical;
extern Fl_Input *aEdit_WeaponMagicBonus, *aEdit_WeaponRange, *aEdit_WeaponReach, *aEdit_WeaponNoAttacks;
extern Fl_Input *aEdit_WeaponSpecialMessage;
extern Fl_Choice *aEdit_WeaponType;

// "Other".
extern Fl_Input *aEdit_CRating;
extern Fl_Choice *aEdit_Size;
extern Fl_Input *aEdit_XPCurr, *aEdit_XPTemp;
extern Fl_Input *aEdit_d201, *aEdit_d202, *aEdit_d203, *aEdit_d204, *aEdit_d205, *aEdit_d206, *aEdit_d207;
extern Fl_Input *aEdit_SpellDC0, *aEdit_SpellDC1, *aEdit_SpellDC2, *aEdit_SpellDC3, *aEdit_SpellDC4, *aEdit_SpellDC5,
    *aEdit_SpellDC6;
extern Fl_Input *aEdit_SpellFailure, *aEdit_SpellResistance;
extern Fl_Input *aEdit_StatsSTR0, *aEdit_StatsSTR1, *aEdit_StatsDEX0, *aEdit_StatsDEX1, *aEdit_StatsCON0,
    *aEdit_StatsCON1, *aEdit_StatsINT0, *aEdit_StatsINT1, *aEdit_StatsWIS0, *aEdit_StatsWIS1, *aEdit_StatsCHA0,
    *aEdit_StatsCHA1;
extern Fl_Input *aEdit_DamReductionHP, *aEdit_DamReductionWeapon;
extern Fl_Choice *aEdit_DamReductionType;
extern Fl_Input *aEdit_InGroup;
extern Fl_Input *aEdit_SkillSearch, *aEdit_SkillSOH, *aEdit_SkillSpot, *aEdit_SkillOLocks, *aEdit_SkillMoveSilently,
    *aEdit_SkillListen, *aEdit_SkillHide, *aEdit_SkillConcentration;
extern Fl_Input *aEdit_HitDice;
// An Fl_Check_Browser keeps one tick per line: checked(i) reads line i, counted from 1, and
// check_none() clears every tick at once.
extern Fl_Check_Browser *aEdit_Flags;
// The Max and Cur inputs use the same ten suffixes, 0 to 9, so a loop over one set pairs with the
// other set by position.
extern Fl_Input *aEdit_SpellSlotMax0, *aEdit_SpellSlotMax1, *aEdit_SpellSlotMax2, *aEdit_SpellSlotMax3,
    *aEdit_SpellSlotMax4, *aEdit_SpellSlotMax5, *aEdit_SpellSlotMax6, *aEdit_SpellSlotMax7, *aEdit_SpellSlotMax8,
    *aEdit_SpellSlotMax9;
extern Fl_Input *aEdit_SpellSlotCur0, *aEdit_SpellSlotCur1, *aEdit_SpellSlotCur2, *aEdit_SpellSlotCur3,
    *aEdit_SpellSlotCur4, *aEdit_SpellSlotCur5, *aEdit_SpellSlotCur6, *aEdit_SpellSlotCur7, *aEdit_SpellSlotCur8,
    *aEdit_SpellSlotCur9;

// "Notes": the note of the creature, over edit_notes_buffer.
extern Fl_Text_Editor *aEdit_Notes;

#endif
