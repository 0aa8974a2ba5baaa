// The standard-weapon search window: the weapons at the left, the details of
// the picked one at the right, Accept and Cancel below.
#include "ui/weapon_window.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>

#include "editing/weapons.h"
#include "ui/pages.h"

Fl_Browser *a_WSearchList = nullptr;
Fl_Browser *a_WSearchDetails = nullptr;
Fl_Button *a_WSAccept = nullptr;
Fl_Button *a_WSCancel = nullptr;

void cb_a_WSearchList(Fl_Browser *, void *) { doWeaponSearchAction(0); }
void cb_a_WSAccept(Fl_Button *, void *) { doWeaponSearchAction(1); }
void cb_a_WSCancel(Fl_Button *, void *) { doWeaponSearchAction(2); }

void build_weapon_window(int w, int h) {
  const int listW = 230, top = 25, bottom = h - 45;
  a_WSearchList = new Fl_Browser(10, top, listW, bottom - top);
  a_WSearchList->type(FL_SELECT_BROWSER);
  a_WSearchList->labelsize(12);
  a_WSearchList->textsize(12);
  a_WSearchList->tooltip("The list of weapons you can choose from");
  a_WSearchList->callback((Fl_Callback *)cb_a_WSearchList);

  a_WSearchDetails = new Fl_Browser(listW + 20, top, w - listW - 30, bottom - top, "Weapon Details");
  a_WSearchDetails->labelsize(12);
  a_WSearchDetails->textsize(12);
  a_WSearchDetails->align(FL_ALIGN_TOP_LEFT);

  a_WSAccept = new Fl_Button(w / 2 - 100, h - 35, 90, 25, "Accept");
  a_WSAccept->color(FL_GREEN);
  a_WSAccept->labelsize(12);
  a_WSAccept->callback((Fl_Callback *)cb_a_WSAccept);
  a_WSCancel = new Fl_Button(w / 2 + 10, h - 35, 90, 25, "Cancel");
  a_WSCancel->color(FL_RED);
  a_WSCancel->labelsize(12);
  a_WSCancel->callback((Fl_Callback *)cb_a_WSCancel);
}
