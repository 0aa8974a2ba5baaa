// Builders of the pages of the main window. Each builder adds its widgets to
// the group being built (the page, begun by make_window) inside the bounds
// it is given, and declares its widgets in its own header.
#ifndef VORNPAGES_H
#define VORNPAGES_H

class Fl_Double_Window;

void build_combat_page(int x, int y, int w, int h);      // ui/combat_page.cxx
void build_initiative_page(int x, int y, int w, int h);  // ui/initiative_page.cxx

// The Edit/Add page is shared: the lists and the form with its sub-tabs, the
// Accept / Cancel buttons and the special-actions choice on top; the
// quick-monster library and the "Dump" button bottom left; the
// encounter-level calculator bottom right.
void build_edit_page(int x, int y, int w, int h);     // ui/edit_page.cxx: the three below
void build_edit_form(int x, int y, int w, int h);     // ui/edit_page.cxx
void build_edit_library(int x, int y, int w, int h);  // ui/edit_library.cxx
void build_edit_elcalc(int x, int y, int w, int h);   // ui/edit_elcalc.cxx

// The "Other" page: nested tabs holding the pages registered on it.
void build_other_tab_page(int x, int y, int w, int h);       // ui/vornnew.cxx
void build_triggers_page(int x, int y, int w, int h);    // ui/triggers_page.cxx
void build_adjust_page(int x, int y, int w, int h);      // ui/adjust_page.cxx
void build_special_page(int x, int y, int w, int h);     // ui/special_page.cxx
void build_xpcalc_page(int x, int y, int w, int h);      // ui/xpcalc_page.cxx
void build_disable_page(int x, int y, int w, int h);     // ui/disable_page.cxx
void build_autodamage_page(int x, int y, int w, int h);  // ui/autodamage_page.cxx
void build_names_page(int x, int y, int w, int h);       // ui/names_page.cxx
void build_treasure_page(int x, int y, int w, int h);    // ui/treasure_page.cxx
void build_massskill_page(int x, int y, int w, int h);   // ui/massskill_page.cxx
void build_history_page(int x, int y, int w, int h);     // ui/history_page.cxx

void build_system_page(int x, int y, int w, int h);  // ui/system_page.cxx
void build_notes_page(int x, int y, int w, int h);   // ui/notes_page.cxx
void build_dice_page(int x, int y, int w, int h);    // ui/dice_page.cxx
void build_status_page(int x, int y, int w, int h);  // ui/status_page.cxx
void build_npc_page(int x, int y, int w, int h);     // ui/npc_page.cxx
void build_srd_page(int x, int y, int w, int h);     // ui/srd_page.cxx

// Contents of the standard-weapon search window (begun by make_window).
void build_weapon_window(int w, int h);  // ui/weapon_window.cxx

#endif
