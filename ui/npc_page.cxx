// The NPC Generator page: class, race and level for the external generator,
// and the character it made.
#include "ui/npc_page.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Counter.H>

#include "records/vornrecords.h"
#include "tools/npcbridge.h"
#include "ui/pages.h"

Fl_Choice *a_NPCClass = nullptr;
Fl_Choice *a_NPCRace = nullptr;
Fl_Choice *a_NPCAlignment = nullptr;
Fl_Counter *a_NPCLevel = nullptr;
Fl_Button *a_NPCGenerate = nullptr;
Fl_Button *a_NPCSave = nullptr;
Fl_Browser *a_NPCText = nullptr;

void cb_a_NPCGenerate(Fl_Button *, void *) { npc_action(0); }
void cb_a_NPCSave(Fl_Button *, void *) { npc_action(1); }

static Fl_Choice *menuChoice(int x, int y, int w, const char *label, Fl_Menu_Item *items) {
  Fl_Choice *c = new Fl_Choice(x, y, w, 25, label);
  c->down_box(FL_BORDER_BOX);
  c->labelsize(12);
  c->textsize(12);
  c->menu(items);
  c->value(0);
  return c;
}

void build_npc_page(int x, int y, int w, int h) {
  a_NPCClass = menuChoice(x + 60, y + 10, 120, "Class:", classes);
  a_NPCRace = menuChoice(x + 245, y + 10, 110, "Race:", races);
  a_NPCAlignment = menuChoice(x + 445, y + 10, 70, "Alignment:", alignment);
  a_NPCLevel = new Fl_Counter(x + 570, y + 10, 70, 25, "Level:");
  a_NPCLevel->type(FL_SIMPLE_COUNTER);
  a_NPCLevel->align(FL_ALIGN_LEFT);
  a_NPCLevel->labelsize(12);
  a_NPCLevel->textsize(12);
  a_NPCLevel->range(1, 20);
  a_NPCLevel->step(1);
  a_NPCLevel->value(1);
  a_NPCGenerate = new Fl_Button(x + 655, y + 10, 70, 25, "Generate");
  a_NPCGenerate->labelsize(12);
  a_NPCGenerate->color(FL_GREEN);
  a_NPCGenerate->callback((Fl_Callback *)cb_a_NPCGenerate);
  a_NPCSave = new Fl_Button(x + 733, y + 10, 65, 25, "Save");
  a_NPCSave->labelsize(12);
  a_NPCSave->tooltip("This will save it as a monster, ready for use");
  a_NPCSave->callback((Fl_Callback *)cb_a_NPCSave);
  a_NPCSave->deactivate();
  a_NPCText = new Fl_Browser(x + 5, y + 45, w - 10, h - 50);
  a_NPCText->type(FL_NORMAL_BROWSER);
  a_NPCText->textfont(FL_COURIER);
  a_NPCText->labelsize(12);
  a_NPCText->textsize(12);
}
