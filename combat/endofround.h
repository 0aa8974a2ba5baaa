// The end of a round and its message window.
#ifndef VORNENDOFROUND_H
#define VORNENDOFROUND_H

class Fl_Double_Window;
class Fl_Browser;
class Fl_Button;

extern Fl_Double_Window *a_EORWindow;
extern Fl_Browser *a_EORMessageList;
extern Fl_Button *a_EORMessageYes, *a_EORMessageNo;

// What doEndOfRoundMessages is asked and what it answers.
enum EndOfRoundMessages {
  EOR_BUILD_OR_SHOW = 0,  // builds the window hidden when it does not exist yet (answer 0), else shows it
  EOR_SHOW = 1,           // builds the window when needed and shows it
  EOR_CONTINUE = 1,       // answer: "Yes - Continue"
  EOR_DO_ACTIONS = -1     // answer: "No - Do Actions", or the window closed by its frame
};
// Shows the message window and waits for the answer.
int doEndOfRoundMessages(int action);

// Closes the round: counts down the timed effects and lists what happened;
// on "Yes - Continue" (or when nothing was listed) advances the round,
// applies bleeding, runs down stun and inactivity, saves every
// config.i_roundsSave rounds, renews the initiatives and refreshes the lists.
// On "No - Do Actions" every record is put back as it was before, and the
// log keeps nothing of what was counted.
void endOfRound();

// Bleeding and dying at the end of the round, by config.i_whenBleed: all
// bleeding creatures when it is 1 ("At End of Round"), otherwise only those
// that have not acted this round.
void bleedAtEndOfRound();

// A creature whose bleeding was put off on its initiative ("No" to "Shall I
// remove HP's now ?") bleeds at the end of this round, though it acted.
void bleedAtEndOfRoundInstead(int slot);

#endif
