// The rules-text viewer: index button, one-step page history.
#include "tools/srdviewer.h"

#include <FL/Fl_Help_View.H>

#include <cstdio>
#include <cstring>
#include <string>

#include "records/vornfiles.h"
#include "records/textlines.h"
#include "records/vornrecords.h"
#include "ui/dialogs.h"
#include "ui/srd_page.h"

char prevHtmlPage[FL_PATH_MAX] = "";

// Why the page in file `path` cannot be shown; "" when it can (or when it
// cannot be read: the view shows its own error page then).
static std::string pageProblem(const char *path) {
  FILE *f = fopen(path, "rb");
  if (!f) return "";
  std::string page;
  char chunk[65536];
  size_t n;
  while (page.size() <= RULES_PAGE_MOST_BYTES && (n = fread(chunk, 1, sizeof chunk, f)) > 0) page.append(chunk, n);
  fclose(f);
  return rulesPageProblem(page);
}

const char *htmlLoadLink(Fl_Widget *w, const char *c) {
  // A page the view cannot show soundly is refused: the page shown stays.
  std::string problem = c ? pageProblem(c) : "";
  if (!problem.empty()) {
    doSystemAlert(("The rules page " + std::string(c) + " cannot be shown: " + problem).c_str());
    return nullptr;
  }
  // The view still names the page it shows: the load has not replaced it yet.
  Fl_Help_View *view = dynamic_cast<Fl_Help_View *>(w);
  if (view && view->filename()) copyText(prevHtmlPage, view->filename());
  if (config.flags.f_debug) printf("SRD page %s (previous %s)\n", c ? c : "", prevHtmlPage);
  return c;
}

namespace {
bool readable(const char *path) {
  FILE *f = fopen(path, "rb");
  if (!f) return false;
  fclose(f);
  return true;
}
}  // namespace

void loadSrdStartPage() {
  // The view reports success even for a page it cannot open (it shows an
  // error page instead), so the fallback looks at the files first.
  char path[sizeof systemDir + 32];
  systemPath(path, sizeof path, "srd/index.html");
  if (!readable(path)) systemPath(path, sizeof path, "srd/readme.txt");
  if (readable(path)) a_SRDText->load(path);
  else a_SRDText->value("");
}

void showSrdIndex() {
  char path[sizeof systemDir + 32];
  systemPath(path, sizeof path, "srd/index.html");
  a_SRDText->load(path);
}

void showPreviousSrdPage() {
  if (prevHtmlPage[0] == '\0') return;
  // The link function overwrites the history while the page loads.
  char page[sizeof prevHtmlPage];
  copyText(page, prevHtmlPage);
  a_SRDText->load(page);
}

void clearSrdHistory() { prevHtmlPage[0] = '\0'; }
