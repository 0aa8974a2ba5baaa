/*
 * Supports the program's GUI tests: a gtest fixture that gives each test a fresh temporary game
 * directory and zeroed records, helpers that drive FLTK widgets in-process, a timer-driven queue
 * that answers modal dialogs while the program waits in its own loops, and a runner that forks the
 * real binary and drives it through xdotool. SetUp swaps the program's exit and file-chooser hooks
 * for versions that record the status or read queued choices. TearDown waits for pending saves
 * before leaving the directory, then deletes it unless VORN_KEEP_TEST_DIRS is set. Helpers that
 * ASSERT return only from themselves, so the calling test keeps running after their failure.
 */
#include "tests/testutil.h"

#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Tabs.H>
#include <FL/fl_draw.H>
#include <FL/Fl_Window.H>
#include <ftw.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <sstream>

#include "app/startup.h"
#include "app/undo.h"
#include "combat/lists.h"
#include "records/recovery.h"
#include "records/savequeue.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "ui/dialogs.h"
#include "ui/edit_page.h"
#include "ui/vornnew.h"

// Title pattern for xdotool's --name search: an optional leading asterisk, "VORN - Round ", a
// possibly negative number, then " - " or the end of the title.
const char MAIN_WINDOW[] = "^\\*?VORN - Round -?[0-9]+( - |$)";

std::string sourceDir() { return VORN_TEST_SOURCE_DIR; }

Fl_Double_Window *testWindow() { return make_window(); }

// Stays -1 until the program calls its exit hook; testExit records the status instead of ending
// the test process.
int exitStatus = -1;

namespace {
void testExit(int status) { exitStatus = status; }

// chosenFiles and chosenCancel are parallel queues filled by chooseFile; each opening of the
// chooser takes one entry from each.
std::deque<std::string> chosenFiles;
std::deque<bool> chosenCancel;
// Holds the chosen path so the returned c_str stays valid after the queue entry is popped, until
// the next chooser call.
std::string lastChosen;
const char *testFileChooser(const char *, const char *, const char *) {
  if (chosenCancel.empty()) {
    ADD_FAILURE() << "a file chooser was opened that the test did not expect";
    return nullptr;
  }
  bool cancel = chosenCancel.front();
  chosenCancel.pop_front();
  lastChosen = chosenFiles.front();
  chosenFiles.pop_front();
  return cancel ? nullptr : lastChosen.c_str();
}

// Removes one entry for nftw; with FTW_DEPTH a directory's contents come before the directory, so
// remove can delete the directory once it is empty.
int removeEntry(const char *path, const struct stat *, int, struct FTW *) { return remove(path); }

void hideModalWindows() {
  // The next window is fetched before hiding, since hiding a window can drop it from FLTK's window
  // list.
  for (Fl_Window *w = Fl::first_window(); w;) {
    Fl_Window *next = Fl::next_window(w);
    if (w->modal() || w->non_modal()) w->hide();
    w = next;
  }
  for (Fl_Window *w : {(Fl_Window *)alertWindow, (Fl_Window *)AYSWindow, (Fl_Window *)a_Exit})
    if (w) w->hide();
}
}  // namespace

// A null path queues a cancel; the empty string keeps both queues the same length.
void chooseFile(const char *path) {
  chosenCancel.push_back(path == nullptr);
  chosenFiles.push_back(path ? path : "");
}

// ---------------------------------------------------------------- fixture
void VornTest::SetUp() {
  // Builds the program's window before anything else runs.
  testWindow();
  // mkdtemp fills in the X's in place, so tmpl becomes the directory's name.
  char tmpl[] = "/tmp/vorntest.XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  dir = tmpl;
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  oldCwd = cwd;
  // The program opens its game files by relative names, so they land in the temporary directory.
  ASSERT_EQ(chdir(dir.c_str()), 0);
  setSystemDir();
  waitForSaves();  // failures of another test's saves are not this test's
  memset(players, 0, sizeof players);
  memset(qkmonsters, 0, sizeof qkmonsters);
  memset(stdweapons, 0, sizeof stdweapons);
  resetConfig();
  showSettings();  // the settings fields show the start values again
  setSystemFlag(0);
  closeLog();
  stopJournalFile();  // journal.dat of an earlier test's directory
  exitStatus = -1;
  vornExit = testExit;
  vornFileChooser = testFileChooser;
  vornFileAlert = doSystemAlert;  // as start-up connects it
  chosenFiles.clear();
  chosenCancel.clear();
  hideModalWindows();
  // Empties FLTK's queue of widgets with pending callbacks, so none left by an earlier test is
  // read here.
  while (Fl::readqueue()) {
  }
  startUndo();  // nothing from an earlier test can be undone
}

void VornTest::TearDown() {
  // Order matters: saves finish and dialogs are released before the working directory changes and
  // the directory is deleted.
  waitForSaves();  // nothing is written into the directory once it is gone
  cancelAnswers();
  hideModalWindows();
  closeLog();
  // Every choice queued with chooseFile must have been used by a chooser.
  if (!chosenCancel.empty()) {
    ADD_FAILURE() << "a file the test chose was never asked for";
  }
  if (!oldCwd.empty()) {
    EXPECT_EQ(chdir(oldCwd.c_str()), 0);
  }
  if (!dir.empty() && !getenv("VORN_KEEP_TEST_DIRS")) nftw(dir.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

std::string VornTest::gamePath(const std::string &name) const { return dir + "/" + name; }

void VornTest::startUp() { initialiseSystem(0, nullptr); }

// Writes the in-memory config, party slots from 0 and monster slots from FIRST_MONSTER as game
// files, and copies the monster library from the source tree after checking its size.
void VornTest::saveGameFiles() {
  ASSERT_TRUE(writeFileAtomic(gamePath("system.dat").c_str(), &config, SYSTEM_FILE_BYTES));
  ASSERT_TRUE(writeFileAtomic(gamePath("player.dat").c_str(), &players[0], PARTY_FILE_BYTES));
  ASSERT_TRUE(writeFileAtomic(gamePath("monst.dat").c_str(), &players[FIRST_MONSTER], MONSTER_FILE_BYTES));
  std::string library = readFile(sourceDir() + "/data/qkmonst.dat");
  ASSERT_EQ(library.size(), QKMONST_FILE_BYTES);
  ASSERT_TRUE(writeFileAtomic(gamePath("qkmonst.dat").c_str(), library.data(), library.size()));
}

// Runs the in-process start-up first, then closes and removes the log so the real program starts a
// fresh one; main receives the main window's X id, or 0 if none appears.
std::unique_ptr<RunningVorn> VornTest::startRealProgram(unsigned long &main) {
  startUp();
  closeLog();
  remove(gamePath("logfile.txt").c_str());
  Fl::w();
  std::unique_ptr<RunningVorn> vorn(new RunningVorn(dir));
  main = vorn->window(MAIN_WINDOW);
  return vorn;
}

// Zeroes the records, then reads the three files back; true only if each read returns the full
// size, and a short read stops the later reads.
bool VornTest::loadSavedGame() {
  memset(players, 0, sizeof players);
  memset(&config, 0, sizeof config);
  return readFileInto(gamePath("system.dat").c_str(), &config, SYSTEM_FILE_BYTES) ==
             static_cast<long>(SYSTEM_FILE_BYTES) &&
         readFileInto(gamePath("player.dat").c_str(), &players[0], PARTY_FILE_BYTES) ==
             static_cast<long>(PARTY_FILE_BYTES) &&
         readFileInto(gamePath("monst.dat").c_str(), &players[FIRST_MONSTER], MONSTER_FILE_BYTES) ==
             static_cast<long>(MONSTER_FILE_BYTES);
}

// ---------------------------------------------------------------- widgets
void press(Fl_Widget *w) {
  ASSERT_NE(w, nullptr);
  // A press needs the widget and all its parents active, as a user's click would.
  ASSERT_TRUE(w->active_r()) << "pressed an inactive widget: " << (w->label() ? w->label() : "(no label)");
  w->do_callback();
}

void closeAlert() {
  if (alertWindow && alertWindow->shown()) alertButton->do_callback();
}

// Lines count from 1; the line is selected and then the callback runs, as a user's selection does.
void selectLine(Fl_Browser *b, int line) {
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(b->active_r()) << "selected a line of an inactive list";
  ASSERT_GE(line, 1);
  ASSERT_LE(line, b->size());
  b->select(line);
  b->do_callback();
}

void checkLine(Fl_Check_Browser *b, int line, bool on) {
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(b->active_r()) << "checked a line of an inactive list";
  ASSERT_GE(line, 1);
  ASSERT_LE(line, b->nitems());
  b->checked(line, on ? 1 : 0);
  b->do_callback();
}

namespace {
// Reaches the browser's own item walk and hit test, which the toolkit keeps
// protected, through member pointers named in a derived class.
struct BrowserPeek : Fl_Browser_ {
  static void *first(Fl_Browser_ *b) { return (b->*(&BrowserPeek::item_first))(); }
  static void *next(Fl_Browser_ *b, void *it) { return (b->*(&BrowserPeek::item_next))(it); }
  static void *at(Fl_Browser_ *b, int y) { return (b->*(&BrowserPeek::find_item))(y); }
  static void show(Fl_Browser_ *b, void *it) { (b->*(&BrowserPeek::display))(it); }
};
}  // namespace

void clickLine(Fl_Browser_ *b, int line) {
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(b->active_r()) << "clicked a line of an inactive list";
  ASSERT_GE(line, 1);
  // Steps line-1 times through the browser's own items; a null item means the list is shorter than
  // the line asked for.
  void *item = BrowserPeek::first(b);
  for (int i = 1; i < line && item; i++) item = BrowserPeek::next(b, item);
  ASSERT_NE(item, nullptr) << "the list has no line " << line;
  // The page holding the list is brought to the front and the window drawn
  // before the click, as on screen.
  for (Fl_Widget *p = b; p->parent(); p = p->parent())
    if (Fl_Tabs *tabs = dynamic_cast<Fl_Tabs *>(p->parent())) tabs->value(p);
  Fl_Window *win = b->window();
  ASSERT_NE(win, nullptr);
  if (!win->shown()) win->show();
  // display scrolls the item into view, and the redraw, check and flush lay the list out so the
  // hit test below sees its rows.
  BrowserPeek::show(b, item);
  b->redraw();
  Fl::check();
  Fl::flush();
  int top = b->y() + Fl::box_dy(b->box()), bottom = b->y() + b->h() - Fl::box_dh(b->box());
  int y = top;
  while (y < bottom && BrowserPeek::at(b, y) != item) y++;
  ASSERT_LT(y, bottom) << "line " << line << " is not on show";
  // Clicks 30 pixels inside the left edge and 2 below the item's first row.
  mouseClick(b, b->x() + Fl::box_dx(b->box()) + 30, y + 2);
}

// Sets FLTK's event globals by hand, then sends a push with button 1 held and a release marked as
// a click, so the widget handles a single left click.
void mouseClick(Fl_Widget *w, int x, int y) {
  Fl::e_x = x;
  Fl::e_y = y;
  Fl::e_x_root = x;
  Fl::e_y_root = y;
  Fl::e_keysym = FL_Button + 1;
  Fl::e_clicks = 0;
  Fl::e_is_click = 0;
  Fl::e_state = FL_BUTTON1;
  w->handle(FL_PUSH);
  Fl::e_state = 0;
  Fl::e_is_click = 1;
  w->handle(FL_RELEASE);
}

// Reads each line's text from 1 to size as stored.
std::vector<std::string> browserLines(Fl_Browser *b) {
  std::vector<std::string> out;
  for (int i = 1; i <= b->size(); i++) out.push_back(b->text(i));
  return out;
}

std::vector<std::string> browserLines(Fl_Check_Browser *b) {
  std::vector<std::string> out;
  for (int i = 1; i <= b->nitems(); i++) out.push_back(b->text(i));
  return out;
}

// Gives the 1-based numbers of the checked lines in order.
std::vector<int> checkedLines(Fl_Check_Browser *b) {
  std::vector<int> out;
  for (int i = 1; i <= b->nitems(); i++)
    if (b->checked(i)) out.push_back(i);
  return out;
}

// Returns p as constructed when the line is missing or no row of it is visible; otherwise the
// middle of the rows find_item maps to it.
Point linePoint(Fl_Browser_ *b, int line) {
  void *item = BrowserPeek::first(b);
  for (int i = 1; i < line && item; i++) item = BrowserPeek::next(b, item);
  Point p;
  if (!item) return p;
  int top = b->y() + Fl::box_dy(b->box()), bottom = b->y() + b->h() - Fl::box_dh(b->box());
  int first = -1, last = -1;
  for (int y = top; y < bottom; y++) {
    if (BrowserPeek::at(b, y) != item) continue;
    if (first < 0) first = y;
    last = y;
  }
  if (first < 0) return p;
  p.x = b->x() + Fl::box_dx(b->box()) + 30;
  p.y = (first + last) / 2;
  return p;
}

// Like linePoint, but scans down to textBottom inclusive and keeps the first and last rows of the
// line.
Rows lineRows(Fl_Browser_ *b, int line) {
  Rows r;
  void *item = BrowserPeek::first(b);
  for (int i = 1; i < line && item; i++) item = BrowserPeek::next(b, item);
  if (!item) return r;
  int top = b->y() + Fl::box_dy(b->box());
  for (int y = top; y <= textBottom(b); y++) {
    if (BrowserPeek::at(b, y) != item) continue;
    if (r.first < 0) r.first = y;
    r.last = y;
  }
  return r;
}

// Last pixel row of the text area, above the horizontal scrollbar when it shows. With y 10, h 100,
// box dh 4 and dy 2: 10+100-4+2-1 = 107.
int textBottom(Fl_Browser_ *b) {
  int bottom = b->y() + b->h() - Fl::box_dh(b->box()) + Fl::box_dy(b->box()) - 1;
  if (b->hscrollbar.visible()) bottom -= b->hscrollbar.h();
  return bottom;
}

// Takes y halfway between the top of the tabs and the top of the page, then the middle of the x
// range that which() maps to the page.
Point tabPoint(Fl_Tabs *tabs, Fl_Widget *page) {
  Point p;
  int y = tabs->y() + (page->y() - tabs->y()) / 2;
  int from = -1, to = -1;
  for (int x = tabs->x(); x < tabs->x() + tabs->w(); x++)
    if (tabs->which(x, y) == page) {
      if (from < 0) from = x;
      to = x;
    }
  if (from < 0) return p;
  p.x = (from + to) / 2;
  p.y = y;
  return p;
}

Point middle(Fl_Widget *w) {
  Point p;
  p.x = w->x() + w->w() / 2;
  p.y = w->y() + w->h() / 2;
  return p;
}

int lineY(Fl_Browser_ *b, int line, int size) {
  fl_font(b->textfont(), size);
  int h = fl_height();
  return b->y() + Fl::box_dy(b->box()) + (line - 1) * h + h / 2;
}

void typeInto(Fl_Input *in, const char *text) {
  ASSERT_NE(in, nullptr);
  ASSERT_TRUE(in->active_r()) << "typed into an inactive field: " << (in->label() ? in->label() : "(no label)");
  // Typed text goes where a key press puts it, so an input takes no more
  // characters than it may hold.
  in->value("");
  in->position(0);
  in->replace(0, 0, text);
  in->do_callback();
}

// Lowers only the soft file-size limit to bytes, so writes beyond it fail; the old limits and
// SIGXFSZ handler are kept for the destructor.
DiskFullBeyond::DiskFullBeyond(unsigned long bytes) {
  struct rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  oldSoft_ = old.rlim_cur;
  oldHard_ = old.rlim_max;
  oldSignal_ = signal(SIGXFSZ, SIG_IGN);  // the write fails instead of killing
  struct rlimit limit = old;
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

DiskFullBeyond::~DiskFullBeyond() {
  struct rlimit old;
  old.rlim_cur = oldSoft_;
  old.rlim_max = oldHard_;
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldSignal_);
}

// ---------------------------------------------------------------- dialogs
namespace {
// Each answer returns false while its dialog is not yet shown and is tried again on the next tick.
std::deque<std::function<bool()>> answers;
bool ticking = false;
bool watchdogSet = false;

// Fires when the latest answer's time runs out with answers left; it fails the test and hides
// modal windows so the program's wait loops can end.
void watchdog(void *) {
  watchdogSet = false;
  if (answers.empty()) return;
  ADD_FAILURE() << "a dialog was not answered in time";
  answers.clear();
  hideModalWindows();
}

// A short repeating timeout: it answers dialogs and keeps Fl::wait()
// returning, so every wait loop of the program sees the answer.
void tick(void *) {
  // Only the front answer is tried, so answers are used in the order they were queued.
  if (!answers.empty() && answers.front()()) {
    answers.pop_front();
    if (answers.empty() && watchdogSet) {
      Fl::remove_timeout(watchdog);
      watchdogSet = false;
    }
  }
  Fl::repeat_timeout(0.02, tick);
}
}  // namespace

// Starts the tick timer once; each new answer restarts the watchdog, so its time counts from the
// latest call.
void answerDialog(std::function<bool()> answer, double seconds) {
  answers.push_back(std::move(answer));
  if (!ticking) {
    ticking = true;
    Fl::add_timeout(0.0, tick);
  }
  if (watchdogSet) Fl::remove_timeout(watchdog);
  Fl::add_timeout(seconds, watchdog);
  watchdogSet = true;
}

// A button index of 0 or more presses that button of the are-you-sure window; a negative one
// closes the window by its frame callback.
void answerAreYouSure(int button) {
  answerDialog([button]() {
    if (!AYSWindow || !AYSWindow->shown()) return false;
    if (button < 0) {
      AYSWindow->do_callback();  // closed by its frame
    } else {
      EXPECT_TRUE(AYSButton[button]->active_r()) << "the answer's button is inactive";
      AYSButton[button]->do_callback();
    }
    return true;
  });
}

// Unused answers fail the test; both timeouts are removed so the next test starts without them.
void cancelAnswers() {
  if (!answers.empty()) ADD_FAILURE() << answers.size() << " dialog answer(s) were never used";
  answers.clear();
  Fl::remove_timeout(tick);
  Fl::remove_timeout(watchdog);
  ticking = false;
  watchdogSet = false;
}

// ---------------------------------------------------------------- records
VORNplayer &setUpCreature(int slot, const char *name, int max) { return setUpCreature(slot, name, max, max); }

// Clears the whole slot before naming it and setting its maximum and current hit points.
VORNplayer &setUpCreature(int slot, const char *name, int max, int cur) {
  VORNplayer &p = players[slot];
  memset(&p, 0, sizeof p);
  setCreatureName(p, slot, name);
  p.i_hp[HP_MAX] = max;
  p.i_hp[HP_CUR] = cur;
  return p;
}

// Looks the slot up in the edit id list: positions 1 to 10 select line pos+1 of the players list,
// 11 to 51 line pos-10 of the monsters list.
void openEditSlot(int slot) {
  reloadNames(RN_EDIT_LISTS);
  const int *row = config.i_idList[IDL_EDIT];
  for (int pos = 1; pos < 52; pos++) {
    if (row[pos] != slot) continue;
    if (pos <= 10) selectLine(aEdit_players, pos + 1);
    else selectLine(aEdit_monsters, pos - 10);
    return;
  }
  FAIL() << "slot " << slot << " is in no edit list";
}

// ---------------------------------------------------------------- files
std::string readFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// True for any path stat can reach, directories included.
bool fileExists(const std::string &path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// ---------------------------------------------------------------- end to end
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

// Sleeps the thread; FLTK events are not processed meanwhile.
void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Checks done before each 100 ms sleep, so it returns true at once when done already holds, and
// false once the deadline passes.
bool waitFor(const std::function<bool()> &done, double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    pause(100);
  }
  return true;
}

// Gives the command's standard output, or an empty string if popen fails; the exit status is not
// read.
std::string runCommand(const std::string &command) {
  std::string out;
  FILE *p = popen(command.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  return out;
}

namespace {
// Wraps s in single quotes for the shell, writing each quote as '\'': it's becomes 'it'\''s'.
std::string quote(const std::string &s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}
}  // namespace

// argv points into cmd, which the child keeps as its own copy until execv replaces it.
RunningVorn::RunningVorn(const std::string &dir, const std::vector<std::string> &command) {
  std::vector<std::string> cmd = command;
  if (cmd.empty()) cmd.push_back(std::string(VORN_TEST_BINARY_DIR) + "/vorn");
  std::vector<char *> argv;
  for (std::string &a : cmd) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  // A test that ran the start-up holds the game directory as a program
  // would: it lets it go for the real program, as if it had ended.
  releaseGameDirectory();
  // If fork fails, pid_ stays negative and running reports false; a child that cannot chdir or
  // exec ends with 127.
  pid_ = fork();
  if (pid_ == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    // The program's chatter on standard output is kept out of the test log.
    FILE *out = freopen("/dev/null", "w", stdout);
    (void)out;
    execv(argv[0], argv.data());
    _exit(127);
  }
}

// A program still running is killed and reaped so no child outlives the test.
RunningVorn::~RunningVorn() {
  if (running()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

// status_ -1 means not yet reaped; a reaped child stores its exit code, or 1000 plus the signal,
// so one killed by SIGKILL (9) gives 1009.
bool RunningVorn::running() {
  if (pid_ <= 0 || status_ != -1) return false;
  int st;
  pid_t r = waitpid(pid_, &st, WNOHANG);
  if (r == pid_) {
    status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 1000 + (WIFSIGNALED(st) ? WTERMSIG(st) : 0);
    return false;
  }
  return true;
}

// Polls every 100 ms; strtoul reads the first id and stops at the newline. Gives 0 when the
// program has ended or time runs out.
unsigned long RunningVorn::window(const std::string &title, double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
  while (std::chrono::steady_clock::now() < end) {
    std::string out = runCommand("xdotool search --onlyvisible --name " + quote(title) + " 2>/dev/null");
    if (!out.empty()) return strtoul(out.c_str(), nullptr, 10);
    if (!running()) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return 0;
}

bool RunningVorn::gone(const std::string &title, double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
  while (std::chrono::steady_clock::now() < end) {
    if (runCommand("xdotool search --onlyvisible --name " + quote(title) + " 2>/dev/null").empty()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

// x and y are relative to the window; the pause lets the program handle the click.
void RunningVorn::click(unsigned long window, int x, int y) {
  runCommand("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " +
             std::to_string(y) + " click 1");
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
}

void RunningVorn::type(unsigned long window, const std::string &text) {
  runCommand("xdotool type --window " + std::to_string(window) + " --delay 20 " + quote(text) + " 2>/dev/null");
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
}

void RunningVorn::click(unsigned long window, Point p, const std::string &what) {
  if (p.x < 0) {
    ADD_FAILURE() << what << " is not on show";
    return;
  }
  click(window, p.x, p.y);
}

// keys is passed unquoted, so several space-separated key names go in one call.
void RunningVorn::key(unsigned long window, const std::string &keys) {
  runCommand("xdotool key --window " + std::to_string(window) + " " + keys + " 2>/dev/null");
}

// End followed by twenty BackSpaces erases up to twenty characters before typing the new text.
void RunningVorn::retype(unsigned long window, Fl_Widget *input, const std::string &text) {
  click(window, middle(input), input->label() ? input->label() : "an input");
  std::string erase = "End";
  for (int i = 0; i < 20; i++) erase += " BackSpace";
  key(window, erase);
  if (!text.empty()) type(window, text);
}

void RunningVorn::closeRequest(unsigned long window) {
  runCommand(std::string(VORN_TEST_BINARY_DIR) + "/tests/vorn_xclose " + std::to_string(window));
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
}

// Clicks at a fixed offset inside the exit dialog for its Save && Exit button, then requires exit
// status 0.
void RunningVorn::saveAndExit(unsigned long main) {
  closeRequest(main);
  unsigned long exitDialog = window("^VORN: Exit$");
  ASSERT_NE(exitDialog, 0u) << "closing the main window did not ask";
  click(exitDialog, 235 + 45, 60 + 12);  // "Save && Exit"
  ASSERT_EQ(waitExit(), 0);
}

int RunningVorn::waitExit(double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
  while (running() && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // One more check after the loop sets status_ if the program ended at the deadline; -1 means it
  // is still running.
  running();
  return status_;
}
