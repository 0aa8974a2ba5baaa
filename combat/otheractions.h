// Other combat actions: heal/stabilise, turning attempts and skill checks,
// accepted on the Other sub-tab of the combat tab.
#ifndef VORNOTHERACTIONS_H
#define VORNOTHERACTIONS_H

struct VORNplayer;

// The lines of "Modifiers/Options".
enum { OTHER_STABILIZE = 1, OTHER_REMOVE_SLOT = 2 };

// What a heal gives one receiver: the hit points healed and the bleeding,
// stun and inactivity removed.
struct HealAmounts {
  int hp, bleeding, stun, inactive;
  bool stabilise;
};

// Heals creature slot r: its current hit points go up to at most its maximum
// with temporary hit points and adjustments; bleeding, stun and inactivity
// go down to no less than 0. Wide, so nothing a record holds can overflow.
void healCreature(int r, const HealAmounts &heal);

// Uses up one pre-rolled d20: the last positive one of the first eight
// becomes 0. Returns its index, or -1 when none is positive.
int useLastD20Roll(VORNplayer &p);

// "Accept Action": the heal, the turning attempt or the skill check of the
// initiator, then back to choosing an initiator. A heal without a checked
// receiver asks for one and changes nothing.
void acceptOtherAction();

#endif
