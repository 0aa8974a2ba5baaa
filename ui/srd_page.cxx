// The SRD Text page: the rules pages with a button back to the index and a
// one-step return to the previous page.
#include "ui/srd_page.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Help_View.H>

#include "tools/srdviewer.h"
#include "ui/pages.h"

Fl_Help_View *a_SRDText = nullptr;
Fl_Button *a_SRDIndex = nullptr;
Fl_Button *a_SRDPreviousPage = nullptr;

void cb_a_SRDIndex(Fl_Button *, void *) { showSrdIndex(); }
void cb_a_SRDPreviousPage(Fl_Button *, void *) { showPreviousSrdPage(); }

void build_srd_page(int x, int y, int w, int h) {
  a_SRDIndex = new Fl_Button(x + 10, y + 8, 140, 25, "Back to the Index");
  a_SRDIndex->labelsize(12);
  a_SRDIndex->color(FL_GREEN);
  a_SRDIndex->callback((Fl_Callback *)cb_a_SRDIndex);
  a_SRDPreviousPage = new Fl_Button(x + 160, y + 8, 40, 25, "@<-");
  a_SRDPreviousPage->labelsize(12);
  a_SRDPreviousPage->tooltip("Previous Page");
  a_SRDPreviousPage->callback((Fl_Callback *)cb_a_SRDPreviousPage);
  a_SRDText = new Fl_Help_View(x + 5, y + 40, w - 10, h - 45);
  a_SRDText->labelsize(12);
  a_SRDText->textsize(12);
  // Every page change, by a click or a load, passes through the history.
  a_SRDText->link(htmlLoadLink);
}
