// The action being prepared on the combat tab and its message lines.
#include "combat/combataction.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Check_Browser.H>

#include "combat/lists.h"

#include "records/rules.h"
#include "records/vornrecords.h"
#include "ui/combat_page.h"
#include "ui/dialogs.h"

const char DEFENDER_GONE[] = "The defender is no longer in play";
const char INITIATOR_GONE[] = "The initiator is no longer in play";

// Each getter returns -1 when the configured id is not a creature or weapon, so callers test for a
// value below 0.
int actionInitiator() { return isCreature(config.i_actionInitID) ? config.i_actionInitID : -1; }
int actionDefender() { return isCreature(config.i_actionRecvID) ? config.i_actionRecvID : -1; }
int actionWeapon() { return isCombatWeapon(config.i_actionWeaponSelected) ? config.i_actionWeaponSelected : -1; }

bool monsterOrAllRolls() { return systemRollsFor(config.i_actionInitID); }

// Lines are counted from 1; lines out of range are ignored, and the browser is padded with empty
// lines so the target line exists.
void setCombatMessage(int line, const char *text) {
  if (line < 1 || line > COMBAT_MESSAGE_LINES) return;
  while (a_CTMessage->size() < line) a_CTMessage->add("");
  a_CTMessage->text(line, text);
}

// Only ticked lines with a target count; the first one that has left the list raises the alert and
// gives false, and an empty list gives true.
bool checkedTargetsInPlay(Fl_Check_Browser *targets) {
  for (int line = 1; line <= targets->nitems(); line++) {
    int t = targetAtLine(line);
    if (targets->checked(line) && t >= 0 && !isListedCreature(t)) {
      doSystemAlert(DEFENDER_GONE);
      return false;
    }
  }
  return true;
}
