// Key presses delivered to a window as the toolkit delivers them from the
// X server: the key, the modifier state and the text are set, then the
// event goes to the widget with focus, its parents, the shortcuts of the
// window and the global handlers.
#ifndef VORNKEYUTIL_H
#define VORNKEYUTIL_H

#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <cstring>

// Sends one key press (FL_Enter, 'd', FL_Page_Down ...) with the modifier
// state (FL_CTRL, FL_ALT, FL_SHIFT); printable keys carry their text.
// Returns whether someone used it.
inline int sendKey(Fl_Window *window, int key, int state = 0) {
  static char text[2];
  text[0] = 0;
  text[1] = 0;
  if (key >= ' ' && key < 127 && !(state & (FL_CTRL | FL_ALT))) {
    text[0] = static_cast<char>((state & FL_SHIFT) && key >= 'a' && key <= 'z' ? key - 32 : key);
  } else if ((key == FL_Enter || key == FL_KP_Enter) && !(state & (FL_CTRL | FL_ALT))) {
    text[0] = '\r';
  } else if (key == FL_Escape) {
    text[0] = 27;
  }
  Fl::e_keysym = key;
  Fl::e_state = state;
  Fl::e_text = text;
  Fl::e_length = static_cast<int>(strlen(text));
  int used = Fl::handle(FL_KEYBOARD, window);
  Fl::e_state = 0;
  return used;
}

// Types printable text, one key press a character.
inline void sendText(Fl_Window *window, const char *s) {
  for (; *s; s++) sendKey(window, static_cast<unsigned char>(*s));
}

#endif
