// The creature lists: which slots each list shows, in which order, the text
// and colour of every line, and the map from a line back to its slot.
#include "combat/lists.h"

#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/fl_draw.H>
#include <FL/Fl_Check_Browser.H>

#include <cstdio>
#include <string>
#include <cstring>

#include "effects/adjustments.h"
#include "effects/autodamage.h"
#include "effects/hptotals.h"
#include "effects/triggers.h"
#include "records/rules.h"
#include "records/vornrecords.h"
#include "ui/adjust_page.h"
#include "ui/autodamage_page.h"
#include "ui/combat_page.h"
#include "ui/edit_page.h"
#include "ui/triggers_page.h"
#include "ui/widgets.h"

namespace {
const int NEW_PLAYER = -1;
const int NEW_MONSTER = -2;
const int MONSTER_LIST_START = 11;  // row 0: "New Monster", then the monsters

// A line with a format prefix of its own, or, without one, a name shown as
// it is.
void formatLine(char *out, size_t size, const char *prefix, const char *text) {
  std::string line = prefix[0] ? prefix : plainPrefix(text);
  line += text;
  copyText(out, size, line.c_str());  // cut to the line's buffer
}

void addLine(Fl_Browser *b, const char *prefix, const char *text) {
  char line[160];
  formatLine(line, sizeof line, prefix, text);
  b->add(line);
}

void reloadEditLists() {
  int *row = config.i_idList[IDL_EDIT];
  aEdit_players->clear();
  aEdit_players->add("New Player");
  aEdit_monsters->clear();
  aEdit_monsters->add("New Monster");
  for (int i = 0; i < NUM_CREATURES; i++) row[i] = NO_CREATURE;

  row[0] = NEW_PLAYER;
  int pos = 1;
  for (int s = 0; s < FIRST_MONSTER; s++) {
    if (!isListed(players[s])) continue;
    addLine(aEdit_players, "", nameOf(players[s]).text);
    row[pos++] = s;
  }

  row[MONSTER_LIST_START] = NEW_MONSTER;
  pos = MONSTER_LIST_START + 1;
  for (int s = FIRST_MONSTER; s <= LAST_EDIT_MONSTER; s++) {
    if (!isListed(players[s])) continue;
    addLine(aEdit_monsters, "", nameOf(players[s]).text);
    row[pos++] = s;
  }
}

}  // namespace

std::string initiatorText(int s, const char *figures) {
  // The scroll bar takes its room only when the order of action is longer
  // than the list.
  int listed = 0;
  for (int e : config.i_idList[IDL_INITIATORS])
    if (e >= 0) listed++;
  fl_font(a_CBInitiators->textfont(), a_CBInitiators->textsize());
  bool scrolls = listed * (fl_height() + 2) > a_CBInitiators->h() - Fl::box_dh(a_CBInitiators->box());
  std::string name = fitText(nameOf(players[s]).text, figures, listTextWidth(a_CBInitiators, scrolls),
                             a_CBInitiators->textfont(), a_CBInitiators->textsize());
  return name + figures;
}

namespace {

// One status line of the order of action: red when it has acted, yellow
// when stunned, unconscious or inactive; flags S, U, I, D in that order.
void initiatorLine(int s, char *out, size_t size) {
  const VORNplayer &p = players[s];
  int h = getHPs(s);
  const char *prefix = "";
  char flags[8] = "";
  if (p.i_doneAttacks > 0) prefix = "@B88@.";
  if (p.i_stun > 0) {
    strcat(flags, "S");
    prefix = "@B95@.";
  }
  if (h <= p.i_unconciousAt) {
    strcat(flags, "U");
    prefix = "@B95@.";
  }
  if (p.i_inactive > 0) {
    strcat(flags, "I");
    prefix = "@B95@.";
  }
  if (h < -9) strcat(flags, "D");

  char figures[64];
  if (flags[0])
    snprintf(figures, sizeof figures, " (%d=%d%% *%s %d:%d)", h, getHPpercentage(s), flags, p.i_noAttacks,
             p.i_doneAttacks);
  else
    snprintf(figures, sizeof figures, " (%d=%d%% %d:%d)", h, getHPpercentage(s), p.i_noAttacks, p.i_doneAttacks);
  formatLine(out, size, prefix, initiatorText(s, figures).c_str());
}

void reloadInitiators() {
  AdjustmentTotalsScope totals;
  a_CBInitiators->clear();
  const int *row = config.i_idList[IDL_INITIATORS];
  char line[160];
  for (int i = 0; i < NUM_CREATURES; i++) {
    if (!isCreature(row[i])) continue;  // -1 is no creature; anything else is not a slot
    initiatorLine(row[i], line, sizeof line);
    a_CBInitiators->add(line);
    if (config.flags.f_debug) printf("reloadNames(1): %d slot %d %s\n", i, row[i], line);
  }
  a_CBInitiators->redraw();
}

void reloadTriggers() {
  if (a_OTTriggerList->active()) doTriggerAction(TA_REFRESH);
}
void reloadAdjustments() {
  if (a_OTAdjustList->active()) doAdjustmentAction(AA_REFRESH);
}
void reloadAutoDamages() {
  if (a_OTADList->active()) doAutoDamageAction(AD_REFRESH);
}

// "%s (%d=%d%%)" of a target; with spell resistance for the spell lists.
void targetText(int s, bool withSR, char *out, size_t size) {
  const VORNplayer &p = players[s];
  Name name = nameOf(p);
  if (withSR && p.i_spellResistance > 0)
    snprintf(out, size, "%s (%d=%d%% SR:%d)", name.text, p.i_hp[HP_CUR], getHPpercentage(s), p.i_spellResistance);
  else
    snprintf(out, size, "%s (%d=%d%%)", name.text, p.i_hp[HP_CUR], getHPpercentage(s));
}
}  // namespace

void reloadNames(int type) {
  switch (type) {
    case RN_EDIT_LISTS:
      reloadEditLists();
      break;
    case RN_INITIATORS:
      reloadInitiators();
      break;
    case RN_EFFECT_LISTS:
      reloadTriggers();
      reloadAdjustments();
      reloadAutoDamages();
      break;
    case RN_TRIGGERS:
      reloadTriggers();
      break;
    case RN_ADJUSTMENTS:
      reloadAdjustments();
      break;
    case RN_AUTO_DAMAGES:
      reloadAutoDamages();
      break;
    default:
      break;
  }
}

// The slots the target lists show, in order, for the initiator
// config.i_actionInitID; the rest of `row` is -1. Returns how many.
static int combatTargetRows(int row[NUM_CREATURES]) {
  // The initiator's opponents come first; the initiator itself is not left out.
  int x = config.i_actionInitID;
  bool playerActs = x >= 0 && x < FIRST_MONSTER;
  int n = 0;
  for (int i = 0; i < NUM_CREATURES; i++) {
    int s = playerActs ? (i + FIRST_MONSTER) % NUM_CREATURES : i;
    if (isListed(players[s]) && !players[s].flags.f_disabled) row[n++] = s;
  }
  for (int i = n; i < NUM_CREATURES; i++) row[i] = -1;
  return n;
}

void buildCombatTargets() {
  AdjustmentTotalsScope totals;
  a_CTSpellEffects->clear();
  a_CTSpellSaved->clear();
  a_CTDefender->clear();
  a_CTOtherActions->clear();

  int *row = config.i_idList[IDL_TARGETS];
  int n = combatTargetRows(row);
  char plain[160], spell[160];
  for (int i = 0; i < n; i++) {
    targetText(row[i], false, plain, sizeof plain);
    targetText(row[i], true, spell, sizeof spell);
    addLine(a_CTDefender, "", plain);
    a_CTOtherActions->add(plain);
    a_CTSpellEffects->add(spell);
    a_CTSpellSaved->add(spell);
  }
}

bool combatTargetsMoved() {
  int row[NUM_CREATURES];
  combatTargetRows(row);
  return memcmp(row, config.i_idList[IDL_TARGETS], sizeof row) != 0;
}

void refreshCombatTargets() {
  AdjustmentTotalsScope totals;
  int chosen = a_CTDefender->value();
  for (int line = 1; line <= a_CTDefender->size(); line++) markTargetLine(line, line == chosen);
  // A check list's line cannot be rewritten in place: the list is filled
  // again with the same ticks, scrolled where it was.
  char text[160];
  for (Fl_Check_Browser *b : {a_CTSpellEffects, a_CTSpellSaved, a_CTOtherActions}) {
    const int lines = b->nitems(), scrolled = b->position();
    std::string ticks;
    for (int line = 1; line <= lines; line++) ticks += b->checked(line) ? '1' : '0';
    b->clear();
    for (int line = 1; line <= lines; line++) {
      int s = targetAtLine(line);
      text[0] = '\0';
      if (s >= 0) targetText(s, b != a_CTOtherActions, text, sizeof text);
      b->add(text, ticks[line - 1] == '1');
    }
    b->position(scrolled);
  }
}

int targetAtLine(int line) {
  if (line < 1 || line > NUM_CREATURES) return -1;
  int s = config.i_idList[IDL_TARGETS][line - 1];
  return isCreature(s) ? s : -1;
}

int targetLineOf(int slot) {
  if (!isCreature(slot)) return 0;
  for (int i = 0; i < NUM_CREATURES; i++) {
    int s = config.i_idList[IDL_TARGETS][i];
    if (s == slot) return i + 1;
    if (!isCreature(s)) break;
  }
  return 0;
}

void markTargetLine(int line, bool marked) {
  if (line < 1 || line > a_CTDefender->size()) return;
  int s = targetAtLine(line);
  if (s < 0) return;
  char text[160], shown[170];
  targetText(s, false, text, sizeof text);
  formatLine(shown, sizeof shown, marked ? "@B255@." : "", text);
  a_CTDefender->text(line, shown);
}

int initiatorAtLine(int line) {
  if (line < 1) return -1;
  // Counted the way the list is built: positions that stand for no creature
  // have no line.
  const int *row = config.i_idList[IDL_INITIATORS];
  int n = 0;
  for (int i = 0; i < NUM_CREATURES; i++) {
    if (!isCreature(row[i])) continue;
    if (++n == line) return row[i];
  }
  return -1;
}
