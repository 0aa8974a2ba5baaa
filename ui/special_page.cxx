// The Special Actions page: the list of actions, what the chosen one does,
// and the button that does it.
#include "ui/special_page.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Output.H>

#include "combat/specialactions.h"
#include "ui/pages.h"
#include "ui/widgets.h"

Fl_Browser *a_OOActionList = nullptr;
Fl_Button *a_OOtherAction = nullptr;
Fl_Output *a_OOtherActionDescription = nullptr;

// Browser lines count from 1 and 0 means no line is chosen, so value() - 1 is the action index, or
// -1 when nothing is selected. The description and the action both receive that index.
static void cb_a_OOActionList(Fl_Browser *w, void *) { setOtherActionDescription(w->value() - 1); }
static void cb_a_OOtherAction(Fl_Button *, void *) { doOtherAction(a_OOActionList->value() - 1); }

void build_special_page(int x, int y, int, int) {
  a_OOActionList = makeSelectBrowser(x + 10, y + 25, 300, 230, "Select action", (Fl_Callback *)cb_a_OOActionList);
  // Line i + 1 shows action i, the order the minus one in both callbacks relies on.
  for (int i = 0; i < OTHER_ACTIONS; i++) a_OOActionList->add(otherActionNames[i]);

  a_OOtherAction = makeButton(x + 10, y + 270, 100, 25, "Do action", (Fl_Callback *)cb_a_OOtherAction, FL_GREEN);

  a_OOtherActionDescription = new Fl_Output(x + 330, y + 25, 465, 70, "What this action does");
  a_OOtherActionDescription->type(FL_MULTILINE_OUTPUT);
  a_OOtherActionDescription->align(FL_ALIGN_TOP_LEFT);
}
