// Test helpers: the real window built once per test program, a fresh game
// directory per test, pressing widgets as the toolkit would, and answering
// modal dialogs from a timeout.
#ifndef VORNTESTUTIL_H
#define VORNTESTUTIL_H

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Fl_Widget;
class Fl_Browser;
class Fl_Browser_;
class Fl_Check_Browser;
class Fl_Input;
class Fl_Double_Window;
class Fl_Tabs;

// The source tree (for the shipped data files).
std::string sourceDir();

// Builds the real window once per program (make_window) without showing it
// or running the start-up.
Fl_Double_Window *testWindow();

// A fixture with the real window built, an empty temporary game directory
// as the working and system directory, and clean tables: players,
// qkmonsters, stdweapons and config (start values), the log closed, the
// test seams (exit, file chooser) reset. Dialogs left open are hidden.
class RunningVorn;

class VornTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Path of a file in the game directory.
  std::string gamePath(const std::string &name) const;
  // Runs the real start-up (initialiseSystem) in the game directory.
  void startUp();
  // Saves the system record, the party, the monsters and the shipped
  // monster library into the game directory: the files of a game the real
  // program is then started on.
  void saveGameFiles();
  // Starts the real program on the game files: this process's copy of the
  // window gets the program's text sizes first, and the log is left to the
  // program's own banner. `main` is its main window, 0 when none came.
  std::unique_ptr<RunningVorn> startRealProgram(unsigned long &main);
  // Reads the system record, the party and the monsters the program saved
  // into the (cleared) tables; true when every file was whole.
  bool loadSavedGame();
  std::string dir;

 private:
  std::string oldCwd;
};

// Presses a widget as the toolkit would: it must be active (with its
// parents), then its callback runs.
void press(Fl_Widget *w);
// Closes the alert dialog as its "OK" does, when it is on screen: the next
// alert then starts a dialog of its own instead of adding to it.
void closeAlert();
// Selects a browser line (1-based) and runs the callback, as a click does.
void selectLine(Fl_Browser *b, int line);
// Checks or unchecks a check-browser line and runs the callback. The
// browser's value() (the line last clicked) is not changed: use clickLine
// where the operation reads it.
void checkLine(Fl_Check_Browser *b, int line, bool on);
// A click of the left mouse button at (x, y) of the window, pushed and
// released through `w`'s own event handler.
void mouseClick(Fl_Widget *w, int x, int y);
// Clicks a line of a browser with the mouse (push and release through the
// widget's event handler): a check browser toggles the line's check and
// takes it as its value(), and the callback runs as the widget's when()
// says, exactly as for a real click.
void clickLine(Fl_Browser_ *b, int line);
// Types text into an input (replacing it) and runs the callback; as with
// the keyboard, the input takes no more than its maximum size.
void typeInto(Fl_Input *in, const char *text);

// The lines of a list from the first, with their format codes.
std::vector<std::string> browserLines(Fl_Browser *b);
std::vector<std::string> browserLines(Fl_Check_Browser *b);
// The checked lines of a check list (1-based).
std::vector<int> checkedLines(Fl_Check_Browser *b);

// Where this process's copy of the window shows things, for clicks on the
// real program's window (built by the same code, so drawn at the same
// places). x and y are -1 when the thing is not on show.
struct Point {
  int x = -1, y = -1;
};
// Line `line` of a list: 30 pixels in from its left edge, halfway down the
// rows the toolkit's own hit test gives to the line.
Point linePoint(Fl_Browser_ *b, int line);
// Line `line` of a list the real program fills with at least that many
// lines: this process's copy is given as many, and the toolkit's hit test
// says where the line falls.
template <class List> Point listLinePoint(List *b, int line) {
  b->clear();
  for (int i = 0; i < line; i++) b->add("A - Ogre (29=100%)");
  return linePoint(b, line);
}
// The rows of the window that the toolkit's own hit test gives to line
// `line` of a list as it is scrolled now (first and last row, -1 when the
// line is not on show), and the last row of the list's text area above its
// frame and horizontal scroll bar.
struct Rows {
  int first = -1, last = -1;
};
Rows lineRows(Fl_Browser_ *b, int line);
int textBottom(Fl_Browser_ *b);
// The middle of the tab of `page` in its tab group.
Point tabPoint(Fl_Tabs *tabs, Fl_Widget *page);
Point middle(Fl_Widget *w);
// The middle row of line `line` of a list whose text the program draws at
// `size` points (lines one font height each, from the top); for lists whose
// size the start-up changes, which this process's copy does not run.
int lineY(Fl_Browser_ *b, int line, int size);

// Answers the next modal dialog: answer() is called repeatedly from a
// timeout until it returns true (it should look for its dialog's window to
// be shown, then press a button). A watchdog fails the test and hides every
// modal window after `seconds`, so a dialog that never gets its answer
// cannot hang the run.
void answerDialog(std::function<bool()> answer, double seconds = 10.0);
// Answers the next are-you-sure question with button 0 "Yes", 1 "No",
// 2 the third button, or -1 to close the window by its frame.
void answerAreYouSure(int button);
// Stops any answer still pending (called by the fixture's TearDown).
void cancelAnswers();
// The next file chooser returns path (nullptr: the user cancels).
void chooseFile(const char *path);
// The status of the last program end asked for (-1 when none).
extern int exitStatus;

// Puts a listed creature in a slot: the record cleared, the name stored by
// the slot-prefix rule, maximum and current hit points (current = maximum
// when not given).
struct VORNplayer;
VORNplayer &setUpCreature(int slot, const char *name, int max);
VORNplayer &setUpCreature(int slot, const char *name, int max, int cur);
// Opens a listed slot in the edit form by clicking its line in the edit lists.
void openEditSlot(int slot);

// A full disk for this process while it lives: no file can grow beyond
// `bytes` (a write past it fails with "File too large"), root included.
class DiskFullBeyond {
 public:
  explicit DiskFullBeyond(unsigned long bytes);
  ~DiskFullBeyond();

 private:
  unsigned long oldSoft_ = 0, oldHard_ = 0;
  void (*oldSignal_)(int) = nullptr;
};

// Reads a whole file; empty when missing.
std::string readFile(const std::string &path);
bool fileExists(const std::string &path);

// ---------------------------------------------------------------- end to end
// The real program started in a game directory on the test's display,
// driven through its windows with xdotool.
// The main window's title as xdotool matches it: "VORN - Round 3", followed
// by the creature chosen to act when there is one.
extern const char MAIN_WINDOW[];

class RunningVorn {
 public:
  // Starts build/vorn with dir as its working directory, or the given
  // command (program and arguments) when there is one.
  explicit RunningVorn(const std::string &dir, const std::vector<std::string> &command = {});
  // Kills the program if it is still running.
  ~RunningVorn();
  // The id of the first visible window whose title matches (a regular
  // expression of xdotool), waiting up to `seconds`; 0 when none came.
  unsigned long window(const std::string &title, double seconds = 15.0);
  // Waits up to `seconds` until no visible window matches the title.
  bool gone(const std::string &title, double seconds = 10.0);
  // Clicks at (x, y) inside a window, as the mouse would.
  void click(unsigned long window, int x, int y);
  // Clicks a point found on the screen (a list line, a tab, a widget's
  // middle); a point not on show (x < 0) fails the test, naming `what`.
  void click(unsigned long window, Point p, const std::string &what);
  // Types text into the focused widget of a window.
  void type(unsigned long window, const std::string &text);
  // Presses keys (xdotool key names, blank-separated) in a window.
  void key(unsigned long window, const std::string &keys);
  // Replaces what an input shows, as typed: a click into it, the old text
  // erased from its end, the new one typed.
  void retype(unsigned long window, Fl_Widget *input, const std::string &text);
  // Sends a window the close request of a window manager.
  void closeRequest(unsigned long window);
  // Closes the main window and answers "Save && Exit"; the program must
  // end with status 0.
  void saveAndExit(unsigned long main);
  // Waits up to `seconds` for the program to end; its exit status, or -1
  // when it is still running (or ended by a signal).
  int waitExit(double seconds = 15.0);
  bool running();
  int pid() const { return pid_; }

 private:
  int pid_ = -1;
  int status_ = -1;
};

// Runs a shell command and returns its standard output.
std::string runCommand(const std::string &command);
// Sleeps `ms` milliseconds.
void pause(int ms);
// Waits up to `seconds` for the program to get somewhere (a file written,
// a line logged); false when it never did.
bool waitFor(const std::function<bool()> &done, double seconds = 10.0);

#endif
