// The quick-monster library. Both searches fill the list and its map (row 4
// of the list maps); the actions work on the entry of the selected line.
// Entries travel through scratch slot 53: copied there to be added or
// edited, and copied back from there when an edit is accepted.
#include "editing/qkmonsters.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Counter.H>
#include <FL/Fl_Input.H>
#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstring>

#include "combat/lists.h"
#include "editing/editform.h"
#include "editing/maintenance.h"
#include "records/backups.h"
#include "records/journal.h"
#include "records/rules.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "tools/challengerating.h"
#include "ui/dialogs.h"
#include "ui/edit_library.h"
#include "ui/edit_page.h"
#include "ui/widgetutil.h"

namespace {
const int WILD_TEXT_CHARS = 19;  // of the search text, for "Advanced Search"
const int WILD_NAME_CHARS = 29;  // of each name

// The whole number of a challenge rating, cut toward zero. A value a file
// may hold that has none (not a number, far out of range) matches nothing.
bool crWholeIs(float cr, int whole) {
  if (!(cr > -1e9f && cr < 1e9f)) return false;
  return static_cast<int>(cr) == whole;
}

// "CR Only": 0 lets every entry pass.
bool passesCR(const VORNplayer &p) {
  int cr = static_cast<int>(a_EdtQkMonCRSearch->value());
  return cr <= 0 || crWholeIs(p.f_challengeRating, cr);
}

// The environment choice: index 0 (" Any") lets every entry pass; any
// other index must be the entry's own.
bool passesEnvironment(const VORNplayer &p) {
  int env = a_EdtQkMonCREnvironment->value();
  return env <= 0 || p.c_environment == env;
}

void clearList() {
  a_EdtQkMonList->clear();
  int *row = config.i_idList[IDL_QKMONSTERS];
  for (int i = 0; i < ID_COLS; i++) row[i] = NO_CREATURE;
}

// Adds entry e as line `lines` + 1 and records it in the map.
void addLine(int e, int &lines) {
  Name name = nameOf(qkmonsters[e]);
  char rating[32];
  formatChallengeRating(qkmonsters[e].f_challengeRating, rating, sizeof rating);
  char line[128];
  // A name beginning with "@" would be read as a format code.
  snprintf(line, sizeof line, "%s%s (CR: %s)", plainPrefix(name.text), name.text, rating);
  a_EdtQkMonList->add(line);
  config.i_idList[IDL_QKMONSTERS][lines++] = e;
}

// Fills the list with the entries found. When there are more than it holds,
// its last line says how many more matched; that line stands for no entry.
void listFound(const int *found, int count) {
  clearList();
  int shown = count <= QKMONSTER_LIST_LINES ? count : QKMONSTER_LIST_LINES - 1;
  int lines = 0;
  for (int i = 0; i < shown; i++) addLine(found[i], lines);
  if (shown < count) {
    char hint[80];
    snprintf(hint, sizeof hint, "@i@.... %d more matched: type more of the name", count - shown);
    a_EdtQkMonList->add(hint);
  }
  a_EdtQkMonList->redraw();
}

void wildSearch() {
  char text[WILD_TEXT_CHARS + 1];
  copyText(text, a_EdtQkMonstSearch->value());
  mytolower(text);
  if (config.flags.f_debug) printf("actionQkMonsters: containing [%s]\n", text);
  static int found[QKMONSTERS_IN_FILE];
  int count = 0;
  for (int e = 0; e < QKMONSTERS_IN_FILE; e++) {
    char name[WILD_NAME_CHARS + 1];
    copyText(name, qkmonsters[e].c_name);
    mytolower(name);
    if (strstr(name, text) && passesCR(qkmonsters[e])) found[count++] = e;
  }
  listFound(found, count);
}
}  // namespace

void mytolower(char *string) {
  if (!string) return;
  for (; *string; string++) *string = static_cast<char>(tolower(static_cast<unsigned char>(*string)));
}

int highestLibraryCR() {
  int highest = 0;
  for (int e = 0; e < QKMONSTERS_IN_FILE; e++) {
    float cr = qkmonsters[e].f_challengeRating;
    if (cr > -1e9f && cr < 1e9f && static_cast<int>(cr) > highest) highest = static_cast<int>(cr);
  }
  return highest;
}

void setLibraryCRRange() {
  // Never below the first whole rating, so the counter always moves.
  int highest = highestLibraryCR();
  if (a_EdtQkMonCRSearch) a_EdtQkMonCRSearch->maximum(highest < 1 ? 1 : highest);
}

int qkMonsterAtLine(int line) {
  if (line < 1 || line > QKMONSTER_LIST_LINES) return -1;
  int e = config.i_idList[IDL_QKMONSTERS][line - 1];
  return (e >= 0 && e < QKMONSTERS_IN_FILE) ? e : -1;
}

bool saveQkMonsters() {
  char path[sizeof systemDir + 16];
  systemPath(path, sizeof path, "qkmonst.dat");
  keepBackup(path, newBackupGeneration());
  tellBackupWarning();
  if (writeFileAtomic(path, qkmonsters, QKMONST_FILE_BYTES)) {
    if (config.flags.f_debug) printf("qkmonst.dat written (%s)\n", path);
    return true;
  }
  doSystemAlertf("Standard Monster File Save Failed (%s)", path);
  return false;
}

void searchQkMonsters(const char *name) {
  if (!name) name = "";
  size_t typed = strlen(name);
  if (config.flags.f_debug) printf("searchQkMonsters: [%s]\n", name);
  static int found[QKMONSTERS_IN_FILE];
  int count = 0;
  for (int e = 0; e < QKMONSTERS_IN_FILE; e++) {
    if (strncasecmp(nameOf(qkmonsters[e]).text, name, typed) != 0) continue;
    if (passesCR(qkmonsters[e]) && passesEnvironment(qkmonsters[e])) found[count++] = e;
  }
  listFound(found, count);
}

void qkMonsterLineChosen() {
  // The line saying how many more matched chooses nothing.
  int line = a_EdtQkMonList->value();
  if (line > 0 && qkMonsterAtLine(line) < 0) a_EdtQkMonList->deselect();
}

void actionQkMonsters(int action) {
  if (action < QKM_ADD || action > QKM_WILD_SEARCH) return;
  if (action == QKM_WILD_SEARCH) {
    wildSearch();
    return;
  }
  int e = qkMonsterAtLine(a_EdtQkMonList->value());
  if (e < 0) {
    doSystemAlert("Please select a monster first !!!");
    return;
  }
  if (config.flags.f_debug) printf("actionQkMonsters: action %d entry %d\n", action, e);

  switch (action) {
    case QKM_ADD: {
      players[SCRATCH_SLOT] = qkmonsters[e];
      int n = static_cast<int>(a_EdtQkMonAddCtr->value());
      journalNamef("Add from library: %d x %s", n, nameOf(qkmonsters[e]).text);
      duplicatePlayer(SCRATCH_SLOT, n);
      a_EdtQkMonAddCtr->value(1);
      reloadNames(RN_EDIT_LISTS);
      break;
    }
    case QKM_EDIT: {
      // The selection must not change while the entry is in the form.
      Fl_Widget *library[] = {a_EdtQkMonList,     a_EdtQkMonstSearch,         aEdit_AddQkMonsters, aEdit_EditQkMonsters,
                              a_EdtQkMonCRSearch, aEdit_QkMonstersWildSearch, a_EdtQkMonAddCtr};
      for (Fl_Widget *w : library) setActive(w, false);
      setActive(aEdt_Accept, true);
      setActive(aEdt_Cancel, true);
      players[SCRATCH_SLOT] = qkmonsters[e];
      editPlayer(SCRATCH_SLOT);
      break;
    }
    case QKM_STORE:
      qkmonsters[e] = players[SCRATCH_SLOT];
      saveQkMonsters();
      setLibraryCRRange();
      break;
  }
}
