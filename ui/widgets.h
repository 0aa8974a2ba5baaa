// The widget makers every page and window is built with, and the default
// text size of the program's windows. Each maker adds its widget to the
// group being built; tooltips, colours and values are set by the caller.
#ifndef VORN_WIDGETS_H
#define VORN_WIDGETS_H

#include <FL/Fl_Widget.H>

#include <string>

class Fl_Browser;
class Fl_Browser_;
class Fl_Button;
class Fl_Check_Browser;
class Fl_Choice;
class Fl_Counter;
class Fl_Input;
struct Fl_Menu_Item;

// Every window of the program is built in 12-point labels and text
// (FL_NORMAL_SIZE, read by each widget when it is made): call this before
// the first window is built. Tooltips keep the toolkit's 14.
void setWidgetDefaults();

// A button; the callback (when given) runs on a press.
Fl_Button *makeButton(int x, int y, int w, int h, const char *label, Fl_Callback *cb,
                      Fl_Color colour = FL_BACKGROUND_COLOR);

// Text and whole-number inputs, labelled at the left.
Fl_Input *makeInput(int x, int y, int w, int h, const char *label);
Fl_Input *makeIntInput(int x, int y, int w, int h, const char *label);

// A list to read, with its label above its top-left corner; the Tab key
// passes it by.
Fl_Browser *makeBrowser(int x, int y, int w, int h, const char *label);
// A list of which one line is picked; the callback runs on every pick.
// Up/Down move the highlighted line and Enter picks it, as a click does.
Fl_Browser *makeSelectBrowser(int x, int y, int w, int h, const char *label, Fl_Callback *cb);
// A check list, label above. With a callback it runs on every click; a list
// without one keeps the check browser's own "call nothing", so its clicks
// never land on the toolkit's queue of pressed widgets. Up/Down move the
// focus box; Space or Enter ticks its line as a click does.
Fl_Check_Browser *makeCheckBrowser(int x, int y, int w, int h, const char *label, Fl_Callback *cb);

// A drop-down choice 25 high, labelled at the left, with the given items
// (or none yet). Typing the first letters of an item picks it.
Fl_Choice *makeChoice(int x, int y, int w, const char *label, Fl_Menu_Item *items);

// Text that must fit `width` pixels in a font and size: cut at the end,
// where it ends in "...", so that `tail` after it always shows whole. The
// whole text when it fits with its tail.
std::string fitText(const char *text, const char *tail, int width, Fl_Font font, Fl_Fontsize size);
// The width a list gives its text: inside its frame, beside its scroll bar
// when it has one, less the margins the toolkit draws text with.
int listTextWidth(const Fl_Browser_ *list, bool scrollBar);

// A counter with the single arrows, stepping by one, labelled at the left.
Fl_Counter *makeCounter(int x, int y, int w, int h, const char *label, double lo, double hi, double value);

#endif
