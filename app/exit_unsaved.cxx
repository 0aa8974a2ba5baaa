// The exit dialog's word on unsaved changes.
#include "app/exit_unsaved.h"

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Multiline_Output.H>

#include <string>

#include "records/unsaved.h"
#include "ui/dialogs.h"
#include "ui/windows.h"

// Built on the first call to showUnsavedInExit and reused after that; it stays null until then.
Fl_Multiline_Output *a_EUnsavedList = nullptr;

namespace {
const int BASE_H = 97;  // the dialog as built: the question and the buttons
const int LINE_H = 16;
// At most 8 changes are listed; any beyond that are counted in one "... and N more" line.
const size_t MAX_LISTED = 8;
}  // namespace

void showUnsavedInExit() {
  if (!a_Exit) return;
  if (!a_EUnsavedList) {
    // Made between begin() and end() so the list becomes a child of the exit dialog.
    a_Exit->begin();
    a_EUnsavedList = new Fl_Multiline_Output(19, BASE_H, a_Exit->w() - 38, LINE_H);
    a_EUnsavedList->box(FL_NO_BOX);
    a_EUnsavedList->textsize(12);
    a_Exit->end();
  }
  UnsavedSummary s = unsavedSummary();
  if (!s.any) {
    a_EText->value("Are you sure you want to Exit ?");
    a_EUnsavedList->value("");
    a_EUnsavedList->hide();
    // Shrinks the dialog back to BASE_H, so that a list from an earlier showing leaves no empty
    // space.
    a_Exit->size(a_Exit->w(), BASE_H);
    return;
  }
  a_EText->value(unsavedLine(s).c_str());
  std::string list;
  size_t shown = 0;
  for (const std::string &c : s.changes) {
    if (shown == MAX_LISTED) break;
    list += (shown++ ? "\n" : "") + c;
  }
  if (s.changes.size() > shown) list += "\n... and " + std::to_string(s.changes.size() - shown) + " more";
  // With 11 changes, 8 are listed plus the "more" line, so lines is 9 and the dialog is 97 + 9*16
  // + 4 = 245 high.
  int lines = static_cast<int>(shown) + (s.changes.size() > shown ? 1 : 0);
  // Keeps one line of height when s.any is set but s.changes is empty.
  if (lines < 1) lines = 1;
  a_EUnsavedList->value(list.c_str());
  a_EUnsavedList->resize(19, BASE_H - 4, a_Exit->w() - 38, lines * LINE_H + 4);
  a_EUnsavedList->show();
  a_Exit->size(a_Exit->w(), BASE_H + lines * LINE_H + 4);
}

bool discardConfirmed() {
  // With nothing unsaved, no question is asked.
  if (!unsavedChanges()) return true;
  return doAreYouSure("Exit and discard the unsaved changes ?") == 1;
}
