#include "fuzz/fuzzutil.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include "app/startup.h"
#include "records/vornfiles.h"
#include "ui/vornnew.h"

// Every modal window the program opens (the toolkit's blocking message box
// included) is closed again at once, as a patient user would.
static void closeModals(void *) {
  for (Fl_Window *w = Fl::first_window(); w; w = Fl::next_window(w))
    if (w->modal()) {
      w->hide();
      break;
    }
  Fl::repeat_timeout(0.001, closeModals);
}

void fuzzSetUp() {
  static bool done = false;
  if (done) return;
  done = true;
  make_window();
  char tmpl[] = "/tmp/vornfuzz.XXXXXX";
  if (!mkdtemp(tmpl) || chdir(tmpl) != 0) abort();
  setSystemDir();
  // Everything the program would show or ask is answered by nobody here:
  // the file chooser cancels and the program never ends.
  vornFileChooser = [](const char *, const char *, const char *) -> const char * { return nullptr; };
  vornExit = [](int) {};
  Fl::add_timeout(0.0, closeModals);
}

void fuzzWriteFile(const std::string &name, const uint8_t *data, size_t size) {
  FILE *f = fopen(name.c_str(), "wb");
  if (!f) abort();
  if (size && fwrite(data, 1, size, f) != size) abort();
  fclose(f);
}

std::string fuzzText(const uint8_t *data, size_t size) {
  std::string s(reinterpret_cast<const char *>(data), size);
  return std::string(s.c_str());  // up to the first NUL, as a C text
}
