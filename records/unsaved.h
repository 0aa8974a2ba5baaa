// Whether the tables hold changes that are not in the saved files: the
// journal's entry in force at the last save or load is remembered, and any
// other entry in force since (a change made, or one undone) is unsaved.
#ifndef VORNUNSAVED_H
#define VORNUNSAVED_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The tables are as the files hold them: a save that wrote every file, a
// load of all files, the start of the journal. Inside an operation it takes
// effect when the operation ends, so that the operation's own entry counts
// as saved.
void markSaved();
// A save that was counted by markSaved could not be written after all: every
// change in force is unsaved again.
void markSaveFailed();
bool unsavedChanges();

struct UnsavedSummary {
  bool any = false;
  int round = 0;         // the round of the first unsaved change
  int64_t since = 0;     // and its time
  std::vector<std::string> changes;  // what they are, oldest first
};
UnsavedSummary unsavedSummary();
// "Unsaved changes since 20:14 (round 3)"; "" when there are none.
std::string unsavedLine(const UnsavedSummary &s);

// Hooks the check to the end of every operation (after the journal's).
void unsavedInstall();

#endif
