// Random names for non-player characters, by the rules of
// tools/namerules.h on the program's random generator.
#include "tools/names.h"

#include <FL/Fl_Browser.H>
#include <cstring>

#include "dice/vorndice.h"
#include "ui/names_page.h"

char genname[90];

const char *RandomName(int minsyl, int maxsyl) {
  std::string name = makeRandomName(rolldie, minsyl, maxsyl);
  // Kept as far as the buffer reaches.
  size_t n = name.size() < sizeof genname ? name.size() : sizeof genname - 1;
  memcpy(genname, name.data(), n);
  genname[n] = '\0';
  return genname;
}

void generateRndNames() {
  Fl_Browser *lists[3] = {aGN_NameList1, aGN_NameList2, aGN_NameList3};
  // Three parts, three or four, three to six.
  const int maxParts[3] = {4, 5, 7};
  for (Fl_Browser *b : lists) {
    b->clear();
    b->add("");
  }
  for (int i = 0; i < 6; i++)
    for (int l = 0; l < 3; l++) lists[l]->add(RandomName(3, maxParts[l]));
  for (Fl_Browser *b : lists) b->add("");
}
