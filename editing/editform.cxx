// The edit form. Every field widget stands beside the record field it edits
// in the tables below: the same table fills the form and stores it back.
#include "editing/editform.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Counter.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Tile.H>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "combat/lists.h"
#include "dice/vorndice.h"
#include "editing/qkmonsters.h"
#include "editing/weapons.h"
#include "records/journal.h"
#include "records/rules.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "tools/challengerating.h"
#include "ui/dialogs.h"
#include "ui/edit_library.h"
#include "ui/edit_page.h"
#include "ui/textbuffers.h"
#include "ui/widgetutil.h"

namespace {
const int NEW_PLAYER = -1;
const int NEW_MONSTER = -2;

// The note file the open form shows, and the slot it shows it for: a note
// emptied in the form removes that file, or it would come back.
std::string shownNoteFile;
int shownNoteSlot = -1;

// Integer fields: shown with "%d", stored by decimal conversion.
struct IntField {
  Fl_Input *const *widget;
  int *(*field)(VORNplayer &);
};
#define INT_FIELD(w, f) {&w, [](VORNplayer &p) { return &p.f; }}
const IntField intFields[] = {
    INT_FIELD(aEdit_Level1, i_levels[0]), INT_FIELD(aEdit_Level2, i_levels[1]),
    INT_FIELD(aEdit_Level3, i_levels[2]), INT_FIELD(aEdit_Level4, i_levels[3]),
    INT_FIELD(aEdit_HPMax, i_hp[HP_MAX]), INT_FIELD(aEdit_HPCurrent, i_hp[HP_CUR]),
    INT_FIELD(aEdit_NonLethal, i_hp[HP_NL]), INT_FIELD(aEdit_TempHP, i_hp[HP_TMP]),
    INT_FIELD(aEdit_Inactive, i_inactive), INT_FIELD(aEdit_Stun, i_stun),
    INT_FIELD(aEdit_Bleeding, i_bleeding), INT_FIELD(aEdit_Disabled, i_disabledAt),
    INT_FIELD(aEdit_Unconcious, i_unconciousAt),
    INT_FIELD(aEdit_ACNormal, i_armorClass[AC_NORMAL]), INT_FIELD(aEdit_ACTouch, i_armorClass[AC_TOUCH]),
    INT_FIELD(aEdit_ACFlatFoot, i_armorClass[AC_FLATFOOTED]),
    INT_FIELD(aEdit_ACSecDex, i_armorClassSplit[AC_SECTION_DEX]),
    INT_FIELD(aEdit_ACSecSize, i_armorClassSplit[AC_SECTION_SIZE]),
    INT_FIELD(aEdit_ACSecDeflection, i_armorClassSplit[AC_SECTION_DEFLECTION]),
    INT_FIELD(aEdit_ACSecNatural, i_armorClassSplit[AC_SECTION_NATURAL]),
    INT_FIELD(aEdit_ACSecArmor, i_armorClassSplit[AC_SECTION_ARMOR]),
    INT_FIELD(aEdit_ACSecShield, i_armorClassSplit[AC_SECTION_SHIELD]),
    INT_FIELD(aEdit_InitBonus, i_initiative[0]), INT_FIELD(aEdit_InitRoll, i_initiative[1]),
    INT_FIELD(aEdit_Speed, i_speed),
    INT_FIELD(aEdit_SaveFort, i_savingThrows[SAVE_FORTITUDE]),
    INT_FIELD(aEdit_SaveReflex, i_savingThrows[SAVE_REFLEX]),
    INT_FIELD(aEdit_SaveWisdom, i_savingThrows[SAVE_WISDOM]),
    INT_FIELD(aEdit_NoAttacks, i_noAttacks),
    INT_FIELD(aEdit_XPCurr, i_xp[MAX]), INT_FIELD(aEdit_XPTemp, i_xp[TMP]),
    INT_FIELD(aEdit_d201, i_d20Rolls[0]), INT_FIELD(aEdit_d202, i_d20Rolls[1]),
    INT_FIELD(aEdit_d203, i_d20Rolls[2]), INT_FIELD(aEdit_d204, i_d20Rolls[3]),
    INT_FIELD(aEdit_d205, i_d20Rolls[4]), INT_FIELD(aEdit_d206, i_d20Rolls[5]),
    INT_FIELD(aEdit_d207, i_d20Rolls[6]),
    INT_FIELD(aEdit_SpellDC0, i_spellDC[0]), INT_FIELD(aEdit_SpellDC1, i_spellDC[1]),
    INT_FIELD(aEdit_SpellDC2, i_spellDC[2]), INT_FIELD(aEdit_SpellDC3, i_spellDC[3]),
    INT_FIELD(aEdit_SpellDC4, i_spellDC[4]), INT_FIELD(aEdit_SpellDC5, i_spellDC[5]),
    INT_FIELD(aEdit_SpellDC6, i_spellDC[6]),
    INT_FIELD(aEdit_SpellFailure, i_spellFailure), INT_FIELD(aEdit_SpellResistance, i_spellResistance),
    INT_FIELD(aEdit_StatsSTR0, i_abilityStats[0][0]), INT_FIELD(aEdit_StatsSTR1, i_abilityStats[1][0]),
    INT_FIELD(aEdit_StatsDEX0, i_abilityStats[0][1]), INT_FIELD(aEdit_StatsDEX1, i_abilityStats[1][1]),
    INT_FIELD(aEdit_StatsCON0, i_abilityStats[0][2]), INT_FIELD(aEdit_StatsCON1, i_abilityStats[1][2]),
    INT_FIELD(aEdit_StatsINT0, i_abilityStats[0][3]), INT_FIELD(aEdit_StatsINT1, i_abilityStats[1][3]),
    INT_FIELD(aEdit_StatsWIS0, i_abilityStats[0][4]), INT_FIELD(aEdit_StatsWIS1, i_abilityStats[1][4]),
    INT_FIELD(aEdit_StatsCHA0, i_abilityStats[0][5]), INT_FIELD(aEdit_StatsCHA1, i_abilityStats[1][5]),
    INT_FIELD(aEdit_InGroup, i_inGroup),
    INT_FIELD(aEdit_SkillSearch, i_skills[SKILL_SEARCH]), INT_FIELD(aEdit_SkillSOH, i_skills[SKILL_SOH]),
    INT_FIELD(aEdit_SkillSpot, i_skills[SKILL_SPOT]), INT_FIELD(aEdit_SkillOLocks, i_skills[SKILL_OPENLOCKS]),
    INT_FIELD(aEdit_SkillMoveSilently, i_skills[SKILL_MOVESILENTLY]),
    INT_FIELD(aEdit_SkillListen, i_skills[SKILL_LISTEN]), INT_FIELD(aEdit_SkillHide, i_skills[SKILL_HIDE]),
    INT_FIELD(aEdit_SkillConcentration, i_skills[SKILL_CONCENTRATION]),
};
#undef INT_FIELD

// Base attack bonuses: signed 8 bits (200 is stored as -56).
struct ByteField {
  Fl_Input *const *widget;
  int row, col;
};
const ByteField babFields[] = {
    {&aEdit_BABMelee1, BAB_MELEE, 0},     {&aEdit_BABMelee2, BAB_MELEE, 1},     {&aEdit_BABMelee3, BAB_MELEE, 2},
    {&aEdit_BABRanged1, BAB_RANGED, 0},   {&aEdit_BABRanged2, BAB_RANGED, 1},   {&aEdit_BABRanged3, BAB_RANGED, 2},
    {&aEdit_BABGrapple1, BAB_GRAPPLE, 0}, {&aEdit_BABGrapple2, BAB_GRAPPLE, 1}, {&aEdit_BABGrapple3, BAB_GRAPPLE, 2},
};

// Damage reduction: signed 16 bits; [0] is the kind, a choice.
struct ShortField {
  Fl_Input *const *widget;
  int index;
};
const ShortField drFields[] = {{&aEdit_DamReductionHP, 1}, {&aEdit_DamReductionWeapon, 2}};

// Choices whose selected item is the field's value.
struct ChoiceField {
  Fl_Choice *const *widget;
  int *(*field)(VORNplayer &);
};
#define CHOICE_FIELD(w, f) {&w, [](VORNplayer &p) { return &p.f; }}
const ChoiceField choiceFields[] = {
    CHOICE_FIELD(aEdit_Race, i_race),           CHOICE_FIELD(aEdit_Alignment, i_alignment),
    CHOICE_FIELD(aEdit_Class1, i_classes[0]),   CHOICE_FIELD(aEdit_Class2, i_classes[1]),
    CHOICE_FIELD(aEdit_Class3, i_classes[2]),   CHOICE_FIELD(aEdit_Class4, i_classes[3]),
    CHOICE_FIELD(aEdit_Size, i_size),
};
#undef CHOICE_FIELD

Fl_Input *const *const spellMax[10] = {&aEdit_SpellSlotMax0, &aEdit_SpellSlotMax1, &aEdit_SpellSlotMax2,
                                       &aEdit_SpellSlotMax3, &aEdit_SpellSlotMax4, &aEdit_SpellSlotMax5,
                                       &aEdit_SpellSlotMax6, &aEdit_SpellSlotMax7, &aEdit_SpellSlotMax8,
                                       &aEdit_SpellSlotMax9};
Fl_Input *const *const spellCur[10] = {&aEdit_SpellSlotCur0, &aEdit_SpellSlotCur1, &aEdit_SpellSlotCur2,
                                       &aEdit_SpellSlotCur3, &aEdit_SpellSlotCur4, &aEdit_SpellSlotCur5,
                                       &aEdit_SpellSlotCur6, &aEdit_SpellSlotCur7, &aEdit_SpellSlotCur8,
                                       &aEdit_SpellSlotCur9};

void showInt(Fl_Input *in, int v) {
  char text[16];
  snprintf(text, sizeof text, "%d", v);
  in->value(text);
}

// A stored index that is no item of the choice shows the first item.
void showChoice(Fl_Choice *c, int v) {
  int items = c->size() - 1;  // size() counts the end marker
  c->value(v >= 0 && v < items ? v : 0);
}

// The flag check items 1-4 and the bits they stand for.
void showFlags(const VORNflags &f) {
  aEdit_Flags->check_none();
  const bool bits[4] = {f.f_isStabilised != 0, f.f_disabled != 0, f.f_ignoreCriticals != 0, f.f_autoStablise != 0};
  for (int i = 0; i < 4 && i < aEdit_Flags->nitems(); i++) aEdit_Flags->checked(i + 1, bits[i] ? 1 : 0);
}

void storeFlags(VORNflags &f) {
  auto bit = [](int line) -> short { return aEdit_Flags->checked(line) ? -1 : 0; };
  f.f_isStabilised = bit(1);
  f.f_disabled = bit(2);
  f.f_ignoreCriticals = bit(3);
  f.f_autoStablise = bit(4);
}

void showRecord(const VORNplayer &rec) {
  VORNplayer p = rec;  // the accessors take a modifiable record
  aEdit_Name->value(nameOf(p).text);
  for (const IntField &f : intFields) showInt(*f.widget, *f.field(p));
  for (const ByteField &f : babFields) showInt(*f.widget, p.i_bab[f.row][f.col]);
  for (const ShortField &f : drFields) showInt(*f.widget, p.i_damageReduction[f.index]);
  for (const ChoiceField &f : choiceFields) showChoice(*f.widget, *f.field(p));
  showChoice(aEdit_DamReductionType, p.i_damageReduction[0]);
  char rating[64];
  formatChallengeRating(p.f_challengeRating, rating, sizeof rating);
  aEdit_CRating->value(rating);
  char dice[sizeof p.c_hitDice];
  copyText(dice, p.c_hitDice);
  aEdit_HitDice->value(dice);
  for (int l = 0; l < 10; l++) {
    showInt(*spellMax[l], getSpellMax(p.spellsAvailable, l));
    showInt(*spellCur[l], getSpellCur(p.spellsAvailable, l));
  }
  showFlags(p.flags);
}

void storeRecord(VORNplayer &p) {
  for (const IntField &f : intFields) *f.field(p) = readInt((*f.widget)->value());
  for (const ByteField &f : babFields) p.i_bab[f.row][f.col] = static_cast<signed char>(readInt((*f.widget)->value()));
  for (const ShortField &f : drFields) p.i_damageReduction[f.index] = static_cast<short>(readInt((*f.widget)->value()));
  for (const ChoiceField &f : choiceFields) *f.field(p) = (*f.widget)->value() < 0 ? 0 : (*f.widget)->value();
  p.i_damageReduction[0] = static_cast<short>(aEdit_DamReductionType->value() < 0 ? 0 : aEdit_DamReductionType->value());
  p.f_challengeRating = readChallengeRating(aEdit_CRating->value());
  copyText(p.c_hitDice, aEdit_HitDice->value());
  for (int l = 0; l < 10; l++) {
    setSpellMax(p.spellsAvailable, l, readInt((*spellMax[l])->value()));
    setSpellCur(p.spellsAvailable, l, readInt((*spellCur[l])->value()));
  }
  storeFlags(p.flags);
}

// The record as the form showed it when it was opened, and what the form
// would store from its widgets left as shown. Accept writes only the fields
// whose widgets now store something else: hit points, conditions and the
// rest that play changed while the form stood open are kept.
VORNplayer openedRecord;
VORNplayer storedAsShown;

template <typename T> bool differ(const T &a, const T &b) { return memcmp(&a, &b, sizeof a) != 0; }

// Copies into `to` each field the game master changed: where `now` (the
// form as it is) differs from `was` (the form as it was shown).
void storeChangedFields(VORNplayer &to, VORNplayer &was, VORNplayer &now) {
  for (const IntField &f : intFields)
    if (*f.field(now) != *f.field(was)) *f.field(to) = *f.field(now);
  for (const ByteField &f : babFields)
    if (now.i_bab[f.row][f.col] != was.i_bab[f.row][f.col]) to.i_bab[f.row][f.col] = now.i_bab[f.row][f.col];
  for (const ShortField &f : drFields)
    if (now.i_damageReduction[f.index] != was.i_damageReduction[f.index])
      to.i_damageReduction[f.index] = now.i_damageReduction[f.index];
  for (const ChoiceField &f : choiceFields)
    if (*f.field(now) != *f.field(was)) *f.field(to) = *f.field(now);
  if (now.i_damageReduction[0] != was.i_damageReduction[0]) to.i_damageReduction[0] = now.i_damageReduction[0];
  if (differ(now.f_challengeRating, was.f_challengeRating)) to.f_challengeRating = now.f_challengeRating;
  if (strncmp(now.c_hitDice, was.c_hitDice, sizeof now.c_hitDice) != 0)
    memcpy(to.c_hitDice, now.c_hitDice, sizeof to.c_hitDice);
  for (int l = 0; l < 10; l++) {
    if (getSpellMax(now.spellsAvailable, l) != getSpellMax(was.spellsAvailable, l))
      setSpellMax(to.spellsAvailable, l, getSpellMax(now.spellsAvailable, l));
    if (getSpellCur(now.spellsAvailable, l) != getSpellCur(was.spellsAvailable, l))
      setSpellCur(to.spellsAvailable, l, getSpellCur(now.spellsAvailable, l));
  }
  if (now.flags.f_isStabilised != was.flags.f_isStabilised) to.flags.f_isStabilised = now.flags.f_isStabilised;
  if (now.flags.f_disabled != was.flags.f_disabled) to.flags.f_disabled = now.flags.f_disabled;
  if (now.flags.f_ignoreCriticals != was.flags.f_ignoreCriticals)
    to.flags.f_ignoreCriticals = now.flags.f_ignoreCriticals;
  if (now.flags.f_autoStablise != was.flags.f_autoStablise) to.flags.f_autoStablise = now.flags.f_autoStablise;
}

void activateLibrary(bool on) {
  Fl_Widget *library[] = {a_EdtQkMonList,     a_EdtQkMonstSearch,         aEdit_AddQkMonsters, aEdit_EditQkMonsters,
                          a_EdtQkMonCRSearch, aEdit_QkMonstersWildSearch, a_EdtQkMonAddCtr};
  for (Fl_Widget *w : library) setActive(w, on);
}

// The form closes: the lists and the library come back, the buttons go.
void closeForm() {
  setActive(aEdit_players, true);
  setActive(aEdit_monsters, true);
  setActive(aEdt_Accept, false);
  setActive(aEdt_Cancel, false);
  setActive(aEdt_Tabs, false);
  setActive(aEdit_SpecialActions, false);
  activateLibrary(true);
}

int firstFreeSlot(int from, int to) {
  for (int s = from; s <= to; s++)
    if (isFree(players[s])) return s;
  return -1;
}

// The slot a form opening stands for, preparing a new record; -1 for none.
int slotToEdit(int pid) {
  if (pid < 0 || pid > SCRATCH_SLOT) return -1;
  if (pid >= NUM_CREATURES) return pid;
  int entry = config.i_idList[IDL_EDIT][pid];
  if (entry == NEW_PLAYER) {
    int s = firstFreeSlot(0, FIRST_MONSTER - 1);
    if (s < 0) return -1;
    VORNplayer &p = players[s];
    p.i_inGroup = -1;
    p.i_unconciousAt = -1;
    p.i_noAttacks = 1;  // a new creature can act; the form changes it
    forgetRememberedAttacks(p);
    setActive(aEdit_players, false);
    setActive(aEdit_monsters, false);
    return s;
  }
  if (entry == NEW_MONSTER) {
    int s = firstFreeSlot(FIRST_MONSTER, LAST_EDIT_MONSTER);
    if (s < 0) return -1;
    VORNplayer &p = players[s];
    p.i_inGroup = -1;
    p.i_unconciousAt = -1;
    p.flags.f_disabled = 0;
    p.i_noAttacks = 1;
    for (int j = 0; j < 9; j++) p.i_d20Rolls[j] = getRND(20);
    forgetRememberedAttacks(p);
    setActive(aEdit_players, false);
    setActive(aEdit_monsters, false);
    return s;
  }
  // The row comes from system.dat like any other field: only a slot counts.
  return (entry >= 0 && entry < NUM_CREATURES) ? entry : -1;
}
}  // namespace

void noteFilePath(char *out, size_t size, const char *name) {
  char file[64];
  copyText(file, name);
  for (size_t i = 0; file[i]; i++) {
    unsigned char c = static_cast<unsigned char>(file[i]);
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) file[i] = '_';
  }
  for (size_t i = 0; file[i]; i++)
    if (file[i] == '.' && file[i + 1] == '.') file[i] = file[i + 1] = '_';
  snprintf(out, size, "%s%s.note", systemDir, file);
}

void loadCreatureNote(Fl_Text_Buffer *buffer, int s) {
  if (!buffer) return;
  buffer->text("");
  if (s < 0 || s >= MAX_PLAYERS) return;
  char path[sizeof systemDir + 64];
  noteFilePath(path, sizeof path, nameOf(players[s]).text);
  std::string text;
  readWholeFile(path, text);  // no note yet: nothing to show
  setBufferText(buffer, text);
}

void editPlayer(int pid) {
  bool fresh = pid >= 0 && pid < NUM_CREATURES &&
               (config.i_idList[IDL_EDIT][pid] == NEW_PLAYER || config.i_idList[IDL_EDIT][pid] == NEW_MONSTER);
  int s = slotToEdit(pid);
  if (s < 0) return;
  if (config.flags.f_debug) printf("editPlayer: position %d slot %d\n", pid, s);

  setActive(aEdit_SpecialActions, s >= FIRST_MONSTER && s <= 52);
  showRecord(players[s]);
  openedRecord = players[s];
  storedAsShown = openedRecord;
  storeRecord(storedAsShown);
  config.i_editID = s;  // the weapon list reads the slot being edited
  loadEditWeapons();
  setActive(aEdt_Accept, true);
  setActive(aEdt_Cancel, true);
  setActive(aEdt_Tabs, true);
  aEdt_Tabs->value(aEdt_Main);
  loadCreatureNote(edit_notes_buffer, s);
  char name[sizeof players[s].c_name];
  copyText(name, players[s].c_name);
  char path[sizeof systemDir + 64];
  noteFilePath(path, sizeof path, name);
  shownNoteFile = path;
  shownNoteSlot = s;
  if (fresh) aEdit_Name->take_focus();  // a new creature is named first
}

void savePlayer(int pid) {
  if (pid < 0 || pid > SCRATCH_SLOT) return;
  VORNplayer &p = players[pid];
  // Only what was changed in the form is written; an unchanged name is
  // stored again by the slot-prefix rule, for a slot the creature moved to.
  bool renamed = strcmp(aEdit_Name->value(), nameOf(openedRecord).text) != 0;
  setCreatureName(p, pid, renamed ? aEdit_Name->value() : nameOf(p).text);
  VORNplayer edited = storedAsShown;
  storeRecord(edited);
  storeChangedFields(p, storedAsShown, edited);
  // The open weapon slot belongs to the creature being edited.
  if (config.i_editID == pid) commitEditWeapon();
  i_prevWeaponEditted = -1;

  if (edit_notes_buffer && edit_notes_buffer->length() > 0) {
    char path[sizeof systemDir + 64];
    noteFilePath(path, sizeof path, nameOf(p).text);
    char *text = edit_notes_buffer->text();
    if (!saveTextFile(path, text)) doSystemAlertf("Note Save Failed (%s)", path);
    free(text);
  } else if (edit_notes_buffer && pid == shownNoteSlot) {
    // No file, nothing to remove; a note that stays is told.
    if (remove(shownNoteFile.c_str()) != 0 && errno != ENOENT)
      doSystemAlertf("Note Save Failed (%s)", shownNoteFile.c_str());
  }
  shownNoteSlot = -1;
  if (config.flags.f_debug) printf("savePlayer: slot %d %.29s\n", pid, p.c_name);
  journalNamef(pid == SCRATCH_SLOT ? "Library entry: %s" : "Edit: %s", nameOf(p).text);

  reloadNames(RN_EDIT_LISTS);
  closeForm();
  // A library entry edited in the scratch slot goes back into the library.
  if (pid == SCRATCH_SLOT) actionQkMonsters(QKM_STORE);
}

void cancelEdit() {
  shownNoteSlot = -1;
  closeForm();
  i_prevWeaponEditted = -1;
  config.i_editID = -1;
}
