// Dice texts (2d4+4, d6, 1d8 + 2d6, 12) and critical notation (19-20/x2).
// Both readers are tolerant: they never fail, and what they do not
// understand counts as 0 or keeps its default.
#include <climits>
#include <cstdio>
#include <cstring>

#include "dice/vorndice.h"
#include "records/rules.h"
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


// Does a dice term ("1d4", "d6") begin at text, after any blanks?
bool diceTermAt(const char *text) {
  while (*text == ' ') text++;
  while (*text >= '0' && *text <= '9') text++;
  return *text == 'd' || *text == 'D';
}

// The first place where sign joins two terms of a sum, or null. The sign
// stands between blanks ("2d6 + 1d4"), or, written without them, has a
// dice term after it ("2d6+1d4") or a blank after it only ("1d8+ 2"): the
// same sum as with blanks. A sign that sticks to a number ("2d6+1", "1d8
// +2") is the modifier of its dice and no joint. *rest is where the right
// term begins, counted from the returned cut.
char *findJoint(char *buf, char sign, int *rest) {
  bool termBefore = false;
  for (char *p = buf; *p; p++) {
    if (*p == sign) {
      bool blankBefore = p > buf && p[-1] == ' ', blankAfter = p[1] == ' ';
      if (blankBefore && blankAfter) {
        *rest = 3;
        return p - 1;
      }
      if (termBefore && !blankBefore && (blankAfter || diceTermAt(p + 1))) {
        *rest = 1;
        return p;
      }
      if (termBefore && blankBefore && diceTermAt(p + 1)) {
        *rest = 2;
        return p - 1;
      }
    }
    if (*p != ' ') termBefore = true;
  }
  return nullptr;
}

long long rollText(const char *dice) {
  char buf[DICE_CHARS + 1];
  copyText(buf, sizeof buf, dice);
  long long result = 0;

  // A sum splits once per level: the text after the first plus that joins
  // two terms (or, when there is none, after the first such minus) is read
  // as a dice text of its own.
  int rest = 0;
  if (char *plus = findJoint(buf, '+', &rest)) {
    *plus = '\0';
    result += rollText(plus + rest);
  } else if (char *minus = findJoint(buf, '-', &rest)) {
    *minus = '\0';
    result -= rollText(minus + rest);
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

  if (!isDice) return clampToInt(result + readInt(buf));

  if (count == 0) count = 1;  // d6 is one die; a negative count rolls none
  if (count > MAX_DICE_COUNT) count = MAX_DICE_COUNT;
  result += modifier;
  // Dice of no faces are warned about once per text, not once per die: the
  // warning waits for the game master each time.
  if (faces < 1 && count > 0) faces = zeroFacesGuard();
  for (int i = 0; i < count; i++) result += getRND(faces);
  result = clampToInt(result);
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
  // A multiplier left out ("19-20/x") or below 2 would make a confirmed
  // critical deal less than a plain hit: it is the least a critical does.
  if (m < 2) m = 2;
  if (from) *from = f;
  if (to) *to = t;
  if (mult) *mult = m;
  if (config.flags.f_debug) printf("parseCritical: %s roll %d -> %d-%d x%d\n", buf, dice, f, t, m);
  return 0;
}
