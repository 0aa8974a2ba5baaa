// The end of a round: built with the effects over time.
#include "combat/endofround.h"

Fl_Double_Window *a_EORWindow = nullptr;
Fl_Browser *a_EORMessageList = nullptr;
Fl_Button *a_EORMessageYes = nullptr, *a_EORMessageNo = nullptr;

int doEndOfRoundMessages(int) { return 0; }
void endOfRound() {}
