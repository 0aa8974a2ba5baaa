// The Undo and Redo buttons of the Combat page and the History page of the
// "Other" tabs: the journal of accepted changes, newest first.
#ifndef VORN_HISTORY_PAGE_H
#define VORN_HISTORY_PAGE_H

#include <string>

class Fl_Browser;
class Fl_Button;

extern Fl_Button *a_CTUndo, *a_CTRedo;
extern Fl_Browser *a_OHistoryList;

void cb_a_CTUndo(Fl_Button *, void *);
void cb_a_CTRedo(Fl_Button *, void *);
void cb_a_OHistoryList(Fl_Browser *, void *);

// The two buttons side by side in w x h (made in the group being built).
void makeUndoButtons(int x, int y, int w, int h);

// The buttons' state and tooltips, and the History list when the journal
// changed since it was filled (or when it is next shown).
void showUndoState();
// The line of the History list that shows journal entry `index`, 0 when
// none does; and the entry behind a line, -1 for none.
int historyLineOf(long index);
long historyEntryAt(int line);

// The description of a change that neither named itself nor logged
// anything: the page it was made on and the button or field that made it
// ("Triggers: Accept", "System: Load All").
std::string historyFallbackName();
// Remembers at the start of every operation the widget it began on, for
// the name above.
void rememberHistoryWidget();

#endif
