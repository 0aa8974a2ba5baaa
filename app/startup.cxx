// Start-up, load all / save all, the party and monster files, the settings
// fields and the exit dialog. The data files are raw images of the fixed
// tables, read and written by the file service.
#include "app/startup.h"

#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Window.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Editor.H>
#include <strings.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/exit_unsaved.h"
#include "app/recover.h"
#include "app/undo.h"
#include "combat/attack.h"
#include "combat/combattab.h"
#include "combat/initiative.h"
#include "combat/lists.h"
#include "combat/specialactions.h"
#include "dice/vorndice.h"
#include "editing/qkmonsters.h"
#include "effects/adjustments.h"
#include "effects/autodamage.h"
#include "effects/hptotals.h"
#include "records/backups.h"
#include "records/recovery.h"
#include "records/rules.h"
#include "records/savequeue.h"
#include "records/textlines.h"
#include "records/unsaved.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "tools/srdviewer.h"
#include "ui/adjust_page.h"
#include "ui/combat_page.h"
#include "ui/dialogs.h"
#include "ui/dice_page.h"
#include "ui/edit_library.h"
#include "ui/edit_page.h"
#include "ui/initiative_page.h"
#include "ui/keys.h"
#include "ui/names_page.h"
#include "ui/notes_page.h"
#include "ui/status_page.h"
#include "ui/system_page.h"
#include "ui/textbuffers.h"
#include "ui/triggers_page.h"
#include "ui/windows.h"

// The longest line the help list is given: a longer one is split (the X
// server refuses to draw a text of hundreds of thousands of characters).
static const size_t HELP_LINE_BYTES = 1000;

// The toolkit builds its chooser on first use from the default text size:
// it keeps the toolkit's own 14, not the 12 of the program's windows.
static const char *defaultFileChooser(const char *title, const char *pattern, const char *start) {
  const Fl_Fontsize windows = FL_NORMAL_SIZE;
  FL_NORMAL_SIZE = 14;
  const char *chosen = fl_file_chooser(title, pattern, start, 0);
  FL_NORMAL_SIZE = windows;
  return chosen;
}
void (*vornExit)(int) = exit;
const char *(*vornFileChooser)(const char *, const char *, const char *) = defaultFileChooser;

// ---------------------------------------------------------------- load / save
static void listSystemModifiers();
static void giveStandardModifiers();


// What the game master is told about a data file that holds bytes beyond its
// whole records: "" when every byte was taken. Such a file was cut short or
// is not a data file; a copy is kept beside it before a save replaces it.
static std::string damagedFileReport(const char *what, const std::string &path, const RecordsRead &r) {
  if (r.ignored() <= 0) return "";
  std::string kept = keepDamagedFile(path.c_str());
  char text[3 * sizeof systemDir + 160];
  snprintf(text, sizeof text, "%s (%s): the file is damaged, its last %ld bytes were ignored", what, path.c_str(),
           r.ignored());
  std::string report = text;
  report += kept.empty() ? "\nNo copy of it could be kept" : "\nA copy is kept as " + kept;
  return report;
}

// A monster file's size: whole records, one to the 42 of the encounter.
static bool monsterFileSize(long bytes) {
  const long record = static_cast<long>(sizeof(VORNplayer));
  return bytes >= record && bytes <= static_cast<long>(MONSTER_FILE_BYTES) && bytes % record == 0;
}

// The name stored for a picked file fits the record whole: a longer one is
// cut, and the next save goes to the cut name.
static bool nameFits(const std::string &picked) {
  static_assert(sizeof config.c_partyFilename == sizeof config.c_monstFilename, "one length for both names");
  return strlen(nameToStore(picked.c_str())) < sizeof config.c_partyFilename;
}

// A file picked and read whole is no longer one that could not be read at
// start-up, under the name picked nor under the one stored for it.
static void pickedFileRead(const std::string &picked) {
  char path[sizeof systemDir + 64];
  dataFilePath(path, sizeof path, nameToStore(picked.c_str()));
  noteUnreadFile(picked.c_str(), false);
  noteUnreadFile(path, false);
}

// After a load the order of action is built from the initiatives the loaded
// creatures hold, and every page shows the loaded tables. An action being
// prepared stood for creatures that may be gone, so the combat tab starts
// again from choosing who acts.
static void showLoadedCreatures() {
  doInitiativeAction(IA_REFRESH);
  doInitiativeAction(IA_ACCEPT);
  showAllFromTables(true);
}

// A damaged system record is not used at all: the settings start afresh, as
// at a first start, with the party and monster files the game is using.
static void freshSettings() {
  char party[sizeof config.c_partyFilename], monsters[sizeof config.c_monstFilename];
  memcpy(party, config.c_partyFilename, sizeof party);
  memcpy(monsters, config.c_monstFilename, sizeof monsters);
  resetConfig();
  memcpy(config.c_partyFilename, party, sizeof party);
  memcpy(config.c_monstFilename, monsters, sizeof monsters);
  listSystemModifiers();
  giveStandardModifiers();
}

static void loadSystemFile() {
  char path[sizeof systemDir + 64];
  systemPath(path, sizeof path, "system.dat");
  static VORNsystem read;
  RecordsRead r = readRecordsInto(path, &read, sizeof read, sizeof read);
  noteUnreadFile(path, r.fileBytes < 0 && existsButUnreadable(path));
  if (r.taken == static_cast<long>(sizeof read)) {
    config = read;
    if (config.flags.f_debug) printf("lAD - system file load OK (%s) !!!\n", path);
    return;
  }
  if (r.fileBytes < 0) {
    if (config.flags.f_debug) printf("lAD - system file load failed %s %d !!!\n", path, errno);
    doSystemAlertf("System Load Failed (%s)", path);
  } else {
    // Shorter than its record, down to nothing: kept aside before the next
    // save replaces it.
    std::string kept = keepDamagedFile(path);
    if (config.flags.f_debug) printf("lAD - system file damaged %s %ld bytes !!!\n", path, r.fileBytes);
    if (kept.empty()) doSystemAlertf("System Load Failed (%s): the file is damaged\nNo copy of it could be kept", path);
    else doSystemAlertf("System Load Failed (%s): the file is damaged", path);
    freshSettings();
  }
  doOtherAction(OA_CLEAR_TRIGGERS);
  doOtherAction(OA_CLEAR_ADJUSTMENTS);
  doOtherAction(OA_CLEAR_AUTO_DAMAGES);
}

// Reads the whole records of a party or monster file into the table from
// slot `first`; false when the file cannot be opened.
static bool loadCreatureFile(const char *what, const char *path, int first, size_t bytes) {
  RecordsRead r = readRecordsInto(path, &players[first], sizeof(VORNplayer), bytes);
  noteUnreadFile(path, r.fileBytes < 0 && existsButUnreadable(path));
  if (r.fileBytes < 0) return false;
  std::string report = damagedFileReport(what, path, r);
  if (!report.empty()) doSystemAlert(report.c_str());
  return true;
}

// A campaign folder from someone else may name, in its system.dat, a party
// or monster file anywhere ("../../.bashrc"): such a name is used only when
// the game master says so, once a run; otherwise the default name in the
// game directory is used.
static void confirmOutsideName(char (&name)[44], Fl_Input *field, const char *what, const char *fallback) {
  static std::vector<std::string> confirmed;
  char stored[sizeof name];
  copyText(stored, name);
  char path[sizeof systemDir + 64];
  dataFilePath(path, sizeof path, stored);
  if (!leadsOutside(path, systemDir)) return;
  for (const std::string &c : confirmed)
    if (c == path) return;
  std::string question = std::string("This campaign's ") + what + " file lies outside its folder: " + path + ". Use it?";
  if (doAreYouSure(question.c_str(), AYS_DEFAULT_NO) == 1) {
    confirmed.push_back(path);
    return;
  }
  copyText(name, fallback);
  if (field) field->value(name);
}

void loadAllData() {
  finishSaves();  // a save still being written must not be read half-done
  char path[sizeof systemDir + 64];
  init16();
  if (config.flags.f_debug) printf("lAD: %.43s %.43s\n", config.c_partyFilename, config.c_monstFilename);

  loadSystemFile();
  confirmOutsideName(config.c_partyFilename, aSys_playerFilename, "party", "player.dat");
  confirmOutsideName(config.c_monstFilename, aSys_monsterFilename, "monster", "monst.dat");

  dataFilePath(path, sizeof path, config.c_partyFilename);
  if (loadCreatureFile("Party Load", path, 0, PARTY_FILE_BYTES)) {
    if (config.flags.f_debug) printf("lAD - party file load OK (%s) !!!\n", path);
  } else {
    if (config.flags.f_debug) printf("lAD - party file load failed %s %d !!!\n", path, errno);
    doSystemAlertf("Party Load Failed (%s)", path);
  }

  dataFilePath(path, sizeof path, config.c_monstFilename);
  if (loadCreatureFile("Monster Load", path, FIRST_MONSTER, MONSTER_FILE_BYTES)) {
    if (config.flags.f_debug) printf("lAD - monster file load OK (%s) !!!\n", path);
  } else {
    if (config.flags.f_debug) printf("lAD - monster file load failed %s %d !!!\n", path, errno);
    doSystemAlertf("Monster Load Failed (%s)", path);
  }

  systemPath(path, sizeof path, "qkmonst.dat");
  if (readFileInto(path, &qkmonsters[0], QKMONST_FILE_BYTES) >= 0) {
    if (config.flags.f_debug) printf("lAD - quick monster file load OK !!!\n");
  } else {
    if (config.flags.f_debug) printf("lAD - quick monster file load failed !!!\n");
    doSystemAlertf("Standard Monster Load Failed (%s)", path);
  }
  setLibraryCRRange();

  if (config.flags.f_debug) printf("lAD:1\n");
  showLoadedCreatures();
  markSaved();
  journalFileSaved();
}

// Why files of the last save were left alone: they exist but could not be
// read (one line each).
static std::vector<std::string> skippedSaves;

// The files of one save, copied from the tables as they are now. The
// settings record is copied before the file names below are refreshed in it.
// A file that could not be read is not part of the save (skippedSaves).
static std::vector<SaveImage> saveImages() {
  std::vector<SaveImage> images;
  skippedSaves.clear();
  char path[sizeof systemDir + 64];
  auto add = [&](const void *data, size_t size, const char *failure) {
    if (unreadAtLoad(path)) {
      skippedSaves.push_back(notSavedReport(path));
      return;
    }
    SaveImage image;
    image.path = path;
    image.bytes.assign(static_cast<const char *>(data), size);
    image.failure = std::string(failure) + " (" + path + ")";
    images.push_back(std::move(image));
  };

  systemPath(path, sizeof path, "system.dat");
  add(&config, sizeof config, "System File Save Failed");

  copyText(config.c_partyFilename, aSys_playerFilename->value());
  dataFilePath(path, sizeof path, config.c_partyFilename);
  add(&players[0], PARTY_FILE_BYTES, "Party File Save Failed");

  copyText(config.c_monstFilename, aSys_monsterFilename->value());
  dataFilePath(path, sizeof path, config.c_monstFilename);
  add(&players[FIRST_MONSTER], MONSTER_FILE_BYTES, "Monster File Save Failed");

  if (notes_buffer) {
    systemPath(path, sizeof path, "notes.txt");
    char *text = notes_buffer->text();
    add(text, strlen(text), "Notes Save Failed");
    free(text);
    if (!images.empty() && images.back().path == path) images.back().text = true;
  }
  return images;
}

// The save whose tables were copied last, until every save is on disk.
static bool saveMarked = false;
static JournalMark savedMark;
static bool failedSinceMark = false;

// The failures of saves written meanwhile are shown as a save shows them.
static void showSaveFailures(const std::vector<std::string> &failures) {
  for (const std::string &failure : failures) doSystemAlert(failure.c_str());
  tellBackupWarning();
  // A save that failed leaves the changes unsaved, and no time of a good save shows.
  if (!failures.empty()) {
    markSaveFailed();
    showSavedAt(false);
  }
}

// Every save made is on disk (or failed): journal.dat starts again from the
// last one, unless a save failed meanwhile, when it keeps every change since
// the last good one.
static void savesSettled() {
  if (saveMarked && !failedSinceMark) journalFileSaved(savedMark);
  saveMarked = false;
  failedSinceMark = false;
}

// While a save is being written, the main thread looks for its outcome
// every few frames; widgets are only ever touched here, never by the worker.
static bool watchingSaves = false;
static void watchSaves(void *) {
  std::vector<std::string> failures = takeSaveFailures();
  if (!failures.empty()) failedSinceMark = true;
  showSaveFailures(failures);
  if (savesPending()) {
    Fl::repeat_timeout(0.02, watchSaves);
  } else {
    watchingSaves = false;
    savesSettled();
  }
}

// The tables copied for a save are what the files will hold: they count as
// saved unless the writing fails, and journal.dat starts again from them
// once they are on disk.
static void savedFromHere() {
  markSaved();
  savedMark = journalMark();
  saveMarked = true;
  showSavedAt(true);
}

void saveAllDataLater() {
  queueSave(saveImages());
  showSaveFailures(skippedSaves);  // the files left out are told at once
  if (skippedSaves.empty()) savedFromHere();
  if (watchingSaves) return;
  watchingSaves = true;
  Fl::add_timeout(0.02, watchSaves);
}

int finishSaves() {
  std::vector<std::string> failures = waitForSaves();
  if (config.flags.f_debug) printf("sAD - %zu file(s) not saved\n", failures.size());
  if (!failures.empty()) failedSinceMark = true;
  showSaveFailures(failures);
  savesSettled();
  return static_cast<int>(failures.size());
}

int saveAllData() {
  queueSave(saveImages());
  std::vector<std::string> skipped = skippedSaves;
  if (skipped.empty()) savedFromHere();
  int failed = finishSaves();
  showSaveFailures(skipped);
  return failed + static_cast<int>(skipped.size());
}

// Asks for a data file, starting at the one in use; false when cancelled.
static bool pickDataFile(const char *title, const char *current, std::string &picked) {
  char start[sizeof systemDir + 64];
  dataFilePath(start, sizeof start, current);
  const char *chosen = vornFileChooser(title, "*.dat", start);
  if (!chosen) return false;
  picked = chosen;  // the chooser's storage is reused
  return true;
}

void loadPlayerFile() {
  std::string picked;
  if (!pickDataFile("Player Load", config.c_partyFilename, picked)) return;
  finishSaves();
  if (!nameFits(picked)) doSystemAlert("Player Load file name is too long ... it may not SAVE !!!!");

  if (config.flags.f_debug) printf("lPF: %s %d\n", picked.c_str(), 0);
  // A party file is exactly its ten records: anything else (a monster file,
  // a cut or foreign file) is refused before the party is touched.
  static VORNplayer read[10];
  static_assert(sizeof read == PARTY_FILE_BYTES, "ten records");
  RecordsRead r = readRecordsInto(picked.c_str(), read, sizeof(VORNplayer), PARTY_FILE_BYTES);
  if (r.fileBytes < 0) {
    doSystemAlertf("Unable to load Party File (%s)", picked.c_str());
  } else if (r.fileBytes != static_cast<long>(PARTY_FILE_BYTES)) {
    doSystemAlertf("Party Load refused (%s): the file holds %ld bytes; a party file holds %zu (10 records of %zu)",
                   picked.c_str(), r.fileBytes, PARTY_FILE_BYTES, sizeof(VORNplayer));
    return;
  } else {
    memcpy(&players[0], read, sizeof read);
    pickedFileRead(picked);
    pickedFileName(config.c_partyFilename, picked.c_str());
    aSys_playerFilename->value(config.c_partyFilename);
  }
  if (config.flags.f_debug) printf("lPF: %s\n", picked.c_str());
  showLoadedCreatures();
}

void loadMonsterFile() {
  std::string picked;
  if (!pickDataFile("Monster Load", config.c_monstFilename, picked)) return;
  finishSaves();
  if (!nameFits(picked)) doSystemAlert("Monster Load file name is too long ... it may not SAVE !!!!");

  int listed = 0;
  for (int i = FIRST_MONSTER; i < NUM_CREATURES; i++)
    if (isListed(players[i])) listed++;
  if (config.flags.f_debug) printf("lMF: %s %d\n", picked.c_str(), listed);

  // Records the file does not reach stay empty, and so does a part record
  // at its end: they are not data.
  static VORNplayer read[42];
  memset(read, 0, sizeof read);
  RecordsRead r = readRecordsInto(picked.c_str(), read, sizeof(VORNplayer), MONSTER_FILE_BYTES);
  if (r.fileBytes < 0) return;
  // A monster file is whole records, one to 42 of them: anything else is
  // refused before the encounter is touched.
  if (!monsterFileSize(r.fileBytes)) {
    doSystemAlertf("Monster Load refused (%s): the file holds %ld bytes; a monster file holds whole records of %zu "
                   "bytes, %zu to %zu (1 to 42 records)",
                   picked.c_str(), r.fileBytes, sizeof(VORNplayer), sizeof(VORNplayer), MONSTER_FILE_BYTES);
    return;
  }
  int records = static_cast<int>(r.taken / static_cast<long>(sizeof(VORNplayer)));
  std::string report;
  pickedFileRead(picked);

  pickedFileName(config.c_monstFilename, picked.c_str());
  aSys_monsterFilename->value(config.c_monstFilename);

  if (listed == 0 || doAreYouSure("Shall I merge them in ?") != 1) {
    memcpy(&players[FIRST_MONSTER], read, sizeof read);
  } else {
    int dropped = 0;
    for (int r = 0; r < records; r++) {
      if (!isListed(read[r])) continue;
      int slot = -1;
      for (int i = FIRST_MONSTER; i < NUM_CREATURES && slot < 0; i++)
        if (isFree(players[i])) slot = i;
      if (slot < 0) {
        dropped++;
        continue;
      }
      players[slot] = read[r];
      setCreatureName(players[slot], slot, read[r].c_name);
    }
    if (dropped > 0) {
      char line[96];
      snprintf(line, sizeof line, "%d monster%s could not be merged: no free monster slot left", dropped,
               dropped == 1 ? "" : "s");
      report += (report.empty() ? "" : "\n") + std::string(line);
    }
  }
  if (!report.empty()) doSystemAlert(report.c_str());
  if (config.flags.f_debug) printf("lMF: %s\n", picked.c_str());
  showLoadedCreatures();
}

void saveMonsterFile() {
  std::string picked;
  if (!pickDataFile("Monster Save", config.c_monstFilename, picked)) return;
  if (unreadAtLoad(picked.c_str())) {
    doSystemAlert(notSavedReport(picked.c_str()).c_str());
    return;
  }
  // Written after the saves before it, never overtaken by them.
  SaveImage image;
  image.path = picked;
  image.bytes.assign(reinterpret_cast<const char *>(&players[FIRST_MONSTER]), MONSTER_FILE_BYTES);
  image.failure = "Unable to save Monster File (" + picked + ")";
  queueSave({image});
  finishSaves();
  pickedFileName(config.c_monstFilename, picked.c_str());
  aSys_monsterFilename->value(config.c_monstFilename);
}

// ---------------------------------------------------------------- exit
void doSystemExit() {
  showUnsavedInExit();
  showDialog(a_Exit);
  for (;;) {
    Fl_Widget *w = awaitAnswer(a_Exit);
    if (w == a_EBExit) {
      // A save already made is not cut off; one that fails leaves its
      // changes unsaved, to be asked about as any other.
      finishSaves();
      // Unsaved changes are only dropped on a second "Yes".
      const bool dropping = unsavedChanges();
      if (!discardConfirmed()) continue;
      if (dropping) journalDiscarded();  // not offered back as a crash at the next start
      closeLog();
      vornExit(0);
      return;
    }
    if (w == a_EBSaveExit) {
      // A save that failed keeps the program open, with the failure shown,
      // rather than ending and losing the campaign.
      if (saveAllData() == 0) {
        closeLog();
        vornExit(0);
        return;
      }
      a_Exit->hide();
      return;
    }
    if (w == a_EBCancel || w == a_Exit) {  // a_Exit: closed by Escape or its frame
      a_Exit->hide();
      return;
    }
  }
}

// ---------------------------------------------------------------- start-up
// Text sizes that differ from the 12 the windows are built with.
static void setTextSize(Fl_Widget *w, int size) {
  if (Fl_Browser_ *b = dynamic_cast<Fl_Browser_ *>(w)) b->textsize(size);
  else if (Fl_Input_ *i = dynamic_cast<Fl_Input_ *>(w)) i->textsize(size);
  else if (Fl_Text_Display *t = dynamic_cast<Fl_Text_Display *>(w)) t->textsize(size);
  else if (Fl_Menu_ *m = dynamic_cast<Fl_Menu_ *>(w)) m->textsize(size);
}

static void findSystemDirectory() {
  setSystemDir();
  printf("System Directory = %s\n", systemDir);
}

static void openOnCombatPage() { a_TMain->value(a_TCombat); }

static void setTextSizes() {
  for (Fl_Widget *w : {(Fl_Widget *)a_CTACBreakdown, (Fl_Widget *)a_CTWeaponDetails, (Fl_Widget *)aSys_flags})
    setTextSize(w, 10);
  setTextSize(a_CBActionType, 13);
  setTextSize(a_IActions, 13);
  for (Fl_Widget *w :
       {(Fl_Widget *)a_ODRList1, (Fl_Widget *)a_ODRList2, (Fl_Widget *)a_ODRList3, (Fl_Widget *)a_ODRList4,
        (Fl_Widget *)a_ODRList5, (Fl_Widget *)a_ODRList6, (Fl_Widget *)a_ODRList7, (Fl_Widget *)a_ODRList8,
        (Fl_Widget *)aGN_NameList1, (Fl_Widget *)aGN_NameList2, (Fl_Widget *)aGN_NameList3})
    setTextSize(w, 14);
  setTextSize(a_OTAdjustPartSelect, 16);
  setTextSize(a_EText, 16);
  setTextSize(a_CTAttacksLeft, 24);
  setTextSize(a_OStatusList, 12);
  setTextSize(aEdit_Notes, 12);
  a_CTHelp->labelsize(20);
}

// The game's files replace whatever the tables held.
static void loadGame() {
  memset(players, 0, sizeof(VORNplayer) * NUM_CREATURES);
  loadAllData();
}

// An unnamed system modifier is listed by its slot.
static void listSystemModifiers() {
  a_OTAdjustSystemList->clear();
  for (int i = 0; i < 20; i++) {
    VORNmodifiers &m = config.system_mods[i];
    m.c_message[sizeof m.c_message - 1] = '\0';
    if (m.c_message[0] == '\0') freeSlotName(m.c_message, i);
    a_OTAdjustSystemList->add(m.c_message);
  }
}

// A system record without standard modifiers gets them.
static void giveStandardModifiers() {
  char firstFree[16];
  freeSlotName(firstFree, 0);
  if (strncasecmp(config.system_mods[0].c_message, firstFree, strlen(firstFree)) != 0) return;
  loadStdModifiers();
  doAdjustmentAction(AA_REFRESH);
}

// The lists whose lines come from the program's own tables.
static void fillFixedLists() {
  a_CTCombatMods->clear();
  for (int i = 0; combatmods[i].c_message[0]; i++) a_CTCombatMods->add(combatmods[i].c_message);
  a_OTAdjustType->clear();
  for (int i = 0; adjustments[i].title[0]; i++) a_OTAdjustType->add(adjustments[i].title);
  a_OTAdjustEffectsType->clear();
  for (const char *t : adjusteffecttype) a_OTAdjustEffectsType->add(t);
  a_EdtQkMonCREnvironment->clear();
  for (int i = 0; environment[i]; i++) a_EdtQkMonCREnvironment->add(environment[i], 0, nullptr, nullptr, 0);
  a_EdtQkMonCREnvironment->value(0);
}

// The trigger and adjustment messages kept in the system record end within
// their fields (a file may hold them without their end).
static void endMessages() {
  for (auto &t : config.action_msgs) t.c_message[sizeof t.c_message - 1] = '\0';
  for (auto &m : config.action_mods) m.c_message[sizeof m.c_message - 1] = '\0';
}

static void logStart() {
  if (!config.flags.f_logfile) return;
  time_t now = time(nullptr);
  struct tm local;
  if (now == static_cast<time_t>(-1) || !localtime_r(&now, &local)) return;
  writeLog("       ********************");
  writeLogf("VORN Started (%2.2d/%2.2d/%4.4d %2.2d:%2.2d) in %s\n", local.tm_mday, local.tm_mon + 1,
            local.tm_year + 1900, local.tm_hour, local.tm_min, systemDir);
}

// The standard weapons are read when first searched.
static void clearStandardWeapons() { memset(stdweapons, 0, sizeof stdweapons); }

static void createTextBuffers() {
  for (Fl_Text_Buffer **b : {&notes_buffer, &edit_notes_buffer, &initiator_details_buffer, &defender_details_buffer}) {
    if (*b) continue;
    *b = new Fl_Text_Buffer();
    (*b)->transcoding_warning_action = nullptr;  // no blocking message box at a load
  }
  a_NotesArea->buffer(notes_buffer);
  aEdit_Notes->buffer(edit_notes_buffer);
  a_EDInitiatorDetails2->buffer(initiator_details_buffer);
  a_EDDefenderDetails2->buffer(defender_details_buffer);
  // Lines are wrapped at the edge for display (the files keep them): the X
  // server refuses to draw a line of hundreds of thousands of characters.
  for (Fl_Text_Display *d : {(Fl_Text_Display *)a_NotesArea, (Fl_Text_Display *)aEdit_Notes,
                             (Fl_Text_Display *)a_EDInitiatorDetails2, (Fl_Text_Display *)a_EDDefenderDetails2})
    d->wrap_mode(Fl_Text_Display::WRAP_AT_BOUNDS, 0);
}

// The help text: its lines as the list shows them, with only the format
// codes the toolkit handles soundly; a long line is split over several
// list lines, the pieces after the first shown as they are.
static void loadHelpText(const char *path) {
  a_HelpList->clear();
  std::string bytes;
  if (!readWholeFile(path, bytes) && bytes.empty()) return;
  std::vector<bool> continued;
  std::vector<std::string> lines = displayLines(withKeyList(textFromFile(bytes)), HELP_LINE_BYTES, &continued);
  for (size_t i = 0; i < lines.size(); i++)
    a_HelpList->add((continued[i] ? "@." + lines[i] : safeFormatLine(lines[i])).c_str());
}

static void loadNotesAndHelp() {
  char path[sizeof systemDir + 64];
  systemPath(path, sizeof path, "notes.txt");
  bool read = loadTextFile(notes_buffer, path);
  noteUnreadFile(path, !read);
  if (!read) doSystemAlertf("Notes Load Failed (%s)", path);

  loadSrdStartPage();
  systemPath(path, sizeof path, "help.txt");
  loadHelpText(path);
}

// The auto-damage list shows the loaded game (the creature lists already
// do, since the load); a system record without standard modifiers gets them.
static void refreshEffectsAndLists() {
  doAutoDamageAction(AD_IDLE);
  giveStandardModifiers();
}

// The SRD history starts empty, the question dialog is built and the Other
// page opens on its triggers.
static void openOnStartPages() {
  clearSrdHistory();
  doAreYouSure(nullptr);
  a_OTabs->value(a_OTTriggers);
}

// One program per game directory: a second start on the same campaign says
// which program holds it and ends, before it reads or writes anything.
static bool holdTheCampaign() {
  long holder = holdGameDirectory(systemDir);
  if (holder == 0) return true;
  char text[160];
  snprintf(text, sizeof text, "This campaign is already open in another VORN window (pid %ld)", holder);
  fprintf(stderr, "%s\n", text);
  std::vector<Fl_Window *> shown;
  for (Fl_Window *w = Fl::first_window(); w; w = Fl::next_window(w)) shown.push_back(w);
  for (Fl_Window *w : shown) w->hide();
  doSystemAlert(text);
  while (awaitAnswer(alertWindow) != alertWindow) {
  }
  vornExit(1);
  return false;
}

void initialiseSystem(int, char **) {
  vornFileAlert = doSystemAlert;
  init16();
  findSystemDirectory();
  if (!holdTheCampaign()) return;
  // A save cut short by a crash is completed or its leftovers removed.
  int completed = recoverInterruptedSave(systemDir);
  if (completed > 0) printf("Completed a save cut short: %d file(s)\n", completed);
  config.i_roundsSave = FRESH_ROUNDS_SAVE;  // until a system.dat says otherwise
  stopJournalFile();  // journal.dat is read once the game is loaded
  openOnCombatPage();
  setTextSizes();
  loadGame();
  listSystemModifiers();
  fillFixedLists();
  endMessages();
  logStart();
  clearStandardWeapons();
  createTextBuffers();
  loadNotesAndHelp();
  refreshEffectsAndLists();
  openOnStartPages();
  rollRNDDice();
  startUndo();  // the game as loaded is where undoing stops
  offerRecovery();
}
