// Weapon slots on the edit form and the standard-weapon search.
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Window.H>

#include <cstring>
#include <string>
#include <vector>

#include "combat/lists.h"
#include "editing/editform.h"
#include "editing/weapons.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "tests/testutil.h"
#include "ui/dialogs.h"
#include "ui/edit_page.h"
#include "ui/weapon_window.h"
#include "ui/windows.h"

namespace {
// Tests the creature edit form's weapon slots and the standard-weapon search window by driving
// widgets: picking browser lines, typing into fields and pressing buttons. Each test cancels any
// open edit, makes an "Orc" in creature slot 12 and opens it as the first monster.
// i_prevWeaponEditted holds the open slot, or -1 for none. Picking another slot line writes the
// open slot's fields into players[12]. The search window lists records from weapon.dat, which is
// read into stdweapons when first needed, and its Accept fills only the form fields. writeWeapons
// writes small tables to the game's weapon.dat so the listing order can be checked.
VORNplayer &make(int slot, const char *name) { return setUpCreature(slot, name, 10); }

// Opens monster slot 12, listed as the first monster.
void openMonster() {
  reloadNames(RN_EDIT_LISTS);
  selectLine(aEdit_monsters, 2);
  ASSERT_EQ(config.i_editID, 12);
}

// The record is zeroed first, so range, reach, size and every other unset field is 0. Each string
// must fit its field, because strcpy does no bounds check. A ranged value of 1 marks the weapon
// ranged and 0 marks it melee.
VORNweapon weapon(const char *name, const char *damage, const char *critical, int ranged) {
  VORNweapon w;
  memset(&w, 0, sizeof w);
  strcpy(w.c_description, name);
  strcpy(w.c_damage, damage);
  strcpy(w.c_critical, critical);
  w.c_attackType = static_cast<char>(ranged);
  return w;
}

using Lines = std::vector<std::string>;

// The details the search shows for a standard weapon.
Lines details(const std::string &name, const std::string &damage, const std::string &critical,
              const std::string &range, const std::string &type) {
  // Zero range shows as "-" and any other range as "N ft", e.g. 100 gives "Range: 100 ft".
  return {name, "Damage: " + damage, "Critical: " + critical, "Range: " + range, "Type: " + type};
}
}  // namespace

class Weapons : public VornTest {
 protected:
  void SetUp() override {
    VornTest::SetUp();
    // Drops any edit a previous test left open, so no slot is committed into the fresh creature.
    cancelEdit();
    make(12, "Orc");
  }
  // A weapon.dat of `count` records W0, W1 ...; records 56-65 ranged when
  // rangedBlock, and record 3 ranged as well when odd.
  void writeWeapons(int count, bool rangedBlock, bool odd) {
    std::vector<VORNweapon> table;
    for (int i = 0; i < count; i++) {
      // Example: writeWeapons(66, true, true) makes records 3 and 56-65 ranged and all others
      // melee.
      bool ranged = (rangedBlock && i >= 56) || (odd && i == 3);
      table.push_back(weapon(("W" + std::to_string(i)).c_str(), "1d8", "19-20/x2", ranged ? 1 : 0));
    }
    // Records are written raw, so the file is count * sizeof(VORNweapon) bytes, and a count under
    // 66 gives a short file.
    ASSERT_TRUE(writeFileAtomic(gamePath("weapon.dat").c_str(), table.data(), table.size() * sizeof(VORNweapon)));
  }
  Lines names(std::vector<int> records) {
    Lines out;
    // Maps record numbers to the names writeWeapons gives them, e.g. {56, 0} becomes {"W56",
    // "W0"}.
    for (int r : records) out.push_back("W" + std::to_string(r));
    return out;
  }
};

TEST_F(Weapons, TheSlotListShowsNamesOrEmptySlots) {
  VORNplayer &orc = players[12];
  strcpy(orc.w_weapons[2].c_description, "Club");
  strcpy(orc.w_weapons[7].c_description, "@Bow");  // read as text, not as a format code
  // With no terminator, the list line is cut to 29 characters.
  memset(orc.w_weapons[4].c_description, 'z', sizeof orc.w_weapons[4].c_description);  // no end
  strcpy(orc.w_weapons[10].c_description, "Never shown");
  openMonster();
  // Slots 0-5 are melee and slots 6-9 are ranged, so slot 10 gets no line. "@." is the FLTK
  // browser code that stops format parsing, so "@Bow" shows as typed.
  EXPECT_EQ(browserLines(aEdit_WeaponSelector),
            (Lines{"Melee Empty Slot #0", "Melee Empty Slot #1", "Club", "Melee Empty Slot #3", std::string(29, 'z'),
                   "Melee Empty Slot #5", "Ranged Empty Slot #6", "@.@Bow", "Ranged Empty Slot #8",
                   "Ranged Empty Slot #9"}));
  EXPECT_TRUE(aEdit_WeaponSelector->active());
  for (Fl_Widget *w : {(Fl_Widget *)aEdit_WeaponName, (Fl_Widget *)aEdit_WeaponType,
                       (Fl_Widget *)aEdit_WeaponAvailable, (Fl_Widget *)aEdit_WeaponSearch})
    EXPECT_FALSE(w->active());
  EXPECT_EQ(i_prevWeaponEditted, -1);
}

TEST_F(Weapons, PickingAnotherSlotWritesTheOpenOne) {
  VORNweapon &kept = players[12].w_weapons[2];
  kept.i_doneAttacks = 3;  // fields without a widget keep their values
  kept.c_size = 2;
  kept.c_type = 4;
  openMonster();
  selectLine(aEdit_WeaponSelector, 3);
  EXPECT_EQ(i_prevWeaponEditted, 2);
  EXPECT_TRUE(aEdit_WeaponName->active());
  EXPECT_TRUE(aEdit_WeaponSearch->active());
  // The slot's record was zeroed, so its attack count shows as 0.
  EXPECT_STREQ(aEdit_WeaponNoAttacks->value(), "0");

  typeInto(aEdit_WeaponName, "Club");
  aEdit_WeaponAvailable->value(1);
  const char *bonuses[4] = {"200", "1", "-2", "3"};
  Fl_Input *bonusFields[4] = {aEdit_WeaponAttkBonus1, aEdit_WeaponAttkBonus2, aEdit_WeaponAttkBonus3,
                              aEdit_WeaponAttkBonus4};
  // "200" comes back as -56 at the check below (200 - 256), because the bonus is held in a signed
  // byte.
  for (int b = 0; b < 4; b++) typeInto(bonusFields[b], bonuses[b]);
  typeInto(aEdit_WeaponDamage, "1d6+10+d4x");  // ten characters: the field takes nine
  typeInto(aEdit_WeaponCritical, "19-20/x2");
  typeInto(aEdit_WeaponMagicBonus, "2");
  typeInto(aEdit_WeaponRange, "10");
  typeInto(aEdit_WeaponReach, "5");
  // A field that isn't a number is stored as 0.
  typeInto(aEdit_WeaponNoAttacks, "x");
  typeInto(aEdit_WeaponSpecialMessage, "Spiked");
  aEdit_WeaponType->value(1);
  selectLine(aEdit_WeaponSelector, 4);

  EXPECT_STREQ(aEdit_WeaponSelector->text(3), "Club");
  EXPECT_EQ(i_prevWeaponEditted, 3);
  // Cancel keeps slot 2, because the slot switch had already written it to players[12].
  press(aEdt_Cancel);  // what was committed stays
  const VORNweapon &w = players[12].w_weapons[2];
  EXPECT_EQ(w.c_available, 1);
  EXPECT_STREQ(w.c_description, "Club");
  EXPECT_EQ(w.i_attackBonus[0], -56);
  EXPECT_EQ(w.i_attackBonus[1], 1);
  EXPECT_EQ(w.i_attackBonus[2], -2);
  EXPECT_EQ(w.i_attackBonus[3], 3);
  EXPECT_STREQ(w.c_damage, "1d6+10+d4");
  EXPECT_STREQ(w.c_critical, "19-20/x2");
  EXPECT_EQ(w.i_magicalBonus, 2);
  EXPECT_EQ(w.i_range, 10);
  EXPECT_EQ(w.i_reach, 5);
  EXPECT_EQ(w.i_noAttacks, 0);
  EXPECT_STREQ(w.c_message, "Spiked");
  EXPECT_EQ(w.c_attackType, 1);
  // The form has no widget for these fields, so they keep the values set before the commit.
  EXPECT_EQ(w.i_doneAttacks, 3);
  EXPECT_EQ(w.c_size, 2);
  EXPECT_EQ(w.c_type, 4);

  // Opened again, the slot shows what was stored.
  openMonster();
  EXPECT_STREQ(aEdit_WeaponSelector->text(3), "Club");
  selectLine(aEdit_WeaponSelector, 3);
  EXPECT_STREQ(aEdit_WeaponAttkBonus1->value(), "-56");
  EXPECT_EQ(aEdit_WeaponType->value(), 1);
  EXPECT_EQ(aEdit_WeaponAvailable->value(), 1);

  // An emptied name is stored, but the line keeps the old one until the
  // form opens again.
  typeInto(aEdit_WeaponName, "");
  // The commit writes the empty name, but the list line is only rebuilt when the form opens again.
  selectLine(aEdit_WeaponSelector, 1);
  EXPECT_STREQ(aEdit_WeaponSelector->text(3), "Club");
  EXPECT_STREQ(players[12].w_weapons[2].c_description, "");

  // Accept of the form writes the open slot; no line selected closes it.
  typeInto(aEdit_WeaponName, "Axe");
  aEdit_WeaponSelector->deselect();
  aEdit_WeaponSelector->do_callback();
  EXPECT_EQ(i_prevWeaponEditted, -1);
  EXPECT_STREQ(players[12].w_weapons[0].c_description, "Axe");
  EXPECT_FALSE(aEdit_WeaponName->active());
  selectLine(aEdit_WeaponSelector, 2);
  typeInto(aEdit_WeaponName, "Spear");
  // The form's Accept also commits whichever slot is open, here slot 1.
  press(aEdt_Accept);
  EXPECT_STREQ(players[12].w_weapons[1].c_description, "Spear");
}

TEST_F(Weapons, AnOpenSlotIsDroppedByCancelOrAnotherCreature) {
  make(13, "Imp");
  openMonster();
  selectLine(aEdit_WeaponSelector, 1);
  typeInto(aEdit_WeaponName, "Lost");
  // Moving to another creature discards the open slot without writing it, so the Accept that
  // follows stores "Lost" nowhere.
  selectLine(aEdit_monsters, 3);  // another creature
  EXPECT_EQ(config.i_editID, 13);
  EXPECT_EQ(i_prevWeaponEditted, -1);
  press(aEdt_Accept);
  EXPECT_STREQ(players[12].w_weapons[0].c_description, "");
  EXPECT_STREQ(players[13].w_weapons[0].c_description, "");
}

TEST_F(Weapons, SearchListsForMeleeAndRangedSlots) {
  writeWeapons(66, true, true);
  openMonster();
  selectLine(aEdit_WeaponSelector, 6);  // slot 5, melee
  press(aEdit_WeaponSearch);
  ASSERT_TRUE(a_WeaponWindow->shown());
  std::vector<int> all;
  for (int i = 0; i < 66; i++) all.push_back(i);
  // A melee slot lists every record in file order.
  EXPECT_EQ(browserLines(a_WSearchList), names(all));
  press(a_WSCancel);
  EXPECT_FALSE(a_WeaponWindow->shown());

  selectLine(aEdit_WeaponSelector, 7);  // slot 6, ranged
  press(aEdit_WeaponSearch);
  std::vector<int> ranged;
  for (int i = 56; i < 66; i++) ranged.push_back(i);
  // A ranged slot lists records 56-65 first, then every other record not marked ranged. Record 3
  // is ranged but lies outside that block, so it appears in neither part: 10 + 55 = 65 lines.
  for (int i = 0; i < 56; i++)
    if (i != 3) ranged.push_back(i);
  EXPECT_EQ(browserLines(a_WSearchList), names(ranged));
  selectLine(a_WSearchList, 11);
  EXPECT_EQ(browserLines(a_WSearchDetails), details("W0", "1d8", "19-20/x2", "-", "Melee"));
  selectLine(a_WSearchList, 1);
  EXPECT_EQ(browserLines(a_WSearchDetails), details("W56", "1d8", "19-20/x2", "-", "Ranged"));
  press(a_WSCancel);
}

TEST_F(Weapons, TheSearchMapHoldsMoreLinesThanAListMapRow) {
  // Without a ranged block every weapon is listed twice for a ranged slot:
  // 76 lines, beyond the 54 entries of a row of the list maps.
  writeWeapons(66, false, false);
  openMonster();
  selectLine(aEdit_WeaponSelector, 10);
  press(aEdit_WeaponSearch);
  // 10 block lines (records 56-65 are listed whatever their type) plus all 66 non-ranged records
  // gives 76.
  ASSERT_EQ(a_WSearchList->size(), 76);
  EXPECT_STREQ(a_WSearchList->text(11), "W0");
  selectLine(a_WSearchList, 76);
  EXPECT_EQ(browserLines(a_WSearchDetails), details("W65", "1d8", "19-20/x2", "-", "Melee"));
  press(a_WSAccept);
  // Accept copies the picked weapon, here the second listing of record 65, into the form.
  EXPECT_STREQ(aEdit_WeaponName->value(), "W65");
}

TEST_F(Weapons, AcceptFillsTheSlotFieldsButNotTheRecord) {
  // Empty records keep the line-to-record order: line n shows record n-1.
  std::vector<VORNweapon> table(66, weapon("", "", "", 0));
  table[0] = weapon("Dagger", "1d4", "19-20/x2", 0);
  table[5] = weapon("Longsword", "1d8", "19-20/x2", 0);
  // Record 6 has no terminators: its details show 29 'L's and its damage reads as nine '9's.
  memset(table[6].c_damage, '9', sizeof table[6].c_damage);  // a file's text without its end
  memset(table[6].c_description, 'L', sizeof table[6].c_description);
  table[60] = weapon("Longbow", "1d8", "x3", 1);
  table[60].i_range = 100;
  ASSERT_TRUE(writeFileAtomic(gamePath("weapon.dat").c_str(), table.data(), table.size() * sizeof(VORNweapon)));

  VORNweapon &slot = players[12].w_weapons[1];
  strcpy(slot.c_description, "Old");
  slot.i_range = 30;
  slot.i_reach = 10;
  slot.i_magicalBonus = 3;
  slot.i_noAttacks = 2;
  slot.i_attackBonus[0] = 7;
  strcpy(slot.c_message, "Glows");
  openMonster();
  selectLine(aEdit_WeaponSelector, 2);
  press(aEdit_WeaponSearch);
  selectLine(a_WSearchList, 6);
  EXPECT_EQ(browserLines(a_WSearchDetails), details("Longsword", "1d8", "19-20/x2", "-", "Melee"));
  press(a_WSAccept);
  EXPECT_FALSE(a_WeaponWindow->shown());
  EXPECT_EQ(aEdit_WeaponAvailable->value(), 1);
  EXPECT_STREQ(aEdit_WeaponName->value(), "Longsword");
  // Accept clears the attack bonuses, magic bonus and message, sets one attack, and takes range,
  // type, damage and critical from the weapon. The reach the form already shows is kept.
  EXPECT_STREQ(aEdit_WeaponAttkBonus1->value(), "0");
  EXPECT_STREQ(aEdit_WeaponAttkBonus4->value(), "0");
  EXPECT_STREQ(aEdit_WeaponDamage->value(), "1d8");
  EXPECT_STREQ(aEdit_WeaponCritical->value(), "19-20/x2");
  EXPECT_STREQ(aEdit_WeaponMagicBonus->value(), "0");
  EXPECT_STREQ(aEdit_WeaponNoAttacks->value(), "1");
  EXPECT_STREQ(aEdit_WeaponSpecialMessage->value(), "");
  EXPECT_STREQ(aEdit_WeaponRange->value(), "0");  // the weapon's range: a longsword has none
  EXPECT_STREQ(aEdit_WeaponReach->value(), "10");  // the creature's reach stays
  EXPECT_EQ(aEdit_WeaponType->value(), 0);
  // The record changes only when the slot is committed, which happens at the slot switch further
  // down.
  EXPECT_STREQ(slot.c_description, "Old");  // the record waits for the commit
  EXPECT_EQ(slot.i_magicalBonus, 3);

  press(aEdit_WeaponSearch);
  selectLine(a_WSearchList, 7);
  EXPECT_EQ(browserLines(a_WSearchDetails), details(std::string(29, 'L'), std::string(9, '9'), "", "-", "Melee"));
  press(a_WSAccept);
  EXPECT_EQ(std::string(aEdit_WeaponDamage->value()), std::string(9, '9'));
  press(aEdit_WeaponSearch);
  selectLine(a_WSearchList, 61);
  EXPECT_EQ(browserLines(a_WSearchDetails), details("Longbow", "1d8", "x3", "100 ft", "Ranged"));
  press(a_WSAccept);
  EXPECT_STREQ(aEdit_WeaponRange->value(), "100");
  EXPECT_EQ(aEdit_WeaponType->value(), 1);
  // Picking another slot commits slot 1 with the Longbow's fields.
  selectLine(aEdit_WeaponSelector, 3);
  EXPECT_STREQ(slot.c_description, "Longbow");
  EXPECT_STREQ(slot.c_critical, "x3");
  EXPECT_EQ(slot.c_attackType, 1);
  EXPECT_EQ(slot.i_magicalBonus, 0);
  EXPECT_EQ(slot.i_noAttacks, 1);
  EXPECT_EQ(slot.i_attackBonus[0], 0);
  EXPECT_EQ(slot.i_range, 100);
  EXPECT_EQ(slot.i_reach, 10);

  // Accept with no line picked only closes the window.
  press(aEdit_WeaponSearch);
  // The search list opens with no line selected.
  EXPECT_EQ(a_WSearchList->value(), 0);
  typeInto(aEdit_WeaponName, "Mine");
  press(a_WSAccept);
  EXPECT_FALSE(a_WeaponWindow->shown());
  EXPECT_STREQ(aEdit_WeaponName->value(), "Mine");
}

TEST_F(Weapons, TheShippedWeaponsShowTheirDetailsAndGiveTheirRange) {
  std::string shipped = readFile(sourceDir() + "/data/weapon.dat");
  // The shipped file must be exactly the 66-record image.
  ASSERT_EQ(shipped.size(), WEAPON_FILE_BYTES);
  ASSERT_TRUE(writeFileAtomic(gamePath("weapon.dat").c_str(), shipped.data(), shipped.size()));
  openMonster();
  selectLine(aEdit_WeaponSelector, 7);  // slot 6, ranged: the ranged block first
  // The reach is typed before the search, so the check after Accept shows it survives.
  typeInto(aEdit_WeaponReach, "5");
  press(aEdit_WeaponSearch);
  selectLine(a_WSearchList, 1);
  EXPECT_EQ(browserLines(a_WSearchDetails), details("Composite longbow", "1d8", "x3", "110 ft", "Ranged"));
  press(a_WSAccept);
  EXPECT_STREQ(aEdit_WeaponRange->value(), "110");
  EXPECT_STREQ(aEdit_WeaponReach->value(), "5");
  EXPECT_EQ(aEdit_WeaponType->value(), 1);

  press(aEdit_WeaponSearch);
  selectLine(a_WSearchList, 11);  // the first weapon that is not ranged
  EXPECT_EQ(browserLines(a_WSearchDetails), details("Bastard sword", "1d10", "19-20/x2", "-", "Melee"));
  press(a_WSAccept);
  EXPECT_STREQ(aEdit_WeaponRange->value(), "0");
  // Switching slots commits slot 6, so the record now holds the melee weapon with range 0.
  selectLine(aEdit_WeaponSelector, 1);
  EXPECT_EQ(players[12].w_weapons[6].i_range, 0);
  EXPECT_STREQ(players[12].w_weapons[6].c_description, "Bastard sword");
}

TEST_F(Weapons, WeaponFileIsReadWhenFirstNeeded) {
  // The game directory starts without weapon.dat, so the first search shows the alert, opens no
  // window and leaves stdweapons all zero.
  openMonster();
  selectLine(aEdit_WeaponSelector, 1);
  press(aEdit_WeaponSearch);
  ASSERT_TRUE(alertWindow && alertWindow->shown());
  EXPECT_STREQ(alertMessage->value(), "Unable to read the standard weapon file ... !!!");
  EXPECT_FALSE(a_WeaponWindow->shown());
  static const VORNweapon none[MAX_STDWEAPONS] = {};
  EXPECT_EQ(memcmp(stdweapons, none, sizeof none), 0);
  alertWindow->hide();

  // A short file fills the table from the front; once read, it is not read
  // again.
  writeWeapons(10, false, false);
  // Record 40 is filled with a byte pattern first, so the check below shows the read zeroes every
  // record past the end of the file: 66 - 10 = 56 records.
  memset(&stdweapons[40], 0x5a, sizeof stdweapons[40]);
  press(aEdit_WeaponSearch);
  ASSERT_TRUE(a_WeaponWindow->shown());
  EXPECT_FALSE(alertWindow->shown());
  EXPECT_STREQ(stdweapons[9].c_description, "W9");
  EXPECT_EQ(memcmp(&stdweapons[10], none, sizeof(VORNweapon) * 56), 0);
  press(a_WSCancel);
  // With the file gone, the list still comes from the table already in memory, which shows the
  // file isn't read a second time.
  ASSERT_EQ(remove(gamePath("weapon.dat").c_str()), 0);
  press(aEdit_WeaponSearch);
  EXPECT_TRUE(a_WeaponWindow->shown());
  EXPECT_STREQ(a_WSearchList->text(10), "W9");
  press(a_WSCancel);
}
