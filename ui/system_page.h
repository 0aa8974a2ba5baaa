// Widgets of the System (settings) page.
#ifndef VORN_SYSTEM_PAGE_H
#define VORN_SYSTEM_PAGE_H

class Fl_Input;
class Fl_Choice;
class Fl_Box;
class Fl_Button;
class Fl_Check_Browser;

extern Fl_Input *aSys_Rounds;
extern Fl_Choice *aSys_Bleeding;
extern Fl_Choice *aSys_XPAllocation;
extern Fl_Choice *aSys_GroupInitiatives;
extern Fl_Choice *aSys_MultipleAttacks;
extern Fl_Input *aSys_AttkSep1, *aSys_AttkSep2, *aSys_AttkSep3, *aSys_AttkSep4;
extern Fl_Input *aSys_saveRounds;
extern Fl_Input *aSys_playerFilename;
extern Fl_Input *aSys_monsterFilename;
extern Fl_Button *aSys_SaveAll;
// "Saved at 20:14" after a "Save All" that worked; empty otherwise.
extern Fl_Box *aSys_SavedAt;
void showSavedAt(bool saved);
extern Fl_Button *aSys_LoadAll;
extern Fl_Button *aSys_LoadMonster;
extern Fl_Button *aSys_SaveMonster;
extern Fl_Button *aSys_Reset4NewCombat;
extern Fl_Check_Browser *aSys_flags;
extern Fl_Button *aSys_LoadPlayer;
extern Fl_Button *aSys_Reset4NewDay;
// Opens the Backups window.
extern Fl_Button *aSys_Backups;

// 0 fills the flag list from config.flags, 1 reads it back; others nothing.
void setSystemFlag(int type);
// Fills the settings fields from config: round, bleeding, save interval and
// the two file names.
void showSettings();

#endif
