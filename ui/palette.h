// The two palettes of the program's windows: the light one the toolkit
// starts with and the dark one of the "Dark Screen" setting. Every colour a
// list line, a list or a button is painted with is one of the palette's, so
// the text on it stays readable in both.
#ifndef VORN_PALETTE_H
#define VORN_PALETTE_H

#include <FL/Enumerations.H>

// A colour index and its two values.
struct PaletteColour {
  Fl_Color index;
  unsigned char light[3], dark[3];
  const char *what;
};
// The painted colours: the coloured buttons and lists and the "@B" codes
// of list lines. Null-terminated by an entry with no `what`.
extern const PaletteColour paletteColours[];

// Switches every window to the dark palette or back to the light one.
void usePalette(bool dark);
// Whether the dark palette is in use.
bool darkPalette();
// Follows the "Dark Screen" setting of the system record: runs before every
// wait of the program once installed, so a load or a click on the setting
// switches at once.
void followDarkScreenSetting();

#endif
