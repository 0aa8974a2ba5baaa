// The toolkit's floor: an 808 x 700 window, the size of VORN's main window,
// drawing one line of text in each font face and size VORN uses (a window
// without text never loads a font, which any program showing text must),
// drawn once, then the end.
#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>

#include "bench/drawnfonts.h"
#include "bench/drawnreport.h"

namespace {
class BareWindow : public Fl_Double_Window {
 public:
  BareWindow() : Fl_Double_Window(808, 700, "bare") {}
  void draw() override {
    Fl_Double_Window::draw();
    drawFontLines();
  }
};
}  // namespace

int main(int argc, char **argv) {
  BareWindow w;
  w.end();
  w.show(argc, argv);
  reportDrawn(&w);
  return 0;
}
