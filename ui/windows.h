// The main window with its pages, and the secondary windows.
#ifndef VORNWINDOWS_H
#define VORNWINDOWS_H

class Fl_Double_Window;
class Fl_Tabs;
class Fl_Tile;
class Fl_Browser;
class Fl_Button;
class Fl_Input;
class Fl_Text_Display;
class Fl_Widget;

extern Fl_Double_Window *a_MainWindow;
extern Fl_Tabs *a_TMain;
// The pages of the main window, in tab order.
extern Fl_Tile *a_TCombat, *a_TInitiatives, *a_TEdit, *a_TOther, *a_TSystem, *a_TNotes, *a_OTDiceRoller,
    *a_OTStatus, *a_TNPC, *a_TSRD;
// The nested tabs of the "Other" page and their pages.
extern Fl_Tabs *a_OTabs;
extern Fl_Tile *a_OTTriggers, *a_OTAdjustments, *a_OTOther, *a_OTXPCalc, *a_OTDisable, *a_OTAutoDamage,
    *aNG_Name, *a_TRndTreasure, *a_TMassSkillCheck, *a_OTHistory;

// Help window.
extern Fl_Double_Window *a_HelpWindow;
extern Fl_Browser *a_HelpList;
extern Fl_Button *a_HelpClose;
// Standard-weapon search window (its contents belong to the weapon slots).
extern Fl_Double_Window *a_WeaponWindow;
// Expanded details window.
extern Fl_Double_Window *a_DetailsWindow;
extern Fl_Browser *a_EDInitiatorDetails1, *a_EDDefenderDetails1;
extern Fl_Text_Display *a_EDInitiatorDetails2, *a_EDDefenderDetails2;
// Exit dialog: its buttons have no callbacks and report through the queue.
extern Fl_Double_Window *a_Exit;
extern Fl_Input *a_EText;
extern Fl_Button *a_EBExit, *a_EBCancel, *a_EBSaveExit;

void cb_a_CTHelp(Fl_Button *, void *);
void cb_aCB_MoreDetails(Fl_Button *, void *);

#endif
