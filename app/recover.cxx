// Recovery after a crash, at start-up.
#include "app/recover.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "app/undo.h"
#include "records/journal.h"
#include "records/recovery.h"
#include "records/rules.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "ui/dialogs.h"

namespace {
// Shared by every journal function here, so the alert about an unwritable journal appears at most
// once per run.
bool warned = false;

void sayOnce(bool written) {
  // A successful write says nothing; after the first failure, later failures also stay silent.
  if (written || warned) return;
  warned = true;
  std::string text = "The journal " + journalFilePath() +
                     " cannot be written: changes made from now on cannot be recovered after a crash";
  doSystemAlert(text.c_str());
}

// The time of the saved files: that of system.dat, or now when there is none.
int64_t savedFilesTime() {
  char path[sizeof systemDir + 16];
  systemPath(path, sizeof path, "system.dat");
  struct stat st;
  // A missing system.dat falls back to the current time.
  if (stat(path, &st) == 0) return static_cast<int64_t>(st.st_mtime);
  return static_cast<int64_t>(time(nullptr));
}
}  // namespace

void offerRecovery() {
  const std::string path = journalFilePath();
  JournalFile j = readJournalFile(path.c_str());
  bool recovered = false;
  // A journal whose entries change no table is not offered, so the game master is not asked about
  // it.
  if (!j.entries.empty() && entriesChangeTables(j.entries)) {
    char question[200];
    snprintf(question, sizeof question,
             "VORN was not closed properly: %zu change%s after the last save (round %d, %s). Recover them?",
             j.entries.size(), j.entries.size() == 1 ? "" : "s", j.round,
             localTimeText(j.time).c_str());
    if (doAreYouSure(question, AYS_DEFAULT_YES) == 1) {
      for (const std::string &e : j.entries)
        if (!journalAdopt(e)) break;
      // Moves to the newest journal entry: with 5 entries adopted, this is index 4.
      undoToEntry(static_cast<long>(journalSize()) - 1);
      recovered = true;
    } else {
      // A refused journal is moved to refusedJournalPath, and the fresh journal started below
      // replaces journal.dat.
      rename(path.c_str(), refusedJournalPath().c_str());
    }
  }
  // A recovered campaign keeps its changes in the file: they are not saved.
  bool written = recovered ? startJournalFile(j.round, j.time, true)
                           : startJournalFile(config.i_roundCount, savedFilesTime(), false);
  sayOnce(written);
}

// Starts the journal again from the tables as they are now, for a load or a save of every file.
void journalFileSaved() { sayOnce(restartJournalFile()); }

void journalDiscarded() { sayOnce(setJournalAside()); }

// Starts the journal from the given mark, so changes made after the save copied the tables are
// kept.
void journalFileSaved(const JournalMark &saved) { sayOnce(restartJournalFile(saved)); }
