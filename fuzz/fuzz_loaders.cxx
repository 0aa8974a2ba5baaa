// Data files of every length and content: the first bytes choose which file
// the rest becomes; the start-up then loads everything and builds its lists.
#include <cstdint>
#include <cstring>
#include <string>

#include <FL/Fl_Browser.H>

#include "app/startup.h"
#include "editing/weapons.h"
#include "fuzz/fuzzutil.h"
#include "records/vornrecords.h"
#include "ui/weapon_window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzzSetUp();
  static const char *const files[] = {"system.dat", "player.dat", "monst.dat", "qkmonst.dat", "weapon.dat"};
  for (const char *f : files) {
    remove(f);
    remove((std::string(f) + ".damaged").c_str());  // the copy a damaged file leaves
  }
  if (size < 1) return 0;
  const char *file = files[data[0] % 5];
  fuzzWriteFile(file, data + 1, size - 1);
  memset(players, 0, sizeof players);
  resetConfig();
  initialiseSystem(0, nullptr);
  loadAllData();
  // The standard weapons are read when first searched, for both kinds of
  // slot; every line's details are shown once.
  for (char type : {0, 1}) {
    memset(stdweapons, 0, sizeof stdweapons);
    searchWeaponDetails(type);
    for (int line = 1; a_WSearchList && line <= a_WSearchList->size(); line++) {
      a_WSearchList->select(line);
      doWeaponSearchAction(0);
    }
    doWeaponSearchAction(2);
  }
  return 0;
}
