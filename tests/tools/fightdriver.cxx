// The real program's window and start-up, then a scripted fight: one change
// every few milliseconds from a timer, each one operation as a click would
// be (damage and healing, ends of round that save, undo and redo). After
// each change a line tells its number, a fingerprint of the tables and of
// the three data files on disk:
//   vorn_fightdriver OUT STEPS MS
// The crash tests kill it at random moments and start the game again.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/startup.h"
#include "app/undo.h"
#include "combat/endofround.h"
#include "records/journal.h"
#include "records/operation.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "tests/tools/fightscript.h"
#include "ui/vornnew.h"

namespace {
int out = -1;
int steps = 0;
double interval = 0.005;
int done = 0;

void report() {
  std::string line = std::to_string(done) + " " + fightFingerprints() + "\n";
  if (write(out, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(3);
}

// The end-of-round window is answered "Yes - Continue", as the game master
// would.
void answerEndOfRound(void *) {
  if (a_EORMessageYes && a_EORMessageYes->window() && a_EORMessageYes->window()->shown())
    a_EORMessageYes->do_callback();
  Fl::repeat_timeout(0.002, answerEndOfRound);
}

void step(void *) {
  if (done >= steps) return;
  {
    OperationScope operation;
    fightStep(done + 1);
  }
  // A step is told once what it saved is on disk: the save is written off
  // the click, and the files told of must be those of the step.
  finishSaves();
  done++;
  report();
  Fl::repeat_timeout(interval, step);
}
}  // namespace

int main(int argc, char **argv) {
  if (argc < 4) return 2;
  out = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
  if (out < 0) return 2;
  steps = atoi(argv[2]);
  interval = atoi(argv[3]) / 1000.0;
  Fl_Double_Window *w = make_window();
  w->show();
  initialiseSystem(0, nullptr);
  report();
  Fl::add_timeout(interval, step);
  Fl::add_timeout(0.0, answerEndOfRound);
  return Fl::run();
}
