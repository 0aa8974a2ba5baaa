// journal.dat: every journal entry written to the game directory as it is
// recorded, so that the changes made since the last save survive a crash.
// The file starts afresh at every save; its end is written at every change
// and synced at least at the end of every round.
//
// The file: a header (the magic "VORNJRN1", int64 time and int32 round of
// the save it follows, a CRC-32 of those 20 bytes), then one frame per
// entry: uint32 length, uint32 CRC-32 of the entry, the entry as the
// journal keeps it. A change undone is written as an entry of its own, the
// old and new bytes swapped. Reading stops at the first frame that is cut
// short or does not match its checksum: nothing after it is trusted.
// No toolkit: the file work runs on any thread that owns it.
#ifndef VORNRECOVERY_H
#define VORNRECOVERY_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What a journal file holds.
struct JournalFile {
  bool header = false;  // the header was whole and matched its checksum
  int round = 0;        // the save the entries follow
  int64_t time = 0;
  std::vector<std::string> entries;  // the good ones, oldest first
  bool damagedEnd = false;           // bytes after the last good entry were ignored
};
JournalFile readJournalFile(const char *path);

// The CRC-32 (IEEE) of n bytes.
uint32_t crc32Of(const void *data, size_t n);
// The header and frame bytes of a journal file.
std::string journalFileHeader(int round, int64_t time);
std::string journalFileFrame(const std::string &entry);
// The entry that takes back `entry`: its ranges with old and new bytes
// swapped, described "Undone: ..." and timed `now`.
std::string inverseEntry(const std::string &entry, int64_t now);
// Whether writing the new bytes of the entries, in order, over the tables
// would change them: false when the saved files already hold them all.
bool entriesChangeTables(const std::vector<std::string> &entries);

// Starts journal.dat in the game directory afresh: the header (round and
// time of the save or start), then the entries in force (after a recovery),
// written whole beside it and renamed over it. Changes are then appended.
// False when it cannot be written (recovery is then off until the next
// save, and the caller says so).
bool startJournalFile(int round, int64_t time, bool withEntriesInForce);
// Closes it: nothing more is written (tests, the end of the program).
void stopJournalFile();
// After a save of every file or a load of all: starts the file again when
// it was started at start-up (round and time now); false when it cannot be
// written.
bool restartJournalFile();
// The changes since the last save are given up on purpose: the file is
// kept as the copy a refused recovery keeps, and starts again from the
// campaign as it is; false when it cannot be written.
bool setJournalAside();
// A save has copied the tables (its round and time): the changes written to
// the file from here on are also kept, until the save is on disk.
struct JournalMark {
  int round = 0;
  int64_t time = 0;
};
JournalMark journalMark();
// Once the files of that save are on disk: starts the file again from it,
// with the changes made since it copied the tables.
bool restartJournalFile(const JournalMark &saved);
// Writes to the file what the journal did since the last call (entries
// recorded, undone, redone); syncs it when the round changed. Hooked to the
// end of every operation after the journal.
void appendJournalFile();
void recoveryInstall();
// The path of journal.dat, and of the copy kept when a recovery is refused.
std::string journalFilePath();
std::string refusedJournalPath();

#endif
