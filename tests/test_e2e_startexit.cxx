// End to end: the real program started in an empty game directory, closed
// through its window frame, and "Save && Exit" pressed in the exit dialog.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>

#include <string>

#include "tests/testutil.h"
#include "ui/dialogs.h"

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
