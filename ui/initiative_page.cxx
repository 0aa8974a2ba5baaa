// The Initiatives page: the three actions at the top, the players' inputs at
// the left and the monsters' in columns of 17 at the right.
#include "ui/initiative_page.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>

#include <FL/Fl.H>

#include <cstdio>

#include "combat/initiative.h"
#include "records/vornrecords.h"
#include "ui/dialogs.h"
#include "ui/pages.h"
#include "ui/widgets.h"

Fl_Browser *a_IActions = nullptr;
Fl_Group *a_IPlayers = nullptr, *a_IMonsters = nullptr;
Fl_Input *w_Initiatives[INITIATIVE_INPUTS] = {};

static void cb_a_IActions(Fl_Browser *w, void *) {
  if (w->value() == IA_ACCEPT && !initiativesChecked()) return;
  if (w->value() > 0) doInitiativeAction(w->value());
}

namespace {
// A total field: entering it, by a click or the Tab key, selects its text,
// so that what is typed replaces the hint ("+0") instead of joining it.
class TotalInput : public Fl_Input {
 public:
  TotalInput(int x, int y, int w, int h) : Fl_Input(x, y, w, h) {}
  int handle(int e) override {
    bool entering = e == FL_PUSH && Fl::focus() != this;
    int used = Fl_Input::handle(e);
    if (e == FL_FOCUS || entering) position(size(), 0);
    if (e == FL_RELEASE && selectOnRelease) {
      position(size(), 0);
      selectOnRelease = false;
    }
    if (entering) selectOnRelease = true;  // the release of the click would set the cursor
    return used;
  }

 private:
  bool selectOnRelease = false;
};
}  // namespace

bool initiativesChecked() {
  for (int i = 0; i < INITIATIVE_INPUTS; i++) {
    Fl_Input *in = w_Initiatives[i];
    if (!in || !in->active()) continue;
    int total = readInt(in->value());
    if (plausibleInitiative(total)) continue;
    char question[160];
    snprintf(question, sizeof question, "%.40s has initiative %d (outside -20..80).\nCorrect it first ?",
             in->label() ? in->label() : "", total);
    if (doAreYouSure(question, AYS_DEFAULT_YES) == 1) {
      in->take_focus();
      in->position(in->size(), 0);
      return false;
    }
  }
  return true;
}

namespace {
const int PLAYER_INPUTS = 10;
const int LAST_INPUT = 41;
const int ROWS_PER_COLUMN = 17;
}  // namespace

Fl_Input *initiativeInput(int position) {
  if (position < 0 || position > LAST_INPUT) return nullptr;
  if (w_Initiatives[position]) return w_Initiatives[position];
  int x, y;
  Fl_Group *group;
  if (position < PLAYER_INPUTS) {
    x = 25;
    y = 235 + 25 * position;
    group = a_IPlayers;
  } else {
    int k = position - PLAYER_INPUTS;
    x = 215 + INITIATIVE_COLUMN_W * (k / ROWS_PER_COLUMN);
    y = 235 + 25 * (k % ROWS_PER_COLUMN);
    group = a_IMonsters;
  }
  // Built outside whatever group happens to be open, then placed in its own.
  Fl_Group *open = Fl_Group::current();
  Fl_Group::current(nullptr);
  Fl_Input *in = new TotalInput(x, y, TOTAL_W, 20);  // room for "-10" and "+99"
  Fl_Group::current(open);
  in->type(FL_INT_INPUT);
  in->align(FL_ALIGN_RIGHT);
  if (group) group->add(in);
  w_Initiatives[position] = in;
  return in;
}

void build_initiative_page(int x, int y, int, int) {
  a_IActions = makeSelectBrowser(x + 15, y + 25, 260, 62, "Select Action", (Fl_Callback *)cb_a_IActions);
  a_IActions->add("New Combat/Initiatives");
  a_IActions->add("Show new Monsters/Refresh");
  a_IActions->add("Accept Initiatives");

  a_IPlayers = new Fl_Group(5, 220, 190, 475, "Players Initiatives");
  a_IPlayers->box(FL_DOWN_BOX);
  a_IPlayers->color(FL_GREEN);
  a_IPlayers->align(FL_ALIGN_TOP_LEFT);
  a_IPlayers->end();

  a_IMonsters = new Fl_Group(200, 220, 603, 475, "Monsters Initiatives");
  a_IMonsters->box(FL_DOWN_BOX);
  a_IMonsters->color(FL_YELLOW);
  a_IMonsters->align(FL_ALIGN_TOP_LEFT);
  a_IMonsters->end();
}
