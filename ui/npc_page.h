// Widgets of the NPC Generator page.
#ifndef VORN_NPC_PAGE_H
#define VORN_NPC_PAGE_H

class Fl_Choice;
class Fl_Counter;
class Fl_Button;
class Fl_Browser;

// Created by build_npc_page. Each choice's value indexes its shared menu, where item n is stored
// value n.
extern Fl_Choice *a_NPCClass;
extern Fl_Choice *a_NPCRace;
extern Fl_Choice *a_NPCAlignment;
extern Fl_Counter *a_NPCLevel;
extern Fl_Button *a_NPCGenerate;
extern Fl_Button *a_NPCSave;
extern Fl_Browser *a_NPCText;

#endif
