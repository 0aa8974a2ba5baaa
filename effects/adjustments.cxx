// Adjustments: the Adjustments tab (create, edit and store adjustments, keep
// predefined ones), the standard modifier table and the end-of-round
// countdown of the active slots.
#include "effects/adjustments.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Input.H>

#include <cstdio>
#include <cstring>

#include "effects/timed.h"
#include "records/rules.h"
#include "records/vornrecords.h"
#include "ui/adjust_page.h"
#include "ui/dialogs.h"
#include "ui/timed_page.h"
#include "ui/widgetutil.h"

int adjustValues[5][3];
int prev_part_selected = -1;
int adjustTargetMap[ADJUST_TARGET_LINES + 1];

namespace {
const int SLOTS = 20;
const int PARTS = 5;
const int MAX_TARGETS = 51;  // i_whom holds 52 entries, the last the end marker
const int ALL_PLAYERS = -1;
const int ALL_MONSTERS = -2;

bool debug() { return config.flags.f_debug != 0; }

// The active adjustment whose edit is open, by its name: one that runs out
// meanwhile is not written back.
bool editingActive = false;
char editedName[sizeof config.action_mods[0].c_message];

bool validSlot(int slot) { return slot >= 0 && slot < SLOTS; }

// The lines of the follow list stand for the creature lines of "Whom it
// effects", without its two "All" lines.
int followCreature(int line) {
  if (line < 1 || line + 1 > ADJUST_TARGET_LINES) return NO_CREATURE;
  return adjustTargetMap[line + 1];
}

// The names of the active and the predefined slots, as their lists show
// them: a name read from a file may lack its end.
std::string nameIn(const VORNmodifiers &m) {
  char name[sizeof m.c_message];
  copyText(name, m.c_message);
  return name;
}
std::string activeName(int slot) { return nameIn(config.action_mods[slot]); }
std::string predefinedName(int slot) { return nameIn(config.system_mods[slot]); }

void showPredefinedList() { fillSlotList(a_OTAdjustSystemList, SLOTS, predefinedName); }

TimedState state(int slot) { return {config.action_mods[slot].i_noRounds, false, false, false}; }
void endRound(int slot, int rounds) { config.action_mods[slot].i_noRounds = rounds; }

// Both lists begin an edit; the follow list is offered with the rest, "Save
// as System" only for a predefined adjustment.
TimedWidgets widgets() {
  return {{a_OTAdjustList, a_OTAdjustSystemList}, a_OTAdjustAccept, a_OTAdjustCancel,
          {a_OTAdjustEffects, a_OTAdjustRounds, a_OTAdjustMessage, a_OTAdjustValue, a_OTAdjustType,
           a_OTAdjustPartSelect, a_OTAdjustEffectsType, a_OTAdjustIDEnds}};
}

// Back to idle after "Accept", "Cancel" or "Save as System": nothing is
// left checked but "Whom it effects" (read by "Accept") and, unless the
// edit was cancelled, "Type" and "Value"; "Save as System" waits for the
// next predefined edit.
void idle(TimedEnd how) {
  a_OTAdjustList->check_none();
  a_OTAdjustSystemList->check_none();
  setActive(a_OTAdjustSystemSave, false);
  a_OTAdjustPartSelect->check_none();
  a_OTAdjustEffectsType->check_none();
  a_OTAdjustIDEnds->check_none();
  if (how != TIMED_CANCELLED) return;
  a_OTAdjustValue->value("");
  a_OTAdjustType->check_none();
}

// "Whom it effects" gets "All Players", "All Monsters" and every listed,
// enabled creature; the follow list the same creatures.
void fillCreatureLists() {
  a_OTAdjustEffects->clear();
  a_OTAdjustEffects->add("All Players");
  a_OTAdjustEffects->add("All Monsters");
  a_OTAdjustIDEnds->clear();
  int n = 0;
  adjustTargetMap[n++] = ALL_PLAYERS;
  adjustTargetMap[n++] = ALL_MONSTERS;
  for (int s = 0; s < NUM_CREATURES; s++) {
    const VORNplayer &p = players[s];
    if (!isListed(p) || p.flags.f_disabled) continue;
    Name name = nameOf(p);
    a_OTAdjustEffects->add(name.text);
    a_OTAdjustIDEnds->add(name.text);
    adjustTargetMap[n++] = s;
  }
  for (int i = n; i <= ADJUST_TARGET_LINES; i++) adjustTargetMap[i] = NO_CREATURE;
  // The row of the list maps keeps what fits.
  for (int i = 0; i < ID_COLS; i++) config.i_idList[IDL_ADJUST][i] = adjustTargetMap[i];
}

// Stores the part on show into adjustValues.
void saveShownPart() {
  if (prev_part_selected < 0 || prev_part_selected >= PARTS) return;
  int *part = adjustValues[prev_part_selected];
  part[0] = readInt(a_OTAdjustValue->value());
  int type = whichChecked(a_OTAdjustType);
  int effect = whichChecked(a_OTAdjustEffectsType);
  part[1] = type > 0 ? type : -1;
  part[2] = effect > 0 ? effect : -1;
}

// Shows part p of adjustValues in the part widgets.
void showPart(int p) {
  const int *part = adjustValues[p];
  char text[16];
  snprintf(text, sizeof text, "%d", part[0]);
  a_OTAdjustValue->value(text);
  a_OTAdjustType->check_none();
  if (part[1] >= 1 && part[1] <= a_OTAdjustType->nitems()) a_OTAdjustType->checked(part[1], 1);
  a_OTAdjustEffectsType->check_none();
  if (part[2] >= 1 && part[2] <= a_OTAdjustEffectsType->nitems()) a_OTAdjustEffectsType->checked(part[2], 1);
}

// The message field was loaded from a free slot (and so started empty).
bool messageFromFreeSlot = false;

void loadFields(const VORNmodifiers &m) {
  messageFromFreeSlot = showSlotName(a_OTAdjustMessage, m.c_message);
  char rounds[16];
  snprintf(rounds, sizeof rounds, "%d", m.i_noRounds);
  a_OTAdjustRounds->value(rounds);
  memcpy(adjustValues, m.i_data, sizeof adjustValues);
}

// AA_EDIT_ACTIVE and AA_EDIT_PREDEFINED (list 1): the edit begins, whether
// a slot was clicked or not.
bool show(int list, int slot) {
  prev_part_selected = -1;
  editingActive = false;
  a_OTAdjustValue->value("");
  for (Fl_Check_Browser *b : {a_OTAdjustType, a_OTAdjustPartSelect, a_OTAdjustEffectsType}) b->check_none();

  fillCreatureLists();

  int follows = NO_CREATURE;
  if (list == 1) {
    if (validSlot(slot)) {
      setActive(a_OTAdjustSystemSave, true);
      loadFields(config.system_mods[slot]);
    }
  } else if (validSlot(slot)) {
    const VORNmodifiers &m = config.action_mods[slot];
    for (int line = 1; line <= a_OTAdjustEffects->nitems(); line++) {
      int id = adjustTargetMap[line - 1];
      for (int w = 0; w < 52 && m.i_whom[w] != NO_CREATURE; w++)
        if (m.i_whom[w] == id) {
          a_OTAdjustEffects->checked(line, 1);
          break;
        }
    }
    loadFields(m);
    follows = m.i_idFollows;
    copyText(editedName, m.c_message);
    editingActive = m.i_noRounds > 0 && !isFreeSlotName(editedName);
  }

  a_OTAdjustIDEnds->check_none();
  if (follows >= 0)
    for (int line = 1; line <= a_OTAdjustIDEnds->nitems(); line++)
      if (followCreature(line) == follows) a_OTAdjustIDEnds->checked(line, 1);
  if (debug()) printf("doAdjustmentAction(%d): editing slot %d\n", list ? AA_EDIT_PREDEFINED : AA_EDIT_ACTIVE, slot);
  return true;
}

// Why the edit on show cannot take effect ("" when it can): a value typed
// before any part was chosen, a part with a Type but no Effects Type, no
// rounds.
void whatIsMissing(char *out, size_t size) {
  out[0] = '\0';
  bool partShown = prev_part_selected >= 0 && prev_part_selected < PARTS;
  if (!partShown && (readInt(a_OTAdjustValue->value()) != 0 || whichChecked(a_OTAdjustType) > 0 ||
                     whichChecked(a_OTAdjustEffectsType) > 0)) {
    snprintf(out, size, "Choose a Part # before typing its Value, Type and Effects Type !!!!");
    return;
  }
  for (int p = 0; p < PARTS; p++) {
    const int *part = adjustValues[p];
    bool hasType = part[1] >= 1 && part[1] <= a_OTAdjustType->nitems();
    bool hasEffect = part[2] >= 1 && part[2] <= a_OTAdjustEffectsType->nitems();
    if (hasType && !hasEffect) {
      snprintf(out, size, "Part #%d has a Type but no Effects Type !!!!", p + 1);
      return;
    }
  }
  if (readInt(a_OTAdjustRounds->value()) <= 0)
    snprintf(out, size, "Give the number of Rounds: an adjustment of 0 rounds does nothing !!!!");
}

// AA_ACCEPT: the edit is stored in the active slot it began from, or in the
// first free one when it began from a predefined adjustment. An edit that
// could take no effect is refused and stays open; the edit of an active
// adjustment that ran out meanwhile is dropped.
TimedEnd store(int) {
  saveShownPart();
  char missing[120];
  whatIsMissing(missing, sizeof missing);
  if (missing[0]) {
    char text[160];
    snprintf(text, sizeof text, "%s Nothing was stored.", missing);
    doSystemAlert(text);
    return TIMED_REFUSED;
  }
  int slot = whichChecked(a_OTAdjustList) - 1;
  if (validSlot(slot) && editingActive) {
    const VORNmodifiers &now = config.action_mods[slot];
    char name[sizeof now.c_message];
    copyText(name, now.c_message);
    if (now.i_noRounds <= 0 || isFreeSlotName(name) || strcmp(name, editedName) != 0) {
      char text[sizeof editedName + 80];
      snprintf(text, sizeof text, "%s ran out while it was being edited. Nothing was stored !!!!", editedName);
      doSystemAlert(text);
      return TIMED_STORED;  // the list shows it gone
    }
  }

  if (slot < 0) slot = firstFreeAdjustment();
  if (!validSlot(slot)) {
    // Every slot is taken: nothing may be written outside the table.
    doSystemAlert("The adjustments table is full: free an adjustment first. Nothing was stored !!!!");
    return TIMED_UNCHANGED;
  }
  VORNmodifiers &m = config.action_mods[slot];

  int ids[ADJUST_TARGET_LINES];
  int count = 0;
  for (int line = a_OTAdjustEffects->nitems(); line >= 1 && count < ADJUST_TARGET_LINES; line--)
    if (a_OTAdjustEffects->checked(line) && line - 1 < ADJUST_TARGET_LINES) ids[count++] = adjustTargetMap[line - 1];
  int stored = packAdjustmentTargets(ids, count, m.i_whom);

  // The follow creature is the checked line of the follow list, whichever
  // targets are checked.
  m.i_idFollows = NO_CREATURE;
  int follow = whichChecked(a_OTAdjustIDEnds);
  int id = followCreature(follow);
  if (id >= 0 && id < NUM_CREATURES) m.i_idFollows = id;

  if (stored == 0) doSystemAlert("You've not selected whom it will effect !!!!");

  // A message left empty where a free slot's name was shown keeps a free
  // slot's name, as accepting it untouched did.
  storeSlotName(m.c_message, a_OTAdjustMessage->value(), messageFromFreeSlot);
  m.i_noRounds = readInt(a_OTAdjustRounds->value());
  memcpy(m.i_data, adjustValues, sizeof m.i_data);
  if (debug()) printf("doAdjustmentAction(1): stored slot %d, %d targets, follows %d\n", slot, stored, m.i_idFollows);
  return TIMED_STORED;
}

// AA_SAVE_AS_SYSTEM: the edited fields become the predefined adjustment whose click
// began the edit; targets and the follow creature are not kept there.
void saveAsSystem() {
  saveShownPart();
  int slot = a_OTAdjustSystemList->value() - 1;
  if (validSlot(slot)) {
    VORNmodifiers &m = config.system_mods[slot];
    storeSlotName(m.c_message, a_OTAdjustMessage->value(), messageFromFreeSlot);
    m.i_noRounds = readInt(a_OTAdjustRounds->value());
    memcpy(m.i_data, adjustValues, sizeof m.i_data);
  }
  showPredefinedList();
  doTimedAction(adjustPage, AA_CANCEL);
}

// AA_SELECT_PART: the part clicked in "Part Selector" is shown, after the part on
// show has been kept.
void selectPart() {
  int line = a_OTAdjustPartSelect->value();
  if (line < 1 || line > PARTS) return;
  saveShownPart();
  prev_part_selected = line - 1;
  checkOnly(a_OTAdjustPartSelect, line);
  showPart(prev_part_selected);
}

// AA_FOLLOW_CLICKED: at most one follow creature; the first one checked brings the
// reminder about the extra round.
void followClicked() {
  int line = a_OTAdjustIDEnds->value();
  int n = a_OTAdjustIDEnds->nchecked();
  if (line < 1 || n <= 0) return;
  if (n == 1) doSystemAlert("Please add ONE to the # Rounds to ensure that it stops on their Initiative");
  checkOnly(a_OTAdjustIDEnds, line);
}
}  // namespace

int whichChecked(Fl_Check_Browser *b) {
  for (int line = b->nitems(); line >= 1; line--)
    if (b->checked(line)) return line;
  return 0;
}

void checkOnly(Fl_Check_Browser *b, int line) {
  b->check_none();
  if (line >= 1 && line <= b->nitems()) b->checked(line, 1);
}

void freeAdjustment(int slot) {
  if (slot < 0 || slot >= SLOTS) return;
  VORNmodifiers &m = config.action_mods[slot];
  freeSlotName(m.c_message, slot);
  m.i_noRounds = 0;
  m.i_idFollows = NO_CREATURE;
  m.i_whom[0] = NO_CREATURE;
  m.i_whom[1] = NO_CREATURE;
  for (auto &part : m.i_data) {
    part[0] = 0;
    part[1] = -1;
    part[2] = 0;
  }
}

bool isFreeAdjustment(int slot) {
  if (!validSlot(slot)) return false;
  return isFreeSlotName(config.action_mods[slot].c_message);
}

int firstFreeAdjustment() {
  for (int i = 0; i < SLOTS; i++)
    if (isFreeAdjustment(i)) return i;
  return -1;
}

int packAdjustmentTargets(const int *ids, int count, int whom[52]) {
  // The players and the monsters: each side's "All" line, whether it was
  // checked, whether a packed list gives it for a complete side, and how
  // many of its creatures are checked.
  struct Side {
    int marker, first, end;
    bool all, asAll;
    int ids;
  } sides[2] = {{ALL_PLAYERS, 0, FIRST_MONSTER, false, false, 0},
                {ALL_MONSTERS, FIRST_MONSTER, NUM_CREATURES, false, false, 0}};
  auto sideOf = [&](int id) -> Side * {
    for (Side &s : sides)
      if (id >= s.first && id < s.end) return &s;
    return nullptr;
  };
  for (int i = 0; i < count; i++) {
    for (Side &s : sides)
      if (ids[i] == s.marker) s.all = true;
    if (Side *s = sideOf(ids[i])) s->ids++;
  }
  // Only a list too long for the record is packed; the packed list counts
  // for exactly the same creatures.
  bool pack = count > MAX_TARGETS;
  for (Side &s : sides) s.asAll = pack && !s.all && s.ids == s.end - s.first;
  int n = 0;
  for (int i = 0; i < count && n < MAX_TARGETS; i++) {
    int id = ids[i];
    Side *side = sideOf(id);
    if (id != ALL_PLAYERS && id != ALL_MONSTERS && !side) continue;
    if (pack && side && (side->all || side->asAll)) {
      if (side->asAll) {
        whom[n++] = side->marker;
        side->asAll = false;
        side->all = true;
      }
      continue;
    }
    whom[n++] = id;
  }
  whom[n] = NO_CREATURE;
  return n;
}

const TimedKind timedAdjustments = {SLOTS, state, activeName, nullptr, endRound, freeAdjustment};
const TimedPage adjustPage = {&timedAdjustments,
                              widgets,
                              doAdjustmentAction,
                              {{AA_EDIT_ACTIVE, AA_EDIT_PREDEFINED}, AA_ACCEPT, AA_CANCEL, AA_REFRESH},
                              show,
                              store,
                              idle};

void loadStdModifiers() {
#include "effects/stdmodifiers"
}

void dumpAdjustments() {
  for (int i = 0; i < SLOTS; i++) {
    const VORNmodifiers &m = config.system_mods[i];
    // The name goes between double quotes of a C string: quotes and
    // backslashes in it are escaped so that the line stays valid code.
    char name[sizeof m.c_message], quoted[2 * sizeof m.c_message];
    copyText(name, m.c_message);
    size_t q = 0;
    for (const char *c = name; *c; c++) {
      if (*c == '"' || *c == '\\') quoted[q++] = '\\';
      quoted[q++] = *c;
    }
    quoted[q] = '\0';
    printf("strcpy(config.system_mods[%d].c_message, \"%s\");\n", i, quoted);
    printf("config.system_mods[%d].i_noRounds = %d;\n", i, m.i_noRounds);
    for (int j = 0; j < PARTS; j++)
      for (int k = 0; k < 3; k++) printf("config.system_mods[%d].i_data[%d][%d] = %d;\n", i, j, k, m.i_data[j][k]);
  }
  fflush(stdout);
}

void doAdjustmentAction(int action) {
  switch (action) {
    case AA_SELECT_PART:
      selectPart();
      break;
    case AA_SAVE_AS_SYSTEM:
      saveAsSystem();
      break;
    case AA_FOLLOW_CLICKED:
      followClicked();
      break;
    case AA_REFRESH:
      doTimedAction(adjustPage, action);
      showPredefinedList();
      break;
    default:
      doTimedAction(adjustPage, action);
      break;
  }
}
