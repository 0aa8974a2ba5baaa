// Undo and redo of accepted changes from the window: the journal's bytes put
// back, then every list and page shown afresh, and an edit or an action in
// progress whose record changed closed.
#ifndef VORNUNDO_H
#define VORNUNDO_H

// The codes of doUndoAction. Other codes do nothing.
enum UndoAction {
  UA_UNDO = 0,  // the last change in force is undone
  UA_REDO = 1   // the first undone change is made again
};
void doUndoAction(int action);
// Brings the campaign to just after journal entry `index` (from the oldest,
// 0), undoing or redoing as many entries as needed.
void undoToEntry(long index);

// Every list and page shown afresh from the tables, as after a load; an
// action in progress is given up.
void showAllFromTables();

// Starts the journal on the tables as they are (after start-up or a test's
// set-up): nothing before can be undone.
void startUndo();
// Hooks the journal and the Undo / Redo buttons to the end of every
// operation; called once when the window is built.
void installUndo();

#endif
