// What the exit dialog tells about unsaved changes, and the second question
// before "Yes, Exit" discards them.
#ifndef VORN_EXIT_UNSAVED_H
#define VORN_EXIT_UNSAVED_H

class Fl_Multiline_Output;

// The unsaved changes, listed below the exit dialog's buttons.
extern Fl_Multiline_Output *a_EUnsavedList;

// Fills the exit dialog before it is shown: "Unsaved changes since 20:14
// (round 3)" and what they are, or the plain question when nothing is
// unsaved; the dialog grows to show the list.
void showUnsavedInExit();
// True when the program may end without saving: nothing is unsaved, or the
// game master said "Yes" to discarding it.
bool discardConfirmed();

#endif
