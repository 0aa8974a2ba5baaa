// Other combat actions: healing and stabilising the checked receivers,
// logging a turning attempt, and using up a pre-rolled d20 for a skill check.
#include "combat/otheractions.h"

#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Counter.H>
#include <FL/Fl_Input.H>

#include <cstdio>
#include <string>

#include "combat/combataction.h"
#include "combat/lists.h"
#include "combat/rules.h"
#include "dice/vorndice.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "ui/combat_page.h"
#include "ui/dialogs.h"
#include "combat/combatfields.h"

using namespace combatfields;

namespace {
bool anyReceiverChecked() {
  for (int line = 1; line <= a_CTOtherActions->nitems(); line++)
    if (a_CTOtherActions->checked(line) && targetAtLine(line) >= 0) return true;
  return false;
}

void heal(int x) {
  HealAmounts amounts;
  amounts.bleeding = field(a_CTOtherHealBleeding);
  amounts.stun = field(a_CTOtherHealStun);
  amounts.inactive = field(a_CTOtherHealInactive);
  amounts.stabilise = checked(a_CTOtherFlags, OTHER_STABILIZE);
  const char *dice = a_CTOtherHealHP->value();
  Name from = nameOf(x);

  config.i_actionRecvID = -1;
  // What each receiver gained, for the message line: the hit points it
  // really got, up to its maximum, not the roll.
  std::string gained;
  for (int line = a_CTOtherActions->nitems(); line >= 1; line--) {
    if (!a_CTOtherActions->checked(line)) continue;
    int r = targetAtLine(line);
    if (r < 0) continue;
    config.i_actionRecvID = r;
    amounts.hp = parseDice(dice);  // a fresh roll for every receiver
    int before = players[r].i_hp[HP_CUR];
    healCreature(r, amounts);
    Name to = nameOf(r);
    char part[96];
    snprintf(part, sizeof part, "%s%s +%lld HP (now %d)", gained.empty() ? "" : ", ", to.text,
             static_cast<long long>(players[r].i_hp[HP_CUR]) - before, players[r].i_hp[HP_CUR]);
    gained += part;
    writeLogf("Heal: %s -> %s (HP:%d Bd:%d St:%d In:%d Sb:%d) Cur:%d", from.text, to.text, amounts.hp,
              amounts.bleeding, amounts.stun, amounts.inactive, amounts.stabilise ? 1 : 0, players[r].i_hp[HP_CUR]);
  }
  setCombatMessage(6, ("@B63@.Healed: " + gained).c_str());
  // One spell heals every receiver: one slot for the whole action.
  if (checked(a_CTOtherFlags, OTHER_REMOVE_SLOT))
    useSpellSlot(players[x], counterLevel(a_CTOtherSpellLevel->value()));
}
}  // namespace

bool acceptOtherAction() {
  int x = actionInitiator();
  if (x < 0) return false;
  VORNplayer &initiator = players[x];
  int type = config.i_actionSelected;
  if (!checkedTargetsInPlay(a_CTOtherActions)) return false;
  if (!isListedCreature(x)) {
    doSystemAlert(INITIATOR_GONE);
    return false;
  }

  // A heal refused for want of a receiver is not an action: the game master
  // ticks the receivers and accepts again.
  if (type == ACT_HEAL && !anyReceiverChecked()) {
    doSystemAlert("Please select a person who is effected by this action !!!!");
    return false;
  }
  initiator.i_doneAttacks = add(initiator.i_doneAttacks, 1);

  Name name = nameOf(x);
  if (type == ACT_HEAL) {
    heal(x);
  } else if (type == ACT_TUNING) {
    writeLogf("Turning Attempt: %s", name.text);
  } else if (type == ACT_SKILL_CHECK) {
    writeLogf("Skill Check: %s", name.text);
    useLastD20Roll(initiator);
  }
  return true;
}
