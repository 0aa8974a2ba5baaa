// Small rules shared by every part of the system: the int clamp, creature
// slots, bounded names, who rolls, the free-slot name and the escape of list
// lines. No widget: this file and its source build and link without the
// toolkit.
#ifndef VORNRULES_H
#define VORNRULES_H

#include <climits>
#include <cstddef>
#include <string>

#include "records/vornrecords.h"

// Figures from files and inputs can hold anything: sums are taken wide and
// held at the int limits.
inline int clampToInt(long long v) {
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

// A creature slot of the lists and of combat: 0-51.
inline bool isCreature(int s) { return s >= 0 && s < NUM_CREATURES; }
// A creature slot that holds a listed creature: one still in play.
inline bool isListedCreature(int s) { return isCreature(s) && isListed(players[s]); }

// A record that has attacked nobody yet: the defender of every remembered
// attack is -1 (unused), so none is proposed as last round's.
void forgetRememberedAttacks(VORNplayer &p);

// A creature's name, copied bounded: a name read from a file may lack its
// terminating NUL.
struct Name {
  char text[sizeof(VORNplayer::c_name)];
};
Name nameOf(const VORNplayer &p);

// What refers to creature slots: the targets of adjustments and automatic
// damages, the creature an adjustment follows and the initiator of an
// automatic damage, every remembered attack, the order of action and the
// action being prepared. A creature deleted from slot s is removed from all
// of them, so nothing passes to the next creature made there.
void forgetCreatureReferences(int s);
// A creature moved from slot `from` to the free slot `to` takes every
// reference along; what still referred to the free slot is dropped first.
void moveCreatureReferences(int from, int to);

// The system rolls what a player would roll at the table for a monster, and
// for everyone when "Roll all rolls" is set.
bool systemRollsFor(int slot);

// A free slot of the trigger, adjustment and automatic-damage tables, and a
// free library entry, is named "-- empty slot N"; any name that begins with
// "-- empty slot" (in any case) counts as free.
extern const char FREE_SLOT_NAME[];
void freeSlotName(char *out, size_t size, int slot);
template <size_t N> inline void freeSlotName(char (&out)[N], int slot) { freeSlotName(out, N, slot); }
bool isFreeSlotName(const char *name);

// A list reads format codes ("@b", "@B88", "@.") at the start of a line: a
// text from a user or a file that begins with "@" needs the empty format
// "@." before it to be shown as it is. The prefix such a text needs ("@."
// or ""), and the text with it.
const char *plainPrefix(const char *text);
std::string plainLine(const std::string &text);

// The main window's title: the round and, while a creature is chosen to act,
// its name ("VORN - Round 3 - B - Orc Warrior"); a null or empty name gives
// the round alone. Unsaved changes put a "*" before it.
std::string windowTitle(int round, const char *actor, bool unsaved = false);

// A moment (seconds since 1970, as time() gives) in local time by an
// strftime format ("%H:%M" gives "20:14"); "--:--" for a moment unknown (0
// or less) or that cannot be converted. Every clock time the game master
// reads goes through here, so they all read alike.
std::string localTimeText(long long seconds, const char *format = "%H:%M");

// The contrast of two colours (red, green, blue 0-255) by the relative
// luminance of the web's accessibility guidelines: (L1 + 0.05) / (L2 + 0.05)
// with L1 the lighter; from 1 (the same) to 21 (black on white). Text
// needs 4.5 to be read easily.
double contrastRatio(const unsigned char a[3], const unsigned char b[3]);

#endif
