// Recovery after a crash: at start-up, the changes journal.dat holds beyond
// the saved files are offered back and, on "Yes", made again.
#ifndef VORNRECOVER_H
#define VORNRECOVER_H

// Reads journal.dat; when it holds changes the saved files do not, asks
// "VORN was not closed properly: N changes after the last save (round R,
// 20:14). Recover them?". "Yes" makes them again, one journal entry each,
// so that they can be undone; "No" keeps the file as journal.dat.old.
// Either way journal.dat then starts afresh from the campaign as it is.
void offerRecovery();
// After a save of every file or a load of all: journal.dat starts afresh.
// A journal that cannot be written is said once.
void journalFileSaved();
// The game master leaves without saving and gives up the unsaved changes:
// the next start does not offer them back as after a crash. They stay in
// journal.dat.old, as after a recovery refused.
void journalDiscarded();
// Once a save's files are on disk: journal.dat starts afresh from that save,
// keeping the changes made since it copied the tables.
struct JournalMark;
void journalFileSaved(const JournalMark &saved);

#endif
