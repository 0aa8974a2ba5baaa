// Installation: `cmake --install` puts the program, the launcher, the data,
// the menu entry and the icon in place; the launcher prepares the game
// directory on first start without touching the game master's own files.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "records/vornfiles.h"
#include "tests/testutil.h"

class Install : public VornTest {};

TEST_F(Install, InstalledLauncherPreparesTheGameDirectory) {
  std::string prefix = gamePath("prefix");
  std::string out = runCommand("cmake --install '" + std::string(VORN_BINARY_DIR) + "' --prefix '" + prefix +
                               "' 2>&1; echo status=$?");
  ASSERT_NE(out.find("status=0"), std::string::npos) << out;
  for (const char *f : {"bin/vorn", "bin/vorn-launch", "bin/npc", "share/vorn/data/qkmonst.dat",
                        "share/vorn/data/weapon.dat", "share/applications/vorn.desktop",
                        "share/icons/hicolor/scalable/apps/vorn.svg"})
    EXPECT_TRUE(fileExists(prefix + "/" + f)) << f;
  EXPECT_NE(readFile(prefix + "/share/applications/vorn.desktop").find("Exec=vorn-launch"), std::string::npos);

  // A game directory with a library of the game master's own.
  std::string game = gamePath("game");
  ASSERT_EQ(mkdir(game.c_str(), 0755), 0);
  ASSERT_TRUE(writeFileAtomic((game + "/qkmonst.dat").c_str(), "mine", 4));

  RunningVorn vorn(dir, {prefix + "/bin/vorn-launch", game});
  unsigned long main = vorn.window(MAIN_WINDOW);
  ASSERT_NE(main, 0u) << "the installed program never showed its window";
  EXPECT_EQ(readFile(game + "/qkmonst.dat"), "mine");
  EXPECT_EQ(readFile(game + "/weapon.dat"), readFile(sourceDir() + "/data/weapon.dat"));
  // The installed program finds its NPC generator on the PATH.
  EXPECT_TRUE(fileExists(prefix + "/bin/npc"));

  // The short library and the missing files are reported, a line each, in
  // one alert that grows as they come; Enter closes it, whatever its size.
  unsigned long alert = vorn.window("^VORN: Alert Message$");
  if (alert) {
    pause(500);
    runCommand("xdotool key --window " + std::to_string(alert) + " Return 2>/dev/null");
    ASSERT_TRUE(vorn.gone("^VORN: Alert Message$"));
  }
  vorn.closeRequest(main);
  unsigned long exitDialog = vorn.window("^VORN: Exit$");
  ASSERT_NE(exitDialog, 0u);
  vorn.click(exitDialog, 57 + 33, 60 + 12);  // "Yes, Exit"
  EXPECT_EQ(vorn.waitExit(), 0);
}
