// the Edit/Add page: lists and form: built with its own part; the page stands empty until then.
#include "ui/edit_page.h"
#include "ui/pages.h"

Fl_Text_Editor *aEdit_Notes = nullptr;
Fl_Check_Browser *aEdit_Flags = nullptr;
Fl_Choice *aEdit_DamReductionType = nullptr;

void build_edit_form(int, int, int, int) {}
