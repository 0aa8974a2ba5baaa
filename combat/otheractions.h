// Other combat actions: heal/stabilise, turning attempts and skill checks,
// accepted on the Other sub-tab of the combat tab.
#ifndef VORNOTHERACTIONS_H
#define VORNOTHERACTIONS_H

// The lines of "Modifiers/Options".
enum { OTHER_STABILIZE = 1, OTHER_REMOVE_SLOT = 2 };

// "Accept Action": the heal, the turning attempt or the skill check of the
// initiator. A heal without a checked receiver asks for one, changes nothing
// and returns false. The heal rules are in combat/rules.h.
bool acceptOtherAction();

#endif
