// The Backups window of the System page: the backup generations kept in
// backups/ (date, time, round, party and monster file), newest first, and
// the restore of the one picked.
#ifndef VORN_BACKUPS_WINDOW_H
#define VORN_BACKUPS_WINDOW_H

#include <string>
#include <vector>

class Fl_Double_Window;
class Fl_Browser;
class Fl_Button;

extern Fl_Double_Window *a_BKWindow;
extern Fl_Browser *a_BKList;
extern Fl_Button *a_BKRestore;
extern Fl_Button *a_BKClose;

// The codes of doBackupsAction. Other codes do nothing.
enum BackupsAction {
  BK_SHOW = 0,     // builds the window when needed, lists the generations, shows it
  BK_RESTORE = 1,  // asks, then restores the generation picked in the list
  BK_CLOSE = 2     // hides the window
};
void doBackupsAction(int action);
// The generation each line of the list stands for (line 1 first).
const std::vector<std::string> &listedBackups();

void cb_a_BKList(Fl_Browser *, void *);
void cb_a_BKRestore(Fl_Button *, void *);
void cb_a_BKClose(Fl_Button *, void *);

#endif
