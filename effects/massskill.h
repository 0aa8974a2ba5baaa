// The mass skill check: one skill check for many creatures at once.
#ifndef VORNMASSSKILL_H
#define VORNMASSSKILL_H

// The codes of doMassSkillCheck; others only redraw.
enum { MSC_REFRESH_LIST = 0, MSC_MAKE_CHECK = 2 };
void doMassSkillCheck(int option);

// Checks the lines of the party (players true) or of the monsters.
void setMassSkillLines(bool players);

// How the d20 of a check is obtained ("Flags/Options").
enum { MSC_DEFAULT_ROLL = 0, MSC_ROLL_D20 = 1, MSC_USE_PREROLLED = 2 };

// The d20 of one creature's check: a pre-rolled one (the last positive of
// entries 0-6, used up) or a fresh roll; *rolled tells which.
int massSkillD20(int slot, int how, bool *rolled);

#endif
