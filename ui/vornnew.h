// The window construction: every window and widget of the program is built
// by make_window(), which shows nothing and runs no start-up. Each page's
// widgets are declared in that page's header.
#ifndef VORNNEW_H
#define VORNNEW_H

#include "ui/dialogs.h"
#include "ui/pages.h"
#include "ui/windows.h"

class Fl_Double_Window;

// Builds the main window, its pages and the secondary windows; returns
// a_MainWindow. Called once per process.
Fl_Double_Window *make_window();

#endif
