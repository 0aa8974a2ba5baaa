// Start-up, the data files, the log and the exit dialog. The data files are
// raw images of the fixed tables, read and written in binary.
#include "records/vornfiles.h"

#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Editor.H>
#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <initializer_list>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "combat/attack.h"
#include "combat/combattab.h"
#include "combat/initiative.h"
#include "combat/lists.h"
#include "combat/specialactions.h"
#include "dice/vorndice.h"
#include "effects/adjustments.h"
#include "effects/autodamage.h"
#include "effects/hptotals.h"
#include "records/settings.h"
#include "records/vornrecords.h"
#include "tools/srdviewer.h"
#include "ui/adjust_page.h"
#include "ui/combat_page.h"
#include "ui/dialogs.h"
#include "ui/dice_page.h"
#include "ui/edit_library.h"
#include "ui/edit_page.h"
#include "ui/initiative_page.h"
#include "ui/names_page.h"
#include "ui/notes_page.h"
#include "ui/status_page.h"
#include "ui/system_page.h"
#include "ui/triggers_page.h"
#include "ui/windows.h"

char systemDir[4100] = "./";
Fl_Text_Buffer *notes_buffer = nullptr;
Fl_Text_Buffer *edit_notes_buffer = nullptr;
Fl_Text_Buffer *initiator_details_buffer = nullptr;
Fl_Text_Buffer *defender_details_buffer = nullptr;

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

static FILE *logStream = nullptr;

// ---------------------------------------------------------------- paths
void setSystemDir() {
  char cwd[sizeof systemDir - 2];
  if (!getcwd(cwd, sizeof cwd)) {
    // Unreadable or absurdly long: the relative current directory still
    // names the same place, since the program never changes it.
    snprintf(systemDir, sizeof systemDir, "./");
    return;
  }
  // Backslashes are legitimate file-name characters here, so the path is
  // kept as it is; only the separator is appended.
  snprintf(systemDir, sizeof systemDir, "%s/", cwd);
  if (strcmp(systemDir, "//") == 0) snprintf(systemDir, sizeof systemDir, "/");
}

void systemPath(char *out, size_t size, const char *name) { snprintf(out, size, "%s%s", systemDir, name); }

static size_t dirPrefixLength() {
  size_t n = strlen(systemDir);
  return n > 0 ? n - 1 : 0;
}

void dataFilePath(char *out, size_t size, const char *stored) {
  char name[44];
  copyText(name, stored);
  // A stored name outside the system directory is an absolute path, which
  // only makes sense as it stands.
  if (name[0] == '/' || strncasecmp(name, systemDir, dirPrefixLength()) == 0) snprintf(out, size, "%s", name);
  else snprintf(out, size, "%s%s", systemDir, name);
}

void pickedFileName(char out[44], const char *picked) {
  const char *name = picked;
  if (strncasecmp(picked, systemDir, dirPrefixLength()) == 0 && strlen(picked) >= strlen(systemDir)) {
    name = picked + strlen(systemDir);
  } else if (const char *bs = strrchr(picked, '\\')) {
    name = bs + 1;
  }
  copyText(out, 44, name);
}

// ---------------------------------------------------------------- files
bool writeFileAtomic(const char *path, const void *data, size_t size) {
  std::string tmp = std::string(path) + ".tmp";
  FILE *f = fopen(tmp.c_str(), "wb");
  if (!f) return false;
  bool ok = fwrite(data, 1, size, f) == size;
  ok = (fflush(f) == 0) && ok;
  ok = (fsync(fileno(f)) == 0) && ok;
  ok = (fclose(f) == 0) && ok;
  if (ok) ok = rename(tmp.c_str(), path) == 0;
  if (!ok) remove(tmp.c_str());
  return ok;
}

long readFileInto(const char *path, void *data, size_t size) {
  FILE *f = fopen(path, "rb");
  if (!f) return -1;
  size_t n = fread(data, 1, size, f);
  fclose(f);
  return static_cast<long>(n);
}

void loadTextFile(Fl_Text_Buffer *buffer, const char *path) {
  buffer->text("");
  FILE *f = fopen(path, "rb");
  if (!f) return;
  std::string text;
  char chunk[131072];
  size_t n;
  while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, n);
  fclose(f);
  setBufferText(buffer, text);
}

std::string validUtf8(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  const unsigned char *s = reinterpret_cast<const unsigned char *>(text.data());
  size_t n = text.size();
  for (size_t i = 0; i < n;) {
    unsigned c = s[i];
    size_t len = 0;
    unsigned cp = 0;
    if (c < 0x80) len = 1, cp = c;
    else if (c >= 0xc2 && c <= 0xdf) len = 2, cp = c & 0x1f;
    else if (c >= 0xe0 && c <= 0xef) len = 3, cp = c & 0x0f;
    else if (c >= 0xf0 && c <= 0xf4) len = 4, cp = c & 0x07;
    bool ok = len > 0 && i + len <= n;
    for (size_t k = 1; ok && k < len; k++) {
      if ((s[i + k] & 0xc0) != 0x80) ok = false;
      else cp = (cp << 6) | (s[i + k] & 0x3f);
    }
    // No overlong forms, no surrogate halves, nothing beyond U+10FFFF.
    if (ok && ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10ffff)) ||
               (cp >= 0xd800 && cp <= 0xdfff)))
      ok = false;
    if (ok) {
      out.append(text, i, len);
      i += len;
    } else {
      out += static_cast<char>(0xc0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3f));
      i++;
    }
  }
  return out;
}

void setBufferText(Fl_Text_Buffer *buffer, const std::string &text) {
  if (buffer) buffer->text(validUtf8(text).c_str());
}

bool saveTextBuffer(Fl_Text_Buffer *buffer, const char *path) {
  char *text = buffer->text();
  bool ok = writeFileAtomic(path, text, strlen(text));
  free(text);
  return ok;
}

// ---------------------------------------------------------------- log
void writeLog(const char *text) {
  if (!config.flags.f_logfile) return;
  if (!logStream) {
    char path[sizeof systemDir + 16];
    systemPath(path, sizeof path, "logfile.txt");
    logStream = fopen(path, "a");
    if (!logStream) {
      doSystemAlert("Unable to open the logfile.txt .... !!!");
      return;
    }
  }
  if (fprintf(logStream, "%s\n", text ? text : "") < 0 || fflush(logStream) != 0)
    doSystemAlert("Unable to log the logfile.txt .... !!!");
}

void writeLogf(const char *fmt, ...) {
  char text[1024];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(text, sizeof text, fmt, ap);
  va_end(ap);
  writeLog(text);
}

void closeLog() {
  if (logStream) fclose(logStream);
  logStream = nullptr;
}

// ---------------------------------------------------------------- load / save
void loadAllData() {
  char path[sizeof systemDir + 64];
  init16();
  if (config.flags.f_debug) printf("lAD: %.43s %.43s\n", config.c_partyFilename, config.c_monstFilename);

  systemPath(path, sizeof path, "system.dat");
  if (readFileInto(path, &config, sizeof config) >= 0) {
    if (config.flags.f_debug) printf("lAD - system file load OK (%s) !!!\n", path);
  } else {
    if (config.flags.f_debug) printf("lAD - system file load failed %s %d !!!\n", path, errno);
    doSystemAlertf("System Load Failed (%s)", path);
    doOtherAction(6);
    doOtherAction(7);
    doOtherAction(10);
  }

  dataFilePath(path, sizeof path, config.c_partyFilename);
  if (readFileInto(path, &players[0], PARTY_FILE_BYTES) >= 0) {
    if (config.flags.f_debug) printf("lAD - party file load OK (%s) !!!\n", path);
  } else {
    if (config.flags.f_debug) printf("lAD - party file load failed %s %d !!!\n", path, errno);
    doSystemAlertf("Party Load Failed (%s)", path);
  }

  dataFilePath(path, sizeof path, config.c_monstFilename);
  if (readFileInto(path, &players[FIRST_MONSTER], MONSTER_FILE_BYTES) >= 0) {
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

  if (config.flags.f_debug) printf("lAD:1\n");
  reloadNames(0);
}

int saveAllData() {
  char path[sizeof systemDir + 64];
  int failures = 0;

  // The record is written before the file names below are refreshed in it.
  systemPath(path, sizeof path, "system.dat");
  if (writeFileAtomic(path, &config, sizeof config)) {
    if (config.flags.f_debug) printf("sAD - system file save OK (%s) !!!\n", path);
  } else {
    if (config.flags.f_debug) printf("sAD - system file save failed (%s) !!!\n", path);
    doSystemAlertf("System File Save Failed (%s)", path);
    failures++;
  }

  if (aSys_playerFilename) copyText(config.c_partyFilename, aSys_playerFilename->value());
  dataFilePath(path, sizeof path, config.c_partyFilename);
  if (writeFileAtomic(path, &players[0], PARTY_FILE_BYTES)) {
    if (config.flags.f_debug) printf("sAD - party file save OK (%s) !!!\n", path);
  } else {
    if (config.flags.f_debug) printf("sAD - party file save failed (%s) !!!\n", path);
    doSystemAlertf("Party File Save Failed (%s)", path);
    failures++;
  }

  if (aSys_monsterFilename) copyText(config.c_monstFilename, aSys_monsterFilename->value());
  dataFilePath(path, sizeof path, config.c_monstFilename);
  if (writeFileAtomic(path, &players[FIRST_MONSTER], MONSTER_FILE_BYTES)) {
    if (config.flags.f_debug) printf("sAD - monster file save OK (%s) !!!\n", path);
  } else {
    if (config.flags.f_debug) printf("sAD - monster file save failed !!!\n");
    doSystemAlertf("Monster File Save Failed (%s)", path);
    failures++;
  }

  if (notes_buffer) {
    systemPath(path, sizeof path, "notes.txt");
    if (!saveTextBuffer(notes_buffer, path)) {
      doSystemAlertf("Notes Save Failed (%s)", path);
      failures++;
    }
  }
  return failures;
}

void loadPlayerFile() {
  char start[sizeof systemDir + 64];
  dataFilePath(start, sizeof start, config.c_partyFilename);
  const char *chosen = vornFileChooser("Player Load", "*.dat", start);
  if (!chosen) return;
  std::string picked = chosen;  // the chooser's storage is reused
  if (picked.size() > 42) doSystemAlert("Player Load file name is too long ... it may not SAVE !!!!");

  if (config.flags.f_debug) printf("lPF: %s %d\n", picked.c_str(), 0);
  VORNplayer party[10];
  memset(party, 0, sizeof party);
  long n = readFileInto(picked.c_str(), party, PARTY_FILE_BYTES);
  if (n >= 0) {
    // Only what the file holds replaces the party.
    memcpy(&players[0], party, static_cast<size_t>(n));
    pickedFileName(config.c_partyFilename, picked.c_str());
    if (aSys_playerFilename) aSys_playerFilename->value(config.c_partyFilename);
  } else {
    doSystemAlertf("Unable to load Party File (%s)", picked.c_str());
  }
  if (config.flags.f_debug) printf("lPF: %s\n", picked.c_str());
  reloadNames(0);
  doOtherAction(20);
}

void loadMonsterFile() {
  char start[sizeof systemDir + 64];
  dataFilePath(start, sizeof start, config.c_monstFilename);
  const char *chosen = vornFileChooser("Monster Load", "*.dat", start);
  if (!chosen) return;
  std::string picked = chosen;
  if (picked.size() > 42) doSystemAlert("Monster Load file name is too long ... it may not SAVE !!!!");

  int listed = 0;
  for (int i = FIRST_MONSTER; i < NUM_CREATURES; i++)
    if (isListed(players[i])) listed++;
  if (config.flags.f_debug) printf("lMF: %s %d\n", picked.c_str(), listed);

  // Records the file does not reach stay empty: they are not data.
  static VORNplayer read[42];
  memset(read, 0, sizeof read);
  long n = readFileInto(picked.c_str(), read, MONSTER_FILE_BYTES);
  if (n < 0) return;
  int records = static_cast<int>(n / static_cast<long>(sizeof(VORNplayer)));

  pickedFileName(config.c_monstFilename, picked.c_str());
  if (aSys_monsterFilename) aSys_monsterFilename->value(config.c_monstFilename);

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
    if (dropped > 0)
      doSystemAlertf("%d monster%s could not be merged: no free monster slot left", dropped, dropped == 1 ? "" : "s");
  }
  if (config.flags.f_debug) printf("lMF: %s\n", picked.c_str());
  reloadNames(0);
  doOtherAction(20);
}

void saveMonsterFile() {
  char start[sizeof systemDir + 64];
  dataFilePath(start, sizeof start, config.c_monstFilename);
  const char *chosen = vornFileChooser("Monster Save", "*.dat", start);
  if (!chosen) return;
  std::string picked = chosen;
  if (!writeFileAtomic(picked.c_str(), &players[FIRST_MONSTER], MONSTER_FILE_BYTES))
    doSystemAlertf("Unable to save Monster File (%s)", picked.c_str());
  pickedFileName(config.c_monstFilename, picked.c_str());
  if (aSys_monsterFilename) aSys_monsterFilename->value(config.c_monstFilename);
}

// ---------------------------------------------------------------- exit
void doSystemExit() {
  while (Fl::readqueue()) {
  }
  a_Exit->show();
  for (;;) {
    Fl_Widget *w = Fl::readqueue();
    if (!w) {
      if (!a_Exit->shown()) return;  // closed by its frame: "Cancel"
      Fl::wait();
      continue;
    }
    if (w == a_EBExit) {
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
    if (w == a_EBCancel || w == a_Exit) {
      a_Exit->hide();
      return;
    }
  }
}

// ---------------------------------------------------------------- start-up
// Text sizes that differ from the 12 the windows are built with.
static void setTextSize(Fl_Widget *w, int size) {
  if (!w) return;
  if (Fl_Browser_ *b = dynamic_cast<Fl_Browser_ *>(w)) b->textsize(size);
  else if (Fl_Input_ *i = dynamic_cast<Fl_Input_ *>(w)) i->textsize(size);
  else if (Fl_Text_Display *t = dynamic_cast<Fl_Text_Display *>(w)) t->textsize(size);
  else if (Fl_Menu_ *m = dynamic_cast<Fl_Menu_ *>(w)) m->textsize(size);
}

void initialiseSystem(int, char **) {
  init16();

  setSystemDir();
  printf("System Directory = %s\n", systemDir);

  if (a_TMain && a_TCombat) a_TMain->value(a_TCombat);
  setCombatDisplay(0);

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
  if (a_CTHelp) a_CTHelp->labelsize(20);

  memset(players, 0, sizeof(VORNplayer) * NUM_CREATURES);

  loadAllData();

  showSettings();

  if (a_OTAdjustSystemList) a_OTAdjustSystemList->clear();
  for (int i = 0; i < 20; i++) {
    VORNmodifiers &m = config.system_mods[i];
    m.c_message[sizeof m.c_message - 1] = '\0';
    if (m.c_message[0] == '\0') snprintf(m.c_message, sizeof m.c_message, "-- empty slot %d", i);
    if (a_OTAdjustSystemList) a_OTAdjustSystemList->add(m.c_message);
  }

  if (a_CTCombatMods) {
    a_CTCombatMods->clear();
    for (int i = 0; combatmods[i].c_message[0]; i++) a_CTCombatMods->add(combatmods[i].c_message);
  }
  if (a_OTAdjustType) {
    a_OTAdjustType->clear();
    for (int i = 0; adjustments[i].title[0]; i++) a_OTAdjustType->add(adjustments[i].title);
  }
  if (a_OTAdjustEffectsType) {
    a_OTAdjustEffectsType->clear();
    for (const char *t : adjusteffecttype) a_OTAdjustEffectsType->add(t);
  }
  if (aEdit_Flags) {
    aEdit_Flags->clear();
    for (int i = 0; flagTypes[i]; i++) aEdit_Flags->add(flagTypes[i]);
  }
  if (a_EdtQkMonCREnvironment) {
    a_EdtQkMonCREnvironment->clear();
    for (int i = 0; environment[i]; i++) a_EdtQkMonCREnvironment->add(environment[i], 0, nullptr, nullptr, 0);
    a_EdtQkMonCREnvironment->value(0);
  }

  if (a_OTTriggerList) {
    a_OTTriggerList->clear();
    for (auto &t : config.action_msgs) {
      t.c_message[sizeof t.c_message - 1] = '\0';
      a_OTTriggerList->add(t.c_message);
    }
  }
  if (a_OTAdjustList) {
    a_OTAdjustList->clear();
    for (auto &m : config.action_mods) {
      m.c_message[sizeof m.c_message - 1] = '\0';
      a_OTAdjustList->add(m.c_message);
    }
  }
  if (a_CBActionType) {
    a_CBActionType->clear();
    for (const char *t : actionTypes) a_CBActionType->add(t);
  }

  if (config.flags.f_logfile) {
    time_t now = time(nullptr);
    struct tm local;
    if (now != static_cast<time_t>(-1) && localtime_r(&now, &local)) {
      writeLog("       ********************");
      writeLogf("VORN Started (%2.2d/%2.2d/%4.4d %2.2d:%2.2d) in %s\n", local.tm_mday, local.tm_mon + 1,
                local.tm_year + 1900, local.tm_hour, local.tm_min, systemDir);
    }
  }

  memset(stdweapons, 0, sizeof stdweapons);
  if (aEdit_DamReductionType) {
    aEdit_DamReductionType->clear();
    for (const char *t : dam_reduct_types) aEdit_DamReductionType->add(t);
  }

  for (Fl_Text_Buffer **b : {&notes_buffer, &edit_notes_buffer, &initiator_details_buffer, &defender_details_buffer}) {
    if (*b) continue;
    *b = new Fl_Text_Buffer();
    (*b)->transcoding_warning_action = nullptr;  // no blocking message box at a load
  }
  if (a_NotesArea) a_NotesArea->buffer(notes_buffer);
  if (aEdit_Notes) aEdit_Notes->buffer(edit_notes_buffer);
  if (a_EDInitiatorDetails2) a_EDInitiatorDetails2->buffer(initiator_details_buffer);
  if (a_EDDefenderDetails2) a_EDDefenderDetails2->buffer(defender_details_buffer);

  char path[sizeof systemDir + 64];
  systemPath(path, sizeof path, "notes.txt");
  loadTextFile(notes_buffer, path);

  loadSrdStartPage();
  if (a_HelpList) {
    systemPath(path, sizeof path, "help.txt");
    a_HelpList->load(path);
  }

  doAutoDamageAction(0);

  if (strncasecmp(config.system_mods[0].c_message, "-- empty slot 0", 15) == 0) {
    loadStdModifiers();
    doAdjustmentAction(9);
  }

  doInitiativeAction(2);
  doInitiativeAction(3);
  doOtherAction(20);

  setSystemFlag(0);
  clearSrdHistory();
  doAreYouSure(nullptr);
  if (a_OTabs && a_OTTriggers) a_OTabs->value(a_OTTriggers);

  rollRNDDice();
}
