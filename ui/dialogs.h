// The two dialogs every part uses to tell and to ask.
#ifndef VORNDIALOGS_H
#define VORNDIALOGS_H

class Fl_Window;
class Fl_Output;
class Fl_Button;

extern Fl_Window *alertWindow;
extern Fl_Output *alertMessage;
extern Fl_Button *alertButton;
extern Fl_Window *AYSWindow;
extern Fl_Output *AYSMessage;
extern Fl_Button *AYSButton[3];

// Shows msg in the alert dialog and returns at once; a later alert replaces
// the text. msg is shown as it is, never used as a format.
void doSystemAlert(const char *msg);

// Builds the alert from a format and shows it.
void doSystemAlertf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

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
