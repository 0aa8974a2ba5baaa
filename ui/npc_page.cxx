// The NPC Generator page: class, race and level for the external generator,
// and the character it made.
#include "ui/npc_page.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Counter.H>

#include "records/vornrecords.h"
#include "tools/npcbridge.h"
#include "ui/menus.h"
#include "ui/pages.h"
#include "ui/widgets.h"

Fl_Choice *a_NPCClass = nullptr;
Fl_Choice *a_NPCRace = nullptr;
Fl_Choice *a_NPCAlignment = nullptr;
Fl_Counter *a_NPCLevel = nullptr;
Fl_Button *a_NPCGenerate = nullptr;
Fl_Button *a_NPCSave = nullptr;
Fl_Browser *a_NPCText = nullptr;

// Both buttons share npc_action and differ only by the number passed: 0 for Generate, 1 for Save.
static void cb_a_NPCGenerate(Fl_Button *, void *) { npc_action(0); }
static void cb_a_NPCSave(Fl_Button *, void *) { npc_action(1); }

void build_npc_page(int x, int y, int w, int h) {
  // The choices use the shared menus, so item n of each is stored value n, and the value 0 set
  // below selects the blank first item.
  a_NPCClass = makeChoice(x + 60, y + 10, 120, "Class:", classes);
  a_NPCRace = makeChoice(x + 245, y + 10, 110, "Race:", races);
  a_NPCAlignment = makeChoice(x + 445, y + 10, 70, "Alignment:", alignment);
  for (Fl_Choice *c : {a_NPCClass, a_NPCRace, a_NPCAlignment}) c->value(0);
  a_NPCLevel = makeCounter(x + 570, y + 10, 70, 25, "Level:", 1, 20, 1);
  a_NPCGenerate = makeButton(x + 655, y + 10, 70, 25, "Generate", (Fl_Callback *)cb_a_NPCGenerate, FL_GREEN);
  a_NPCSave = makeButton(x + 733, y + 10, 65, 25, "Save", (Fl_Callback *)cb_a_NPCSave);
  a_NPCSave->tooltip("This will save it as a monster, ready for use");
  // Save starts inactive and can be clicked only after other code calls activate on a_NPCSave.
  a_NPCSave->deactivate();
  // The browser fills the page below the row of controls, 5 px in from the sides and the bottom.
  // The fixed-width font keeps the columns of its text aligned.
  a_NPCText = new Fl_Browser(x + 5, y + 45, w - 10, h - 50);
  a_NPCText->textfont(FL_COURIER);
}
