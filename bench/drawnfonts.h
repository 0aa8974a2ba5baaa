// The font faces and sizes VORN draws with: Helvetica at every size its
// widgets use (12 for all widgets, 10, 13, 14, 16, 20 and 24 for some),
// Helvetica Bold for the "@b" lines of its lists (10 and 12) and Courier
// for its columned lists. A floor window draws one line in each, so that it
// loads every font VORN can need, as VORN does.
#ifndef VORNDRAWNFONTS_H
#define VORNDRAWNFONTS_H

#include <FL/Enumerations.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_draw.H>

struct DrawnFont {
  Fl_Font face;
  int size;
};
const DrawnFont drawnFonts[] = {{FL_HELVETICA, 10},      {FL_HELVETICA, 12},      {FL_HELVETICA, 13},
                                {FL_HELVETICA, 14},      {FL_HELVETICA, 16},      {FL_HELVETICA, 20},
                                {FL_HELVETICA, 24},      {FL_HELVETICA_BOLD, 10}, {FL_HELVETICA_BOLD, 12},
                                {FL_COURIER, 12}};

// One line of text in each face and size, from the top left.
inline void drawFontLines() {
  fl_color(FL_BLACK);
  int y = 4;
  for (const DrawnFont &f : drawnFonts) {
    fl_font(f.face, f.size);
    y += f.size + 4;
    fl_draw("Orc 3 (29=100% 2:0) hits Ann for 1d8+2", 10, y);
  }
}

// The floor's window: the main window's size, one line in each face and size.
class BareWindow : public Fl_Double_Window {
 public:
  BareWindow() : Fl_Double_Window(808, 700, "bare") {}
  void draw() override {
    Fl_Double_Window::draw();
    drawFontLines();
  }
};

#endif
