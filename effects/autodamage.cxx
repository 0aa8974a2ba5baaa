// Automatic damage: the Auto Damage tab, applying an entry to its
// receivers, and its end-of-round step.
#include "effects/autodamage.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>
#include <strings.h>

#include <climits>
#include <cstdio>
#include <cstring>

#include "combat/rules.h"
#include "dice/vorndice.h"
#include "effects/hptotals.h"
#include "effects/timed.h"
#include "records/rules.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "ui/autodamage_page.h"
#include "ui/dialogs.h"
#include "ui/timed_page.h"

namespace {
const int SLOTS = 10;
const int MAX_RECEIVERS = 52;  // receivers looked at, up to the first -1
const int NO_ENTRY = -1;       // ends i_whom and the creature lists' map

bool debug() { return config.flags.f_debug != 0; }

// "Type:" has one kind only and is never offered.
TimedWidgets widgets() {
  return {{a_OTADList}, a_OTADAccept, a_OTADCancel,
          {a_OTADInitiateList, a_OTADReceiveList, a_OTADDescription, a_OTADDamage, a_OTADRounds, a_OTADRoundsDone,
           a_OTADFlags}};
}

// "Cancel" shows the list anew as well, without checks.
void idle(TimedEnd how) {
  if (how == TIMED_CANCELLED) showTimedList(autoDamagePage);
}

int creatureAtLine(int line) {
  if (line < 1 || line > ID_COLS) return NO_ENTRY;
  int s = config.i_idList[IDL_AUTODAMAGE][line - 1];
  return isCreature(s) ? s : NO_ENTRY;
}

bool isReceiver(const VORNdamage &d, int s) {
  for (int i = 0; i < 54 && d.i_whom[i] != NO_ENTRY; i++)
    if (d.i_whom[i] == s) return true;
  return false;
}

// AD_EDIT: the clicked entry is shown for editing.
bool show(int, int slot) {
  if (slot < 0 || slot >= SLOTS) return false;
  const VORNdamage &d = config.auto_damage[slot];

  int *row = config.i_idList[IDL_AUTODAMAGE];
  a_OTADInitiateList->clear();
  a_OTADReceiveList->clear();
  int n = 0;
  for (int s = 0; s < NUM_CREATURES; s++) {
    if (!isListed(players[s])) continue;
    Name name = nameOf(players[s]);
    a_OTADInitiateList->add(name.text, d.i_initiatorID == s ? 1 : 0);
    a_OTADReceiveList->add(name.text, isReceiver(d, s) ? 1 : 0);
    row[n++] = s;
  }
  for (int i = n; i < ID_COLS; i++) row[i] = NO_ENTRY;

  a_OTADFlags->check_none();
  if (d.flags.f_flag1) a_OTADFlags->checked(1, 1);
  if (d.flags.f_flag2) a_OTADFlags->checked(2, 1);
  if (d.flags.f_flag3) a_OTADFlags->checked(3, 1);

  showSlotName(a_OTADDescription, d.c_description);
  char damage[sizeof d.c_damage];
  copyText(damage, d.c_damage);
  a_OTADDamage->value(damage);
  char number[16];
  snprintf(number, sizeof number, "%d", d.i_noRounds);
  a_OTADRounds->value(number);
  snprintf(number, sizeof number, "%d", d.i_doneRounds);
  a_OTADRoundsDone->value(number);
  a_OTADType->value(d.i_type >= 0 && d.i_type < a_OTADType->size() - 1 ? d.i_type : 0);

  // A new entry is by default not applied in the round it is created in. A
  // new entry is recognised by the first eight characters of the free-slot
  // name only, as it always has been.
  if (d.i_noRounds == 0 && strncasecmp(d.c_description, "-- empty", 8) == 0) a_OTADFlags->checked(2, 1);
  if (debug()) printf("doAutoDamageAction(1): editing entry %d\n", slot);
  return true;
}

// AD_ACCEPT: the fields are stored into the entry whose click began the
// edit.
TimedEnd store(int slot) {
  if (slot < 0 || slot >= SLOTS) return TIMED_UNCHANGED;
  VORNdamage &d = config.auto_damage[slot];
  storeSlotName(d.c_description, a_OTADDescription->value(), isFreeSlotName(d.c_description));
  copyText(d.c_damage, a_OTADDamage->value());

  int initiatorLine = 0;
  for (int line = a_OTADInitiateList->nitems(); line >= 1; line--)
    if (a_OTADInitiateList->checked(line)) {
      d.i_initiatorID = creatureAtLine(line);
      initiatorLine = line;
    }
  // Traced whatever the debug flag.
  printf("doAutoDamageAction(2): entry %d initiator %d (line %d)\n", slot, d.i_initiatorID, initiatorLine);

  d.i_noRounds = readInt(a_OTADRounds->value());
  d.i_doneRounds = readInt(a_OTADRoundsDone->value());
  d.i_type = a_OTADType->value();
  d.flags.f_flag1 = a_OTADFlags->checked(1) ? -1 : 0;
  d.flags.f_flag2 = a_OTADFlags->checked(2) ? -1 : 0;
  d.flags.f_flag3 = a_OTADFlags->checked(3) ? -1 : 0;

  int n = 0;
  for (int line = a_OTADReceiveList->nitems(); line >= 1 && n < 53; line--)
    if (a_OTADReceiveList->checked(line)) {
      int s = creatureAtLine(line);
      if (s != NO_ENTRY) d.i_whom[n++] = s;
    }
  d.i_whom[n] = NO_ENTRY;
  return TIMED_STORED;
}
}  // namespace

void freeAutoDamage(int slot) {
  if (slot < 0 || slot >= SLOTS) return;
  VORNdamage &d = config.auto_damage[slot];
  d.i_whom[0] = -1;
  d.i_initiatorID = -1;
  d.i_type = 0;
  d.i_noRounds = 0;
  d.c_damage[0] = '\0';
  freeSlotName(d.c_description, slot);
  memset(&d.flags, 0, sizeof d.flags);
  d.i_doneRounds = 0;
}

std::string autoDamagePiece(const char (&damage)[32], int doneRounds) {
  char text[sizeof damage];
  copyText(text, damage);
  std::string pieces[sizeof damage];
  int count = 0;
  char *save = nullptr;
  for (char *p = strtok_r(text, " ", &save); p; p = strtok_r(nullptr, " ", &save)) pieces[count++] = p;
  if (count == 0) return "";
  int n = doneRounds < 1 ? 1 : doneRounds;
  return n <= count ? pieces[n - 1] : pieces[0];
}

namespace {
// Strikes entry d's receivers (recvID: one of them, -1: all) with `text`,
// the entry's damage for this round, split from it once by the caller.
void strikeReceivers(VORNdamage &d, const std::string &text, int recvID) {
  // One roll serves every receiver unless each is to be rolled again; it is
  // made when the first receiver is met.
  int amount = 0;
  bool rolled = false;

  Name initiator = {""};
  if (isCreature(d.i_initiatorID)) initiator = nameOf(players[d.i_initiatorID]);
  for (int i = 0; i < MAX_RECEIVERS && d.i_whom[i] != NO_ENTRY; i++) {
    int r = d.i_whom[i];
    if (!isCreature(r) || (recvID != -1 && r != recvID)) continue;
    if (!rolled || d.flags.f_flag3) amount = parseDice(text.c_str());
    rolled = true;
    VORNplayer &p = players[r];
    int before = getHPs(r);
    // Damage takes temporary hit points first; a negative amount heals up
    // to the maximum as any healing does.
    if (amount < 0) p.i_hp[HP_CUR] = healedHitPoints(p.i_hp[HP_CUR], p.i_hp[HP_MAX], clampToInt(-static_cast<long long>(amount)));
    else takeLethalDamage(p, amount);
    writeLogf("AutoDamage: %s -> %s (HP:%d) Cur:%d", initiator.text, nameOf(p).text, amount, p.i_hp[HP_CUR]);
    // A creature it drops is announced as an attack's defender is.
    char alert[80];
    hitPointAlert(p, before, getHPs(r), alert, sizeof alert);
    if (alert[0]) doSystemAlert(alert);
  }
}
}  // namespace

int calcAutoDamage(int adID, int recvID) {
  if (adID < 0 || adID >= SLOTS) return 0;
  VORNdamage &d = config.auto_damage[adID];
  if (d.i_noRounds <= 0 || d.flags.f_flag2) return 0;
  AdjustmentTotalsScope totals;  // striking changes hit points, not adjustments
  strikeReceivers(d, autoDamagePiece(d.c_damage, d.i_doneRounds), recvID);
  return 0;
}

void autoDamageStrikeOnInitiative(int adID) {
  if (adID < 0 || adID >= SLOTS) return;
  VORNdamage &d = config.auto_damage[adID];
  if (d.i_noRounds <= 0 || d.flags.f_flag2) return;
  if (d.i_doneRounds < INT_MAX) d.i_doneRounds++;
  calcAutoDamage(adID, -1);
  d.i_noRounds--;
  d.flags.f_flag2 = -1;
}

namespace {
// An entry that made its last strike on an initiative this round runs out
// at its end.
TimedState state(int slot) {
  const VORNdamage &d = config.auto_damage[slot];
  bool done = d.flags.f_flag2 != 0;
  return {d.i_noRounds, false, done, d.i_noRounds <= 0 && done && d.i_doneRounds > 0};
}

std::string name(int slot) {
  char text[sizeof config.auto_damage[0].c_description];
  copyText(text, config.auto_damage[slot].c_description);  // a description read from a file may lack its end
  return text;
}

// The strike of the end of round: applied to each listed creature in turn,
// so that every receiver gets a roll of its own.
void strikeAtEndOfRound(int slot) {
  VORNdamage &d = config.auto_damage[slot];
  AdjustmentTotalsScope totals;  // striking changes hit points, not adjustments
  if (d.i_doneRounds < INT_MAX) d.i_doneRounds++;
  std::string text = autoDamagePiece(d.c_damage, d.i_doneRounds);
  for (int k = 0; k < NUM_CREATURES; k++)
    if (players[k].c_name[0] && players[k].i_hp[HP_MAX] > 0) strikeReceivers(d, text, k);
}

void endRound(int slot, int rounds) {
  VORNdamage &d = config.auto_damage[slot];
  d.i_noRounds = rounds;
  d.flags.f_flag2 = 0;
}
}  // namespace

const TimedKind timedAutoDamages = {SLOTS, state, name, strikeAtEndOfRound, endRound, freeAutoDamage};
const TimedPage autoDamagePage = {&timedAutoDamages, widgets, doAutoDamageAction,
                                  {{AD_EDIT, NO_TIMED_CODE}, AD_ACCEPT, AD_CANCEL, AD_REFRESH}, show, store, idle};

// AD_IDLE is "Cancel": the list alone is offered, shown anew.
void doAutoDamageAction(int act) { doTimedAction(autoDamagePage, act == AD_IDLE ? AD_CANCEL : act); }
