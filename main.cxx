// VORN: a desktop assistant for the game master of a d20 fantasy game.
#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>

#include "app/startup.h"
#include "ui/vornnew.h"

int main(int argc, char **argv) {
  Fl_Double_Window *w = make_window();
  w->show(argc, argv);
  initialiseSystem(argc, argv);
  return Fl::run();
}
