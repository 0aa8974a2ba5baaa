// The journal of accepted changes: one entry per operation that changed the
// tables (players, config, qkmonsters), holding the bytes it changed, old
// and new, so that it can be undone and redone exactly. The journal keeps a
// shadow image of the tables as of its last entry; at the end of each
// operation the live tables are compared with it and only the ranges that
// differ are stored.
//
// An entry is kept as one flat byte string, ready to be appended to a file
// and replayed:
//   int32 round, int64 time, uint32 description length, uint32 range count,
//   the description, then per range: uint32 offset, uint32 length, the old
//   bytes, the new bytes.
// Offsets run over the tables one after another: players, config,
// qkmonsters.
#ifndef VORNJOURNAL_H
#define VORNJOURNAL_H

#include <cstddef>
#include <cstdint>
#include <string>

// The tables as one space of offsets.
enum JournalTable { JT_PLAYERS = 0, JT_CONFIG = 1, JT_QKMONSTERS = 2, JT_TABLES = 3 };
size_t journalTableOffset(int table);
size_t journalTableSize(int table);

// Bounds: the oldest entries are dropped when there are more than this many,
// or when they take more than this many bytes (the newest entry is always
// kept).
const size_t JOURNAL_MAX_ENTRIES = 1000;
const size_t JOURNAL_MAX_BYTES = 8u << 20;

// Takes the tables as they are now as the start of the journal and empties
// it. Called after start-up and by tests.
void journalStart();
// Records what the operation that just ended changed, if anything: called
// at the end of every outermost operation. A change of view state alone
// (the slot being edited, the action being prepared, the list maps, the
// scratch slots) makes no entry; it goes into the next entry with the rest.
// Returns true when an entry was added.
bool journalRecord();
// Hooks journalRecord to the end of every operation.
void journalInstall();

// What the operation running now is called in the journal; it wins over
// the lines it logs ("End of round 3", "Delete: C - Ogre").
void journalName(const char *description);
void journalNamef(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// A line the operation running now wrote to the log (called by the log
// whether or not the log file is on).
void journalNoteLogLine(const char *line);
// The description of an operation that neither named itself nor logged
// anything: by default "Change".
extern std::string (*journalFallbackName)();

// The entries, oldest first: [0, journalApplied()) are in force, the rest
// have been undone.
size_t journalSize();
size_t journalApplied();
// The bytes the entries take.
size_t journalBytes();

struct JournalEntryView {
  int round = 0;
  int64_t time = 0;
  std::string description;
  size_t ranges = 0;
  bool tables[JT_TABLES] = {};  // which tables the entry changed
};
JournalEntryView journalEntry(size_t index);
// The flat byte form of entry `index`.
const std::string &journalEntryBytes(size_t index);
// A number for entry `index`, unique for the run of the program and rising
// with every entry recorded; 0 for none. journalTopId is that of the last
// entry in force (0 when none is): the same number means the same state.
uint64_t journalEntryId(size_t index);
uint64_t journalTopId();
// Takes a flat entry (as journalEntryBytes gives) as the newest undone one:
// redoing every undone entry then makes it last. False, and nothing taken,
// when its ranges do not fit the tables.
bool journalAdopt(const std::string &entry);
// Whether entry `index` changed any byte in [offset, offset + length) of
// the table space.
bool journalEntryTouches(size_t index, size_t offset, size_t length);

// The view state (see journalRecord) as it is now, and putting it back: an
// undo from the window keeps what the window shows selected.
std::string journalViewState();
void journalSetViewState(const std::string &view);
// Counts every change of the journal (an entry added, undone, redone or
// dropped, a start): a view of the journal is up to date while it is the
// same.
unsigned long journalVersion();

// Undoes the last entry in force / redoes the first undone one; false when
// there is none. Tables and shadow get the bytes back: the tables are then
// byte for byte as they were at that point, view state included.
bool journalUndo();
bool journalRedo();
// Brings the tables to just after entry `index` (undoing or redoing as many
// entries as needed); index -1 undoes everything.
void journalGoTo(long index);

#endif
