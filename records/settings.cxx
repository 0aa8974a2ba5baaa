// The settings flags of the system record, by line of the flag list.
#include "records/settings.h"

#include "records/vornrecords.h"

namespace {
// The flag list's texts in its order: entry i is line i + 1. settingFlag and setSettingFlag switch
// on the same line numbers, so a flag added here needs a case in each of them.
const char *const flagLines[SETTING_FLAG_LINES] = {"Debug",
                                                   "Roll All Rolls",
                                                   "Roll All INIT Rolls",
                                                   "Write Log File",
                                                   "Roll INIT's Every Round",
                                                   "Remove Uncon Monsters from Init Seq",
                                                   "One always Misses, 20 Always Hits",
                                                   "Dark Screen"};
}  // namespace

const char *settingFlagName(int line) {
  return line >= 1 && line <= SETTING_FLAG_LINES ? flagLines[line - 1] : "";
}

bool settingFlag(int line) {
  switch (line) {
    case 1: return config.flags.f_debug;
    case 2: return config.flags.f_rollAllRolls;
    case 3: return config.flags.f_rollInitRolls;
    case 4: return config.flags.f_logfile;
    case 5: return config.flags.f_rollInitEveryRnd;
    case 6: return config.flags.f_removeMonstersInit;
    case 7: return config.flags.f_oneMissTwentyHits;
    case 8: return config.flags.f_darkScreen;
  }
  return false;
}

void setSettingFlag(int line, bool on) {
  // A set flag is stored as -1 and a clear one as 0; settingFlag turns any nonzero value into
  // true.
  short v = on ? -1 : 0;
  switch (line) {
    case 1: config.flags.f_debug = v; break;
    case 2: config.flags.f_rollAllRolls = v; break;
    case 3: config.flags.f_rollInitRolls = v; break;
    case 4: config.flags.f_logfile = v; break;
    case 5: config.flags.f_rollInitEveryRnd = v; break;
    case 6: config.flags.f_removeMonstersInit = v; break;
    case 7: config.flags.f_oneMissTwentyHits = v; break;
    case 8: config.flags.f_darkScreen = v; break;
  }
}
