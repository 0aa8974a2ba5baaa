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
#include <initializer_list>

#include "combat/rules.h"
#include "dice/vorndice.h"
#include "effects/hptotals.h"
#include "records/rules.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "ui/autodamage_page.h"
#include "ui/dialogs.h"
#include "ui/widgetutil.h"

namespace {
const int SLOTS = 10;
const int MAX_RECEIVERS = 52;  // receivers looked at, up to the first -1
const int NO_ENTRY = -1;       // ends i_whom and the creature lists' map

bool debug() { return config.flags.f_debug != 0; }
// Everything of the tab but the list; "Type:" offers one kind and is never
// activated.
void setEditWidgets(bool on) {
  for (Fl_Widget *w : {(Fl_Widget *)a_OTADAccept, (Fl_Widget *)a_OTADCancel, (Fl_Widget *)a_OTADInitiateList,
                       (Fl_Widget *)a_OTADReceiveList, (Fl_Widget *)a_OTADDescription, (Fl_Widget *)a_OTADDamage,
                       (Fl_Widget *)a_OTADRounds, (Fl_Widget *)a_OTADRoundsDone, (Fl_Widget *)a_OTADFlags})
    setActive(w, on);
  setActive(a_OTADType, false);
}

void fillList() {
  a_OTADList->clear();
  char text[sizeof config.auto_damage[0].c_description];
  for (const VORNdamage &d : config.auto_damage) {
    copyText(text, d.c_description);  // a description read from a file may lack its end
    a_OTADList->add(text);
  }
  a_OTADList->redraw();
}

// AD_IDLE: the list alone is offered.
void idle() {
  fillList();
  setActive(a_OTADList, true);
  setEditWidgets(false);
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
void startEdit(int slot) {
  if (slot < 0 || slot >= SLOTS) return;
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

  setActive(a_OTADList, false);
  setEditWidgets(true);
  a_OTADFlags->check_none();
  if (d.flags.f_flag1) a_OTADFlags->checked(1, 1);
  if (d.flags.f_flag2) a_OTADFlags->checked(2, 1);
  if (d.flags.f_flag3) a_OTADFlags->checked(3, 1);

  char text[sizeof d.c_description];
  copyText(text, d.c_description);
  a_OTADDescription->value(isFreeSlotName(text) ? "" : text);  // a free entry's message is typed, not erased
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
  if (d.i_noRounds == 0 && strncasecmp(text, "-- empty", 8) == 0) a_OTADFlags->checked(2, 1);
  if (debug()) printf("doAutoDamageAction(1): editing entry %d\n", slot);
}

// AD_ACCEPT: the fields are stored into the entry whose click began the edit.
void accept(int slot) {
  if (slot >= 0 && slot < SLOTS) {
    VORNdamage &d = config.auto_damage[slot];
    // An empty message keeps a free entry's name, as accepting it untouched did.
    if (a_OTADDescription->value()[0] || !isFreeSlotName(d.c_description))
      copyText(d.c_description, a_OTADDescription->value());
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
  }
  idle();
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

int endOfRoundAutoDamage(std::vector<std::string> &expired) {
  int n = 0;
  AdjustmentTotalsScope totals;  // striking changes hit points, not adjustments
  for (int i = 0; i < SLOTS; i++) {
    VORNdamage &d = config.auto_damage[i];
    // An entry that made its last strike on an initiative this round runs
    // out now.
    bool struckLastOnInitiative = d.i_noRounds <= 0 && d.flags.f_flag2 && d.i_doneRounds > 0;
    if (d.i_noRounds <= 0 && !struckLastOnInitiative) continue;
    if (!d.flags.f_flag2) {
      // Applied to each listed creature in turn, so every receiver gets a
      // roll of its own.
      if (d.i_doneRounds < INT_MAX) d.i_doneRounds++;
      std::string text = autoDamagePiece(d.c_damage, d.i_doneRounds);
      for (int k = 0; k < NUM_CREATURES; k++)
        if (players[k].c_name[0] && players[k].i_hp[HP_MAX] > 0) strikeReceivers(d, text, k);
      d.i_noRounds--;
    }
    d.flags.f_flag2 = 0;
    if (d.i_noRounds <= 0) {
      char text[sizeof d.c_description];
      copyText(text, d.c_description);
      expired.push_back(text);
      freeAutoDamage(i);
      n++;
    }
  }
  return n;
}

void doAutoDamageAction(int act) {
  int slot = a_OTADList->value() - 1;
  switch (act) {
    case AD_IDLE:
    case AD_CANCEL:
      idle();
      break;
    case AD_EDIT:
      startEdit(slot);
      break;
    case AD_ACCEPT:
      accept(slot);
      break;
    case AD_FLAGS_CLICKED:
      // An entry strikes as many times as it has rounds, on the initiative
      // or not: there is nothing to add.
      break;
    case AD_REFRESH:
      fillList();
      break;
    default:
      break;
  }
}
