// Automatic damage.
#ifndef VORNAUTODAMAGE_H
#define VORNAUTODAMAGE_H

void doAutoDamageAction(int action);

#endif
