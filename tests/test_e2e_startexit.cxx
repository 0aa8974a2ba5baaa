// End to end: the real program started in an empty game directory, closed
// through its window frame, and "Save && Exit" pressed in the exit dialog.
#include <string>

#include "tests/testutil.h"

class EndToEnd : public VornTest {};

TEST_F(EndToEnd, FirstStartThenSaveAndExit) {
  RunningVorn vorn(dir);
  unsigned long main = vorn.window(MAIN_WINDOW);
  ASSERT_NE(main, 0u) << "the main window never came";
  // The first start reports the missing files; the alert is modal.
  unsigned long alert = vorn.window("^VORN: Alert Message$");
  ASSERT_NE(alert, 0u);
  vorn.click(alert, 198 + 27, 43 + 12);  // "OK"
  ASSERT_TRUE(vorn.gone("^VORN: Alert Message$"));

  vorn.saveAndExit(main);

  EXPECT_EQ(readFile(gamePath("system.dat")).size(), 22272u);
  EXPECT_EQ(readFile(gamePath("player.dat")).size(), 19440u);
  EXPECT_EQ(readFile(gamePath("monst.dat")).size(), 81648u);
  EXPECT_TRUE(fileExists(gamePath("notes.txt")));
}

TEST_F(EndToEnd, CancelKeepsTheProgramRunning) {
  RunningVorn vorn(dir);
  unsigned long main = vorn.window(MAIN_WINDOW);
  ASSERT_NE(main, 0u);
  unsigned long alert = vorn.window("^VORN: Alert Message$");
  ASSERT_NE(alert, 0u);
  vorn.click(alert, 198 + 27, 43 + 12);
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
