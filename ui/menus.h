// The toolkit's menus of the race, class, alignment and size choices: item
// n stands for stored value n, as in the plain name arrays of the records.
#ifndef VORNMENUS_H
#define VORNMENUS_H

struct Fl_Menu_Item;
extern Fl_Menu_Item races[];
extern Fl_Menu_Item classes[];
extern Fl_Menu_Item alignment[];
extern Fl_Menu_Item sizes[];

#endif
