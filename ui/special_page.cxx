// The Special Actions page: the list of actions, what the chosen one does,
// and the button that does it.
#include "ui/special_page.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Output.H>

#include "combat/specialactions.h"
#include "ui/pages.h"

Fl_Browser *a_OOActionList = nullptr;
Fl_Button *a_OOtherAction = nullptr;
Fl_Output *a_OOtherActionDescription = nullptr;

void cb_a_OOActionList(Fl_Browser *w, void *) { setOtherActionDescription(w->value() - 1); }
void cb_a_OOtherAction(Fl_Button *, void *) { doOtherAction(a_OOActionList->value() - 1); }

void build_special_page(int x, int y, int, int) {
  a_OOActionList = new Fl_Browser(x + 10, y + 25, 300, 230, "Select action");
  a_OOActionList->type(FL_SELECT_BROWSER);
  a_OOActionList->labelsize(12);
  a_OOActionList->textsize(12);
  a_OOActionList->align(FL_ALIGN_TOP_LEFT);
  a_OOActionList->callback((Fl_Callback *)cb_a_OOActionList);
  for (int i = 0; i < OTHER_ACTIONS; i++) a_OOActionList->add(otherActionNames[i]);

  a_OOtherAction = new Fl_Button(x + 10, y + 270, 100, 25, "Do action");
  a_OOtherAction->labelsize(12);
  a_OOtherAction->color(FL_GREEN);
  a_OOtherAction->callback((Fl_Callback *)cb_a_OOtherAction);

  a_OOtherActionDescription = new Fl_Output(x + 330, y + 25, 465, 70, "What this action does");
  a_OOtherActionDescription->type(FL_MULTILINE_OUTPUT);
  a_OOtherActionDescription->labelsize(12);
  a_OOtherActionDescription->textsize(12);
  a_OOtherActionDescription->align(FL_ALIGN_TOP_LEFT);
}
