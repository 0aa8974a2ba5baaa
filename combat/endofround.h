// The end of a round and its message window.
#ifndef VORNENDOFROUND_H
#define VORNENDOFROUND_H

class Fl_Double_Window;
class Fl_Browser;
class Fl_Button;

extern Fl_Double_Window *a_EORWindow;
extern Fl_Browser *a_EORMessageList;
extern Fl_Button *a_EORMessageYes, *a_EORMessageNo;

// Builds the message window hidden on its first call with 0 (returning 0);
// otherwise shows it and waits: 1 "Yes - Continue", -1 "No - Do Actions".
int doEndOfRoundMessages(int action);
void endOfRound();

#endif
