// The toolkit's menu-item arrays of the race, class, alignment and size
// choices. Item n stands for stored value n, as in the plain name arrays.
#include "ui/menus.h"

#include <FL/Fl_Menu_Item.H>

#define MI(t) {t, 0, 0, 0, 0, FL_NORMAL_LABEL, 0, 12, 0}
#define MEND {0, 0, 0, 0, 0, 0, 0, 0, 0}
Fl_Menu_Item races[] = {MI(""), MI("Human"), MI("Elf"), MI("HalfElf"), MI("Gnome"),
                        MI("Halfling"), MI("Dwarf"), MI("Other"), MEND};
Fl_Menu_Item classes[] = {MI(""),        MI("Barbarian"), MI("Cleric"), MI("Bard"),
                          MI("Druid"),   MI("Fighter"),   MI("Monk"),   MI("Paladin"),
                          MI("Ranger"),  MI("Rogue"),     MI("Sorcerer"), MI("Wizard"), MEND};
Fl_Menu_Item alignment[] = {MI(""), MI("LG"), MI("LN"), MI("LE"), MI("NG"),
                            MI("N"), MI("NE"), MI("CG"), MI("CN"), MI("CE"), MEND};
Fl_Menu_Item sizes[] = {MI(""),     MI("Tiny"), MI("Small"),    MI("Medium"),
                        MI("Large"), MI("Huge"), MI("Colossal"), MI("Gargantuan"), MEND};
#undef MI
#undef MEND
