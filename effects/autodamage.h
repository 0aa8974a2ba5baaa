// Automatic damage.
#ifndef VORNAUTODAMAGE_H
#define VORNAUTODAMAGE_H

void doAutoDamageAction(int action);
// Applies entry adID to receiver recvID, or to all its receivers (-1).
int calcAutoDamage(int adID, int recvID);

#endif
