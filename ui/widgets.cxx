// The widget makers every page and window is built with.
#include "ui/widgets.h"

#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Counter.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Tooltip.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>
#include <strings.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace {
bool plainKey() { return !Fl::event_state(FL_CTRL | FL_ALT | FL_META); }
bool enterKey() { return Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter; }

// A list of which one line is picked: Up and Down move the highlighted line,
// Enter chooses it as a click on it does.
class KeySelectBrowser : public Fl_Browser {
 public:
  KeySelectBrowser(int x, int y, int w, int h, const char *l) : Fl_Browser(x, y, w, h, l) {}
  int handle(int e) override {
    // The list itself takes the focus, not its scroll bars.
    if (e == FL_FOCUS || e == FL_UNFOCUS) {
      if (!Fl::visible_focus()) return 0;
      redraw();
      return 1;
    }
    if (e == FL_KEYBOARD && plainKey()) {
      int key = Fl::event_key(), n = size(), cur = value();
      if (key == FL_Down || key == FL_Up) {
        int line = cur == 0 ? (key == FL_Down ? 1 : n) : cur + (key == FL_Down ? 1 : -1);
        if (line >= 1 && line <= n) {
          select(line);
          make_visible(line);
        }
        return 1;
      }
      if (enterKey()) {
        if (value() <= 0) return 0;
        set_changed();
        do_callback();
        return 1;
      }
    }
    return Fl_Browser::handle(e);
  }
};

// A check list: Up and Down move the focus box, Space or Enter ticks the
// line in it as a click on it does (the line becomes the one last clicked).
class KeyCheckBrowser : public Fl_Check_Browser {
 public:
  KeyCheckBrowser(int x, int y, int w, int h, const char *l) : Fl_Check_Browser(x, y, w, h, l) {}
  int handle(int e) override {
    if (e == FL_KEYBOARD && plainKey() && (Fl::event_key() == ' ' || enterKey())) {
      void *line = selection();
      if (!line) {
        // No line has the focus box yet: the toolkit's own Space ticks the
        // top line shown and puts the box on it.
        Fl::e_keysym = ' ';
        return Fl_Check_Browser::handle(e);
      }
      // The steps of a click: the old highlight goes, the line toggles and
      // is highlighted, and the release runs the callback.
      deselect();
      select_only(line, 0);
      set_changed();
      if (when() & (FL_WHEN_RELEASE | FL_WHEN_NOT_CHANGED)) do_callback();
      return 1;
    }
    return Fl_Check_Browser::handle(e);
  }
};
}  // namespace

// A drop-down choice that also picks by the first letters of an item:
// letters typed within a second of each other make one beginning.
class TypeAheadChoice : public Fl_Choice {
 public:
  TypeAheadChoice(int x, int y, int w, int h, const char *l) : Fl_Choice(x, y, w, h, l) {}
  int handle(int e) override {
    if (e == FL_KEYBOARD && plainKey() && Fl::event_length() == 1) {
      char c = Fl::event_text()[0];
      if (c > ' ' && c < 127) {
        auto nowTime = std::chrono::steady_clock::now();
        if (nowTime - last > std::chrono::seconds(1)) typed.clear();
        last = nowTime;
        typed += c;
        int item = itemStarting(typed);
        if (item < 0) {
          typed = std::string(1, c);  // a new beginning
          item = itemStarting(typed);
        }
        if (item >= 0) picked(&menu()[item]);  // as a pick from the menu does
        return 1;
      }
    }
    return Fl_Choice::handle(e);
  }

 private:
  std::string typed;
  std::chrono::steady_clock::time_point last;
  int itemStarting(const std::string &start) const {
    if (!menu()) return -1;
    for (int i = 0; i < size() - 1; i++) {
      const char *l = menu()[i].label();
      if (l && strncasecmp(l, start.c_str(), start.size()) == 0) return i;
    }
    return -1;
  }
};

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
  b->visible_focus(0);  // nothing to choose in it: the Tab key passes it by
  return b;
}

Fl_Browser *makeSelectBrowser(int x, int y, int w, int h, const char *label, Fl_Callback *cb) {
  Fl_Browser *b = new KeySelectBrowser(x, y, w, h, label);
  b->align(FL_ALIGN_TOP_LEFT);
  b->type(FL_SELECT_BROWSER);
  if (cb) b->callback(cb);
  return b;
}

Fl_Check_Browser *makeCheckBrowser(int x, int y, int w, int h, const char *label, Fl_Callback *cb) {
  Fl_Check_Browser *b = new KeyCheckBrowser(x, y, w, h, label);
  b->type(FL_MULTI_BROWSER);
  b->align(FL_ALIGN_TOP_LEFT);
  if (cb) {
    b->callback(cb);
    b->when(FL_WHEN_RELEASE_ALWAYS);
  }
  return b;
}

Fl_Choice *makeChoice(int x, int y, int w, const char *label, Fl_Menu_Item *items) {
  Fl_Choice *c = new TypeAheadChoice(x, y, w, 25, label);
  c->down_box(FL_BORDER_BOX);
  if (items) c->menu(items);
  return c;
}

namespace {
// The width of a text in a font and size. A list of 52 creatures measures
// the same names and figures at every refresh, and asking the font server
// costs more than the rest of the refresh together. A text's width is the
// sum of its characters' advances, so each character is measured once.
double textWidth(const std::string &text, Fl_Font font, Fl_Fontsize size) {
  static std::unordered_map<uint64_t, double> known;
  double width = 0;
  const char *at = text.c_str(), *end = at + text.size();
  while (at < end) {
    int length = 1;
    unsigned c = fl_utf8decode(at, end, &length);
    if (length < 1) length = 1;
    const uint64_t key = (static_cast<uint64_t>(font) << 48) | (static_cast<uint64_t>(size) << 32) | c;
    auto found = known.find(key);
    if (found == known.end()) {
      fl_font(font, size);
      found = known.emplace(key, fl_width(c)).first;
    }
    width += found->second;
    at += length;
  }
  return width;
}
}  // namespace

std::string fitText(const char *text, const char *tail, int width, Fl_Font font, Fl_Fontsize size) {
  std::string whole = text ? text : "";
  const double tailWidth = textWidth(tail ? tail : "", font, size);
  if (textWidth(whole, font, size) + tailWidth <= width) return whole;
  // The longest beginning that fits with the ellipsis and the tail.
  const double room = width - tailWidth - textWidth("...", font, size);
  std::string cut = whole;
  while (!cut.empty()) {
    cut.pop_back();
    while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80) cut.pop_back();  // whole UTF-8
    if (textWidth(cut, font, size) <= room) break;
  }
  return cut + "...";
}

int listTextWidth(const Fl_Browser_ *list, bool scrollBar) {
  int bar = list->scrollbar_size() ? list->scrollbar_size() : Fl::scrollbar_size();
  // A list without a box type of its own keeps its text inside a down box.
  Fl_Boxtype frame = list->box() ? list->box() : FL_DOWN_BOX;
  return list->w() - Fl::box_dw(frame) - (scrollBar ? bar : 0) - 6;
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
