// Restoring a backup generation: the campaign as it was saved then comes
// back into the tables as one change, which can be undone like any other.
// The campaign it replaces is kept as a generation of its own first.
#ifndef VORNBACKUPRESTORE_H
#define VORNBACKUPRESTORE_H

#include <string>

// Keeps the tables as they are in a new generation, then reads the system
// record, the party and the monsters of `generation` into them and shows
// them everywhere. False, with nothing changed, when the generation holds
// no whole system.dat.
bool restoreBackup(const std::string &generation);

#endif
