// End to end: the real program started in an empty game directory, closed
// through its window frame, and "Save && Exit" pressed in the exit dialog.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Tile.H>
#include <FL/Fl_Window.H>

#include <cstdio>
#include <string>

#include "records/vornrecords.h"
#include "tests/testutil.h"
#include "ui/dialogs.h"
#include "ui/system_page.h"
#include "ui/windows.h"

class EndToEnd : public VornTest {
 protected:
  int height = 0;  // of the first start's alert, once every line is in
  // Waits for the alert to have all its lines: they come one by one.
  void waitForAllLines(unsigned long alert) {
    EXPECT_TRUE(waitFor([&]() {
      return runCommand("xdotool getwindowgeometry " + std::to_string(alert)).find("x" + std::to_string(height)) !=
             std::string::npos;
    })) << "the alert never grew to its " << height << " pixels";
  }
  // Where the "OK" of the first start's alert is: the dialog fits its lines,
  // one for each missing file, and this process's copy is built the same.
  Point okOfFirstStartAlert() {
    Fl::w();
    const struct {
      const char *text, *file;
    } missing[] = {{"System Load Failed (%s)", "system.dat"},
                   {"Party Load Failed (%s)", "player.dat"},
                   {"Monster Load Failed (%s)", "monst.dat"},
                   {"Standard Monster Load Failed (%s)", "qkmonst.dat"}};
    for (const auto &m : missing) doSystemAlertf(m.text, gamePath(m.file).c_str());
    Point ok = middle(alertButton);
    height = alertWindow->h();
    // Gone from the display before the program starts: its alert has the
    // same title.
    closeAlert();
    Fl::flush();
    pause(200);
    return ok;
  }
};

namespace {
// The size of a window on the display.
void windowSize(unsigned long window, int &w, int &h) {
  std::string geometry = runCommand("xdotool getwindowgeometry " + std::to_string(window));
  w = h = 0;
  size_t at = geometry.find("Geometry: ");
  if (at != std::string::npos) sscanf(geometry.c_str() + at, "Geometry: %dx%d", &w, &h);
}
}  // namespace

TEST_F(EndToEnd, FirstStartThenSaveAndExit) {
  Point ok = okOfFirstStartAlert();
  RunningVorn vorn(dir);
  unsigned long main = vorn.window(MAIN_WINDOW);
  ASSERT_NE(main, 0u) << "the main window never came";
  // The first start reports the missing files; the alert is modal.
  unsigned long alert = vorn.window("^VORN: Alert Message$");
  ASSERT_NE(alert, 0u);
  waitForAllLines(alert);
  vorn.click(alert, ok.x, ok.y);  // "OK"
  ASSERT_TRUE(vorn.gone("^VORN: Alert Message$"));

  vorn.saveAndExit(main);

  EXPECT_EQ(readFile(gamePath("system.dat")).size(), 22272u);
  EXPECT_EQ(readFile(gamePath("player.dat")).size(), 19440u);
  EXPECT_EQ(readFile(gamePath("monst.dat")).size(), 81648u);
  EXPECT_TRUE(fileExists(gamePath("notes.txt")));
}

TEST_F(EndToEnd, CancelKeepsTheProgramRunning) {
  Point ok = okOfFirstStartAlert();
  RunningVorn vorn(dir);
  unsigned long main = vorn.window(MAIN_WINDOW);
  ASSERT_NE(main, 0u);
  unsigned long alert = vorn.window("^VORN: Alert Message$");
  ASSERT_NE(alert, 0u);
  waitForAllLines(alert);
  vorn.click(alert, ok.x, ok.y);
  ASSERT_TRUE(vorn.gone("^VORN: Alert Message$"));
  vorn.closeRequest(main);
  unsigned long exitDialog = vorn.window("^VORN: Exit$");
  ASSERT_NE(exitDialog, 0u);
  vorn.click(exitDialog, 141 + 33, 60 + 12);  // "Cancel"
  ASSERT_TRUE(vorn.gone("^VORN: Exit$"));
  EXPECT_EQ(vorn.waitExit(1.0), -1);
  EXPECT_TRUE(vorn.running());
  // "Yes, Exit" ends without saving.
  vorn.closeRequest(main);
  exitDialog = vorn.window("^VORN: Exit$");
  ASSERT_NE(exitDialog, 0u);
  vorn.click(exitDialog, 57 + 33, 60 + 12);
  EXPECT_EQ(vorn.waitExit(), 0);
  EXPECT_FALSE(fileExists(gamePath("system.dat")));
}

// Unsaved changes through the real window: the title is marked, the exit
// dialog grows to list them, "Yes, Exit" asks again and "No" keeps the
// program; a second "Yes" ends it without saving. Saved, it ends at once.
TEST_F(EndToEnd, YesExitAsksAgainWhileChangesAreUnsaved) {
  config.i_roundCount = 1;
  ASSERT_NO_FATAL_FAILURE(saveGameFiles());
  const std::string saved = readFile(gamePath("system.dat"));
  RunningVorn vorn(dir);
  unsigned long main = vorn.window(MAIN_WINDOW);
  ASSERT_NE(main, 0u);
  EXPECT_TRUE(vorn.gone("^VORN: Alert Message$", 1.0));
  EXPECT_NE(vorn.window("^VORN - Round 1$", 2.0), 0u) << "nothing unsaved: no mark";

  // The round typed on the System page.
  vorn.click(main, tabPoint(a_TMain, a_TSystem).x, 12);
  Point rounds = middle(aSys_Rounds);
  vorn.click(main, rounds.x, rounds.y);
  runCommand("xdotool key --window " + std::to_string(main) + " End BackSpace BackSpace 2>/dev/null");
  vorn.type(main, "7");
  EXPECT_NE(vorn.window("^\\*VORN - Round 7$", 5.0), 0u) << "the title marks the unsaved change";

  vorn.closeRequest(main);
  unsigned long exitDialog = vorn.window("^VORN: Exit$");
  ASSERT_NE(exitDialog, 0u);
  int w = 0, h = 0;
  windowSize(exitDialog, w, h);
  EXPECT_GT(h, 97) << "the dialog grows to list the unsaved changes";

  vorn.click(exitDialog, 57 + 33, 60 + 12);  // "Yes, Exit"
  unsigned long question = vorn.window("^VORN: Are You Sure");
  ASSERT_NE(question, 0u) << "\"Yes, Exit\" did not ask again";
  vorn.click(question, 180 + 37, 43 + 12);  // "No"
  ASSERT_TRUE(vorn.gone("^VORN: Are You Sure"));
  EXPECT_EQ(vorn.waitExit(1.0), -1);
  EXPECT_TRUE(vorn.running());

  vorn.click(exitDialog, 57 + 33, 60 + 12);
  question = vorn.window("^VORN: Are You Sure");
  ASSERT_NE(question, 0u);
  vorn.click(question, 100 + 37, 43 + 12);  // "Yes"
  EXPECT_EQ(vorn.waitExit(), 0);
  EXPECT_EQ(readFile(gamePath("system.dat")), saved) << "nothing was saved";
}
