// Row texts in the treasure notation of any content: coins, dice tokens,
// table references and text never crash, never stall and never read past
// the text.
#include <cstdint>
#include <string>

#include "dice/vorndice.h"
#include "fuzz/fuzzutil.h"
#include "tools/vorntreasure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzzSetUp();  // a dice token of no faces warns in a message box
  std::string text = fuzzText(data, size);
  seed1 = seed2 = seed3 = 1;
  TreasureLines lines;
  expandTreasureText(text.c_str(), 0, lines);
  return 0;
}
