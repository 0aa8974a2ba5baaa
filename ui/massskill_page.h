// Widgets of the Mass Skill Check page.
#ifndef VORN_MASSSKILL_PAGE_H
#define VORN_MASSSKILL_PAGE_H

class Fl_Check_Browser;
class Fl_Button;
class Fl_Choice;
class Fl_Input;
class Fl_Browser;

// Defined and created by build_massskill_page, like every page's widgets, so they can be used only
// once the window has been built.
extern Fl_Check_Browser *aMSC_DoingList;
extern Fl_Button *aMSC_refresh;
extern Fl_Button *aMSC_DisableAllPlayers;
extern Fl_Button *aMSC_DisableAllMonsters;
extern Fl_Button *aMSC_DisableUnsetAll;
extern Fl_Choice *aMSC_flags;
// Separate menus for the flag and the skill, with the DC typed as text beside them.
extern Fl_Choice *aMSC_SkillList;
extern Fl_Input *aMSC_DCValue;
extern Fl_Button *aMSC_Calculate;
extern Fl_Browser *aMSC_ResultList;

#endif
