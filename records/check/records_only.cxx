// The records linked on their own, every object of the library taken: a
// record file that came to need a page, an operation or the toolkit would
// leave a symbol unresolved here and fail the build. Run, it prints the
// image sizes of the data files, which is what the records define.
#include <cstdio>

#include "records/vornfiles.h"
#include "records/vornrecords.h"

int main() {
  printf("system.dat %zu\nparty %zu\nmonsters %zu\nqkmonst.dat %zu\nweapon.dat %zu\n", SYSTEM_FILE_BYTES,
         PARTY_FILE_BYTES, MONSTER_FILE_BYTES, QKMONST_FILE_BYTES, WEAPON_FILE_BYTES);
  return 0;
}
