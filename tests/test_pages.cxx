// The pages of the main window come from one list: a page added to it (here
// a fixture page on the main tabs and one on the "Other" tab) is built as a
// tab, gets its Alt key, is missed by the help text's sections until they
// have one, and is shown afresh from the tables with every other page (a
// page whose list map is saved with the game, as the nested one here, not
// by a load).
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Tile.H>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/backup_restore.h"
#include "app/startup.h"
#include "app/undo.h"
#include "records/backups.h"
#include "records/operation.h"
#include "records/vornrecords.h"
#include "tests/keyutil.h"
#include "tests/testutil.h"
#include "ui/registry.h"
#include "ui/textbuffers.h"
#include "ui/windows.h"

namespace {
// Each fixture page shows the round count of the system record.
struct Fixture {
  Fl_Tile *page = nullptr;
  Fl_Box *round = nullptr;
  int refreshes = 0;
  std::string shown() const { return round && round->label() ? round->label() : ""; }
};
Fixture onMain, onOther;

void showRound(Fixture &f) {
  f.refreshes++;
  f.round->copy_label(std::to_string(config.i_roundCount).c_str());
}

// Registered before any test builds the window, as a line of the list is.
const bool registered = [] {
  registerPage({"Fixture", "fixture", nullptr, [](int x, int y, int, int) {
                  onMain.round = new Fl_Box(x + 10, y + 10, 100, 25);
                },
                [] { showRound(onMain); }, &onMain.page},
               "Notes");
  registerPage({"Nested Fixture", "other.fixture", "Other", [](int x, int y, int, int) {
                  onOther.round = new Fl_Box(x + 10, y + 10, 100, 25);
                },
                [] { showRound(onOther); }, &onOther.page, MAP_SAVED},
               "History");
  return true;
}();

std::vector<std::string> helpLines() {
  std::istringstream in(readFile(sourceDir() + "/data/help.txt"));
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// The list's line of a page.
const PageSpec &specOf(const Fl_Widget *page) {
  for (const PageSpec &p : pageRegistry())
    if (p.tile == page) return p;
  ADD_FAILURE() << "a page not in the list";
  return pageRegistry().front();
}

class Pages : public VornTest {
 protected:
  void TearDown() override {
    a_MainWindow->hide();
    VornTest::TearDown();
  }
};
}  // namespace

TEST_F(Pages, AnAddedPageIsATabInItsPlace) {
  ASSERT_TRUE(registered);
  ASSERT_NE(onMain.page, nullptr);
  ASSERT_NE(onOther.page, nullptr);
  EXPECT_EQ(a_TMain->children(), 11);
  EXPECT_EQ(a_TMain->find(onMain.page), 5) << "before Notes";
  EXPECT_EQ(a_TMain->child(6), a_TNotes);
  EXPECT_EQ(a_OTabs->children(), 11);
  EXPECT_EQ(a_OTabs->find(onOther.page), 9) << "before History";
  EXPECT_EQ(a_OTabs->child(10), a_OTHistory);
  // Built by its own builder, inside its page.
  EXPECT_EQ(onMain.round->parent(), onMain.page);
  EXPECT_EQ(onOther.round->parent(), onOther.page);
  EXPECT_STREQ(onMain.page->label(), "Fixture");
}

TEST_F(Pages, TheAltKeysFollowTheList) {
  a_MainWindow->show();
  const struct {
    int digit;
    Fl_Widget *page;
  } cases[] = {{'1', a_TCombat}, {'5', a_TSystem}, {'6', onMain.page}, {'7', a_TNotes}, {'0', a_TNPC}};
  for (const auto &c : cases) {
    a_TMain->value(a_TCombat);
    EXPECT_EQ(sendKey(a_MainWindow, c.digit, FL_ALT), 1) << static_cast<char>(c.digit);
    EXPECT_EQ(a_TMain->value(), c.page) << "Alt+" << static_cast<char>(c.digit);
  }
  // The eleventh tab has no digit left.
  EXPECT_EQ(pageAltDigit(specOf(a_TSRD)), 0);
  EXPECT_EQ(pageAltDigit(specOf(onMain.page)), '6');
  EXPECT_EQ(pageAltDigit(specOf(onOther.page)), 0) << "a page of the Other tab";
  // Ctrl+PgDn steps onto the nested page as onto any other.
  a_TMain->value(a_TOther);
  a_OTabs->value(a_OTabs->child(8));
  sendKey(a_MainWindow, FL_Page_Down, FL_CTRL);
  EXPECT_EQ(a_OTabs->value(), onOther.page);
}

TEST_F(Pages, TheHelpTextIsMissingOnlyTheAddedPages) {
  // In tab order: the "Other" tab comes before Notes.
  EXPECT_EQ(pagesWithoutHelp(helpLines()), (std::vector<std::string>{"Nested Fixture", "Fixture"}));
  EXPECT_EQ(pageHelpHeading(specOf(onMain.page)), "== The \"Fixture\" tab ==");
  EXPECT_EQ(pageHelpHeading(specOf(onOther.page)), "== The \"Nested Fixture\" page (on the \"Other\" tab) ==");
  // A section for it is all the help text needs.
  std::vector<std::string> lines = helpLines();
  lines.push_back("== The \"Fixture\" tab ==");
  lines.push_back("== The \"Nested Fixture\" page (on the \"Other\" tab) ==");
  EXPECT_EQ(pagesWithoutHelp(lines), std::vector<std::string>());
}

// Every way the tables are replaced shows them on every page, the added
// ones included.
TEST_F(Pages, EveryRefreshFromTheTablesReachesTheAddedPages) {
  startUp();
  closeAlert();  // the missing files are reported
  EXPECT_EQ(onMain.shown(), std::to_string(config.i_roundCount)) << "at start-up";
  EXPECT_EQ(onOther.refreshes, 0) << "start-up is a load";

  auto setRound = [](int round) {
    OperationScope click;
    config.i_roundCount = round;
  };
  auto saveAt = [&](int round) {
    setRound(round);
    ASSERT_EQ(saveAllData(), 0);
  };
  saveAt(3);
  saveAt(4);  // round 3 is kept as a backup
  const struct {
    const char *what;
    std::function<void()> replace;
    int round;
    bool load;
  } cases[] = {
      {"Load All",
       [&] {
         setRound(9);
         OperationScope click;
         loadAllData();
       },
       4, true},
      {"Undo", [&] { setRound(12); doUndoAction(UA_UNDO); }, 4, false},
      {"Redo", [] { doUndoAction(UA_REDO); }, 12, false},
      {"a backup restored", [] { ASSERT_TRUE(restoreBackup(listBackups().at(0).name)); }, 3, false},
      {"Undo of the restore", [] { doUndoAction(UA_UNDO); }, 12, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const int main = onMain.refreshes, nested = onOther.refreshes;
    const std::string nestedShown = onOther.shown();
    c.replace();
    ASSERT_EQ(config.i_roundCount, c.round);
    EXPECT_EQ(onMain.shown(), std::to_string(c.round));
    EXPECT_GT(onMain.refreshes, main);
    if (c.load) {
      EXPECT_EQ(onOther.refreshes, nested) << "its map stays as loaded";
      EXPECT_EQ(onOther.shown(), nestedShown);
    } else {
      EXPECT_EQ(onOther.shown(), std::to_string(c.round));
    }
    closeAlert();
  }
}
