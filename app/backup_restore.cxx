// Restoring a backup generation into the tables.
#include "app/backup_restore.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Text_Buffer.H>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "app/undo.h"
#include "editing/editform.h"
#include "records/backups.h"
#include "records/journal.h"
#include "records/operation.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "ui/dialogs.h"
#include "ui/edit_page.h"
#include "ui/system_page.h"
#include "ui/textbuffers.h"

namespace {
// The tables as the files of a save hold them, kept as generation g.
void keepTables(const std::string &g) {
  char party[sizeof config.c_partyFilename], monsters[sizeof config.c_monstFilename];
  copyText(party, config.c_partyFilename);
  copyText(monsters, config.c_monstFilename);
  storeBackup("system.dat", std::string(reinterpret_cast<const char *>(&config), sizeof config), g);
  storeBackup(backupName(party), std::string(reinterpret_cast<const char *>(&players[0]), PARTY_FILE_BYTES), g);
  storeBackup(backupName(monsters),
              std::string(reinterpret_cast<const char *>(&players[FIRST_MONSTER]), MONSTER_FILE_BYTES), g);
  if (notes_buffer) {
    char *text = notes_buffer->text();
    storeBackup("notes.txt", text, g);
    free(text);
  }
}

// Every list and page from the tables, as after a load.
void showRestored() {
  if (aEdt_Accept && aEdt_Accept->active()) cancelEdit();
  showAllFromTables();
}
}  // namespace

bool restoreBackup(const std::string &generation) {
  static VORNsystem read;
  std::string systemPath = backupPath("system.dat", generation);
  if (readFileInto(systemPath.c_str(), &read, sizeof read) != static_cast<long>(sizeof read)) return false;

  OperationScope operation;
  keepTables(newBackupGeneration());
  tellBackupWarning();

  config = read;
  char name[sizeof config.c_partyFilename];
  copyText(name, config.c_partyFilename);
  std::string party = backupPath(backupName(name), generation);
  copyText(name, config.c_monstFilename);
  std::string monsters = backupPath(backupName(name), generation);
  // A file the generation does not hold leaves that part of the tables as
  // it is: that save did not replace it.
  static VORNplayer creatures[MAX_PLAYERS];
  memset(creatures, 0, sizeof creatures);
  if (readRecordsInto(party.c_str(), creatures, sizeof(VORNplayer), PARTY_FILE_BYTES).fileBytes >= 0)
    memcpy(&players[0], creatures, PARTY_FILE_BYTES);
  memset(creatures, 0, sizeof creatures);
  if (readRecordsInto(monsters.c_str(), creatures, sizeof(VORNplayer), MONSTER_FILE_BYTES).fileBytes >= 0)
    memcpy(&players[FIRST_MONSTER], creatures, MONSTER_FILE_BYTES);

  char description[96];
  snprintf(description, sizeof description, "Restore backup %s (round %d)", generation.c_str(), config.i_roundCount);
  journalName(description);
  writeLog(description);
  showRestored();
  return true;
}
