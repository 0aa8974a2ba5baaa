// The mass skill check: everyone listens at a door, the party searches a
// room. One result line per checked creature, success or failure and by how
// much.
#include "effects/massskill.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Tile.H>
#include <cstdio>

#include "dice/vorndice.h"
#include "effects/hptotals.h"
#include "records/rules.h"
#include "records/vornrecords.h"
#include "ui/massskill_page.h"
#include "ui/windows.h"

namespace {
// The line map of the creature list: row 10 of the list maps holds a slot
// per line, ended by -1.
int *lineMap() { return config.i_idList[IDL_MASSSKILL]; }

int slotAtLine(int line) {
  if (line < 1 || line > NUM_CREATURES) return -1;
  int s = lineMap()[line - 1];
  return isCreature(s) ? s : -1;
}

void refresh() {
  aMSC_DoingList->clear();
  int n = 0;
  for (int s = 0; s < NUM_CREATURES; s++) {
    const VORNplayer &p = players[s];
    if (!isListed(p) || p.flags.f_disabled) continue;
    aMSC_DoingList->add(nameOf(p).text);
    lineMap()[n++] = s;
  }
  for (int i = n; i < ID_COLS; i++) lineMap()[i] = -1;
  aMSC_DCValue->value("0");
}

void check() {
  int dc = readInt(aMSC_DCValue->value());
  if (dc <= 0) return;
  aMSC_ResultList->clear();
  int how = aMSC_flags->value();
  int skill = aMSC_SkillList->value();
  if (skill < 0 || skill > 7) skill = 0;
  for (int line = 1; line <= aMSC_DoingList->nitems(); line++) {
    if (!aMSC_DoingList->checked(line)) continue;
    int s = slotAtLine(line);
    if (s < 0) continue;
    bool rolled = false;
    int d20 = massSkillD20(s, how, &rolled);
    long long total = static_cast<long long>(d20) + players[s].i_skills[skill] + getAdjustment(s, ADJ_SKILL_CHECKS);
    long long margin = total >= dc ? total - dc : dc - total;
    Name name = nameOf(players[s]);
    char text[128];
    snprintf(text, sizeof text, "%s%s%s by %lld (Rolled %lld)", total >= dc ? "@B63@." : "@B88@.",
             rolled ? ">> " : "", name.text, margin, total);
    aMSC_ResultList->add(text);
    if (config.flags.f_debug)
      printf("MSC: %s d20 %d%s skill %d -> %lld vs DC %d\n", name.text, d20, rolled ? " (rolled)" : "",
             players[s].i_skills[skill], total, dc);
  }
}
}  // namespace

int massSkillD20(int slot, int how, bool *rolled) {
  *rolled = true;
  if (how == MSC_USE_PREROLLED && slot >= 0 && slot < MAX_PLAYERS) {
    int *rolls = players[slot].i_d20Rolls;
    for (int k = 6; k >= 0; k--) {
      if (rolls[k] > 0) {
        int d20 = rolls[k];
        rolls[k] = 0;  // used up
        *rolled = false;
        return d20;
      }
    }
  }
  // "Roll a d20", the default entry and a pre-rolled list used up alike.
  return getRND(20);
}

void setMassSkillLines(bool party) {
  for (int line = 1; line <= aMSC_DoingList->nitems(); line++) {
    int s = slotAtLine(line);
    if (s < 0) continue;
    if ((s < FIRST_MONSTER) == party) aMSC_DoingList->checked(line, 1);
  }
}

void doMassSkillCheck(int option) {
  if (option == MSC_REFRESH_LIST) refresh();
  else if (option == MSC_MAKE_CHECK) check();
  a_TMassSkillCheck->redraw();
}
