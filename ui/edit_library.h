// Widgets of the Edit/Add page: the quick-monster library and the "Dump"
// button.
#ifndef VORN_EDIT_LIBRARY_H
#define VORN_EDIT_LIBRARY_H

class Fl_Browser;
class Fl_Button;
class Fl_Choice;
class Fl_Counter;
class Fl_Input;

extern Fl_Choice *a_EdtQkMonCREnvironment;

// The seven widgets the edit form switches off while it edits a library
// entry, and on again after Accept or Cancel.
extern Fl_Browser *a_EdtQkMonList;
extern Fl_Input *a_EdtQkMonstSearch;
extern Fl_Button *aEdit_AddQkMonsters;
extern Fl_Button *aEdit_EditQkMonsters;
extern Fl_Counter *a_EdtQkMonCRSearch;
extern Fl_Button *aEdit_QkMonstersWildSearch;
extern Fl_Counter *a_EdtQkMonAddCtr;

// Dumps the first monster slots to standard output; built inactive, and
// nothing switches it on.
extern Fl_Button *aEdit_Dump;

#endif
