// Record maintenance: operations on whole creature records. Records are
// copied between slots whole; a record that moves takes its new slot's
// identifier, and the slot it leaves is zeroed.
#include "editing/maintenance.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Input.H>

#include <cstdio>
#include <cstring>

#include "combat/initiative.h"
#include "combat/lists.h"
#include "dice/vorndice.h"
#include "editing/editform.h"
#include "editing/qkmonsters.h"
#include "records/journal.h"
#include "records/rules.h"
#include "records/vornrecords.h"
#include "ui/dialogs.h"
#include "ui/disable_page.h"
#include "ui/edit_page.h"

namespace {
const int LAST_RESERVED_EDIT = 52;  // the special actions work on slots up to 52
const size_t PREFIX_CHARS = 4;      // "%c - "

// A library entry left for the game master's own monsters.
bool isEmptyEntry(const VORNplayer &p) { return isFreeSlotName(p.c_name); }

// A free slot that the open edit form holds for a new creature is not free
// to take: the form's Accept would overwrite whatever was put there.
bool heldByForm(int s) { return s == config.i_editID && aEdt_Accept->active(); }

bool isTakeable(int s) { return isFree(players[s]) && !heldByForm(s); }

// Zeroes a slot; a slot vacated by a delete or a move is also marked
// disabled (it is free all the same: no name, no hit points). Nothing
// refers to the slot any more: a creature made there later inherits no
// effect and is no remembered defender.
void vacate(int s, bool disable) {
  memset(&players[s], 0, sizeof players[s]);
  forgetCreatureReferences(s);
  if (disable) players[s].flags.f_disabled = -1;
}

// Copies slot e into the first empty library entry, named without its slot
// prefix, then writes the library file (also when no entry was free).
void addToLibrary(int e) {
  for (int k = 0; k < QKMONSTERS_IN_FILE; k++) {
    if (!isEmptyEntry(qkmonsters[k])) continue;
    Name name = nameOf(players[e]);
    size_t len = strlen(name.text);
    qkmonsters[k] = players[e];
    memset(qkmonsters[k].c_name, 0, sizeof qkmonsters[k].c_name);
    copyText(qkmonsters[k].c_name, name.text + (len < PREFIX_CHARS ? len : PREFIX_CHARS));
    forgetRememberedAttacks(qkmonsters[k]);
    if (config.flags.f_debug) printf("doEditSpecialActions: slot %d into library entry %d\n", e, k);
    break;
  }
  saveQkMonsters();
}

// "Delete %s ?" with the name of the creature being edited: the stored one,
// or for a new creature the one typed so far.
bool deleteConfirmed(int e) {
  Name name = nameOf(players[e]);
  if (!name.text[0]) copyText(name.text, aEdit_Name->value());
  char question[sizeof name.text + 16];
  snprintf(question, sizeof question, "Delete %s ?", name.text);
  return doAreYouSure(question, AYS_DEFAULT_NO) == 1;  // Enter must not delete
}

// The line (from 1) of the Dis/Enable list stands for this slot, or -1.
int disableSlotAt(int line) {
  if (line < 1 || line > ID_COLS) return -1;
  int s = config.i_idList[IDL_DISABLE][line - 1];
  return isCreature(s) ? s : -1;
}

int disableLines() {
  int n = a_OTDisableList->nitems();
  return n < ID_COLS ? n : ID_COLS;
}
}  // namespace

void duplicatePlayer(int plyr, int cnt) {
  if (cnt <= 0 || plyr < 0 || plyr >= MAX_PLAYERS) return;
  if (!isListed(players[plyr])) return;
  const VORNplayer source = players[plyr];
  Name name = nameOf(source);

  int made = 0;
  for (int s = FIRST_MONSTER; s <= LAST_EDIT_MONSTER && made < cnt; s++) {
    if (!isTakeable(s)) continue;
    VORNplayer &p = players[s];
    p = source;
    setCreatureName(p, s, name.text);
    p.flags.f_autoStablise = 0;
    p.flags.f_isStabilised = 0;
    p.flags.f_disabled = 0;
    p.i_initiative[1] = getRND(20);
    p.i_hp[HP_CUR] = p.i_hp[HP_MAX];
    for (int &roll : p.i_d20Rolls) roll = getRND(20);
    forgetRememberedAttacks(p);  // the copy has attacked nobody
    made++;
    if (config.flags.f_debug) printf("duplicatePlayer: slot %d copied into slot %d\n", plyr, s);
  }
}

void closeSlotGaps(int from, int to) {
  if (from < 0) from = 0;
  if (to >= NUM_CREATURES) to = NUM_CREATURES - 1;
  for (int i = from; i <= to; i++) {
    if (!isListed(players[i])) continue;
    int j = -1;
    for (int k = from; k < i && j < 0; k++)
      if (isTakeable(k)) j = k;
    if (j < 0) continue;
    Name name = nameOf(players[i]);
    players[j] = players[i];
    setCreatureName(players[j], j, name.text);
    moveCreatureReferences(i, j);  // its effects, attackers and place in the order go along
    vacate(i, true);
    // The form keeps following the creature it has open.
    if (config.i_editID == i) config.i_editID = j;
    if (config.flags.f_debug) printf("closeSlotGaps: slot %d moved to %d\n", i, j);
  }
}

void doEditSpecialActions(int action) {
  const int e = config.i_editID;
  if (e < 0 || e > LAST_RESERVED_EDIT) return;
  if (action < SPECIAL_RESEQUENCE_ALL || action > SPECIAL_RESEQUENCE) return;
  if (config.flags.f_debug) printf("doEditSpecialActions: action %d slot %d\n", action, e);

  switch (action) {
    case SPECIAL_DELETE:
      if (!deleteConfirmed(e)) break;
      journalNamef("Delete: %s", nameOf(players[e]).text);
      vacate(e, true);
      cancelEdit();
      doInitiativeAction(IA_REFRESH);
      doInitiativeAction(IA_ACCEPT);
      break;
    case SPECIAL_DUPLICATE1:
    case SPECIAL_DUPLICATE2:
    case SPECIAL_DUPLICATE4: {
      static const int copies[] = {0, 1, 2, 4};
      savePlayer(e);
      journalNamef("Duplicate x%d: %s", copies[action], nameOf(players[e]).text);
      duplicatePlayer(e, copies[action]);
      break;
    }
    case SPECIAL_ADD_STANDARD:
      savePlayer(e);
      addToLibrary(e);
      break;
    case SPECIAL_RESEQUENCE:
      savePlayer(e);
      closeSlotGaps(FIRST_MONSTER, NUM_CREATURES - 1);
      reloadDisableList();
      break;
    case SPECIAL_RESEQUENCE_ALL:
      closeSlotGaps(0, FIRST_MONSTER - 1);
      closeSlotGaps(FIRST_MONSTER, NUM_CREATURES - 1);
      reloadDisableList();
      break;
  }
  reloadNames(RN_EDIT_LISTS);
}

void reloadDisableList() {
  int *row = config.i_idList[IDL_DISABLE];
  for (int i = 0; i < ID_COLS; i++) row[i] = NO_CREATURE;
  a_OTDisableList->clear();
  int lines = 0;
  for (int s = 0; s < NUM_CREATURES; s++) {
    if (!isListed(players[s])) continue;
    a_OTDisableList->add(nameOf(players[s]).text);
    row[lines++] = s;
  }
  a_OTDisableList->redraw();
}

void checkDisableLines(int which) {
  if (which == 2) {
    a_OTDisableList->check_none();
    return;
  }
  for (int line = 1; line <= disableLines(); line++) {
    int s = disableSlotAt(line);
    if (s < 0) continue;
    bool player = s < FIRST_MONSTER;
    if ((which == 0 && player) || (which == 1 && !player)) a_OTDisableList->checked(line, 1);
  }
}

void setCheckedDisabled(bool disabled) {
  for (int line = 1; line <= disableLines(); line++) {
    int s = disableSlotAt(line);
    if (s >= 0 && a_OTDisableList->checked(line)) players[s].flags.f_disabled = disabled ? -1 : 0;
  }
}

void deleteCheckedCreatures() {
  if (doAreYouSure("Are you sure ?", AYS_DEFAULT_NO) != 1) return;  // it deletes
  for (int line = 1; line <= disableLines(); line++) {
    int s = disableSlotAt(line);
    if (s >= 0 && a_OTDisableList->checked(line)) {
      vacate(s, false);
      if (config.flags.f_debug) printf("deleteCheckedCreatures: slot %d\n", s);
    }
  }
  reloadNames(RN_EDIT_LISTS);
  reloadDisableList();
}
