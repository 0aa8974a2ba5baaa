// Widgets of the Edit/Add page: lists and form.
#ifndef VORN_EDIT_PAGE_H
#define VORN_EDIT_PAGE_H

class Fl_Check_Browser;
class Fl_Choice;
class Fl_Text_Editor;

extern Fl_Text_Editor *aEdit_Notes;
extern Fl_Check_Browser *aEdit_Flags;
extern Fl_Choice *aEdit_DamReductionType;

#endif
