// The Undo and Redo buttons and the History page.
#include "ui/history_page.h"

#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Hold_Browser.H>
#include <FL/Fl_Tabs.H>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

#include "app/undo.h"
#include "records/journal.h"
#include "records/operation.h"
#include "records/rules.h"
#include "ui/pages.h"
#include "ui/widgets.h"
#include "ui/windows.h"

Fl_Button *a_CTUndo = nullptr, *a_CTRedo = nullptr;
Fl_Browser *a_OHistoryList = nullptr;

namespace {
// The journal version the list shows; it is filled again when shown after
// a change, so that a change made elsewhere costs nothing here.
unsigned long listed = ~0ul;

void fillHistory();

class HistoryList : public Fl_Hold_Browser {
 public:
  HistoryList(int x, int y, int w, int h, const char *l) : Fl_Hold_Browser(x, y, w, h, l) {}
  int handle(int e) override {
    if (e == FL_SHOW && listed != journalVersion()) fillHistory();
    // Enter on a line goes to it, as a double click does.
    if (e == FL_KEYBOARD && (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter) &&
        !Fl::event_state(FL_CTRL | FL_ALT | FL_SHIFT | FL_META) && value() > 0) {
      undoToEntry(historyEntryAt(value()));
      return 1;
    }
    return Fl_Hold_Browser::handle(e);
  }
};

std::string historyLine(size_t index) {
  JournalEntryView v = journalEntry(index);
  char head[48];
  snprintf(head, sizeof head, "R%d %s ", v.round, localTimeText(v.time).c_str());
  // Undone entries are greyed; the description is the log's text, never a
  // format code.
  return std::string(index < journalApplied() ? "" : "@C8") + "@." + head + v.description;
}

void fillHistory() {
  listed = journalVersion();
  a_OHistoryList->clear();
  for (size_t i = journalSize(); i-- > 0;)
    a_OHistoryList->add(historyLine(i).c_str(), reinterpret_cast<void *>(static_cast<intptr_t>(i)));
  a_OHistoryList->redraw();
}

// "Undo: <description>", "Redo" alone when there is nothing to redo.
void showButton(Fl_Button *b, const char *verb, bool usable, size_t index) {
  if (!b) return;
  if (usable) {
    b->activate();
    b->copy_tooltip((std::string(verb) + ": " + journalEntry(index).description).c_str());
  } else {
    b->deactivate();
    b->copy_tooltip((std::string("Nothing to ") + (verb[0] == 'U' ? "undo" : "redo")).c_str());
  }
}

// The widget the running operation began on: the one pressed for a click
// (a button made inactive by its own callback has lost the pointer and the
// focus by the end), the one with the focus for a key. Widgets live as long
// as the program.
Fl_Widget *operationWidget = nullptr;
void rememberOperationWidget() {
  int e = Fl::event();
  if (e == FL_RELEASE || e == FL_DRAG) operationWidget = Fl::pushed();
  else if (e == FL_PUSH) operationWidget = Fl::belowmouse();
  else operationWidget = Fl::focus();
}

// A label as shown: "&&" is one "&", a lone "&" marks the shortcut letter.
std::string shownLabel(const char *label) {
  std::string out;
  for (const char *c = label; c && *c; c++) {
    if (*c == '&') {
      if (c[1] == '&') out += '&', c++;
      continue;
    }
    out += *c;
  }
  return out;
}

// The page on show at the bottom of the tabs of the main window.
const char *pageOnShow() {
  Fl_Widget *page = a_TMain ? a_TMain->value() : nullptr;
  for (;;) {
    Fl_Group *g = page ? page->as_group() : nullptr;
    Fl_Tabs *inner = nullptr;
    for (int i = 0; g && i < g->children() && !inner; i++)
      if (g->child(i)->visible()) inner = dynamic_cast<Fl_Tabs *>(g->child(i));
    if (!inner || !inner->value()) break;
    page = inner->value();
  }
  return page ? page->label() : nullptr;
}
}  // namespace

void cb_a_CTUndo(Fl_Button *, void *) { doUndoAction(UA_UNDO); }
void cb_a_CTRedo(Fl_Button *, void *) { doUndoAction(UA_REDO); }
void cb_a_OHistoryList(Fl_Browser *w, void *) {
  if (Fl::event_clicks() > 0 && w->value() > 0) undoToEntry(historyEntryAt(w->value()));
}

void makeUndoButtons(int x, int y, int w, int h) {
  const int half = (w - 6) / 2;
  a_CTUndo = makeButton(x, y, half, h, "Undo", (Fl_Callback *)cb_a_CTUndo);
  a_CTRedo = makeButton(x + w - half, y, half, h, "Redo", (Fl_Callback *)cb_a_CTRedo);
  showUndoState();
}

void build_history_page(int x, int y, int w, int h) {
  HistoryList *list = new HistoryList(x + 10, y + 25, w - 20, h - 35, "Accepted changes, newest first");
  list->align(FL_ALIGN_TOP_LEFT);
  list->callback((Fl_Callback *)cb_a_OHistoryList);
  list->when(FL_WHEN_RELEASE_ALWAYS);  // the second click of a double click selects nothing new
  list->tooltip(
      "Every accepted change with its round and time. Greyed lines have been undone. A double click (or Enter) "
      "on a line brings the campaign back to just after it. Ctrl+Z undoes, Ctrl+Y redoes.");
  a_OHistoryList = list;
  listed = ~0ul;
}

void showUndoState() {
  // Most clicks change nothing: the buttons are set again only after a
  // change of the journal.
  static unsigned long shown = ~0ul;
  static Fl_Button *shownOn = nullptr;
  if (shown != journalVersion() || shownOn != a_CTUndo) {
    shown = journalVersion();
    shownOn = a_CTUndo;
    size_t applied = journalApplied();
    showButton(a_CTUndo, "Undo", applied > 0, applied - 1);
    showButton(a_CTRedo, "Redo", applied < journalSize(), applied);
  }
  if (a_OHistoryList && a_OHistoryList->visible_r() && listed != journalVersion()) fillHistory();
}

int historyLineOf(long index) {
  if (!a_OHistoryList) return 0;
  if (listed != journalVersion()) fillHistory();
  for (int line = 1; line <= a_OHistoryList->size(); line++)
    if (historyEntryAt(line) == index) return line;
  return 0;
}

long historyEntryAt(int line) {
  if (!a_OHistoryList || line < 1 || line > a_OHistoryList->size()) return -1;
  return static_cast<long>(reinterpret_cast<intptr_t>(a_OHistoryList->data(line)));
}

void rememberHistoryWidget() { onOperationBegin(rememberOperationWidget); }

std::string historyFallbackName() {
  std::string name;
  if (const char *page = pageOnShow()) name = shownLabel(page);
  Fl_Widget *focus = operationWidget;
  std::string what;
  Fl_Browser *list = dynamic_cast<Fl_Browser *>(focus);
  if (list && list->value() > 0 && list->text(list->value())) {
    // A line chosen in a list ("Accept Initiatives"): its text without the
    // format codes in front.
    const char *line = list->text(list->value());
    while (line[0] == '@' && line[1] && line[1] != '.' && line[1] != '@') {
      line += 2;
      while (*line >= '0' && *line <= '9') line++;
    }
    if (line[0] == '@' && line[1] == '.') line += 2;
    what = line;
  } else if (focus && !focus->as_window() && focus->label() && focus->label()[0]) {
    what = shownLabel(focus->label());
  }
  if (!what.empty()) name += (name.empty() ? "" : ": ") + what;
  return name.empty() ? "Change" : name;
}
