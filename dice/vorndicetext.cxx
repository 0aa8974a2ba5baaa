// Dice texts (2d4+4, d6, 1d8 + 2d6, 12) and critical notation (19-20/x2).
// Both readers are tolerant: they never fail, and what they do not
// understand counts as 0 or keeps its default.
#include <climits>
#include <cstdio>
#include <cstring>

#include "dice/vorndice.h"
#include "records/vornrecords.h"

namespace {
// A dice text is read from its first 24 characters, a critical from 14.
const int DICE_CHARS = 24;
const int CRIT_CHARS = 14;
// More dice than any table needs would only stall the program.
const int MAX_DICE_COUNT = 1000;

// The decimal number in text[from, to).
int readIntRange(const char *text, int from, int to) {
  char part[DICE_CHARS + 1];
  int n = to - from;
  if (n <= 0) return 0;
  if (n > DICE_CHARS) n = DICE_CHARS;
  memcpy(part, text + from, n);
  part[n] = '\0';
  return readInt(part);
}

long long clampInt(long long v) {
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return v;
}

long long rollText(const char *dice) {
  char buf[DICE_CHARS + 1];
  copyText(buf, sizeof buf, dice);
  long long result = 0;

  // A sum splits once per level: the text after the first " + " (or, when
  // there is none, after the first " - ") is read as a dice text of its own.
  if (char *plus = strstr(buf, " + ")) {
    *plus = '\0';
    result += rollText(plus + 3);
  } else if (char *minus = strstr(buf, " - ")) {
    *minus = '\0';
    result -= rollText(minus + 3);
  }

  int count = 1, faces = 0, modifier = 0, mark = 0;
  bool isDice = false, facesSet = false;
  for (int i = 0; buf[i]; i++) {
    char c = buf[i];
    if (c == 'd' || c == 'D') {
      count = readIntRange(buf, 0, i);
      mark = i + 1;
      isDice = true;
    } else if (c == '+' || c == '-') {
      // A later sign replaces the modifier and the faces read at an earlier one.
      modifier = readInt(buf + i);
      faces = readIntRange(buf, mark, i);
      facesSet = true;
    }
  }
  if (!facesSet) faces = readInt(buf + mark);

  if (!isDice) return clampInt(result + readInt(buf));

  if (count == 0) count = 1;  // d6 is one die; a negative count rolls none
  if (count > MAX_DICE_COUNT) count = MAX_DICE_COUNT;
  result += modifier;
  // Dice of no faces are warned about once per text, not once per die: the
  // warning waits for the game master each time.
  if (faces < 1 && count > 0) faces = zeroFacesGuard();
  for (int i = 0; i < count; i++) result += getRND(faces);
  result = clampInt(result);
  return result < 1 ? 1 : result;
}
}  // namespace

int parseDice(const char *dice) {
  int total = static_cast<int>(rollText(dice ? dice : ""));
  if (config.flags.f_debug) printf("parseDice: %.24s = %d\n", dice ? dice : "", total);
  return total;
}

int parseCritical(const char *crit, int dice, int *from, int *to, int *mult) {
  char buf[CRIT_CHARS + 1];
  copyText(buf, sizeof buf, crit);
  int f = 20, t = 20, m = 3, mark = 0;
  for (int i = 0; buf[i]; i++) {
    switch (buf[i]) {
      case '-':
        f = readIntRange(buf, mark, i);
        mark = i + 1;
        break;
      case '/':
        t = readIntRange(buf, mark, i);
        mark = i + 1;
        break;
      case 'x':
      case '*':
        m = readInt(buf + i + 1);
        mark = i + 1;
        break;
      default:
        break;
    }
  }
  if (from) *from = f;
  if (to) *to = t;
  if (mult) *mult = m;
  if (config.flags.f_debug) printf("parseCritical: %s roll %d -> %d-%d x%d\n", buf, dice, f, t, m);
  return 0;
}
