// The toolkit's floor: an empty 808 x 700 window, drawn once, then the end.
#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/x.H>

int main(int argc, char **argv) {
  Fl_Double_Window w(808, 700, "bare");
  w.end();
  w.show(argc, argv);
  Fl::flush();
  XSync(fl_display, False);
  return 0;
}
