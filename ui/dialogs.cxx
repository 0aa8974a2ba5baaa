#include "ui/dialogs.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Input_.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <strings.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "records/backups.h"
#include "ui/keys.h"

Fl_Window *alertWindow = nullptr;
AlertText *alertMessage = nullptr;
Fl_Button *alertButton = nullptr;
Fl_Window *AYSWindow = nullptr;
Fl_Output *AYSMessage = nullptr;
Fl_Button *AYSButton[3] = {nullptr, nullptr, nullptr};

static void cb_acceptAlertButton(Fl_Button *, void *) { alertWindow->hide(); }

namespace {
// The question window: Enter presses the button of the default answer,
// which changes with the question, so no button of it is a return button.
class QuestionWindow : public Fl_Window {
 public:
  QuestionWindow(int w, int h, const char *l) : Fl_Window(w, h, l) {}
  Fl_Button *defaultButton = nullptr;
  int handle(int e) override {
    if ((e == FL_KEYBOARD || e == FL_SHORTCUT) && defaultButton && defaultButton->active_r() &&
        (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter) &&
        !Fl::event_state(FL_SHIFT | FL_CTRL | FL_ALT | FL_META)) {
      defaultButton->do_callback();
      return 1;
    }
    return Fl_Window::handle(e);
  }
};
}  // namespace

AlertText::AlertText(int x, int y, int w, int h) : Fl_Text_Display(x, y, w, h) {
  text_.transcoding_warning_action = nullptr;
  buffer(&text_);
  wrap_mode(WRAP_AT_BOUNDS, 0);
}

const char *AlertText::value() {
  char *t = text_.text();
  copy_ = t ? t : "";
  free(t);
  return copy_.c_str();
}

void AlertText::value(const char *text) { text_.text(text ? text : ""); }

int AlertText::shownLines() {
  int n = text_.length();
  if (n == 0) return 1;
  // With wrapping on, count_lines counts the lines begun up to the end,
  // wrapped ones included.
  int lines = count_lines(0, n, true);
  return lines > 0 ? lines : 1;
}

namespace {
const int ALERT_W = 440, ALERT_MIN_LINES = 2;

// The dialog fits its text: from two lines up to ALERT_MAX_LINES, the
// newest line in view.
void fitAlert() {
  fl_font(alertMessage->textfont(), alertMessage->textsize());
  const int lineH = fl_height(), frame = Fl::box_dh(alertMessage->box()) + 2;
  // Wrapped at the width it will have: the full height first, so the count
  // sees the text area without a scroll bar.
  alertMessage->resize(1, 1, ALERT_W - 2, (ALERT_MAX_LINES + 1) * lineH + 1 + frame);
  const int all = alertMessage->shownLines();
  int lines = all;
  if (lines < ALERT_MIN_LINES) lines = ALERT_MIN_LINES;
  if (lines > ALERT_MAX_LINES) lines = ALERT_MAX_LINES;
  // The toolkit shows its scroll bar unless a line more than the text would
  // fit: that spare row keeps the bar for a text that really scrolls.
  const int textH = (lines + 1) * lineH + 1 + frame;
  alertMessage->resize(1, 1, ALERT_W - 2, textH);
  alertButton->position((ALERT_W - alertButton->w()) / 2, textH + 3);
  alertWindow->size(ALERT_W, textH + 3 + alertButton->h() + 2);
  // The first line at the top while all fit; past that the newest at the
  // bottom. (The toolkit would scroll further, leaving blank lines.)
  alertMessage->scroll(all > ALERT_MAX_LINES ? all - ALERT_MAX_LINES + 1 : 1, 0);
  alertWindow->redraw();
}
}  // namespace

static void buildAlert() {
  alertWindow = new Fl_Window(ALERT_W, 70, "VORN: Alert Message");
  alertMessage = new AlertText(1, 1, ALERT_W - 2, 40);
  alertButton = new Fl_Return_Button(188, 43, 65, 25, "OK");
  alertButton->copy_tooltip((std::string(keyName(K_DIALOGS)) + " or " + keyName(K_DIALOGS, 1) + " closes the message").c_str());
  alertButton->callback((Fl_Callback *)cb_acceptAlertButton);
  alertWindow->end();
  alertWindow->resizable(nullptr);  // laid out by fitAlert
  alertWindow->set_modal();
}

namespace {
bool alertsHeld = false;
std::string heldAlerts;
size_t heldCount = 0;
}  // namespace

void holdAlerts() { alertsHeld = true; }

void releaseAlerts(bool show) {
  alertsHeld = false;
  std::string text;
  text.swap(heldAlerts);
  const size_t count = heldCount;
  heldCount = 0;
  if (show && count > 0) doSystemAlert(text.c_str());
}

void doSystemAlert(const char *msg) {
  std::string text = msg ? msg : "";
  if (alertsHeld) {
    heldAlerts += (heldCount++ ? "\n" : "") + text;
    return;
  }
  if (!alertWindow) buildAlert();
  // An alert on screen is not lost: the new one is added below it.
  if (alertWindow->shown()) {
    std::string shown = alertMessage->value();
    if (!shown.empty()) text = shown + "\n" + text;
  }
  alertMessage->value(text.c_str());
  fitAlert();
  alertWindow->show();
  alertButton->take_focus();
}

void tellBackupWarning() {
  std::string warning = takeBackupWarning();
  if (!warning.empty()) doSystemAlert(warning.c_str());
}

void doSystemAlertf(const char *fmt, ...) {
  char text[1024];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(text, sizeof text, fmt, ap);
  va_end(ap);
  doSystemAlert(text);
}

static void buildAreYouSure() {
  AYSWindow = new QuestionWindow(350, 70, "VORN: Are You Sure ??");
  AYSMessage = new Fl_Output(1, 1, 324, 40);
  AYSMessage->type(FL_MULTILINE_OUTPUT);
  AYSMessage->textsize(13);
  AYSButton[0] = new Fl_Button(100, 43, 75, 25, "Yes");
  AYSButton[1] = new Fl_Button(180, 43, 75, 25, "No");
  AYSButton[2] = new Fl_Button(260, 43, 85, 25, "Maybe");
  AYSButton[2]->deactivate();
  AYSWindow->end();
}

bool questionDestroys(const char *msg) {
  if (!msg) return false;
  for (const char *word : {"delete", "discard", "remove all", "erase", "clear", "overwrite"})
    for (const char *p = msg; *p; p++)
      if (strncasecmp(p, word, strlen(word)) == 0) return true;
  return false;
}

int doAreYouSure(const char *msg, int defaultAnswer) {
  if (!AYSWindow) buildAreYouSure();
  AYSWindow->set_modal();
  if (!msg) return -1;

  if (defaultAnswer == AYS_DEFAULT_BY_TEXT) defaultAnswer = questionDestroys(msg) ? AYS_DEFAULT_NO : AYS_DEFAULT_YES;
  Fl_Button *chosen = defaultAnswer == AYS_DEFAULT_NO ? AYSButton[1] : AYSButton[0];
  static_cast<QuestionWindow *>(AYSWindow)->defaultButton = chosen;
  // The default answer shows the return arrow.
  AYSButton[0]->label(chosen == AYSButton[0] ? "Yes @returnarrow" : "Yes");
  AYSButton[1]->label(chosen == AYSButton[1] ? "No @returnarrow" : "No");
  const std::string enter = keyName(K_DIALOGS), escape = keyName(K_DIALOGS, 1);
  AYSButton[0]->copy_tooltip(chosen == AYSButton[0] ? ("Yes (" + enter + ")").c_str() : "Yes");
  AYSButton[1]->copy_tooltip(("No (" + (chosen == AYSButton[1] ? enter + " or " : std::string()) + escape + ")").c_str());

  AYSMessage->value(msg);
  showDialog(AYSWindow);
  chosen->take_focus();

  int answer = 0;
  while (answer == 0) {
    Fl_Widget *w = awaitAnswer(AYSWindow);
    if (w == AYSButton[0]) answer = 1;
    else if (w == AYSButton[1]) answer = -1;
    else if (w == AYSButton[2]) answer = -2;
    else if (w == AYSWindow) answer = -1;  // closed by Escape or its frame: "No"
  }
  AYSWindow->hide();
  return answer;
}

void showDialog(Fl_Window *dialog) {
  while (Fl::readqueue()) {
  }
  dialog->show();
}

Fl_Widget *awaitAnswer(Fl_Window *dialog) {
  for (;;) {
    if (Fl_Widget *w = Fl::readqueue()) return w;
    if (!dialog->shown()) return dialog;
    Fl::wait();
  }
}
