// The Status page: one line per creature in a fixed-width font.
#include "ui/status_page.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>

#include "combat/specialactions.h"
#include "ui/pages.h"
#include "ui/widgets.h"

Fl_Button *a_OStatusRefresh = nullptr;
Fl_Browser *a_OStatusList = nullptr;

// Makes the same call as this page's refresh in the registry, so the button and a refresh from the
// tables produce the same list.
static void cb_a_OStatusRefresh(Fl_Button *, void *) { doOtherAction(OA_REFRESH_STATUS); }

void build_status_page(int x, int y, int w, int h) {
  a_OStatusRefresh = makeButton(x + 10, y + 10, 80, 25, "Refresh", (Fl_Callback *)cb_a_OStatusRefresh, FL_GREEN);
  a_OStatusList = new Fl_Browser(x + 5, y + 45, w - 10, h - 50);
  // A fixed-width font keeps the columns of each creature's line aligned.
  a_OStatusList->textfont(FL_COURIER);
  a_OStatusList->tooltip("This only shows their natural HPs and doesnt include any from Adjustments etc");
}
