// Challenge ratings as the rules write them. The fractions 1/2, 1/3, 1/4,
// 1/6, 1/8 and 1/10 are stored as the float nearest to them and shown as
// those fractions; any other rating is shown as a whole number or with the
// decimals it has. No widgets: the page generator links it too.
#ifndef VORNCHALLENGERATING_H
#define VORNCHALLENGERATING_H

#include <cstddef>

// The denominator of the fraction a rating stands for (2, 3, 4, 6, 8, 10), or
// 0 when it is none of them. Only the stored value of the fraction itself
// counts: 0.3 is no third.
int crFraction(float cr);

// The rating as it is shown: "1/3", "4", "2.5", "0.17" (the fewest decimals
// that read back as the same value).
void formatChallengeRating(float cr, char *out, size_t size);

// A rating as typed: "1/3" gives the stored third, as does any fraction
// "n/d"; "2.5" gives 2.5; what cannot be read gives 0, and a value beyond the
// float's range is held at its limit.
float readChallengeRating(const char *text);

#endif
