// The keyboard of the main window: Alt+1 ... Alt+0 pick the main tabs,
// Ctrl+PgUp / Ctrl+PgDn step through the sub-tabs of the page on show, and
// the fight runs from the keys (Ctrl+Enter, Ctrl+D, Ctrl+E, Ctrl+N).
#ifndef VORNKEYS_H
#define VORNKEYS_H

#include <string>
#include <vector>

// Routes the main window's key presses through the shortcuts first, and
// makes every event that can run a callback one operation (operation.h);
// called once when the main window is built.
void installKeys();

// The line of the order of action after `line` (wrapping round) whose
// creature has not acted this round and can still act; 0 when none.
int nextIdleInitiatorLine(int line);

// The keys the program answers, one binding each in the table of
// ui/keys.cxx: the key, what it does and where it applies. The dispatcher,
// the help text's list of keys and the key names of the tooltips read it.
enum KeyId {
  K_MAIN_TABS,       // Alt+digit: a main tab
  K_SUB_TABS,        // Ctrl+PgUp / Ctrl+PgDn: the sub-tab before / after
  K_NEXT_CREATURE,   // Ctrl+N
  K_LIST_LINES,      // Up / Down, Enter in a list
  K_TICK_LINE,       // Space in a check list
  K_CALC_ACCEPT,     // Ctrl+Enter: "Calc", then the action's "Accept"
  K_ALL_DONE,        // Ctrl+D
  K_END_OF_ROUND,    // Ctrl+E
  K_UNDO_REDO,       // Ctrl+Z / Ctrl+Y
  K_FIELDS,          // Tab / Shift+Tab
  K_FIGURES,         // Enter in "Roll" or "Damage"
  K_DIALOGS,         // Enter / Escape: a dialog's default and cancel answers
  K_CHOICE_LETTERS   // letters typed in a drop-down choice
};
// The name of a binding's key (its first, or its press-th): "Ctrl+E".
const char *keyName(KeyId id, int press = 0);
// A tooltip naming its key: "End Of Round (Ctrl+E)".
std::string keyTip(const char *what, KeyId id, int press = 0);
// The help text's list of the keys, a line each (longer texts go on in
// lines of their own).
std::vector<std::string> keyHelpLines();
// The line of the help text that stands for that list.
#define KEY_LIST_MARK "{{keys}}"
// The help text with the list of the keys in place of its mark line.
std::string withKeyList(const std::string &helpText);

#endif
