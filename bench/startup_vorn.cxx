// VORN's start-up up to its first drawn main window, then the end: the
// program's own main, stopped once the window's pixels are on the screen.
#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>

#include "app/startup.h"
#include "bench/drawnreport.h"
#include "ui/vornnew.h"

int main(int argc, char **argv) {
  Fl_Double_Window *w = make_window();
  w->show(argc, argv);
  initialiseSystem(argc, argv);
  reportDrawn(w);
  return 0;
}
