// Unsaved changes, told by the journal: the entry in force at the last
// save is compared with the one in force now.
#include "records/unsaved.h"

#include <cstdio>
#include <ctime>

#include "records/journal.h"
#include "records/operation.h"
#include "records/rules.h"
#include "records/vornrecords.h"

namespace {
uint64_t savedTop = 0;
bool pending = false;
bool dirty = false;
int dirtyRound = 0;
int64_t dirtySince = 0;

// Where the saved entry stands in the journal: its index, or -1 when it is
// gone (dropped as the oldest, or the journal started again) or was none
// (ids start at 1).
long savedIndex() {
  for (size_t i = journalSize(); i-- > 0;)
    if (journalEntryId(i) == savedTop) return static_cast<long>(i);
  return -1;
}

void check() {
  if (pending) {
    savedTop = journalTopId();
    pending = false;
  }
  bool now = journalTopId() != savedTop;
  if (now && !dirty) {
    // Since the first change after the save: a new entry tells its own time
    // and round; an undo is now.
    long saved = savedIndex();
    size_t first = saved >= 0 ? static_cast<size_t>(saved + 1) : 0;
    if (journalApplied() > first && journalApplied() > 0) {
      JournalEntryView e = journalEntry(first);
      dirtyRound = e.round;
      dirtySince = e.time;
    } else {
      dirtyRound = config.i_roundCount;
      dirtySince = static_cast<int64_t>(time(nullptr));
    }
  }
  dirty = now;
}
}  // namespace

void markSaved() {
  if (inOperation()) {
    pending = true;
    return;
  }
  savedTop = journalTopId();
  pending = false;
  dirty = false;
}

void markSaveFailed() {
  savedTop = UINT64_MAX;  // no entry has this id
  pending = false;
}

bool unsavedChanges() { return !pending && journalTopId() != savedTop; }

UnsavedSummary unsavedSummary() {
  UnsavedSummary s;
  check();
  if (!unsavedChanges()) return s;
  s.any = true;
  s.round = dirtyRound;
  s.since = dirtySince;
  long saved = savedIndex();  // -1 when gone: every change in force is listed
  size_t applied = journalApplied();
  if (saved >= static_cast<long>(applied)) {
    // Undone since the save: the newest undone first, as they were undone.
    for (long i = saved; i >= static_cast<long>(applied); i--)
      s.changes.push_back("Undone: " + journalEntry(static_cast<size_t>(i)).description);
  } else {
    for (size_t i = static_cast<size_t>(saved + 1); i < applied; i++) s.changes.push_back(journalEntry(i).description);
  }
  return s;
}

std::string unsavedLine(const UnsavedSummary &s) {
  if (!s.any) return "";
  char text[96];
  snprintf(text, sizeof text, "Unsaved changes since %s (round %d)", localTimeText(s.since).c_str(), s.round);
  return text;
}

void unsavedInstall() { onOperationEnd(check); }
