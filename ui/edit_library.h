// Widgets of the Edit/Add page: quick-monster library.
#ifndef VORN_EDIT_LIBRARY_H
#define VORN_EDIT_LIBRARY_H

class Fl_Choice;

extern Fl_Choice *a_EdtQkMonCREnvironment;

#endif
