// Data files of every length and content: the first bytes choose which file
// the rest becomes; the start-up then loads everything and builds its lists.
#include <cstdint>
#include <cstring>

#include "fuzz/fuzzutil.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzzSetUp();
  static const char *const files[] = {"system.dat", "player.dat", "monst.dat", "qkmonst.dat", "weapon.dat"};
  for (const char *f : files) remove(f);
  if (size < 1) return 0;
  const char *file = files[data[0] % 5];
  fuzzWriteFile(file, data + 1, size - 1);
  memset(players, 0, sizeof players);
  resetConfig();
  initialiseSystem(0, nullptr);
  loadAllData();
  return 0;
}
