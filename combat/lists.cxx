// The creature lists: built with the creature lists themselves.
#include "combat/lists.h"

void reloadNames(int) {}
