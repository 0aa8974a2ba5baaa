// Small helpers for operations on widgets.
#ifndef VORNWIDGETUTIL_H
#define VORNWIDGETUTIL_H

#include <FL/Fl_Widget.H>

// Activates or deactivates a widget (and so its children).
inline void setActive(Fl_Widget *w, bool on) {
  if (on) w->activate();
  else w->deactivate();
}

#endif
