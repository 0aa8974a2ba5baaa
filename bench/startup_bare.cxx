// The toolkit's floor: an 808 x 700 window, the size of VORN's main window,
// drawing one line of text in each font face and size VORN uses (a window
// without text never loads a font, which any program showing text must),
// drawn once, then the end.
#include <FL/Fl.H>

#include "bench/drawnfonts.h"
#include "bench/drawnreport.h"

int main(int argc, char **argv) {
  BareWindow w;
  w.end();
  w.show(argc, argv);
  reportDrawn(&w);
  return 0;
}
