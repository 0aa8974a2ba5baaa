// Test helpers: the real window built once per test program, a fresh game
// directory per test, pressing widgets as the toolkit would, and answering
// modal dialogs from a timeout.
#ifndef VORNTESTUTIL_H
#define VORNTESTUTIL_H

#include <functional>
#include <string>

class Fl_Widget;

// The source tree (for the shipped data files).
std::string sourceDir();

#endif
