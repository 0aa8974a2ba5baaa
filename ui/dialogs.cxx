#include "ui/dialogs.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Input_.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Window.H>
#include <cstdarg>
#include <cstdio>

Fl_Window *alertWindow = nullptr;
Fl_Output *alertMessage = nullptr;
Fl_Button *alertButton = nullptr;
Fl_Window *AYSWindow = nullptr;
Fl_Output *AYSMessage = nullptr;
Fl_Button *AYSButton[3] = {nullptr, nullptr, nullptr};

void cb_acceptAlertButton(Fl_Button *, void *) { alertWindow->hide(); }

static void buildAlert() {
  alertWindow = new Fl_Window(440, 70, "VORN: Alert Message");
  alertMessage = new Fl_Output(1, 1, 434, 40);
  alertMessage->type(FL_MULTILINE_OUTPUT);
  alertButton = new Fl_Button(198, 43, 55, 25, "OK");
  alertButton->callback((Fl_Callback *)cb_acceptAlertButton);
  alertWindow->end();
  alertWindow->set_modal();
}

void doSystemAlert(const char *msg) {
  if (!alertWindow) buildAlert();
  alertMessage->value(msg ? msg : "");
  alertWindow->show();
  alertButton->take_focus();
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
  AYSWindow = new Fl_Window(350, 70, "VORN: Are You Sure ??");
  AYSMessage = new Fl_Output(1, 1, 324, 40);
  AYSMessage->type(FL_MULTILINE_OUTPUT);
  AYSMessage->textsize(13);
  AYSButton[0] = new Fl_Button(120, 43, 55, 25, "Yes");
  AYSButton[1] = new Fl_Button(198, 43, 55, 25, "No");
  AYSButton[2] = new Fl_Button(260, 43, 85, 25, "Maybe");
  AYSButton[2]->deactivate();
  AYSWindow->end();
}

int doAreYouSure(const char *msg) {
  if (!AYSWindow) buildAreYouSure();
  AYSWindow->set_modal();
  if (!msg) return -1;

  // Old presses of queued widgets belong to nobody now.
  while (Fl::readqueue()) {
  }
  AYSMessage->value(msg);
  AYSWindow->show();

  int answer = 0;
  while (answer == 0) {
    Fl_Widget *w = Fl::readqueue();
    if (!w) {
      // The window closed by its frame is hidden by its default callback:
      // that is a "No".
      if (!AYSWindow->shown()) {
        answer = -1;
        break;
      }
      Fl::wait();
      continue;
    }
    if (w == AYSButton[0]) answer = 1;
    else if (w == AYSButton[1]) answer = -1;
    else if (w == AYSButton[2]) answer = -2;
    else if (w == AYSWindow) answer = -1;
  }
  AYSWindow->hide();
  return answer;
}
