// The two dialogs every part uses to tell and to ask.
#ifndef VORNDIALOGS_H
#define VORNDIALOGS_H

#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>

#include <string>

class Fl_Widget;
class Fl_Window;
class Fl_Output;
class Fl_Button;

// The text of the alert: long lines wrap at its width, and a text taller
// than it scrolls. value() reads and sets the whole text, lines separated
// by newlines.
class AlertText : public Fl_Text_Display {
 public:
  AlertText(int x, int y, int w, int h);
  ~AlertText() override { buffer(nullptr); }  // the buffer goes before the display's own end
  const char *value();
  void value(const char *text);
  // The lines the text takes on screen, long ones wrapped.
  int shownLines();
  // Whether the text scrolls (as last laid out).
  bool scrollbarVisible() const { return mVScrollBar->visible() != 0; }

 private:
  Fl_Text_Buffer text_;
  std::string copy_;
};

// The alert shows up to this many lines of text before it scrolls.
const int ALERT_MAX_LINES = 10;

extern Fl_Window *alertWindow;
extern AlertText *alertMessage;
extern Fl_Button *alertButton;
extern Fl_Window *AYSWindow;
extern Fl_Output *AYSMessage;
extern Fl_Button *AYSButton[3];

// Shows msg in the alert dialog and returns at once. An alert raised while
// one is on screen adds its text below the earlier ones in the same dialog,
// which grows to show up to ALERT_MAX_LINES lines and then scrolls to the
// newest. msg is shown as it is, never used as a format.
void doSystemAlert(const char *msg);

// Builds the alert from a format and shows it.
void doSystemAlertf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

// Alerts raised between holdAlerts and releaseAlerts wait, in order; the
// release shows them together (show) or drops them. The end-of-round
// report holds them while the game master decides, so an alert about a
// strike that "No - Do Actions" takes back is never shown, and none hides
// under the report.
void holdAlerts();
void releaseAlerts(bool show);

// The one wait of every dialog that answers through the toolkit's queue of
// pressed widgets (buttons without a callback, a window closed by Escape):
// showDialog drops the presses queued before, which belong to nobody now,
// and shows it; awaitAnswer waits for the next widget pressed and returns
// it, or the dialog itself once it is no longer shown (closed by its frame,
// whose default callback hides it).
void showDialog(Fl_Window *dialog);
Fl_Widget *awaitAnswer(Fl_Window *dialog);

// Shows, once, why a backup could not be kept (after a save).
void tellBackupWarning();

// What Enter answers in the are-you-sure question.
enum AYSDefault {
  AYS_DEFAULT_BY_TEXT = 0,  // "No" when the question deletes or discards, else "Yes"
  AYS_DEFAULT_YES = 1,
  AYS_DEFAULT_NO = -1
};

// Asks msg and waits: 1 "Yes", -1 "No" (or the window closed by its frame
// or Escape), -2 the third button. Enter gives the default answer. A null
// msg only builds the dialog and returns -1.
int doAreYouSure(const char *msg, int defaultAnswer = AYS_DEFAULT_BY_TEXT);

// Whether a question is about deleting or discarding something, so that a
// stray Enter must not say "Yes" to it.
bool questionDestroys(const char *msg);

#endif
