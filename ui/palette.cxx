// The light and dark palettes.
#include "ui/palette.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include "records/vornrecords.h"

// Light values are the toolkit's own; the dark ones keep light text at a
// contrast of 4.5:1 or more (relative luminance 0.13 at most).
const PaletteColour paletteColours[] = {
    {FL_RED, {255, 0, 0}, {125, 25, 25}, "red buttons and lists"},
    {FL_GREEN, {0, 255, 0}, {25, 95, 35}, "green buttons and lists"},
    {FL_YELLOW, {255, 255, 0}, {100, 85, 0}, "yellow buttons and lists"},
    {FL_CYAN, {0, 255, 255}, {0, 85, 100}, "cyan buttons"},
    {79, {127, 255, 0}, {60, 95, 20}, "the reset buttons"},
    {63, {0, 255, 0}, {25, 95, 35}, "green lines: a hit, a success"},
    {88, {255, 0, 0}, {125, 25, 25}, "red lines: has acted, a critical, a warning"},
    {95, {255, 255, 0}, {100, 85, 0}, "yellow lines: stunned, unconscious, a notice"},
    {223, {0, 255, 255}, {0, 85, 100}, "cyan lines: players of a group"},
    {FL_WHITE, {255, 255, 255}, {70, 70, 95}, "white lines: the one chosen"},
    {0, {0, 0, 0}, {0, 0, 0}, nullptr}};

namespace {
// Records which palette usePalette last applied. It starts false, matching the light colours the
// toolkit has at start-up.
bool dark = false;

// The window-wide colours: the two backgrounds, the text and the selection.
struct Base {
  unsigned char background[3], background2[3], foreground[3], selection[3];
};
const Base lightBase = {{192, 192, 192}, {255, 255, 255}, {0, 0, 0}, {0, 0, 128}};
const Base darkBase = {{50, 50, 54}, {32, 32, 36}, {232, 232, 232}, {60, 90, 170}};
}  // namespace

// Sets the base colours first, then walks paletteColours up to the entry whose what is null,
// writing each index's light or dark value. Finally it redraws every open window, so widgets
// already on screen repaint with the new values.
void usePalette(bool on) {
  dark = on;
  const Base &b = on ? darkBase : lightBase;
  Fl::background(b.background[0], b.background[1], b.background[2]);
  Fl::background2(b.background2[0], b.background2[1], b.background2[2]);
  Fl::foreground(b.foreground[0], b.foreground[1], b.foreground[2]);
  Fl::set_color(FL_SELECTION_COLOR, b.selection[0], b.selection[1], b.selection[2]);
  for (const PaletteColour *c = paletteColours; c->what; c++) {
    const unsigned char *v = on ? c->dark : c->light;
    Fl::set_color(c->index, v[0], v[1], v[2]);
  }
  for (Fl_Window *w = Fl::first_window(); w; w = Fl::next_window(w)) w->redraw();
}

bool darkPalette() { return dark; }

// Calls usePalette only when the setting differs from the palette in use. Running it before every
// wait then costs a comparison and does not redraw every window each time. Any nonzero flag means
// dark.
void followDarkScreenSetting() {
  bool wanted = config.flags.f_darkScreen != 0;
  if (wanted != dark) usePalette(wanted);
}
