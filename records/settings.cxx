// The settings page's operations: the flag list and the fields.
#include "records/settings.h"

#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>
#include <cstdio>

#include "records/vornrecords.h"
#include "ui/system_page.h"

namespace {
const char *const flagLines[7] = {"Debug",
                                  "Roll All Rolls",
                                  "Roll All INIT Rolls",
                                  "Write Log File",
                                  "Roll INIT's Every Round",
                                  "Remove Uncon Monsters from Init Seq",
                                  "One always Misses, 20 Always Hits"};

int getFlag(int line) {
  switch (line) {
    case 1: return config.flags.f_debug;
    case 2: return config.flags.f_rollAllRolls;
    case 3: return config.flags.f_rollInitRolls;
    case 4: return config.flags.f_logfile;
    case 5: return config.flags.f_rollInitEveryRnd;
    case 6: return config.flags.f_removeMonstersInit;
    case 7: return config.flags.f_oneMissTwentyHits;
  }
  return 0;
}

void setFlag(int line, bool on) {
  short v = on ? -1 : 0;
  switch (line) {
    case 1: config.flags.f_debug = v; break;
    case 2: config.flags.f_rollAllRolls = v; break;
    case 3: config.flags.f_rollInitRolls = v; break;
    case 4: config.flags.f_logfile = v; break;
    case 5: config.flags.f_rollInitEveryRnd = v; break;
    case 6: config.flags.f_removeMonstersInit = v; break;
    case 7: config.flags.f_oneMissTwentyHits = v; break;
  }
}
}  // namespace

void setSystemFlag(int type) {
  if (!aSys_flags) return;
  if (type == 0) {
    aSys_flags->clear();
    for (int line = 1; line <= 7; line++) aSys_flags->add(flagLines[line - 1], getFlag(line) ? 1 : 0);
  } else if (type == 1) {
    for (int line = 1; line <= 7 && line <= aSys_flags->nitems(); line++)
      setFlag(line, aSys_flags->checked(line) != 0);
    // Initiatives rolled every round are always rolled by the system.
    if (config.flags.f_rollInitEveryRnd) {
      config.flags.f_rollInitRolls = -1;
      if (aSys_flags->nitems() >= 3) aSys_flags->checked(3, 1);
    }
  }
}

void showSettings() {
  char number[16];
  if (aSys_Rounds) {
    snprintf(number, sizeof number, "%d", config.i_roundCount);
    aSys_Rounds->value(number);
  }
  if (aSys_Bleeding && config.i_whenBleed >= 0 && config.i_whenBleed < aSys_Bleeding->size() - 1)
    aSys_Bleeding->value(config.i_whenBleed);
  if (aSys_saveRounds) {
    snprintf(number, sizeof number, "%d", config.i_roundsSave);
    aSys_saveRounds->value(number);
  }
  char name[sizeof config.c_partyFilename];
  if (aSys_playerFilename) {
    copyText(name, config.c_partyFilename);  // the stored name may lack its end
    aSys_playerFilename->value(name);
  }
  if (aSys_monsterFilename) {
    copyText(name, config.c_monstFilename);
    aSys_monsterFilename->value(name);
  }
}
