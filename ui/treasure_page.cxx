// The Rnd Treasure page: the encounter level, "Generate" and the list of
// what was found.
#include "ui/treasure_page.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Counter.H>
#include <initializer_list>

#include "tools/vorntreasure.h"
#include "ui/pages.h"

Fl_Counter *aRT_ELLevel = nullptr;
Fl_Counter *aRT_Money = nullptr, *aRT_Goods = nullptr, *aRT_Items = nullptr;
Fl_Button *aRT_Generate = nullptr;
Fl_Browser *aRT_Treasure = nullptr;

void cb_aRT_Generate(Fl_Button *, void *) { generateRndTreasure(); }

static Fl_Counter *counter(int x, int y, const char *label, double lo, double hi, double value) {
  Fl_Counter *c = new Fl_Counter(x, y, 80, 25, label);
  c->type(FL_SIMPLE_COUNTER);
  c->align(FL_ALIGN_TOP);
  c->labelsize(12);
  c->textsize(12);
  c->range(lo, hi);
  c->step(1);
  c->value(value);
  return c;
}

void build_treasure_page(int x, int y, int w, int h) {
  const int top = y + 30;
  aRT_ELLevel = counter(x + 20, top, "EL Level", 1, 20, 1);
  aRT_Money = counter(x + 130, top, "Money %", 1, 100, 100);
  aRT_Goods = counter(x + 225, top, "Goods %", 1, 100, 100);
  aRT_Items = counter(x + 320, top, "Items %", 1, 100, 100);
  for (Fl_Counter *c : {aRT_Money, aRT_Goods, aRT_Items}) c->deactivate();
  aRT_Generate = new Fl_Button(x + 430, top, 110, 25, "Generate");
  aRT_Generate->color(FL_GREEN);
  aRT_Generate->labelsize(12);
  aRT_Generate->callback((Fl_Callback *)cb_aRT_Generate);
  aRT_Treasure = new Fl_Browser(x + 20, top + 40, w - 40, y + h - (top + 40) - 15);
  aRT_Treasure->type(FL_NORMAL_BROWSER);
  aRT_Treasure->labelsize(12);
  aRT_Treasure->textsize(12);
}
