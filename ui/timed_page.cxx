// The shared way of working of the timed-effect pages: idle and editing,
// the list of a table, the name field, and "Accept" and "Cancel".
#include "ui/timed_page.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Input.H>

#include <vector>

#include "effects/adjustments.h"
#include "effects/timed.h"
#include "records/rules.h"
#include "records/vornrecords.h"
#include "ui/widgets.h"
#include "ui/widgetutil.h"

void setTimedEditing(const TimedPage &page, bool editing) {
  // The widgets are fetched on each call, because the page's table exists before its widgets are
  // built.
  TimedWidgets w = page.widgets();
  for (Fl_Check_Browser *list : w.lists)
    if (list) setActive(list, !editing);
  setActive(w.accept, editing);
  setActive(w.cancel, editing);
  // All ten entries are visited, and null ones are skipped.
  for (Fl_Widget *editor : w.editors)
    if (editor) setActive(editor, editing);
}

namespace {
void endEdit(const TimedPage &page, TimedEnd how) {
  // A refused Accept leaves the page editing, with the editors still offered, so the entry can be
  // put right.
  if (how == TIMED_REFUSED) return;
  setTimedEditing(page, false);
  // The page's own reset runs before the list is refilled. Only a stored change refills it,
  // because Cancel and an unchanged Accept leave the table as it was.
  if (page.idle) page.idle(how);
  if (how == TIMED_STORED) showTimedList(page);
}
}  // namespace

bool doTimedAction(const TimedPage &page, int action) {
  TimedWidgets w = page.widgets();
  for (int i = 0; i < 2; i++)
    if (w.lists[i] && action == page.codes.edit[i]) {
      if (page.show(i, w.lists[i]->value() - 1)) setTimedEditing(page, true);
      return true;
    }
  // Cancel and refresh also read the slot from the first list. While editing, that list is held,
  // so its line is still the one that began the edit.
  int slot = w.lists[0]->value() - 1;
  if (action == page.codes.accept) endEdit(page, page.store(slot));
  else if (action == page.codes.cancel) endEdit(page, TIMED_CANCELLED);
  else if (action == page.codes.refresh) showTimedList(page);
  else return false;
  return true;
}

void showTimedList(const TimedPage &page) {
  fillSlotList(page.widgets().lists[0], page.kind->slots, page.kind->name);
}

void fillSlotList(Fl_Check_Browser *list, int slots, std::string (*name)(int slot)) {
  list->clear();
  // Line n is slot n-1, which is the mapping doTimedAction relies on.
  for (int slot = 0; slot < slots; slot++) list->add(name(slot).c_str());
  list->redraw();
}

bool showSlotName(Fl_Input *field, const char *name, size_t size) {
  std::vector<char> text(size);
  copyText(text.data(), size, name);
  bool free = isFreeSlotName(text.data());
  // The returned flag must be kept and passed to storeSlotName when the edit is stored.
  field->value(free ? "" : text.data());
  return free;
}

void storeSlotName(char *name, size_t size, const char *typed, bool freeLeftOut) {
  // If a free slot was left out and the field is still empty, the stored name is untouched.
  // Anything typed, or an empty field on a slot that was not free, is copied.
  if (typed[0] || !freeLeftOut) copyText(name, size, typed);
}

namespace {
// A control of a page: its operation with the code of the control's step.
void runTimedControl(const TimedPage &page, Fl_Widget *control) {
  TimedWidgets w = page.widgets();
  // Any control that is not Accept, Cancel or the second list counts as a click on the first list.
  int code = page.codes.edit[0];
  if (control == w.accept) code = page.codes.accept;
  else if (control == w.cancel) code = page.codes.cancel;
  else if (control == w.lists[1]) code = page.codes.edit[1];
  page.operation(code);
}

void cb_timedControl(Fl_Widget *w, void *page) { runTimedControl(*static_cast<const TimedPage *>(page), w); }
void cb_oneChecked(Fl_Widget *w, void *) {
  Fl_Check_Browser *list = static_cast<Fl_Check_Browser *>(w);
  checkOnly(list, list->value());
}

// The toolkit's user data is a non-const pointer; the page is only ever read back as const.
void *pageData(const TimedPage &page) { return const_cast<TimedPage *>(&page); }
}  // namespace

Fl_Check_Browser *makeTimedList(int x, int y, int w, int h, const char *label, const TimedPage &page) {
  Fl_Check_Browser *list = makeCheckBrowser(x, y, w, h, label, cb_timedControl);
  // The page's address is held in the widget, so the page object must outlive the list.
  list->user_data(pageData(page));
  return list;
}

void makeAcceptCancel(int x, int y, int w, const TimedPage &page, Fl_Button *&accept, Fl_Button *&cancel) {
  accept = makeButton(x, y, w, 25, "Accept", cb_timedControl, FL_GREEN);
  cancel = makeButton(x + w + 10, y, w, 25, "Cancel", cb_timedControl, FL_RED);
  // Both buttons point at the same page object, which must outlive them.
  accept->user_data(pageData(page));
  cancel->user_data(pageData(page));
}

Fl_Check_Browser *makeOneCheckList(int x, int y, int w, int h, const char *label) {
  return makeCheckBrowser(x, y, w, h, label, cb_oneChecked);
}
