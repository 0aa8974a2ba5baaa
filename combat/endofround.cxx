// The end of a round: the countdown of every timed effect, the message
// window that lists what happened, and the start of the next round.
#include "combat/endofround.h"

#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Return_Button.H>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "combat/initiative.h"
#include "combat/lists.h"
#include "combat/rules.h"
#include "combat/specialactions.h"
#include "dice/vorndice.h"
#include "effects/adjustments.h"
#include "effects/autodamage.h"
#include "effects/timed.h"
#include "effects/triggers.h"
#include "records/journal.h"
#include "records/rules.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "ui/dialogs.h"
#include "ui/system_page.h"

Fl_Double_Window *a_EORWindow = nullptr;
Fl_Browser *a_EORMessageList = nullptr;
Fl_Button *a_EORMessageYes = nullptr, *a_EORMessageNo = nullptr;

namespace {
void buildWindow() {
  // Built on first use, outside whatever group happens to be open.
  Fl_Group *open = Fl_Group::current();
  Fl_Group::current(nullptr);
  // Wide enough for the longest heading in bold beside the scroll bar.
  a_EORWindow = new Fl_Double_Window(490, 395, "VORN - End Of Round Messages");
  a_EORMessageList = new Fl_Browser(15, 10, 460, 335);
  // The buttons have no callbacks: they report through the toolkit's queue.
  a_EORMessageYes = new Fl_Return_Button(50, 355, 125, 25, "Yes - Continue");  // Enter
  a_EORMessageYes->tooltip("Yes - Continue (Enter)");
  a_EORMessageNo = new Fl_Button(190, 355, 105, 25, "No - Do Actions");
  a_EORMessageNo->tooltip("No - Do Actions (Escape)");
  a_EORWindow->end();
  a_EORWindow->resizable(a_EORWindow);
  a_EORWindow->set_modal();
  Fl_Group::current(open);
}

// A line of text that came from a record, shown as it is.
void addText(const std::string &text) { a_EORMessageList->add(plainLine(text).c_str()); }

// Step 2: creatures that could still act; their hit points are tidied.
bool listIdleCreatures() {
  bool shown = false;
  for (int s = 0; s < NUM_CREATURES; s++) {
    VORNplayer &p = players[s];
    if (!owesActions(p)) continue;
    addText(nameOf(p).text);
    shown = true;
    if (p.i_hp[HP_CUR] > p.i_hp[HP_MAX]) p.i_hp[HP_CUR] = p.i_hp[HP_MAX];
    if (p.i_hp[HP_CUR] < -20) p.i_hp[HP_CUR] = -20;
    if (p.i_hp[HP_CUR] > 0) p.flags.f_isStabilised = 0;
  }
  return shown;
}

bool addAll(const std::vector<std::string> &lines) {
  for (const std::string &l : lines) addText(l);
  return !lines.empty();
}

// Steps 3 to 5: the timed effects, counted down in this order, each under
// its heading.
struct TimedEffects {
  const char *heading;
  const TimedKind *kind;
};
const TimedEffects timedEffects[] = {
    {"@bThe following Triggers have occurred:", &timedTriggers},
    {"@bThe following Adjustments have expired:", &timedAdjustments},
    {"@bThe following Auto-Damages have expired:", &timedAutoDamages},
};

// One creature's bleeding; the system stabilises a dying creature only when
// `mayStabilise`. Returns the log line.
std::string bleed(VORNplayer &p, bool mayStabilise) {
  Name name = nameOf(p);
  char line[128];
  if (p.i_bleeding != 0) {
    p.i_hp[HP_CUR] = clampToInt(static_cast<long long>(p.i_hp[HP_CUR]) - bleedingLoss(p));
    if (p.i_hp[HP_CUR] > p.i_hp[HP_MAX]) p.i_hp[HP_CUR] = p.i_hp[HP_MAX];
    snprintf(line, sizeof line, "Bleed: %s (HP:%d) Cur:%d", name.text, p.i_bleeding, p.i_hp[HP_CUR]);
  } else if (stabilisesByItself(getRND(100)) && mayStabilise) {
    p.flags.f_isStabilised = -1;
    snprintf(line, sizeof line, "Bleed: %s (HP:0 Sb:1) Cur:%d", name.text, p.i_hp[HP_CUR]);
  } else {
    p.i_hp[HP_CUR] = clampToInt(static_cast<long long>(p.i_hp[HP_CUR]) - bleedingLoss(p));
    snprintf(line, sizeof line, "Bleed: %s (HP:1) Cur:%d", name.text, p.i_hp[HP_CUR]);
  }
  return line;
}
}  // namespace

int doEndOfRoundMessages(int action) {
  if (!a_EORWindow) {
    buildWindow();
    if (action == EOR_BUILD_OR_SHOW) {
      a_EORWindow->hide();
      return 0;
    }
  }
  // Old presses of queued widgets belong to nobody now.
  while (Fl::readqueue()) {
  }
  a_EORWindow->show();
  int answer = 0;
  while (answer == 0) {
    Fl_Widget *w = Fl::readqueue();
    if (!w) {
      // Closed by its frame (the default window callback hides it): the
      // round is not advanced.
      if (!a_EORWindow->shown()) {
        answer = EOR_DO_ACTIONS;
        break;
      }
      Fl::wait();
      continue;
    }
    if (w == a_EORMessageYes) answer = EOR_CONTINUE;
    else if (w == a_EORMessageNo || w == a_EORWindow) answer = EOR_DO_ACTIONS;
  }
  a_EORWindow->hide();
  return answer;
}

namespace {
// Put off this round, by creature slot; not a record: it lasts the round.
bool bleedingPutOff[NUM_CREATURES];
}  // namespace

void bleedAtEndOfRoundInstead(int slot) {
  if (isCreature(slot)) bleedingPutOff[slot] = true;
}

void bleedAtEndOfRound() {
  bool atEnd = config.i_whenBleed == 1;
  for (int s = 0; s < NUM_CREATURES; s++) {
    VORNplayer &p = players[s];
    if (!bleedsAtEndOfRound(p)) continue;
    if (atEnd) {
      // A player's dying roll is the system's only when it makes all rolls.
      writeLog(bleed(p, systemRollsFor(s)).c_str());
      Name name = nameOf(p);
      if (p.i_hp[HP_CUR] < -9) doSystemAlertf("%s is DEAD !!!", name.text);
      else if (p.i_hp[HP_CUR] <= p.i_unconciousAt) doSystemAlertf("%s is UNCONCIOUS !!!", name.text);
    } else if (p.i_doneAttacks == 0 || bleedingPutOff[s]) {
      // Those that acted bled on their initiative, unless it was put off.
      writeLog(bleed(p, true).c_str());
    }
  }
  for (bool &b : bleedingPutOff) b = false;
}

namespace {
// The records as they were when "End Of Round" was pressed: "No - Do
// Actions" takes back everything the report counted, so the next "End Of
// Round" counts the round once.
VORNplayer playersBefore[MAX_PLAYERS];
VORNsystem configBefore;
}  // namespace

void endOfRound() {
  if (!a_EORMessageList) doEndOfRoundMessages(EOR_BUILD_OR_SHOW);
  a_EORMessageList->clear();
  memcpy(playersBefore, players, sizeof players);
  memcpy(&configBefore, &config, sizeof config);
  holdLog();
  holdAlerts();

  bool shown = false;
  a_EORMessageList->add("@bThe following Players/Monsters have not done all their actions:");
  shown |= listIdleCreatures();

  for (const TimedEffects &t : timedEffects) {
    std::vector<std::string> lines;
    a_EORMessageList->add("");
    a_EORMessageList->add(t.heading);
    countDownTimed(*t.kind, lines);
    shown |= addAll(lines);
  }

  if (shown && doEndOfRoundMessages(EOR_BUILD_OR_SHOW) == EOR_DO_ACTIONS) {
    memcpy(players, playersBefore, sizeof players);
    memcpy(&config, &configBefore, sizeof config);
    releaseLog(false);
    releaseAlerts(false);
    return;
  }
  releaseLog(true);
  releaseAlerts(true);
  char ended[32];
  snprintf(ended, sizeof ended, "End of round %d", config.i_roundCount);
  journalName(ended);

  if (config.i_roundCount < INT_MAX) config.i_roundCount++;
  char round[16];
  snprintf(round, sizeof round, "%d", config.i_roundCount);
  aSys_Rounds->value(round);

  bleedAtEndOfRound();

  for (int s = 0; s < NUM_CREATURES; s++) {
    VORNplayer &p = players[s];
    if (p.i_inactive > 0) p.i_inactive--;
    p.i_doneAttacks = 0;
    for (VORNweapon &w : p.w_weapons) w.i_doneAttacks = 0;
    if (p.i_stun > 0) p.i_stun--;
  }

  if (config.flags.f_rollInitEveryRnd) doInitiativeAction(IA_NEW_COMBAT);
  doInitiativeAction(IA_REFRESH);
  doInitiativeAction(IA_ACCEPT);

  // Saved with the round's new order of action: what the save holds is the
  // round as it starts.
  if (config.i_roundsSave > 0 && config.i_roundCount % config.i_roundsSave == 0) saveAllDataLater();

  reloadNames(RN_EDIT_LISTS);
  reloadNames(RN_INITIATORS);
  reloadNames(RN_EFFECT_LISTS);
  doOtherAction(OA_REFRESH_STATUS);

  writeLog("");
  writeLogf("        New Round: %d", config.i_roundCount);
}
