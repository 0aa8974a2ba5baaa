// The SRD Text tab and the help window: the index and its readme fallback,
// the one-step page history through real link clicks, and the shipped
// pages and help text.
#include "tests/testutil.h"

#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Help_View.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Tile.H>
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "records/vornfiles.h"
#include "tools/srdviewer.h"
#include "ui/keys.h"
#include "ui/registry.h"
#include "ui/srd_page.h"
#include "ui/vornnew.h"

namespace {
void writeText(const std::string &path, const std::string &text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string shown() { return a_SRDText->filename() ? a_SRDText->filename() : ""; }
// The text of the page shown (the view's own search would scroll it).
bool showing(const char *text) {
  return a_SRDText->value() && std::string(a_SRDText->value()).find(text) != std::string::npos;
}

// Clicks the first link of the page shown, as the mouse does: the page is
// brought to the front, then push and release go through the view's own
// event handling, line by line from the top, until a page change happens.
void clickFirstLink() {
  a_TMain->value(a_TSRD);
  if (!a_MainWindow->shown()) a_MainWindow->show();
  a_SRDText->redraw();
  Fl::check();
  Fl::flush();
  const std::string before = shown();
  for (int dy = 4; dy < a_SRDText->h() - 20; dy += 3) {
    for (int dx = 8; dx < 240; dx += 6) {
      // The view's own handler is not public: the click goes through the widget's.
      mouseClick(a_SRDText, a_SRDText->x() + dx, a_SRDText->y() + dy);
      if (shown() != before) return;
    }
  }
  ADD_FAILURE() << "no link to click on " << before;
}

// A small site: each page's first link leads to the next one.
void makeSite(const std::string &dir) {
  mkdir((dir + "/srd").c_str(), 0755);
  writeText(dir + "/srd/index.html", "<html><body><a href=\"a.html\">Page A, the first page</a><p>Index</p></body></html>");
  writeText(dir + "/srd/a.html", "<html><body><a href=\"b.html\">Page B, the second page</a><p>Page A</p></body></html>");
  writeText(dir + "/srd/b.html", "<html><body><a href=\"index.html\">The index again</a><p>Page B</p></body></html>");
}

std::string srdPath(const char *page) { return std::string(systemDir) + "srd/" + page; }
}  // namespace

class SrdViewer : public VornTest {};

TEST_F(SrdViewer, PreviousPageSwapsTheLastTwoPages) {
  makeSite(dir);
  startUp();
  ASSERT_EQ(shown(), srdPath("index.html"));
  EXPECT_STREQ(a_SRDPreviousPage->tooltip(), "Previous Page");

  // Before any page change there is nothing to go back to.
  press(a_SRDPreviousPage);
  EXPECT_EQ(shown(), srdPath("index.html"));

  clickFirstLink();
  ASSERT_EQ(shown(), srdPath("a.html"));
  clickFirstLink();
  ASSERT_EQ(shown(), srdPath("b.html"));
  press(a_SRDPreviousPage);
  EXPECT_EQ(shown(), srdPath("a.html"));
  EXPECT_TRUE(showing("Page A"));
  press(a_SRDPreviousPage);
  EXPECT_EQ(shown(), srdPath("b.html"));
  press(a_SRDPreviousPage);
  EXPECT_EQ(shown(), srdPath("a.html"));
}

TEST_F(SrdViewer, BackToTheIndex) {
  makeSite(dir);
  startUp();
  clickFirstLink();
  ASSERT_EQ(shown(), srdPath("a.html"));
  press(a_SRDIndex);
  EXPECT_EQ(shown(), srdPath("index.html"));
  press(a_SRDPreviousPage);
  EXPECT_EQ(shown(), srdPath("a.html"));

  // Pressed while the index is shown, the index becomes its own previous page.
  press(a_SRDIndex);
  press(a_SRDIndex);
  EXPECT_EQ(std::string(prevHtmlPage), srdPath("index.html"));
  press(a_SRDPreviousPage);
  EXPECT_EQ(shown(), srdPath("index.html"));
}

TEST_F(SrdViewer, TheReadmeStandsInForAMissingIndex) {
  mkdir(gamePath("srd").c_str(), 0755);
  writeText(gamePath("srd/readme.txt"), "<pre>No pages yet.</pre>");
  startUp();
  EXPECT_EQ(shown(), srdPath("readme.txt"));
  EXPECT_TRUE(showing("No pages yet."));
  // The start-up's own loads leave no history behind.
  EXPECT_STREQ(prevHtmlPage, "");
  press(a_SRDPreviousPage);
  EXPECT_EQ(shown(), srdPath("readme.txt"));

  // Neither file: the view stays empty.
  ASSERT_EQ(remove(gamePath("srd/readme.txt").c_str()), 0);
  startUp();
  EXPECT_TRUE(a_SRDText->value() == nullptr || std::string(a_SRDText->value()).empty());
  EXPECT_STREQ(prevHtmlPage, "");
}

// ---------------------------------------------------------------- shipped pages
namespace {
std::string shippedSrd() { return sourceDir() + "/data/srd"; }

std::vector<std::string> htmlPages(const std::string &dir) {
  std::vector<std::string> pages;
  if (DIR *d = opendir(dir.c_str())) {
    while (dirent *e = readdir(d)) {
      std::string n = e->d_name;
      if (n.size() > 5 && n.compare(n.size() - 5, 5, ".html") == 0) pages.push_back(n);
    }
    closedir(d);
  }
  return pages;
}

// The targets (NAME attributes) a page offers.
std::set<std::string> anchors(const std::string &html) {
  std::set<std::string> names;
  std::regex re("<a\\s+name\\s*=\\s*\"([^\"]*)\"", std::regex::icase);
  for (std::sregex_iterator i(html.begin(), html.end(), re), end; i != end; ++i) names.insert((*i)[1]);
  return names;
}
}  // namespace

TEST_F(SrdViewer, EveryLinkOfTheShippedPagesResolvesToAShippedFile) {
  std::vector<std::string> pages = htmlPages(shippedSrd());
  ASSERT_FALSE(pages.empty());
  ASSERT_TRUE(fileExists(shippedSrd() + "/index.html"));
  ASSERT_TRUE(fileExists(shippedSrd() + "/readme.txt"));
  std::set<std::string> linked;
  std::regex href("href\\s*=\\s*\"([^\"]*)\"", std::regex::icase);
  for (const std::string &page : pages) {
    std::string html = readFile(shippedSrd() + "/" + page);
    for (std::sregex_iterator i(html.begin(), html.end(), href), end; i != end; ++i) {
      std::string link = (*i)[1];
      SCOPED_TRACE(page + " -> " + link);
      ASSERT_FALSE(link.empty());
      // Relative links only: the view mishandles links from the root, and
      // the pages must work wherever the game directory lies.
      EXPECT_NE(link[0], '/');
      EXPECT_EQ(link.find(':'), std::string::npos);
      EXPECT_EQ(link.find(".."), std::string::npos);
      std::string file = link.substr(0, link.find('#'));
      std::string target = link.find('#') == std::string::npos ? "" : link.substr(link.find('#') + 1);
      if (file.empty()) file = page;
      ASSERT_TRUE(fileExists(shippedSrd() + "/" + file));
      linked.insert(file);
      if (!target.empty()) {
        EXPECT_EQ(anchors(readFile(shippedSrd() + "/" + file)).count(target), 1u);
      }
    }
  }
  // Every page can be reached from the index.
  for (const std::string &page : pages) {
    if (page != "index.html") {
      EXPECT_EQ(linked.count(page), 1u) << page << " is linked from no page";
    }
  }
}

TEST_F(SrdViewer, TheShippedIndexOpensAtStartUpAndItsLinksWork) {
  ASSERT_EQ(system(("cp -r '" + shippedSrd() + "' '" + dir + "/srd'").c_str()), 0);
  startUp();
  ASSERT_EQ(shown(), srdPath("index.html"));
  EXPECT_TRUE(showing("Open Game License"));
  // The first link of the index is a page of its own, found by a click.
  clickFirstLink();
  EXPECT_NE(shown(), srdPath("index.html"));
  EXPECT_EQ(shown().rfind(std::string(systemDir) + "srd/", 0), 0u);
  EXPECT_TRUE(fileExists(shown()));
  press(a_SRDPreviousPage);
  EXPECT_EQ(shown(), srdPath("index.html"));
}

// ---------------------------------------------------------------- help
TEST_F(SrdViewer, TheHelpWindowShowsTheShippedHelpText) {
  std::string text = readFile(sourceDir() + "/data/help.txt");
  ASSERT_FALSE(text.empty());
  writeText(gamePath("help.txt"), text);
  startUp();
  // The list of keys comes from the keys' own table, in place of its mark.
  EXPECT_NE(text.find("\n" KEY_LIST_MARK "\n"), std::string::npos);
  EXPECT_EQ(withKeyList(text).find(KEY_LIST_MARK), std::string::npos);
  // One list line per text line (the toolkit adds an empty last line after
  // the final line end).
  std::istringstream in(withKeyList(text));
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_GE(a_HelpList->size(), static_cast<int>(lines.size()));
  for (size_t i = 0; i < lines.size(); i++) {
    SCOPED_TRACE("help line " + std::to_string(i + 1) + ": " + lines[i]);
    // A leading "@" would be read as a format code, a tab as a column.
    EXPECT_NE(lines[i].rfind("@", 0), 0u);
    EXPECT_EQ(lines[i].find('\t'), std::string::npos);
    EXPECT_EQ(lines[i].find('\r'), std::string::npos);
    EXPECT_LE(lines[i].size(), 110u) << "too wide for the help window";
    for (unsigned char c : lines[i]) EXPECT_LT(c, 128) << "plain ASCII only";
    EXPECT_EQ(std::string(a_HelpList->text(static_cast<int>(i) + 1)), lines[i]);
  }
  // A section for every tab and for every page of the "Other" tab: the
  // registered pages are the tabs.
  std::vector<std::string> labels;
  for (Fl_Tabs *tabs : {a_TMain, a_OTabs})
    for (int i = 0; i < tabs->children(); i++) labels.push_back(tabs->child(i)->label());
  ASSERT_EQ(labels.size(), 20u);
  ASSERT_EQ(pageRegistry().size(), labels.size());
  for (const PageSpec &page : pageRegistry())
    EXPECT_NE(std::find(labels.begin(), labels.end(), page.label), labels.end()) << page.label;
  EXPECT_EQ(pagesWithoutHelp(lines), std::vector<std::string>()) << "pages without a help section";

  // Shown by the combat tab's HELP button, hidden by Close.
  cb_a_CTHelp(nullptr, nullptr);
  EXPECT_TRUE(a_HelpWindow->shown());
  press(a_HelpClose);
  EXPECT_FALSE(a_HelpWindow->shown());
}
