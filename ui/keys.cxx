// The keyboard of the main window. The shortcuts are looked at before the
// widget with focus sees the key: the figures of the fight are typed into
// inputs, and an input would use Ctrl+D, Ctrl+E and Ctrl+N for its own
// editing and never pass them on.
#include "ui/keys.h"

#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Text_Editor.H>
#include <FL/Fl_Tile.H>

#include "app/undo.h"
#include "combat/lists.h"
#include "effects/hptotals.h"
#include "records/operation.h"
#include "records/rules.h"
#include "records/vornrecords.h"
#include "ui/combat_page.h"
#include "ui/windows.h"

const char *const keyHelpLines[] = {
    "  Alt+1 ... Alt+9, Alt+0   the ten main tabs, from \"Combat\" to \"SRD Text\"",
    "  Ctrl+PgUp / Ctrl+PgDn    the sub-tab before / after the one on show (Combat, Edit/Add, Other)",
    "  Ctrl+N                   choose the next creature in the order of action that has not acted",
    "  Up / Down, Enter         move in a list and choose the line, as a click on it does",
    "  Space (or Enter)         tick the line of a check list",
    "  Ctrl+Enter               \"Calc\"; pressed again for the same attack or spell: \"Accept this",
    "                           Attack\" / \"Accept this Spell\"; on the \"Other\" sub-tab \"Accept Action\"",
    "  Ctrl+D                   \"All Attacks done\" / \"All Spells Done\"",
    "  Ctrl+E                   \"End Of Round\"",
    "  Ctrl+Z / Ctrl+Y          \"Undo\" / \"Redo\" of the last accepted change (also Ctrl+Shift+Z);",
    "                           in a text field they undo and redo the typing",
    "  Tab / Shift+Tab          the next / previous field; read-only fields are passed by",
    "  Enter in Roll or Damage  moves on as Tab does",
    "  Enter / Escape           the default button / the cancel answer of every dialog",
    "  Letters in a choice      pick the first item that begins with them (\"ha\": \"HalfElf\")",
    nullptr};

namespace {
// What Ctrl+Enter calculated last: the next Ctrl+Enter on the same action
// (same initiator, defender, weapon and attack) accepts it. The figures may
// be changed in between, as a player's damage is typed after "Calc".
struct Calculated {
  Fl_Widget *calc = nullptr;
  int initiator = -1, defender = -1, weapon = -1, done = -1;
  bool operator==(const Calculated &o) const {
    return calc == o.calc && initiator == o.initiator && defender == o.defender && weapon == o.weapon &&
           done == o.done;
  }
};
Calculated calculated;

Calculated now(Fl_Widget *calc) {
  Calculated c;
  c.calc = calc;
  c.initiator = config.i_actionInitID;
  c.defender = config.i_actionRecvID;
  c.weapon = config.i_actionWeaponSelected;
  if (isCreature(c.initiator)) c.done = players[c.initiator].i_doneAttacks;
  return c;
}

bool usable(Fl_Widget *w) { return w && w->visible_r() && w->active_r(); }

bool press(Fl_Widget *w) {
  if (!usable(w)) return false;
  w->do_callback();
  return true;
}

// The first widget of a group that takes the focus.
bool focusFirst(Fl_Widget *w) {
  if (!w || !w->visible_r() || !w->active_r()) return false;
  Fl_Group *g = w->as_group();
  if (!g || g->as_window()) return w->take_focus() != 0;
  if (dynamic_cast<Fl_Browser_ *>(w)) return w->take_focus() != 0;
  for (int i = 0; i < g->children(); i++)
    if (focusFirst(g->child(i))) return true;
  return false;
}

// The sub-tabs of a page: its first tab group on show.
Fl_Tabs *subTabs(Fl_Widget *w) {
  Fl_Group *g = w ? w->as_group() : nullptr;
  if (!g) return nullptr;
  for (int i = 0; i < g->children(); i++) {
    Fl_Widget *c = g->child(i);
    if (!c->visible()) continue;
    if (Fl_Tabs *t = dynamic_cast<Fl_Tabs *>(c)) return t;
    if (Fl_Tabs *t = subTabs(c)) return t;
  }
  return nullptr;
}

bool selectMainTab(int index) {
  if (index < 0 || index >= a_TMain->children()) return false;
  a_TMain->value(a_TMain->child(index));
  // The old page's field is hidden now: the new page's first one takes the
  // keys (on the Initiatives page the list of its actions).
  if (!focusFirst(a_TMain->value())) a_TMain->take_focus();
  return true;
}

bool stepSubTab(int step) {
  Fl_Tabs *tabs = subTabs(a_TMain->value());
  if (!tabs || !tabs->active_r()) return false;
  int n = tabs->children(), at = tabs->find(tabs->value());
  for (int k = 1; k < n; k++) {
    Fl_Widget *page = tabs->child(((at + step * k) % n + n) % n);
    if (!page->active()) continue;
    tabs->value(page);
    tabs->take_focus();
    return true;
  }
  return false;
}

// Ctrl+Enter on the action's sub-tab.
bool calcOrAccept() {
  if (!usable(a_CTActions)) return false;
  Fl_Widget *page = a_CTActions->value();
  Fl_Widget *calc = nullptr, *accept = nullptr;
  if (page == a_CTMelee) {
    calc = a_CTCalc1;
    accept = a_CTthisAttack;
  } else if (page == a_CTSpell) {
    calc = a_CTSpellCalc;
    accept = a_CTSpellAcceptThis;
  } else if (page == a_CTOther) {
    accept = a_CTAcceptOtherAction;
  }
  if (calc && calculated == now(calc) && usable(accept)) {
    calculated = Calculated();
    return press(accept);
  }
  if (press(calc)) {
    calculated = now(calc);
    return true;
  }
  return press(accept);
}

bool allDone() {
  if (!usable(a_CTActions)) return false;
  Fl_Widget *page = a_CTActions->value();
  if (page == a_CTMelee) return press(a_CTallAttacksDone);
  if (page == a_CTSpell) return press(a_CTSpellAllDone);
  return false;
}

bool chooseNextCreature() {
  if (!usable(a_CBInitiators)) return false;
  // From the creature chosen but not yet acting, or from the top.
  int from = 0;
  if (a_CBActionType->active())
    for (int l = 1; l <= a_CBInitiators->size(); l++)
      if (initiatorAtLine(l) == config.i_actionInitID) from = l;
  int line = nextIdleInitiatorLine(from);
  if (line == 0) return false;
  a_CBInitiators->select(line);
  a_CBInitiators->make_visible(line);
  a_CBInitiators->do_callback();
  if (usable(a_CBActionType)) a_CBActionType->take_focus();
  return true;
}

// Ctrl+Z / Ctrl+Y undo and redo the last change, except in a text field:
// there they are the field's own undo of typing.
bool undoKey(int action) {
  Fl_Widget *focus = Fl::focus();
  Fl_Input_ *input = dynamic_cast<Fl_Input_ *>(focus);
  if ((input && !input->readonly()) || dynamic_cast<Fl_Text_Editor *>(focus)) return false;
  doUndoAction(action);
  return true;
}

// A shortcut of the main window; true when it was one.
bool shortcut() {
  int key = Fl::event_key();
  int mods = Fl::event_state(FL_CTRL | FL_ALT | FL_SHIFT | FL_META);
  if (mods == FL_ALT && key >= '0' && key <= '9') return selectMainTab(key == '0' ? 9 : key - '1');
  if ((mods == FL_CTRL && (key == 'z' || key == 'y')) || (mods == (FL_CTRL | FL_SHIFT) && key == 'z'))
    return undoKey(key == 'z' && mods == FL_CTRL ? UA_UNDO : UA_REDO);
  if (mods != FL_CTRL) return false;
  switch (key) {
    case FL_Page_Up:
      return stepSubTab(-1);
    case FL_Page_Down:
      return stepSubTab(1);
    case FL_Enter:
    case FL_KP_Enter:
      return calcOrAccept();
    case 'd':
      return allDone();
    case 'e':
      return press(a_CTEndOfRound);
    case 'n':
      return chooseNextCreature();
  }
  return false;
}

bool plainEnter() {
  return (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter) &&
         !Fl::event_state(FL_CTRL | FL_ALT | FL_SHIFT | FL_META);
}

int keyDispatch(int e, Fl_Window *window) {
  if (e != FL_KEYBOARD || !a_MainWindow || window != a_MainWindow || (Fl::modal() && Fl::modal() != window))
    return Fl::handle_(e, window);

  if (shortcut()) return 1;

  Fl_Widget *focus = Fl::focus();
  if (plainEnter()) {
    // The figures typed for an attack or a spell: Enter moves on.
    if (focus == a_CTMeleeRoll || focus == a_CTMeleeDamage || focus == a_CTSpellDamage) {
      static char tab[] = "\t";
      Fl::e_keysym = FL_Tab;
      Fl::e_text = tab;
      Fl::e_length = 1;
      return Fl::handle_(e, window);
    }
    // Choosing in a list of the fight leads on to the next step.
    const struct {
      Fl_Widget *list, *next;
    } steps[] = {{a_CBInitiators, a_CBActionType},
                 {a_CBActionType, a_CTActions},
                 {a_CTWeaponUsed, a_CTDefender},
                 {a_CTDefender, a_CTMeleeRoll}};
    for (const auto &step : steps) {
      if (focus != step.list) continue;
      int used = Fl::handle_(e, window);
      if (used) {
        if (step.next == a_CTActions) focusFirst(usable(a_CTActions) ? a_CTActions->value() : nullptr);
        else if (usable(step.next)) step.next->take_focus();
      }
      return used;
    }
  }
  return Fl::handle_(e, window);
}
}  // namespace

int nextIdleInitiatorLine(int line) {
  int n = a_CBInitiators->size();
  for (int k = 1; k <= n; k++) {
    int at = (line + k - 1) % n + 1;
    int s = initiatorAtLine(at);
    if (s < 0) continue;
    const VORNplayer &p = players[s];
    if (p.i_doneAttacks > 0 || p.flags.f_disabled || getHPs(s) <= p.i_unconciousAt) continue;
    return at;
  }
  return 0;
}

namespace {
// Every event that can run a callback is one operation; pointer motion
// cannot, and is left out so that its ends cost nothing.
int dispatch(int e, Fl_Window *window) {
  if (e == FL_MOVE || e == FL_ENTER || e == FL_LEAVE || e == FL_NO_EVENT) return keyDispatch(e, window);
  OperationScope operation;
  return keyDispatch(e, window);
}
}  // namespace

void installKeys() { Fl::event_dispatch(dispatch); }
