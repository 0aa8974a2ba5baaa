// Initiative: the inputs of the Initiatives page, rolling, and the order of
// action built from them (row 1 of the list maps), by decreasing initiative.
#include "combat/initiative.h"

#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>

#include <cstdio>

#include "combat/lists.h"
#include "dice/vorndice.h"
#include "effects/hptotals.h"
#include "records/rules.h"
#include "records/vornrecords.h"
#include "ui/initiative_page.h"
#include "ui/widgets.h"

namespace {
const int PLAYER_INPUTS = 10;
const char *const PLAYER_TIP = "Add their roll to this value if you're doing New initiatives";

// Listed, not disabled and not dead.
bool takesPart(int s) {
  const VORNplayer &p = players[s];
  return isListed(p) && !p.flags.f_disabled && getHPs(s) > -10;
}

void showNumber(Fl_Input *in, const char *format, int value) {
  char text[24];
  snprintf(text, sizeof text, format, value);
  in->value(text);
}

// The name beside a total stops short of the next column (the whole name
// is in the tooltip).
void labelInput(Fl_Input *in, int s) {
  std::string name = fitText(nameOf(players[s]).text, "", INITIATIVE_LABEL_W, in->labelfont(), in->labelsize());
  in->copy_label(name.c_str());
}

// An input that stands for nobody: no label, no tooltip, greyed out.
void retireInput(int position) {
  Fl_Input *in = w_Initiatives[position];
  if (!in) return;
  in->copy_label("");
  in->tooltip(nullptr);
  in->deactivate();
}

void showCreatures(int action) {
  AdjustmentTotalsScope totals;
  int *row = config.i_idList[IDL_INITINPUTS];

  int j = 0;
  for (int i = 0; i < PLAYER_INPUTS; i++) {
    if (!takesPart(i)) continue;
    VORNplayer &p = players[i];
    Fl_Input *in = initiativeInput(j);
    labelInput(in, i);
    in->activate();
    in->tooltip(PLAYER_TIP);
    if (action == IA_REFRESH) {
      showNumber(in, "%d", p.i_initiative[1]);
    } else if (config.flags.f_rollInitRolls || config.flags.f_rollAllRolls) {
      long long roll = static_cast<long long>(getRND(20)) + getAdjustment(i, ADJ_INITIATIVE) + p.i_initiative[0];
      p.i_initiative[1] = clampToInt(roll);
      showNumber(in, "%d", p.i_initiative[1]);
    } else {
      // The player rolls at the table and adds the roll to this bonus. A
      // negative bonus keeps its own sign, so that the untouched hint still
      // reads back as the bonus ("+-3" would read as 0).
      int bonus = clampToInt(static_cast<long long>(p.i_initiative[0]) + getAdjustment(i, ADJ_INITIATIVE));
      showNumber(in, bonus < 0 ? "%d" : "+%d", bonus);
    }
    if (config.flags.f_debug) printf("doInitiativeAction(%d): input %d player %d %s\n", action, j, i, in->value());
    row[j++] = i;
  }
  for (; j < PLAYER_INPUTS; j++) {
    retireInput(j);
    row[j] = -1;
  }

  j = PLAYER_INPUTS;
  for (int i = FIRST_MONSTER; i <= LAST_EDIT_MONSTER; i++) {
    if (!takesPart(i)) continue;
    VORNplayer &p = players[i];
    if (config.flags.f_removeMonstersInit && getHPs(i) <= p.i_unconciousAt) continue;
    Fl_Input *in = initiativeInput(j);
    labelInput(in, i);
    // Monsters are always rolled for a new combat, and never with their
    // initiative adjustment.
    if (action == IA_NEW_COMBAT) p.i_initiative[1] = clampToInt(static_cast<long long>(getRND(20)) + p.i_initiative[0]);
    showNumber(in, "%d", p.i_initiative[1]);
    in->activate();
    if (config.flags.f_debug) printf("doInitiativeAction(%d): input %d monster %d %s\n", action, j, i, in->value());
    row[j++] = i;
  }
  for (; j < NUM_CREATURES; j++) {
    retireInput(j);
    row[j] = -1;
  }
}

void acceptInitiatives() {
  const int *inputs = config.i_idList[IDL_INITINPUTS];
  int *order = config.i_idList[IDL_INITIATORS];
  int a = 0;
  for (int i = 0; i < NUM_CREATURES; i++) {
    int s = inputs[i];
    // The row is saved with the system record: only a creature slot behind
    // an existing input counts.
    if (s == -1 || !isCreature(s) || !w_Initiatives[i]) continue;
    players[s].i_initiative[1] = readInt(w_Initiatives[i]->value());
    order[a++] = s;
  }
  for (int i = a; i < NUM_CREATURES; i++) order[i] = -1;

  // A stable exchange sort: neighbours change places only when the later one
  // is strictly greater, so ties keep players before monsters, in slot order.
  for (int end = a - 1; end > 0; end--) {
    for (int i = 0; i < end; i++) {
      if (players[order[i + 1]].i_initiative[1] > players[order[i]].i_initiative[1]) {
        int t = order[i];
        order[i] = order[i + 1];
        order[i + 1] = t;
      }
    }
  }
  if (config.flags.f_debug)
    for (int i = 0; i < a; i++) printf("doInitiativeAction(3): %d slot %d init %d\n", i, order[i], players[order[i]].i_initiative[1]);
  reloadNames(RN_INITIATORS);
}
}  // namespace

void doInitiativeAction(int action) {
  if (config.flags.f_debug) printf("doInitiativeAction(%d)\n", action);
  switch (action) {
    case IA_NEW_COMBAT:
    case IA_REFRESH:
      showCreatures(action);
      break;
    case IA_ACCEPT:
      acceptInitiatives();
      break;
    default:
      break;
  }
  a_IPlayers->redraw();
  a_IMonsters->redraw();
}
