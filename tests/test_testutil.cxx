// The test harness itself: clicks reach the right line, dialogs are
// answered, and a dialog closed by its frame answers "No".
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Window.H>

#include "tests/testutil.h"
#include "ui/vornnew.h"

namespace {
int clicks = 0;
void countClick(Fl_Widget *, void *) { clicks++; }
}  // namespace

class Harness : public VornTest {};

TEST_F(Harness, ClickLineHitsTheLineAskedFor) {
  Fl_Window win(300, 200);
  Fl_Check_Browser *cb = new Fl_Check_Browser(10, 10, 200, 150);
  cb->when(FL_WHEN_RELEASE_ALWAYS);
  cb->callback(countClick);
  Fl_Browser *br = new Fl_Browser(220, 10, 70, 150);
  br->type(FL_SELECT_BROWSER);
  win.end();
  win.show();
  for (int i = 1; i <= 30; i++) {
    cb->add("line");
    br->add("x");
  }
  clicks = 0;
  for (int k : {1, 2, 9, 17, 30}) {
    clickLine(cb, k);
    EXPECT_EQ(cb->value(), k);
    EXPECT_EQ(cb->checked(k), 1) << k;
    clickLine(br, k);
    EXPECT_EQ(br->value(), k);
  }
  EXPECT_EQ(cb->nchecked(), 5);
  EXPECT_EQ(clicks, 5);
  clickLine(cb, 9);  // a second click unchecks
  EXPECT_EQ(cb->checked(9), 0);
}

TEST_F(Harness, AreYouSureAnswers) {
  doAreYouSure(nullptr);
  struct Case {
    int button, answer;
  } cases[] = {{0, 1}, {1, -1}, {-1, -1}};
  for (const Case &c : cases) {
    answerAreYouSure(c.button);
    EXPECT_EQ(doAreYouSure("Really ?"), c.answer) << c.button;
    EXPECT_FALSE(AYSWindow->shown());
  }
  // The third button answers only while a caller has activated it.
  AYSButton[2]->activate();
  answerAreYouSure(2);
  EXPECT_EQ(doAreYouSure("Really ?"), -2);
  AYSButton[2]->deactivate();
}
