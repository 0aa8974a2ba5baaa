// The action being prepared on the combat tab and its message lines.
#include "combat/combataction.h"

#include <FL/Fl_Browser.H>

#include "records/rules.h"
#include "records/vornrecords.h"
#include "ui/combat_page.h"

int actionInitiator() { return isCreature(config.i_actionInitID) ? config.i_actionInitID : -1; }
int actionDefender() { return isCreature(config.i_actionRecvID) ? config.i_actionRecvID : -1; }
int actionWeapon() { return isCombatWeapon(config.i_actionWeaponSelected) ? config.i_actionWeaponSelected : -1; }

bool monsterOrAllRolls() { return systemRollsFor(config.i_actionInitID); }

void setCombatMessage(int line, const char *text) {
  if (line < 1 || line > COMBAT_MESSAGE_LINES) return;
  while (a_CTMessage->size() < line) a_CTMessage->add("");
  a_CTMessage->text(line, text);
}
