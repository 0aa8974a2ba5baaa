// The pages of the timed effects (Triggers, Adjustments, Auto Damage) work
// alike. A page is idle, its lists offered, or editing the slot whose line
// was clicked: the lists are held still, so that the slot cannot change
// under the edit, and the editors are offered until "Accept" or "Cancel"
// ends it. "Accept" may refuse an edit that could take no effect: it then
// stays open to be put right.
#ifndef VORN_TIMED_PAGE_H
#define VORN_TIMED_PAGE_H

#include <climits>
#include <cstddef>
#include <string>

class Fl_Button;
class Fl_Check_Browser;
class Fl_Input;
class Fl_Widget;
struct TimedKind;

// A page's widgets, read when they are needed: the table of a page is made
// before the page is built.
struct TimedWidgets {
  Fl_Check_Browser *lists[2];  // offered while idle, a click on a line begins an edit; the second may be null
  Fl_Button *accept, *cancel;  // offered while editing
  Fl_Widget *editors[10];      // offered only while editing as well; null after the last
};

// How an edit ended.
enum TimedEnd {
  TIMED_REFUSED,    // "Accept" stored nothing and the edit stays open, to be put right
  TIMED_CANCELLED,  // "Cancel": nothing stored
  TIMED_UNCHANGED,  // "Accept" stored nothing
  TIMED_STORED      // "Accept" changed the table: the first list shows it anew
};

// The page's own action codes for the steps of an edit.
struct TimedCodes {
  int edit[2];  // a click on a line of each list; NO_TIMED_CODE where there is no second list
  int accept, cancel, refresh;
};
const int NO_TIMED_CODE = INT_MIN;

// A page of a kind of timed effect.
struct TimedPage {
  const TimedKind *kind;  // the table its first list shows
  TimedWidgets (*widgets)();
  // The page's operation: its lists, "Accept" and "Cancel" run it with the
  // codes of their steps.
  void (*operation)(int action);
  TimedCodes codes;
  // A click on a line of list `list` (0 or 1): the slot of that line (-1
  // for none) is shown in the editors. False when there is nothing to edit.
  bool (*show)(int list, int slot);
  // "Accept": the editors stored; `slot` is that of the first list's line
  // that began the edit (-1 for none).
  TimedEnd (*store)(int slot);
  // What else going idle puts back, told how the edit ended; may be null.
  void (*idle)(TimedEnd how);
};

// The page's operation for the codes of its edit (the slot is taken from
// the lists on entry: they are held while editing, so their lines are
// those that began it). False for a code that is none of them.
bool doTimedAction(const TimedPage &page, int action);

// The page editing (lists held, editors offered) or idle.
void setTimedEditing(const TimedPage &page, bool editing);

// The first list shows the kind's table anew.
void showTimedList(const TimedPage &page);
// A check list rebuilt from the names of `slots` slots, one line each.
void fillSlotList(Fl_Check_Browser *list, int slots, std::string (*name)(int slot));

// The name field of an edit shows a stored name, read bounded (a name from
// a file may lack its end). A free slot's "-- empty slot N" is left out, so
// that a new name is typed, not erased: true when it was.
bool showSlotName(Fl_Input *field, const char *name, size_t size);
template <size_t N> bool showSlotName(Fl_Input *field, const char (&name)[N]) { return showSlotName(field, name, N); }
// The typed name stored into a name of `size` bytes, cut to fit. An empty
// field where a free slot's name was left out keeps the free name, as
// accepting it untouched would.
void storeSlotName(char *name, size_t size, const char *typed, bool freeLeftOut);
template <size_t N> void storeSlotName(char (&name)[N], const char *typed, bool freeLeftOut) {
  storeSlotName(name, N, typed, freeLeftOut);
}

// A list of a page whose click on a line begins an edit.
Fl_Check_Browser *makeTimedList(int x, int y, int w, int h, const char *label, const TimedPage &page);
// "Accept" (green) and "Cancel" (red) of a page, side by side, w wide.
void makeAcceptCancel(int x, int y, int w, const TimedPage &page, Fl_Button *&accept, Fl_Button *&cancel);
// A check list of which exactly the clicked line stays checked: a click on
// the checked line keeps it.
Fl_Check_Browser *makeOneCheckList(int x, int y, int w, int h, const char *label);

#endif
