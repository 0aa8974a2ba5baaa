// The widget makers every page and window is built with.
#include "ui/widgets.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Counter.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Tooltip.H>

void setWidgetDefaults() {
  FL_NORMAL_SIZE = 12;
  Fl_Tooltip::size(14);  // the toolkit's own size, which tooltips always had
}

Fl_Button *makeButton(int x, int y, int w, int h, const char *label, Fl_Callback *cb, Fl_Color colour) {
  Fl_Button *b = new Fl_Button(x, y, w, h, label);
  b->color(colour);
  if (cb) b->callback(cb);
  return b;
}

Fl_Input *makeInput(int x, int y, int w, int h, const char *label) { return new Fl_Input(x, y, w, h, label); }

Fl_Input *makeIntInput(int x, int y, int w, int h, const char *label) {
  Fl_Input *in = new Fl_Input(x, y, w, h, label);
  in->type(FL_INT_INPUT);
  return in;
}

Fl_Browser *makeBrowser(int x, int y, int w, int h, const char *label) {
  Fl_Browser *b = new Fl_Browser(x, y, w, h, label);
  b->align(FL_ALIGN_TOP_LEFT);
  return b;
}

Fl_Browser *makeSelectBrowser(int x, int y, int w, int h, const char *label, Fl_Callback *cb) {
  Fl_Browser *b = makeBrowser(x, y, w, h, label);
  b->type(FL_SELECT_BROWSER);
  if (cb) b->callback(cb);
  return b;
}

Fl_Check_Browser *makeCheckBrowser(int x, int y, int w, int h, const char *label, Fl_Callback *cb) {
  Fl_Check_Browser *b = new Fl_Check_Browser(x, y, w, h, label);
  b->type(FL_MULTI_BROWSER);
  b->align(FL_ALIGN_TOP_LEFT);
  if (cb) {
    b->callback(cb);
    b->when(FL_WHEN_RELEASE_ALWAYS);
  }
  return b;
}

Fl_Choice *makeChoice(int x, int y, int w, const char *label, Fl_Menu_Item *items) {
  Fl_Choice *c = new Fl_Choice(x, y, w, 25, label);
  c->down_box(FL_BORDER_BOX);
  if (items) c->menu(items);
  return c;
}

Fl_Counter *makeCounter(int x, int y, int w, int h, const char *label, double lo, double hi, double value) {
  Fl_Counter *c = new Fl_Counter(x, y, w, h, label);
  c->type(FL_SIMPLE_COUNTER);
  c->align(FL_ALIGN_LEFT);
  c->range(lo, hi);
  c->step(1);
  c->value(value);
  return c;
}
