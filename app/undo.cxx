// Undo and redo from the window. The journal puts the tables' bytes back;
// what the window shows is then rebuilt from the tables, as after a load,
// except that what the game master has selected stays selected unless the
// record behind it changed.
#include "app/undo.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Tabs.H>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/startup.h"
#include "combat/combattab.h"
#include "combat/initiative.h"
#include "combat/lists.h"
#include "combat/specialactions.h"
#include "editing/editform.h"
#include "editing/maintenance.h"
#include "editing/qkmonsters.h"
#include "effects/adjustments.h"
#include "effects/autodamage.h"
#include "effects/massskill.h"
#include "effects/triggers.h"
#include "records/journal.h"
#include "records/operation.h"
#include "records/recovery.h"
#include "records/unsaved.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "ui/adjust_page.h"
#include "ui/autodamage_page.h"
#include "ui/combat_page.h"
#include "ui/edit_library.h"
#include "ui/edit_page.h"
#include "ui/history_page.h"
#include "ui/triggers_page.h"

namespace {
// What the entries undone or redone by one operation changed.
struct Touched {
  std::vector<size_t> entries;
  bool any(size_t offset, size_t length) const {
    for (size_t e : entries)
      if (journalEntryTouches(e, offset, length)) return true;
    return false;
  }
  bool slot(int s) const {
    if (s < 0 || s >= MAX_PLAYERS) return false;
    if (s == SCRATCH_SLOT) return table(JT_QKMONSTERS);  // a library entry in the form
    return any(journalTableOffset(JT_PLAYERS) + s * sizeof(VORNplayer), sizeof(VORNplayer));
  }
  bool table(int t) const { return any(journalTableOffset(t), journalTableSize(t)); }
  template <class Field> bool config(const Field &field) const {
    size_t at = reinterpret_cast<const char *>(&field) - reinterpret_cast<const char *>(&::config);
    return any(journalTableOffset(JT_CONFIG) + at, sizeof field);
  }
};

// What is open when the undo comes.
struct Open {
  bool form = false, action = false;
  int edited = -1, initiator = -1, defender = -1;
  bool trigger = false, adjustment = false, autoDamage = false;
};

Open whatIsOpen() {
  Open o;
  o.form = aEdt_Accept && aEdt_Accept->active();
  o.edited = config.i_editID;
  // From the initiator chosen to the action accepted.
  o.action = (a_CBActionType && a_CBActionType->active()) || (a_CTActions && a_CTActions->active());
  o.initiator = config.i_actionInitID;
  o.defender = config.i_actionRecvID;
  // An effect being edited takes its list out of use.
  o.trigger = a_OTTriggerList && !a_OTTriggerList->active();
  o.adjustment = a_OTAdjustList && !a_OTAdjustList->active();
  o.autoDamage = a_OTADList && !a_OTADList->active();
  return o;
}

// Closes what showed a record that changed.
bool closeChanged(const Open &o, const Touched &t) {
  if (o.form && t.slot(o.edited)) cancelEdit();
  if (o.trigger && t.config(::config.action_msgs)) doTriggerAction(TA_CANCEL);
  if (o.adjustment && (t.config(::config.action_mods) || t.config(::config.system_mods)))
    doAdjustmentAction(AA_CANCEL);
  if (o.autoDamage && t.config(::config.auto_damage)) doAutoDamageAction(AD_CANCEL);
  if (!o.action) return false;
  if (t.slot(o.initiator) || t.slot(o.defender)) return true;
  // A creature come or gone from the target lists moves their lines.
  if (combatTargetsMoved()) return true;
  // The targets ticked for a spell or another action are its records too.
  for (Fl_Check_Browser *targets : {a_CTSpellEffects, a_CTSpellSaved, a_CTOtherActions})
    for (int line = 1; targets && line <= targets->nitems(); line++)
      if (targets->checked(line) && t.slot(targetAtLine(line))) return true;
  return false;
}

// Every list and page from the tables.
void showEverything(const Open &o, bool actionClosed, const Touched &t) {
  reloadNames(RN_EDIT_LISTS);
  doInitiativeAction(IA_REFRESH);
  reloadNames(RN_INITIATORS);
  if (!o.action || actionClosed) {
    buildCombatTargets();
    setCombatDisplay(CD_CHOOSE_INITIATOR);
  } else {
    // The action goes on: its initiator stays chosen in the order of action.
    for (int line = 1; line <= a_CBInitiators->size(); line++)
      if (initiatorAtLine(line) == o.initiator) a_CBInitiators->select(line);
    refreshCombatTargets();
  }
  reloadNames(RN_EFFECT_LISTS);
  doOtherAction(OA_REFRESH_STATUS);
  reloadDisableList();
  doMassSkillCheck(MSC_REFRESH_LIST);
  showSettings();
  setSystemFlag(0);
  if (t.table(JT_QKMONSTERS)) {
    // The library file is written whenever the library changes.
    saveQkMonsters();
    setLibraryCRRange();
    if (a_EdtQkMonList->size() > 0) searchQkMonsters(a_EdtQkMonstSearch->value());
  }
}

// Undoes or redoes entries until `applied` are in force.
void bringTo(size_t target) {
  if (target > journalSize() || target == journalApplied()) return;
  OperationScope operation;
  Open open = whatIsOpen();
  const std::string view = journalViewState();
  Touched touched;
  while (journalApplied() > target) {
    size_t e = journalApplied() - 1;
    if (!journalUndo()) break;
    touched.entries.push_back(e);
    writeLogf("Undone: %s", journalEntry(e).description.c_str());
  }
  while (journalApplied() < target) {
    size_t e = journalApplied();
    if (!journalRedo()) break;
    touched.entries.push_back(e);
    writeLogf("Redone: %s", journalEntry(e).description.c_str());
  }
  journalSetViewState(view);
  bool actionClosed = closeChanged(open, touched);
  showEverything(open, actionClosed, touched);
}

void showUndoHook() { showUndoState(); }
}  // namespace

void showAllFromTables() { showEverything(Open(), false, Touched()); }

void doUndoAction(int action) {
  if (action == UA_UNDO && journalApplied() > 0) bringTo(journalApplied() - 1);
  else if (action == UA_REDO) bringTo(journalApplied() + 1);
}

void undoToEntry(long index) {
  if (index < -1 || index >= static_cast<long>(journalSize())) return;
  bringTo(static_cast<size_t>(index + 1));
}

void startUndo() {
  journalStart();
  markSaved();
  showUndoState();
}

void installUndo() {
  // The journal records before the buttons show it.
  journalInstall();
  unsavedInstall();  // reads what the journal recorded
  recoveryInstall();  // writes it to journal.dat
  onOperationEnd(showUndoHook);
  journalFallbackName = historyFallbackName;
  rememberHistoryWidget();
}
