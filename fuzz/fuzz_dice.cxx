// Dice texts and critical notations of any content never crash and never
// stall.
#include <cstdint>
#include <string>

#include "dice/vorndice.h"
#include "fuzz/fuzzutil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzzSetUp();
  // A die of no faces warns in a blocking message box; here nobody reads
  // it, and the target runs at full speed.
  static int warnings = 0;
  vornNoFacesWarning = [](const char *) { warnings++; };
  std::string text = fuzzText(data, size);
  seed1 = seed2 = seed3 = 1;
  parseDice(text.c_str());
  int from = 0, to = 0, mult = 0;
  parseCritical(text.c_str(), 20, &from, &to, &mult);
  return 0;
}
