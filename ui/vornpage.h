// A tab page. Pages are tiles, but their children are laid out by hand and
// must not be resized by a stray drag on a border during a fight, so the
// tile's dragging is switched off.
#ifndef VORNPAGE_H
#define VORNPAGE_H

#include <FL/Fl_Tile.H>

class VornPage : public Fl_Tile {
 public:
  VornPage(int x, int y, int w, int h, const char *label = nullptr) : Fl_Tile(x, y, w, h, label) {}
  int handle(int event) override { return Fl_Group::handle(event); }
};

#endif
