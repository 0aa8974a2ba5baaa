// The SRD Text page: the rules pages with a button back to the index and a
// one-step return to the previous page.
#include "ui/srd_page.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Help_View.H>

#include "tools/srdviewer.h"
#include "ui/pages.h"
#include "ui/widgets.h"

Fl_Help_View *a_SRDText = nullptr;
Fl_Button *a_SRDIndex = nullptr;
Fl_Button *a_SRDPreviousPage = nullptr;

static void cb_a_SRDIndex(Fl_Button *, void *) { showSrdIndex(); }
static void cb_a_SRDPreviousPage(Fl_Button *, void *) { showPreviousSrdPage(); }

void build_srd_page(int x, int y, int w, int h) {
  a_SRDIndex = makeButton(x + 10, y + 8, 140, 25, "Back to the Index", (Fl_Callback *)cb_a_SRDIndex, FL_GREEN);
  a_SRDPreviousPage = makeButton(x + 160, y + 8, 40, 25, "@<-", (Fl_Callback *)cb_a_SRDPreviousPage);
  a_SRDPreviousPage->tooltip("Previous Page");
  a_SRDText = new Fl_Help_View(x + 5, y + 40, w - 10, h - 45);  // its text is 12 by its own default
  // Every page change, by a click or a load, passes through the history.
  a_SRDText->link(htmlLoadLink);
}
