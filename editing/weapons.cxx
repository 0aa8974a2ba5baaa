// The weapon slots of the edit form: the slot list, the open slot's fields
// and the standard-weapon search that fills them.
#include "editing/weapons.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>

#include <cstdio>
#include <cstring>

#include "records/rules.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "ui/dialogs.h"
#include "ui/edit_page.h"
#include "ui/weapon_window.h"
#include "ui/widgetutil.h"
#include "ui/windows.h"

int i_prevWeaponEditted = -1;

namespace {
// The search list can hold 76 lines (the ranged block, then every weapon
// that is not ranged), more than a row of the list maps: its map is its own.
const int SEARCH_LINES = 10 + MAX_STDWEAPONS;
int weaponSearchMap[SEARCH_LINES + 1];

VORNweapon *editedSlot(int w) {
  if (config.i_editID < 0 || config.i_editID >= MAX_PLAYERS) return nullptr;
  if (w < 0 || w >= SHOWN_WEAPON_SLOTS) return nullptr;
  return &players[config.i_editID].w_weapons[w];
}

// Integer fields of a slot: shown with "%d", stored by decimal conversion.
struct IntField {
  Fl_Input *const *widget;
  int *(*field)(VORNweapon &);
};
#define SLOT_INT(w, f) {&w, [](VORNweapon &s) { return &s.f; }}
const IntField intFields[] = {
    SLOT_INT(aEdit_WeaponMagicBonus, i_magicalBonus),
    SLOT_INT(aEdit_WeaponRange, i_range),
    SLOT_INT(aEdit_WeaponReach, i_reach),
    SLOT_INT(aEdit_WeaponNoAttacks, i_noAttacks),
};
#undef SLOT_INT

Fl_Input *const *const bonusFields[4] = {&aEdit_WeaponAttkBonus1, &aEdit_WeaponAttkBonus2, &aEdit_WeaponAttkBonus3,
                                         &aEdit_WeaponAttkBonus4};

void showInt(Fl_Input *in, int v) {
  char text[16];
  snprintf(text, sizeof text, "%d", v);
  in->value(text);
}

template <size_t N> void showText(Fl_Input *in, const char (&field)[N]) {
  char text[N];
  copyText(text, field);
  in->value(text);
}

void showType(int type) { aEdit_WeaponType->value(type == 1 ? 1 : 0); }

// A list line for text that may begin with a format code.
void setSelectorLine(int line, const char *text) {
  char shown[40];
  snprintf(shown, sizeof shown, "%s%s", plainPrefix(text), text);
  aEdit_WeaponSelector->text(line, shown);
}

void addLine(Fl_Browser *b, const char *text) {
  char shown[40];
  snprintf(shown, sizeof shown, "%s%s", plainPrefix(text), text);
  b->add(shown);
}

Fl_Widget *slotWidgets[15];
void collectSlotWidgets() {
  Fl_Widget *all[15] = {aEdit_WeaponAvailable,  aEdit_WeaponName,       aEdit_WeaponAttkBonus1,
                        aEdit_WeaponAttkBonus2, aEdit_WeaponAttkBonus3, aEdit_WeaponAttkBonus4,
                        aEdit_WeaponDamage,     aEdit_WeaponCritical,   aEdit_WeaponMagicBonus,
                        aEdit_WeaponRange,      aEdit_WeaponReach,      aEdit_WeaponNoAttacks,
                        aEdit_WeaponSpecialMessage, aEdit_WeaponType,   aEdit_WeaponSearch};
  memcpy(slotWidgets, all, sizeof all);
}

void activateSlot(bool on) {
  collectSlotWidgets();
  for (Fl_Widget *w : slotWidgets) setActive(w, on);
}

// Reads weapon.dat whole; a shorter file fills the table from the front and
// leaves the rest zero. False when the file cannot be opened.
bool readStandardWeapons() {
  static VORNweapon read[MAX_STDWEAPONS];
  memset(read, 0, sizeof read);
  char path[sizeof systemDir + 16];
  systemPath(path, sizeof path, "weapon.dat");
  if (readFileInto(path, read, sizeof read) < 0) return false;
  memcpy(stdweapons, read, sizeof stdweapons);
  return true;
}

// The details of a standard weapon: its name, damage, critical, range
// increment (in feet; "-" for none) and whether it is a melee or a ranged
// weapon.
void showStandardWeapon(const VORNweapon &w) {
  a_WSearchDetails->clear();
  char name[sizeof w.c_description];
  copyText(name, w.c_description);
  addLine(a_WSearchDetails, name);
  // The texts are read within their fields: a file's may lack their end.
  char dice[sizeof w.c_damage], critical[sizeof w.c_critical], text[48];
  copyText(dice, w.c_damage);
  snprintf(text, sizeof text, "Damage: %s", dice);
  a_WSearchDetails->add(text);
  copyText(critical, w.c_critical);
  snprintf(text, sizeof text, "Critical: %s", critical);
  a_WSearchDetails->add(text);
  if (w.i_range > 0) snprintf(text, sizeof text, "Range: %d ft", w.i_range);
  else snprintf(text, sizeof text, "Range: -");
  a_WSearchDetails->add(text);
  a_WSearchDetails->add(w.c_attackType == 1 ? "Type: Ranged" : "Type: Melee");
}

// The standard weapon of the selected search line, or -1.
int selectedStandardWeapon() {
  int line = a_WSearchList->value();
  if (line < 1 || line > SEARCH_LINES) return -1;
  int i = weaponSearchMap[line - 1];
  return (i >= 0 && i < MAX_STDWEAPONS) ? i : -1;
}
}  // namespace

void deactivateWeaponSlot() { activateSlot(false); }

void loadEditWeapons() {
  i_prevWeaponEditted = -1;
  deactivateWeaponSlot();
  // No slot is open: nothing of the creature edited before stays on show.
  for (Fl_Widget *w : slotWidgets)
    if (Fl_Input *in = dynamic_cast<Fl_Input *>(w)) in->value("");
  aEdit_WeaponAvailable->value(0);
  showType(0);
  aEdit_WeaponSelector->activate();
  aEdit_WeaponSelector->clear();
  for (int w = 0; w < SHOWN_WEAPON_SLOTS; w++) {
    char line[40];
    const VORNweapon *slot = editedSlot(w);
    char name[sizeof slot->c_description] = "";
    if (slot) copyText(name, slot->c_description);
    if (name[0]) {
      addLine(aEdit_WeaponSelector, name);
    } else {
      snprintf(line, sizeof line, w < FIRST_RANGED_WEAPON ? "Melee Empty Slot #%d" : "Ranged Empty Slot #%d", w);
      aEdit_WeaponSelector->add(line);
    }
  }
}

void commitEditWeapon() {
  VORNweapon *slot = editedSlot(i_prevWeaponEditted);
  if (!slot) return;
  slot->c_available = aEdit_WeaponAvailable->value() ? 1 : 0;
  copyText(slot->c_description, aEdit_WeaponName->value());
  for (int b = 0; b < 4; b++) slot->i_attackBonus[b] = static_cast<signed char>(readInt((*bonusFields[b])->value()));
  copyText(slot->c_damage, aEdit_WeaponDamage->value());
  copyText(slot->c_critical, aEdit_WeaponCritical->value());
  for (const IntField &f : intFields) *f.field(*slot) = readInt((*f.widget)->value());
  copyText(slot->c_message, aEdit_WeaponSpecialMessage->value());
  slot->c_attackType = static_cast<char>(aEdit_WeaponType->value() == 1 ? 1 : 0);
}

void selectEditWeapon(int w) {
  int previous = i_prevWeaponEditted;
  commitEditWeapon();
  // A slot whose name was emptied keeps its old line until the form reopens.
  if (const VORNweapon *prev = editedSlot(previous)) {
    char name[sizeof prev->c_description];
    copyText(name, prev->c_description);
    if (name[0]) setSelectorLine(previous + 1, name);
  }

  VORNweapon *slot = editedSlot(w);
  if (!slot) {
    // No slot open: its fields go quiet, so nothing typed there is lost.
    i_prevWeaponEditted = -1;
    deactivateWeaponSlot();
    return;
  }
  activateSlot(true);
  aEdit_WeaponAvailable->value(slot->c_available ? 1 : 0);
  showText(aEdit_WeaponName, slot->c_description);
  for (int b = 0; b < 4; b++) showInt(*bonusFields[b], slot->i_attackBonus[b]);
  showText(aEdit_WeaponDamage, slot->c_damage);
  showText(aEdit_WeaponCritical, slot->c_critical);
  for (const IntField &f : intFields) showInt(*f.widget, *f.field(*slot));
  showText(aEdit_WeaponSpecialMessage, slot->c_message);
  showType(slot->c_attackType);
  i_prevWeaponEditted = w;
}

void searchWeaponDetails(char type) {
  char first[sizeof stdweapons[0].c_description];
  copyText(first, stdweapons[0].c_description);
  if (first[0] == '\0' && !readStandardWeapons()) {
    doSystemAlert("Unable to read the standard weapon file ... !!!");
    return;
  }
  a_WSearchList->clear();
  a_WSearchDetails->clear();
  int n = 0;
  auto addWeapon = [&n](int i) {
    char name[sizeof stdweapons[i].c_description];
    copyText(name, stdweapons[i].c_description);
    addLine(a_WSearchList, name);
    weaponSearchMap[n++] = i;
  };
  if (type == 1) {
    for (int i = FIRST_RANGED_STDWEAPON; i < MAX_STDWEAPONS; i++) addWeapon(i);
    for (int i = 0; i < MAX_STDWEAPONS; i++)
      if (stdweapons[i].c_attackType != 1) addWeapon(i);
  } else {
    for (int i = 0; i < MAX_STDWEAPONS; i++) addWeapon(i);
  }
  weaponSearchMap[n] = -1;
  a_WeaponWindow->show();
}

void doWeaponSearchAction(int action) {
  int i = selectedStandardWeapon();
  switch (action) {
    case 0:
      if (i < 0) break;
      showStandardWeapon(stdweapons[i]);
      break;
    case 1:
      // Only the open slot's fields are filled; the record follows at the
      // next commit. Reach keeps what it shows: it is the creature's.
      if (i >= 0 && editedSlot(i_prevWeaponEditted)) {
        const VORNweapon &std = stdweapons[i];
        aEdit_WeaponAvailable->value(1);
        showText(aEdit_WeaponName, std.c_description);
        for (Fl_Input *const *b : bonusFields) (*b)->value("0");
        showText(aEdit_WeaponDamage, std.c_damage);
        showText(aEdit_WeaponCritical, std.c_critical);
        showInt(aEdit_WeaponRange, std.i_range);
        aEdit_WeaponMagicBonus->value("0");
        aEdit_WeaponNoAttacks->value("1");
        aEdit_WeaponSpecialMessage->value("");
        showType(std.c_attackType);
      }
      a_WeaponWindow->hide();
      break;
    case 2:
      a_WeaponWindow->hide();
      break;
    default:
      break;
  }
}
