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
// otherwise shows it and waits: 1 "Yes - Continue", -1 "No - Do Actions"
// (or the window closed by its frame).
int doEndOfRoundMessages(int action);

// Closes the round: counts down the timed effects and lists what happened;
// on "Yes - Continue" (or when nothing was listed) advances the round,
// applies bleeding, runs down stun and inactivity, saves every
// config.i_roundsSave rounds, renews the initiatives and refreshes the lists.
void endOfRound();

// Bleeding and dying at the end of the round, by config.i_whenBleed: all
// bleeding creatures when it is 1 ("At End of Round"), otherwise only those
// that have not acted this round.
void bleedAtEndOfRound();

#endif
