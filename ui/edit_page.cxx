// The Edit/Add page: the two edit lists at the left, the form with its four
// sub-tabs at the right, Accept, Cancel and the special actions below it.
#include "ui/edit_page.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Text_Editor.H>

#include <cstdio>

#include "editing/editform.h"
#include "editing/maintenance.h"
#include "editing/weapons.h"
#include "records/vornrecords.h"
#include "ui/menus.h"
#include "ui/pages.h"
#include "ui/vornpage.h"
#include "ui/widgets.h"

// These are the two lists at the left. Each gets a "New" line as its first line in
// build_edit_form, and the callbacks below turn a list line into the index given to editPlayer.
Fl_Browser *aEdit_players = nullptr, *aEdit_monsters = nullptr;
Fl_Tabs *aEdt_Tabs = nullptr;
// Each of these holds a VornPage, one per sub-tab, in tab order: Main, Weapons, Other, Notes.
Fl_Tile *aEdt_Main = nullptr, *aEdt_Weapons = nullptr, *aEdt_Other = nullptr, *aEdit_TNotes = nullptr;
// Accept, Cancel and the special-actions choice below are all built inactive, as is the whole tab
// set.
Fl_Button *aEdt_Accept = nullptr, *aEdt_Cancel = nullptr;
Fl_Choice *aEdit_SpecialActions = nullptr;

// These are the fields of the Main sub-tab, set up by build_main_tab in the order they are
// declared.
Fl_Input *aEdit_Name = nullptr;
Fl_Choice *aEdit_Race = nullptr, *aEdit_Alignment = nullptr;
Fl_Choice *aEdit_Class1 = nullptr, *aEdit_Class2 = nullptr, *aEdit_Class3 = nullptr, *aEdit_Class4 = nullptr;
Fl_Input *aEdit_Level1 = nullptr, *aEdit_Level2 = nullptr, *aEdit_Level3 = nullptr, *aEdit_Level4 = nullptr;
Fl_Input *aEdit_HPMax = nullptr, *aEdit_HPCurrent = nullptr, *aEdit_NonLethal = nullptr, *aEdit_TempHP = nullptr;
Fl_Input *aEdit_Inactive = nullptr, *aEdit_Stun = nullptr, *aEdit_Bleeding = nullptr, *aEdit_Disabled = nullptr,
         *aEdit_Unconcious = nullptr;
Fl_Input *aEdit_ACNormal = nullptr, *aEdit_ACTouch = nullptr, *aEdit_ACFlatFoot = nullptr;
Fl_Input *aEdit_ACSecDex = nullptr, *aEdit_ACSecSize = nullptr, *aEdit_ACSecDeflection = nullptr,
         *aEdit_ACSecNatural = nullptr, *aEdit_ACSecArmor = nullptr, *aEdit_ACSecShield = nullptr;
Fl_Input *aEdit_BABMelee1 = nullptr, *aEdit_BABMelee2 = nullptr, *aEdit_BABMelee3 = nullptr;
Fl_Input *aEdit_BABRanged1 = nullptr, *aEdit_BABRanged2 = nullptr, *aEdit_BABRanged3 = nullptr;
Fl_Input *aEdit_BABGrapple1 = nullptr, *aEdit_BABGrapple2 = nullptr, *aEdit_BABGrapple3 = nullptr;
Fl_Input *aEdit_InitBonus = nullptr, *aEdit_InitRoll = nullptr, *aEdit_Speed = nullptr;
Fl_Input *aEdit_SaveFort = nullptr, *aEdit_SaveReflex = nullptr, *aEdit_SaveWisdom = nullptr;

// These are the fields of the Weapons sub-tab: one weapon at a time is shown, picked in
// aEdit_WeaponSelector.
Fl_Input *aEdit_NoAttacks = nullptr;
Fl_Browser *aEdit_WeaponSelector = nullptr;
Fl_Check_Button *aEdit_WeaponAvailable = nullptr;
Fl_Input *aEdit_WeaponName = nullptr;
Fl_Button *aEdit_WeaponSearch = nullptr;
Fl_Input *aEdit_WeaponAttkBonus1 = nullptr, *aEdit_WeaponAttkBonus2 = nullptr, *aEdit_WeaponAttkBonus3 = nullptr,
         *aEdit_WeaponAttkBonus4 = nullptr;
Fl_Input *aEdit_WeaponDamage = nullptr, *aEdit_WeaponCritical = nullptr;
Fl_Input *aEdit_WeaponMagicBonus = nullptr, *aEdit_WeaponRange = nullptr, *aEdit_WeaponReach = nullptr,
         *aEdit_WeaponNoAttacks = nullptr;
Fl_Input *aEdit_WeaponSpecialMessage = nullptr;
Fl_Choice *aEdit_WeaponType = nullptr;

// These are the fields of the Other sub-tab, built by build_other_tab.
Fl_Input *aEdit_CRating = nullptr;
Fl_Choice *aEdit_Size = nullptr;
Fl_Input *aEdit_XPCurr = nullptr, *aEdit_XPTemp = nullptr;
Fl_Input *aEdit_d201 = nullptr, *aEdit_d202 = nullptr, *aEdit_d203 = nullptr, *aEdit_d204 = nullptr,
         *aEdit_d205 = nullptr, *aEdit_d206 = nullptr, *aEdit_d207 = nullptr;
Fl_Input *aEdit_SpellDC0 = nullptr, *aEdit_SpellDC1 = nullptr, *aEdit_SpellDC2 = nullptr, *aEdit_SpellDC3 = nullptr,
         *aEdit_SpellDC4 = nullptr, *aEdit_SpellDC5 = nullptr, *aEdit_SpellDC6 = nullptr;
Fl_Input *aEdit_SpellFailure = nullptr, *aEdit_SpellResistance = nullptr;
// Each stat has a pair of fields side by side: suffix 0 is the first and suffix 1 the second,
// labelled "/".
Fl_Input *aEdit_StatsSTR0 = nullptr, *aEdit_StatsSTR1 = nullptr, *aEdit_StatsDEX0 = nullptr,
         *aEdit_StatsDEX1 = nullptr, *aEdit_StatsCON0 = nullptr, *aEdit_StatsCON1 = nullptr,
         *aEdit_StatsINT0 = nullptr, *aEdit_StatsINT1 = nullptr, *aEdit_StatsWIS0 = nullptr,
         *aEdit_StatsWIS1 = nullptr, *aEdit_StatsCHA0 = nullptr, *aEdit_StatsCHA1 = nullptr;
Fl_Input *aEdit_DamReductionHP = nullptr, *aEdit_DamReductionWeapon = nullptr;
Fl_Choice *aEdit_DamReductionType = nullptr;
Fl_Input *aEdit_InGroup = nullptr;
Fl_Input *aEdit_SkillSearch = nullptr, *aEdit_SkillSOH = nullptr, *aEdit_SkillSpot = nullptr,
         *aEdit_SkillOLocks = nullptr, *aEdit_SkillMoveSilently = nullptr, *aEdit_SkillListen = nullptr,
         *aEdit_SkillHide = nullptr, *aEdit_SkillConcentration = nullptr;
Fl_Input *aEdit_HitDice = nullptr;
Fl_Check_Browser *aEdit_Flags = nullptr;
// There is one Max field and one Cur field per spell level, 0 through 9, paired in the slot rows
// of the Other sub-tab.
Fl_Input *aEdit_SpellSlotMax0 = nullptr, *aEdit_SpellSlotMax1 = nullptr, *aEdit_SpellSlotMax2 = nullptr,
         *aEdit_SpellSlotMax3 = nullptr, *aEdit_SpellSlotMax4 = nullptr, *aEdit_SpellSlotMax5 = nullptr,
         *aEdit_SpellSlotMax6 = nullptr, *aEdit_SpellSlotMax7 = nullptr, *aEdit_SpellSlotMax8 = nullptr,
         *aEdit_SpellSlotMax9 = nullptr;
Fl_Input *aEdit_SpellSlotCur0 = nullptr, *aEdit_SpellSlotCur1 = nullptr, *aEdit_SpellSlotCur2 = nullptr,
         *aEdit_SpellSlotCur3 = nullptr, *aEdit_SpellSlotCur4 = nullptr, *aEdit_SpellSlotCur5 = nullptr,
         *aEdit_SpellSlotCur6 = nullptr, *aEdit_SpellSlotCur7 = nullptr, *aEdit_SpellSlotCur8 = nullptr,
         *aEdit_SpellSlotCur9 = nullptr;

// The Notes sub-tab holds only this editor, inset 5 pixels on every side.
Fl_Text_Editor *aEdit_Notes = nullptr;

// A line of a list only counts when one is selected: picking no line (a
// click below the last one) opens nothing.
static void cb_aEdit_players(Fl_Browser *w, void *) {
  if (w->value() > 0) editPlayer(w->value() - 1);
}
static void cb_aEdit_monsters(Fl_Browser *w, void *) {
  if (w->value() > 0) editPlayer(w->value() + 10);
}
// Accept saves under whatever ID config.i_editID holds at the moment of the click.
static void cb_aEdt_Accept(Fl_Button *, void *) { savePlayer(config.i_editID); }
static void cb_aEdt_Cancel(Fl_Button *, void *) { cancelEdit(); }
// The menu index is passed straight through as the action code, so the menu order below decides
// which action each item runs.
static void cb_aEdit_SpecialActions(Fl_Choice *w, void *) { doEditSpecialActions(w->value()); }
// Line n of the selector becomes weapon slot n - 1.
static void cb_aEdit_WeaponSelector(Fl_Browser *w, void *) { selectEditWeapon(w->value() - 1); }
static void cb_aEdit_WeaponSearch(Fl_Button *, void *) {
  // The search type follows the slot number, not the Type choice on the tab. It passes 1 from
  // FIRST_RANGED_WEAPON up and 0 below it.
  searchWeaponDetails(i_prevWeaponEditted >= FIRST_RANGED_WEAPON ? 1 : 0);
}

namespace {
const int ROW = 30;  // rows of fields on a sub-tab, 25 high with a gap

Fl_Input *intField(int x, int y, int w, const char *label) { return makeIntInput(x, y, w, 25, label); }
Fl_Input *textField(int x, int y, int w, const char *label) { return makeInput(x, y, w, 25, label); }

// A row of number fields, each at its offset from the form's left edge.
struct Field {
  // This is where fieldRow stores the widget it creates, so the global is set through this
  // pointer.
  Fl_Input **input;
  // dx is the offset from the x given to fieldRow, and w is the field's width. FLTK draws an
  // input's label to its left, so dx must leave room for that label.
  int dx, w;
  const char *label;
};
// Each field lands at x + dx on row y. For example, {&aEdit_HPCurrent, 135, 45, "/"} puts current
// HP at x + 135, 45 wide, right after the Max field ends at x + 120.
void fieldRow(int x, int y, std::initializer_list<Field> fields) {
  for (const Field &f : fields) *f.input = intField(x + f.dx, y, f.w, f.label);
}

// A row of inputs `step` apart: the first labelled, the others "/".
void inputRow(Fl_Input **fields[], int n, int x, int y, int w, int step, const char *first) {
  // In the melee row (x + 95, step 50, width 35) the fields land at x + 95, x + 145 and x + 195.
  // Each 15-pixel gap holds the "/" label of the next field.
  for (int i = 0; i < n; i++) *fields[i] = intField(x + i * step, y, w, i == 0 ? first : "/");
}

void build_main_tab(int x, int y) {
  // Rows advance by ROW from y + 10. The eleventh and last row, the saves, is at y + 310 and ends
  // at y + 335.
  int r = y + 10;
  aEdit_Name = textField(x + 45, r, 200, "Name:");
  // Subtracting 1 from the array size keeps one byte of the record's array for the terminating
  // null.
  aEdit_Name->maximum_size(sizeof VORNplayer::c_name - 1);  // no more than the record keeps
  aEdit_Race = makeChoice(x + 290, r, 100, "Race:", races);
  aEdit_Alignment = makeChoice(x + 470, r, 60, "Alignment:", alignment);
  r += ROW;
  // The four classes sit 100 apart with only the first labelled. The Level row below uses the same
  // offsets 45, 145, 245 and 345, so each level sits under its class.
  aEdit_Class1 = makeChoice(x + 45, r, 95, "Class:", classes);
  aEdit_Class2 = makeChoice(x + 145, r, 95, nullptr, classes);
  aEdit_Class3 = makeChoice(x + 245, r, 95, nullptr, classes);
  aEdit_Class4 = makeChoice(x + 345, r, 95, nullptr, classes);
  r += ROW;
  fieldRow(x, r, {{&aEdit_Level1, 45, 40, "Level:"}, {&aEdit_Level2, 145, 40, nullptr},
                  {&aEdit_Level3, 245, 40, nullptr}, {&aEdit_Level4, 345, 40, nullptr}});
  r += ROW;
  fieldRow(x, r, {{&aEdit_HPMax, 75, 45, "HP: Max:"}, {&aEdit_HPCurrent, 135, 45, "/"},
                  {&aEdit_NonLethal, 265, 45, "Non-Lethal:"}, {&aEdit_TempHP, 385, 45, "Temp HPs:"}});
  r += ROW;
  fieldRow(x, r, {{&aEdit_Inactive, 75, 40, "Inactive:"}, {&aEdit_Stun, 160, 40, "Stun:"},
                  {&aEdit_Bleeding, 265, 40, "Bleeding"}, {&aEdit_Disabled, 385, 40, "Disabled at"},
                  {&aEdit_Unconcious, 500, 40, "Uncon at"}});
  r += ROW;
  fieldRow(x, r, {{&aEdit_ACNormal, 75, 40, "AC: Norm:"}, {&aEdit_ACTouch, 160, 40, "Touch:"},
                  {&aEdit_ACFlatFoot, 285, 40, "FlatFooted:"}});
  r += ROW;
  fieldRow(x, r, {{&aEdit_ACSecDex, 95, 35, "AC Split: Dex:"}, {&aEdit_ACSecSize, 170, 35, "Size:"},
                  {&aEdit_ACSecDeflection, 240, 35, "Defl"}, {&aEdit_ACSecNatural, 335, 35, "Natural:"},
                  {&aEdit_ACSecArmor, 420, 35, "Armor:"}, {&aEdit_ACSecShield, 495, 35, "Shld:"}});
  r += ROW;
  Fl_Input **melee[] = {&aEdit_BABMelee1, &aEdit_BABMelee2, &aEdit_BABMelee3};
  // Ranged shares the melee row. It starts at x + 310, after the last melee field ends at x + 230,
  // leaving room for its label.
  inputRow(melee, 3, x + 95, r, 35, 50, "BAB: Melee:");
  Fl_Input **ranged[] = {&aEdit_BABRanged1, &aEdit_BABRanged2, &aEdit_BABRanged3};
  inputRow(ranged, 3, x + 310, r, 35, 50, "Ranged:");
  r += ROW;
  Fl_Input **grapple[] = {&aEdit_BABGrapple1, &aEdit_BABGrapple2, &aEdit_BABGrapple3};
  // Grapple has a row of its own, aligned under the melee fields.
  inputRow(grapple, 3, x + 95, r, 35, 50, "Grapple:");
  r += ROW;
  fieldRow(x, r, {{&aEdit_InitBonus, 95, 40, "Init: Bonus"}, {&aEdit_InitRoll, 180, 40, "Roll:"},
                  {&aEdit_Speed, 285, 40, "Speed:"}});
  r += ROW;
  fieldRow(x, r, {{&aEdit_SaveFort, 95, 40, "Save: Fort:"}, {&aEdit_SaveReflex, 180, 40, "Ref:"},
                  {&aEdit_SaveWisdom, 265, 40, "Will:"}});
}

void build_weapons_tab(int x, int y) {
  aEdit_NoAttacks = intField(x + 60, y + 10, 40, "# Attks");
  // The selector is 180 by 160 at the left of the tab. Its callback loads the weapon for the
  // clicked line.
  aEdit_WeaponSelector =
      makeSelectBrowser(x + 10, y + 60, 180, 160, "Weapon", (Fl_Callback *)cb_aEdit_WeaponSelector);

  // The weapon's own fields stack in one column at x + 305, one ROW apart from y + 10.
  const int fx = x + 305;
  int r = y + 10;
  // The check button is made directly, not through a helper, at 100 by 25.
  aEdit_WeaponAvailable = new Fl_Check_Button(fx, r, 100, 25, "Available");
  r += ROW;
  aEdit_WeaponName = textField(fx, r, 200, "Name");
  aEdit_WeaponName->maximum_size(sizeof VORNweapon::c_description - 1);  // no more than the record keeps
  aEdit_WeaponSearch = makeButton(fx + 210, r, 90, 25, "Search ...", (Fl_Callback *)cb_aEdit_WeaponSearch);
  r += ROW;
  Fl_Input **bonuses[] = {&aEdit_WeaponAttkBonus1, &aEdit_WeaponAttkBonus2, &aEdit_WeaponAttkBonus3,
                          &aEdit_WeaponAttkBonus4};
  // The four bonus fields sit 45 apart and are 35 wide, at fx, fx + 45, fx + 90 and fx + 135. Only
  // the first is labelled.
  for (int i = 0; i < 4; i++) *bonuses[i] = intField(fx + 45 * i, r, 35, i == 0 ? "Attk Bonuses" : nullptr);
  r += ROW;
  aEdit_WeaponDamage = textField(fx, r, 90, "Damage");
  aEdit_WeaponDamage->maximum_size(sizeof VORNweapon::c_damage - 1);  // no more than the record keeps
  aEdit_WeaponDamage->tooltip("Up to 10 characters describing the damage ie. 1d8+3");
  // Critical starts at fx + 160, leaving 70 pixels after Damage ends at fx + 90 for its label.
  aEdit_WeaponCritical = textField(fx + 160, r, 90, "Critical");
  aEdit_WeaponCritical->maximum_size(sizeof VORNweapon::c_critical - 1);  // no more than the record keeps
  aEdit_WeaponCritical->tooltip("Up to 10 characters describing the critical ie. 19-20/*3");
  r += ROW;
  fieldRow(fx, r, {{&aEdit_WeaponMagicBonus, 0, 40, "Magic Bonus"}, {&aEdit_WeaponRange, 100, 50, "Range"},
                   {&aEdit_WeaponReach, 210, 50, "Reach"}});
  r += ROW;
  aEdit_WeaponNoAttacks = intField(fx, r, 40, "# Attacks");
  // The array is static so it stays alive after this function returns. Melee is item 0 and Ranged
  // item 1, and the all-zero item ends the list.
  static Fl_Menu_Item attackTypes[] = {{"Melee", 0, 0, 0, 0, FL_NORMAL_LABEL, 0, 12, 0},
                                       {"Ranged", 0, 0, 0, 0, FL_NORMAL_LABEL, 0, 12, 0},
                                       {0, 0, 0, 0, 0, 0, 0, 0, 0}};
  aEdit_WeaponType = makeChoice(fx + 100, r, 90, "Type", attackTypes);
  r += ROW;
  aEdit_WeaponSpecialMessage = textField(fx, r, 200, "Special Message");
  aEdit_WeaponSpecialMessage->maximum_size(sizeof VORNweapon::c_message - 1);  // no more than the record keeps
}

void build_other_tab(int x, int y) {
  int r = y + 10;
  aEdit_CRating = textField(x + 85, r, 45, "Chal Rating:");
  // FL_FLOAT_INPUT lets the rating take a decimal point, where the other number fields are built
  // through makeIntInput.
  aEdit_CRating->type(FL_FLOAT_INPUT);
  aEdit_Size = makeChoice(x + 170, r, 95, "Size:", sizes);
  aEdit_XPCurr = intField(x + 335, r, 70, "XP: Curr:");
  aEdit_XPTemp = intField(x + 420, r, 70, "/");
  aEdit_InGroup = intField(x + 560, r, 40, "In Group:");
  aEdit_InGroup->deactivate();  // shown, not typed into
  r += ROW;
  Fl_Input **d20[] = {&aEdit_d201, &aEdit_d202, &aEdit_d203, &aEdit_d204, &aEdit_d205, &aEdit_d206, &aEdit_d207};
  // The seven d20 fields sit 33 apart and are 30 wide, from x + 85 to the last at x + 283, which
  // ends at x + 313.
  for (int i = 0; i < 7; i++) *d20[i] = intField(x + 85 + 33 * i, r, 30, i == 0 ? "d20 Rolls:" : nullptr);
  Fl_Input **dc[] = {&aEdit_SpellDC0, &aEdit_SpellDC1, &aEdit_SpellDC2, &aEdit_SpellDC3,
                     &aEdit_SpellDC4, &aEdit_SpellDC5, &aEdit_SpellDC6};
  // The Spell DC fields run from x + 395 to x + 593 on the same row. According to the tooltips,
  // field 0 holds the DC for a level 1 spell.
  for (int i = 0; i < 7; i++) *dc[i] = intField(x + 395 + 33 * i, r, 30, i == 0 ? "Spell DC:" : nullptr);
  aEdit_SpellDC0->tooltip("The Spell DC for a Level 1 spell");
  aEdit_SpellDC1->tooltip("For a Level 2 Spell and so on");
  r += ROW;
  fieldRow(x, r, {{&aEdit_SpellFailure, 105, 35, "Spell: Failure %:"}, {&aEdit_SpellResistance, 215, 35, "Resistance:"},
                  {&aEdit_DamReductionHP, 360, 35, "Dam Reduction:"}});
  aEdit_DamReductionHP->tooltip("Damage amount they have to surpass");
  aEdit_DamReductionWeapon = intField(x + 410, r, 35, "/");
  aEdit_DamReductionWeapon->tooltip("Or have a weapon with a plus better than this");
  // This choice starts empty and gets one item per entry of dam_reduct_types. Fl_Menu_::add treats
  // a '/' in an entry as a submenu path.
  aEdit_DamReductionType = makeChoice(x + 490, r, 120, "Type:", nullptr);
  for (const char *t : dam_reduct_types) aEdit_DamReductionType->add(t, 0, nullptr, nullptr, 0);
  r += ROW;
  Fl_Input **stats[6][2] = {{&aEdit_StatsSTR0, &aEdit_StatsSTR1}, {&aEdit_StatsDEX0, &aEdit_StatsDEX1},
                            {&aEdit_StatsCON0, &aEdit_StatsCON1}, {&aEdit_StatsINT0, &aEdit_StatsINT1},
                            {&aEdit_StatsWIS0, &aEdit_StatsWIS1}, {&aEdit_StatsCHA0, &aEdit_StatsCHA1}};
  const char *statLabels[6] = {"Stats: STR:", "DEX:", "CON:", "INT:", "WIS:", "CHA:"};
  // The six stats form a 3 by 2 grid: a % 3 picks the column and a / 3 the row. WIS (a = 4), for
  // example, sits at x + 215 on row r + 30, with its "/" field at x + 265.
  for (int a = 0; a < 6; a++) {
    int sx = x + 85 + 130 * (a % 3), sy = r + ROW * (a / 3);
    *stats[a][0] = intField(sx, sy, 35, statLabels[a]);
    *stats[a][1] = intField(sx + 50, sy, 35, "/");
  }
  // This skips both stat rows.
  r += 2 * ROW;
  fieldRow(x, r, {{&aEdit_SkillSearch, 95, 30, "Skills: Search"}, {&aEdit_SkillSOH, 170, 30, "SofH:"},
                  {&aEdit_SkillSpot, 240, 30, "Spot:"}, {&aEdit_SkillOLocks, 325, 30, "OLocks:"},
                  {&aEdit_SkillMoveSilently, 405, 30, "MoveS:"}, {&aEdit_SkillListen, 485, 30, "Listen:"}});
  r += ROW;
  fieldRow(x, r, {{&aEdit_SkillHide, 95, 30, "Hide:"}, {&aEdit_SkillConcentration, 240, 30, "Concentration:"}});
  // HD shares the row with Hide and Concentration, starting after Concentration ends at x + 270.
  aEdit_HitDice = textField(x + 325, r, 100, "HD:");
  aEdit_HitDice->maximum_size(sizeof VORNplayer::c_hitDice - 1);  // no more than the record keeps
  r += ROW;

  // Spell slots: levels 0-5 on one row, 6-9 on the next.
  const int SLOT_STEP = 85;
  Fl_Input **slotMax[10] = {&aEdit_SpellSlotMax0, &aEdit_SpellSlotMax1, &aEdit_SpellSlotMax2, &aEdit_SpellSlotMax3,
                            &aEdit_SpellSlotMax4, &aEdit_SpellSlotMax5, &aEdit_SpellSlotMax6, &aEdit_SpellSlotMax7,
                            &aEdit_SpellSlotMax8, &aEdit_SpellSlotMax9};
  Fl_Input **slotCur[10] = {&aEdit_SpellSlotCur0, &aEdit_SpellSlotCur1, &aEdit_SpellSlotCur2, &aEdit_SpellSlotCur3,
                            &aEdit_SpellSlotCur4, &aEdit_SpellSlotCur5, &aEdit_SpellSlotCur6, &aEdit_SpellSlotCur7,
                            &aEdit_SpellSlotCur8, &aEdit_SpellSlotCur9};
  // The labels and tooltip buffers are static because Fl_Widget::tooltip keeps the pointer it is
  // given rather than a copy. The texts must live as long as the fields do.
  static const char *const slotLabels[10] = {"Spell Slots: 0:", "1:", "2:", "3:", "4:", "5:", "6:", "7:", "8:", "9:"};
  static char maxTips[10][64], curTips[10][64];
  // Levels 0-5 sit at x + 105 + 85*l on the first row, and 6-9 restart at the first column on the
  // second row. Level 7, for example, is at x + 190 on row r + 30, and each Cur field sits 36 to
  // the right of its Max.
  for (int l = 0; l < 10; l++) {
    // Each level's label has room between the field before and its own.
    int sx = x + 105 + SLOT_STEP * (l < 6 ? l : l - 6), sy = r + (l < 6 ? 0 : ROW);
    *slotMax[l] = intField(sx, sy, 24, slotLabels[l]);
    *slotCur[l] = intField(sx + 36, sy, 24, "/");
    // snprintf stops at the 64-byte buffer, so a longer text would be cut short rather than
    // overrun it.
    snprintf(maxTips[l], sizeof maxTips[l], "The Max no. of spells they can cast for Level %d", l);
    snprintf(curTips[l], sizeof curTips[l], "The Current no. of spells they can cast for Level %d", l);
    (*slotMax[l])->tooltip(maxTips[l]);
    (*slotCur[l])->tooltip(curTips[l]);
  }
  // This skips both slot rows plus 15 pixels before the flag list.
  r += 2 * ROW + 15;
  aEdit_Flags = makeCheckBrowser(x + 10, r, 150, 70, "Flags/Options", nullptr);
  // The loop stops at the first null pointer in flagTypes, so that array has to end with one.
  for (int i = 0; flagTypes[i]; i++) aEdit_Flags->add(flagTypes[i]);
}
}  // namespace

void build_edit_form(int x, int y, int w, int h) {
  // The players list is 160 tall. The monsters list starts 5 below it, at y + 170, and runs to 5
  // above the region's bottom.
  aEdit_players = makeSelectBrowser(x + 5, y + 5, 160, 160, nullptr, (Fl_Callback *)cb_aEdit_players);
  aEdit_players->tooltip("The list of players");
  aEdit_players->add(" New Player");
  aEdit_monsters = makeSelectBrowser(x + 5, y + 170, 160, h - 175, nullptr, (Fl_Callback *)cb_aEdit_monsters);
  aEdit_monsters->tooltip("The list of monsters");
  aEdit_monsters->add(" New Monster");

  // The tab set sits right of the lists and leaves 40 pixels at the bottom for the button row.
  // Pages start 25 below the tabs' top, leaving room for the tab headers.
  const int tx = x + 170, ty = y + 5, tw = w - 175, th = h - 45;
  const int px = tx, py = ty + 25, pw = tw, ph = th - 25;
  // Each FLTK group collects the widgets created after it until end() is called. Every page is
  // ended before the next is made, so the four pages stay siblings inside the tabs instead of
  // nesting.
  aEdt_Tabs = new Fl_Tabs(tx, ty, tw, th);
  aEdt_Main = new VornPage(px, py, pw, ph, "Main");
  build_main_tab(px, py);
  aEdt_Main->end();
  aEdt_Weapons = new VornPage(px, py, pw, ph, "Weapons");
  build_weapons_tab(px, py);
  aEdt_Weapons->end();
  aEdt_Other = new VornPage(px, py, pw, ph, "Other");
  build_other_tab(px, py);
  aEdt_Other->end();
  aEdit_TNotes = new VornPage(px, py, pw, ph, "Notes");
  aEdit_Notes = new Fl_Text_Editor(px + 5, py + 5, pw - 10, ph - 10);
  aEdit_TNotes->end();
  aEdt_Tabs->end();
  // Main is the sub-tab shown first, and the whole tab set starts inactive.
  aEdt_Tabs->value(aEdt_Main);
  aEdt_Tabs->deactivate();

  // The button row sits 35 above the region's bottom, under the tabs.
  const int by = y + h - 35;
  aEdt_Accept = makeButton(tx + 10, by, 90, 25, "Accept", (Fl_Callback *)cb_aEdt_Accept, FL_GREEN);
  aEdt_Accept->deactivate();
  aEdt_Cancel = makeButton(tx + 110, by, 90, 25, "Cancel", (Fl_Callback *)cb_aEdt_Cancel, FL_RED);
  aEdt_Cancel->deactivate();
  // In the order of the special-action codes. Every pick runs its action,
  // also a pick of the item already shown.
  static Fl_Menu_Item specialActions[] = {{"Delete", 0, 0, 0, 0, FL_NORMAL_LABEL, 0, 12, 0},
                                          {"Duplicate *1", 0, 0, 0, 0, FL_NORMAL_LABEL, 0, 12, 0},
                                          {"Duplicate *2", 0, 0, 0, 0, FL_NORMAL_LABEL, 0, 12, 0},
                                          {"Duplicate *4", 0, 0, 0, 0, FL_NORMAL_LABEL, 0, 12, 0},
                                          {"Add as a Standard Monster", 0, 0, 0, 0, FL_NORMAL_LABEL, 0, 12, 0},
                                          {"Resequence IDs", 0, 0, 0, 0, FL_NORMAL_LABEL, 0, 12, 0},
                                          {0, 0, 0, 0, 0, 0, 0, 0, 0}};
  aEdit_SpecialActions = makeChoice(tx + 330, by, 200, "Special Actions:", specialActions);
  aEdit_SpecialActions->when(FL_WHEN_RELEASE | FL_WHEN_NOT_CHANGED);
  aEdit_SpecialActions->callback((Fl_Callback *)cb_aEdit_SpecialActions);
  aEdit_SpecialActions->deactivate();

  // This runs last, once every Weapons-tab widget it acts on exists.
  deactivateWeaponSlot();
}

void build_edit_page(int x, int y, int w, int h) {
  // The form gets everything above 205 pixels from the bottom. The strip below gives the library
  // 540 pixels at the left and the calculator the rest; with h = 700 the form is 495 tall.
  const int split = y + h - 205;  // the form above, library and calculator below
  build_edit_form(x, y, w, split - y);
  build_edit_library(x, split, 540, y + h - split);
  build_edit_elcalc(x + 540, split, w - 540, y + h - split);
}
