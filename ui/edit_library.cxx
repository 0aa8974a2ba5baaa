// the Edit/Add page: quick-monster library: built with its own part; the page stands empty until then.
#include "ui/edit_library.h"
#include "ui/pages.h"

Fl_Choice *a_EdtQkMonCREnvironment = nullptr;
Fl_Browser *a_EdtQkMonList = nullptr;
Fl_Input *a_EdtQkMonstSearch = nullptr;
Fl_Button *aEdit_AddQkMonsters = nullptr;
Fl_Button *aEdit_EditQkMonsters = nullptr;
Fl_Counter *a_EdtQkMonCRSearch = nullptr;
Fl_Button *aEdit_QkMonstersWildSearch = nullptr;
Fl_Counter *a_EdtQkMonAddCtr = nullptr;

void build_edit_library(int, int, int, int) {}
