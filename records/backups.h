// Backup generations: before a save replaces system.dat, the party file,
// the monster file, notes.txt or qkmonst.dat, the file being replaced is
// kept in backups/ of the game directory as <name>.<date>_<time>
// ("player.dat.2026-12-16_20-14-05"); the newest BACKUP_GENERATIONS of each
// name are kept, older ones removed. All the files one save replaces share
// one generation name. A backup that cannot be made never stops the save:
// the reason waits for the main thread (takeBackupWarning).
// No toolkit; every function may run on the saving thread.
#ifndef VORNBACKUPS_H
#define VORNBACKUPS_H

#include <cstdint>
#include <string>
#include <vector>

const int BACKUP_GENERATIONS = 20;

// The folder: systemDir + "backups/".
std::string backupDir();
// A new generation name from the local time, never the same twice in a run:
// "2026-12-16_20-14-05", then "2026-12-16_20-14-05-2" within that second.
std::string newBackupGeneration();
// Keeps the file at path (when there is one) in the backup folder as of
// generation `generation`, then removes the oldest beyond the limit. True
// when it is kept or there was nothing to keep.
bool keepBackup(const std::string &path, const std::string &generation);
// Writes bytes into the backup folder as <name>.<generation> (the state the
// tables hold, kept before a restore replaces it), with the same limit.
bool storeBackup(const std::string &name, const std::string &bytes, const std::string &generation);
// What could not be backed up since the last call, once: "" when nothing
// failed, or when the same reason was already given and no backup has
// worked since.
std::string takeBackupWarning();

// One generation as the Backups window lists it.
struct BackupGeneration {
  std::string name;         // "2026-12-16_20-14-05"
  int64_t saved = 0;        // when its system.dat was written (0: unknown)
  int round = 0;            // the round its system.dat holds
  std::string party, monsters;  // the file names its system.dat holds
  bool system = false;      // a system.dat is kept in it
  std::vector<std::string> files;  // the names kept ("system.dat", ...)
};
// The generations in the folder that hold a system.dat, newest first.
std::vector<BackupGeneration> listBackups();
// The path of file `name` of a generation.
std::string backupPath(const std::string &name, const std::string &generation);
// The last part of a path: the name a file is kept under.
std::string backupName(const std::string &path);

#endif
