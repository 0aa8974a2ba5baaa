// Helpers shared by the tests of the timed effects, the special actions and
// the end of round: a started system, creatures, the end-of-round window
// answered from a timeout, and the log.
#ifndef VORNEFFECTSTEST_H
#define VORNEFFECTSTEST_H

#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>

#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "combat/endofround.h"
#include "combat/lists.h"
#include "effects/adjustments.h"
#include "effects/autodamage.h"
#include "effects/triggers.h"
#include "records/vornrecords.h"
#include "tests/testutil.h"
#include "ui/combat_page.h"

using Lines = std::vector<std::string>;

// The lines of a log file (logfile.txt in the game directory), or only
// those that begin with `prefix`.
inline Lines logLines(const std::string &path, const std::string &prefix = "") {
  Lines out;
  std::istringstream in(readFile(path));
  for (std::string l; std::getline(in, l);)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

// The end-of-round window's answers: how often it was shown and what it
// listed each time.
struct EORAnswers {
  int shown = 0;
  int pending = 0;  // answers given but not used yet
  std::vector<Lines> listed;
};
inline EORAnswers &eorAnswers() {
  static EORAnswers a;
  return a;
}

// Answers the next end-of-round window with "Yes - Continue" (yes) or
// "No - Do Actions", keeping what it listed; `seen`, when given, looks at
// the screen first.
inline void answerEndOfRound(bool yes, std::function<void()> seen = nullptr) {
  eorAnswers().pending++;
  answerDialog([yes, seen]() {
    if (!a_EORWindow || !a_EORWindow->shown()) return false;
    eorAnswers().pending--;
    eorAnswers().shown++;
    eorAnswers().listed.push_back(browserLines(a_EORMessageList));
    if (seen) seen();
    (yes ? a_EORMessageYes : a_EORMessageNo)->do_callback();
    return true;
  });
}

// Fails the test when the end-of-round window is shown although nothing
// should have been listed, and lets the round go on.
inline void unexpectedWindow(void *) {
  if (a_EORWindow && a_EORWindow->shown()) {
    ADD_FAILURE() << "the end-of-round window was shown";
    a_EORMessageYes->do_callback();
  }
  Fl::repeat_timeout(0.05, unexpectedWindow);
}
struct NoEndOfRoundWindow {
  NoEndOfRoundWindow() { Fl::add_timeout(0.05, unexpectedWindow); }
  ~NoEndOfRoundWindow() { Fl::remove_timeout(unexpectedWindow); }
};

// The combat tab's "End Of Round". Unless the test has answered it
// beforehand, the end-of-round window must not come.
inline void pressEndOfRound() {
  std::unique_ptr<NoEndOfRoundWindow> guard;
  if (eorAnswers().pending == 0) guard.reset(new NoEndOfRoundWindow);
  press(a_CTEndOfRound);
}

// The lines listed under a heading of the end-of-round window, up to the
// next empty line.
inline Lines section(const Lines &listed, const std::string &heading) {
  Lines out;
  bool in = false;
  for (const std::string &l : listed) {
    if (in && l.empty()) break;
    if (in) out.push_back(l);
    if (l == heading) in = true;
  }
  return out;
}

const char *const NOT_DONE = "@bThe following Players/Monsters have not done all their actions:";
const char *const TRIGGERS_OCCURRED = "@bThe following Triggers have occurred:";
const char *const ADJUSTMENTS_EXPIRED = "@bThe following Adjustments have expired:";
const char *const AUTODAMAGES_EXPIRED = "@bThe following Auto-Damages have expired:";

// A system started in an empty game directory, with every effect tab idle.
class EffectsTest : public VornTest {
 protected:
  void SetUp() override {
    VornTest::SetUp();
    startUp();
    closeAlert();  // the files a fresh game lacks
    doAdjustmentAction(AA_CANCEL);
    doTriggerAction(TA_CANCEL);
    doAutoDamageAction(AD_IDLE);
    eorAnswers() = EORAnswers();
  }
  std::string logPath() const { return gamePath("logfile.txt"); }
};

#endif
