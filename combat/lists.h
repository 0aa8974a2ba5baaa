// The creature lists: the edit lists, the action initiator sequence and the
// combat target lists.
#ifndef VORNLISTS_H
#define VORNLISTS_H

// 0: the edit lists; 1: the action initiator sequence; 9: the lists of
// timed effects. Other codes do nothing.
void reloadNames(int type);

#endif
