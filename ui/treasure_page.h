// Widgets of the Rnd Treasure page.
#ifndef VORN_TREASURE_PAGE_H
#define VORN_TREASURE_PAGE_H

class Fl_Counter;
class Fl_Button;
class Fl_Browser;

extern Fl_Counter *aRT_ELLevel;
// Shown inactive at 100: they take no part in the generation.
extern Fl_Counter *aRT_Money, *aRT_Goods, *aRT_Items;
extern Fl_Button *aRT_Generate;
extern Fl_Browser *aRT_Treasure;

#endif
