// The rules-text viewer of the "SRD Text" tab: the pages are HTML files in
// the srd folder of the system directory, with a one-step page history.
#ifndef VORN_SRDVIEWER_H
#define VORN_SRDVIEWER_H

#include <FL/filename.H>

class Fl_Widget;

// The page shown before the last page change; empty when there is none.
// As long as the toolkit's own page names, so a deep game directory is
// remembered whole.
extern char prevHtmlPage[FL_PATH_MAX];

// The view's link function: every page change (a click on a link to another
// file, or a load) passes through it. It remembers the page being left and
// returns the target unchanged.
const char *htmlLoadLink(Fl_Widget *w, const char *c);

// The start-up's page: the index, else the readme, else nothing.
void loadSrdStartPage();
// "Back to the Index": the index becomes the shown page, the page before it
// the previous page.
void showSrdIndex();
// "Previous Page": swaps the shown page with the previous one; nothing
// before the first page change.
void showPreviousSrdPage();
// Forgets the previous page (the start-up's first load is no page change
// the game master made).
void clearSrdHistory();

#endif
