// The keyboard of the main window: Alt+1 ... Alt+0 pick the main tabs,
// Ctrl+PgUp / Ctrl+PgDn step through the sub-tabs of the page on show, and
// the fight runs from the keys (Ctrl+Enter, Ctrl+D, Ctrl+E, Ctrl+N).
#ifndef VORNKEYS_H
#define VORNKEYS_H

// Routes the main window's key presses through the shortcuts first, and
// makes every event that can run a callback one operation (operation.h);
// called once when the main window is built.
void installKeys();

// The line of the order of action after `line` (wrapping round) whose
// creature has not acted this round and can still act; 0 when none.
int nextIdleInitiatorLine(int line);

// The shortcut list for the help text and the tooltips.
extern const char *const keyHelpLines[];

#endif
