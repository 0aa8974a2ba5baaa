// The pages of the main window, each described once: its label, where it
// sits, its builder and how it shows the tables again. The window is built
// from this list, the Alt+digit keys and the help text's sections follow
// it, and every refresh from the tables (start-up, a load, undo and redo, a
// restored backup) runs through it. A new page is its own files and one
// line of the list in ui/registry.cxx.
#ifndef VORNREGISTRY_H
#define VORNREGISTRY_H

#include <string>
#include <vector>

class Fl_Tile;

struct PageSpec {
  const char *label;   // the tab's label, also the name of its help section
  const char *name;    // for tools: the demo generator's name of the tab
  const char *parent;  // the label of the page whose tabs hold it; null: a tab of the main window
  void (*build)(int x, int y, int w, int h);  // adds its widgets within these bounds
  void (*refresh)();   // shows the tables again; null for a page that shows none of them
  Fl_Tile **global = nullptr;  // the page's global pointer, set when it is built
  // A page whose list keeps its map of lines to creatures in the system
  // record (saved with the game) is not refreshed by a load: what a load
  // read, a save writes back unchanged.
  bool mapSaved = false;
  Fl_Tile *tile = nullptr;  // the page, once built
};
const bool MAP_SAVED = true;

// Every page, in tab order.
const std::vector<PageSpec> &pageRegistry();
// Adds a page before the page labelled `before` (at the end when there is
// none); only before the window is built.
void registerPage(const PageSpec &page, const char *before = nullptr);

// Builds the pages held by `parent` (null: the main window's tabs) into the
// tab group being built, each a page of these bounds.
void buildPages(const char *parent, int x, int y, int w, int h);
// Every page shows the tables again, in tab order; after a load (`loaded`)
// the pages whose map is saved keep it. An action in progress on the Combat
// page goes on.
void refreshPages(bool loaded = false);

// The digit of the Alt key that shows a page: '1' ... '9', '0' for the
// first ten tabs of the main window; 0 for any other page.
char pageAltDigit(const PageSpec &page);
// The page Alt+digit shows; null when none.
const PageSpec *pageOfAltDigit(char digit);
// The heading of the page's section in the help text, as it begins:
// "== The "Combat" tab ==", "== The "Triggers" page (on the "Other" tab) ==".
std::string pageHelpHeading(const PageSpec &page);
// The labels of the pages that have no section among the help text's lines.
std::vector<std::string> pagesWithoutHelp(const std::vector<std::string> &helpLines);

#endif
