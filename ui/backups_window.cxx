// The Backups window.
#include "ui/backups_window.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>

#include <cstdio>
#include <ctime>

#include "app/backup_restore.h"
#include "records/backups.h"
#include "records/rules.h"
#include "ui/dialogs.h"
#include "ui/widgets.h"

Fl_Double_Window *a_BKWindow = nullptr;
Fl_Browser *a_BKList = nullptr;
Fl_Button *a_BKRestore = nullptr;
Fl_Button *a_BKClose = nullptr;

// Picking a line starts nothing. Restore reads the selection through a_BKList->value() when it is
// pressed.
void cb_a_BKList(Fl_Browser *, void *) {}
void cb_a_BKRestore(Fl_Button *, void *) { doBackupsAction(BK_RESTORE); }
void cb_a_BKClose(Fl_Button *, void *) { doBackupsAction(BK_CLOSE); }

namespace {
// fill() fills listed and shown together, so listed[i] is the name of shown[i]. Both match browser
// line i + 2.
std::vector<std::string> listed;
std::vector<BackupGeneration> shown;
// Pixel widths for the first four columns, ended by 0 as FLTK's column_widths expects. The fifth
// column, the monster file, takes the remaining width.
const int COLUMNS[] = {95, 75, 80, 170, 0};

void build() {
  // build() runs only once, on the first BK_SHOW. After that the window is kept and shown again.
  a_BKWindow = new Fl_Double_Window(560, 330, "VORN: Backups");
  a_BKList = makeSelectBrowser(10, 25, 540, 255, "Saved games kept in backups/ (newest first)",
                               (Fl_Callback *)cb_a_BKList);
  a_BKList->column_widths(COLUMNS);
  a_BKList->column_char('\t');
  a_BKRestore = makeButton(10, 292, 120, 25, "Restore ...", (Fl_Callback *)cb_a_BKRestore, FL_YELLOW);
  a_BKRestore->tooltip("Brings the picked saved game back; the game as it is now is kept as a backup first");
  a_BKClose = makeButton(450, 292, 100, 25, "Close", (Fl_Callback *)cb_a_BKClose);
  a_BKWindow->end();
  // The window's own close box takes the same path as "Close", so it is hidden, not destroyed.
  a_BKWindow->callback((Fl_Callback *)cb_a_BKClose);
}

// A generation whose time is unknown shows its name instead.
std::string when(const BackupGeneration &g, const char *format) {
  return g.saved > 0 ? localTimeText(g.saved, format) : g.name;
}

void fill() {
  shown = listBackups();
  listed.clear();
  a_BKList->clear();
  a_BKList->add("@bDate\t@bTime\t@bRound\t@bParty file\t@bMonster file");
  for (const BackupGeneration &g : shown) {
    // File names come from the files: "@." keeps a leading "@" as text.
    std::string line = "@." + when(g, "%Y-%m-%d") + "\t@." + when(g, "%H:%M:%S") + "\t@." + std::to_string(g.round) +
                       "\t@." + g.party + "\t@." + g.monsters;
    a_BKList->add(line.c_str());
    listed.push_back(g.name);
  }
  if (shown.empty()) a_BKList->add("@iNo backups yet: they are made when a save replaces the files");
}

void restorePicked() {
  int line = a_BKList->value();
  size_t at = static_cast<size_t>(line - 2);  // below the heading
  if (line < 2 || at >= shown.size()) {
    doSystemAlert("Pick the saved game to restore in the list first");
    return;
  }
  const BackupGeneration &g = shown[at];
  char question[200];
  snprintf(question, sizeof question, "Restore the game saved %s at %s (round %d)? The game as it is now is kept first",
           when(g, "%Y-%m-%d").c_str(), when(g, "%H:%M").c_str(), g.round);
  // Only an answer of 1 goes on. Any other answer leaves the game untouched.
  if (doAreYouSure(question, AYS_DEFAULT_NO) != 1) return;
  std::string generation = g.name;
  if (!restoreBackup(generation)) {
    std::string text = "The backup " + generation + " holds no whole system.dat: nothing was restored";
    doSystemAlert(text.c_str());
  }
  // The list is rebuilt whether or not the restore worked, so shown and listed match the files
  // again.
  fill();
}
}  // namespace

// The reference stays the same vector, and the next fill() replaces its contents.
const std::vector<std::string> &listedBackups() { return listed; }

// Restore and Close do nothing until BK_SHOW has built the window.
void doBackupsAction(int action) {
  if (action == BK_SHOW) {
    if (!a_BKWindow) build();
    fill();
    a_BKWindow->show();
  } else if (action == BK_RESTORE && a_BKWindow) {
    restorePicked();
  } else if (action == BK_CLOSE && a_BKWindow) {
    a_BKWindow->hide();
  }
}
