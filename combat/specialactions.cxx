// Special actions, the resets and the status list.
#include "combat/specialactions.h"

#include <FL/Fl_Check_Browser.H>
#include <cstdio>
#include <cstring>

#include "combat/lists.h"
#include "records/vornrecords.h"
#include "ui/adjust_page.h"
#include "ui/autodamage_page.h"
#include "ui/triggers_page.h"

void freeTrigger(int slot) {
  VORNtriggers &t = config.action_msgs[slot];
  snprintf(t.c_message, sizeof t.c_message, "-- empty slot %d", slot);
  t.i_display = 0;
  t.i_noRounds = 0;
}

void freeAdjustment(int slot) {
  VORNmodifiers &m = config.action_mods[slot];
  snprintf(m.c_message, sizeof m.c_message, "-- empty slot %d", slot);
  m.i_noRounds = 0;
  m.i_idFollows = NO_CREATURE;
  m.i_whom[0] = NO_CREATURE;
  m.i_whom[1] = NO_CREATURE;
  for (auto &part : m.i_data) {
    part[0] = 0;
    part[1] = -1;
    part[2] = 0;
  }
}

void freeAutoDamage(int slot) {
  VORNdamage &d = config.auto_damage[slot];
  d.i_whom[0] = -1;
  d.i_initiatorID = -1;
  d.i_type = 0;
  d.i_noRounds = 0;
  d.c_damage[0] = '\0';
  snprintf(d.c_description, sizeof d.c_description, "-- empty slot %d", slot);
  memset(&d.flags, 0, sizeof d.flags);
  d.i_doneRounds = 0;
}

void doOtherAction(int action) {
  switch (action) {
    case 6:
      if (a_OTTriggerList) a_OTTriggerList->clear();
      for (int i = 0; i < 10; i++) {
        freeTrigger(i);
        if (a_OTTriggerList) a_OTTriggerList->add(config.action_msgs[i].c_message);
      }
      break;
    case 7:
      if (a_OTAdjustList) a_OTAdjustList->clear();
      for (int i = 0; i < 20; i++) {
        freeAdjustment(i);
        if (a_OTAdjustList) a_OTAdjustList->add(config.action_mods[i].c_message);
      }
      break;
    case 10:
      if (a_OTADList) a_OTADList->clear();
      for (int i = 0; i < 10; i++) {
        freeAutoDamage(i);
        if (a_OTADList) a_OTADList->add(config.auto_damage[i].c_description);
      }
      break;
    default:
      break;
  }
  reloadNames(0);
}
