// How a start-up program tells startup_measure that its first window is on
// the screen: the monotonic clock at that moment and the peak memory so far
// (VmHWM), written to file descriptor 3 when the measure opened it.
#ifndef VORNDRAWNREPORT_H
#define VORNDRAWNREPORT_H

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>

// Waits until the window is mapped and exposed, draws it, and waits for the
// X server to have the pixels; then reports.
inline void reportDrawn(Fl_Window *w) {
  w->wait_for_expose();
  Fl::flush();
  XSync(fl_display, False);
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  long peakKb = -1;
  if (FILE *f = fopen("/proc/self/status", "r")) {
    char line[256];
    while (fgets(line, sizeof line, f))
      if (strncmp(line, "VmHWM:", 6) == 0) peakKb = strtol(line + 6, nullptr, 10);
    fclose(f);
  }
  if (fcntl(3, F_GETFD) != -1) dprintf(3, "%lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, peakKb);
}

#endif
