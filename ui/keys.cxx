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
#include "ui/registry.h"
#include "ui/windows.h"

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

bool selectMainTab(char digit) {
  const PageSpec *page = pageOfAltDigit(digit);
  if (!page || !page->tile) return false;
  a_TMain->value(page->tile);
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

// Turns the key into a Tab: the toolkit then moves on as Tab does.
bool moveOnAsTab(int, int) {
  static char tab[] = "\t";
  Fl::e_keysym = FL_Tab;
  Fl::e_text = tab;
  Fl::e_length = 1;
  return false;
}

bool isFigure(Fl_Widget *w) { return w && (w == a_CTMeleeRoll || w == a_CTMeleeDamage || w == a_CTSpellDamage); }

// What the Alt digits pick, from the list of pages.
std::string mainTabsHelp() {
  static const char *const counts[] = {"no", "one", "two",   "three", "four", "five",
                                       "six", "seven", "eight", "nine", "ten"};
  std::vector<const PageSpec *> tabs;
  for (const PageSpec &p : pageRegistry())
    if (pageAltDigit(p)) tabs.push_back(&p);
  if (tabs.empty()) return "no main tabs";
  return std::string("the ") + counts[tabs.size()] + " main tabs, from \"" + tabs.front()->label + "\" to \"" +
         tabs.back()->label + "\"";
}

// Where a binding applies.
enum KeyPlace {
  KP_MAIN_WINDOW,  // anywhere in the main window, the focus in a text field included
  KP_FIGURES,      // the figures typed for an attack or a spell ("Roll", "Damage")
  KP_LISTS,        // every list (the lists' own keys)
  KP_CHECK_LISTS,  // every check list (theirs)
  KP_FIELDS,       // every window's fields (the toolkit's)
  KP_DIALOGS,      // every dialog (its default and cancel answers)
  KP_CHOICES       // every drop-down choice (its own type-ahead)
};
const int KEY_PRESSES = 3;
struct KeyStroke {
  int mods, key;
  const char *name;  // as the help and the tooltips write it; null: no press
};
struct KeyBinding {
  KeyId id;
  KeyPlace where;
  const char *keys;              // the help's column of keys
  const char *does;              // what it does; a newline goes on in the next line
  std::string (*describe)();     // or this, for a text made from other tables
  KeyStroke presses[KEY_PRESSES];
  // The action, given which press matched and the key: true when it used
  // the key. Null for a key that the widget or dialog answers itself.
  bool (*run)(int press, int key);
};

// Pseudo-key of a press: any digit.
const int ANY_DIGIT = -1;
const int MODS = FL_CTRL | FL_ALT | FL_SHIFT | FL_META;

// Every key the program answers, each written once. The main window's
// dispatcher runs the bindings that have an action where they apply; the
// others are the lists', fields' and dialogs' own, listed for the help.
const KeyBinding bindings[] = {
    {K_MAIN_TABS, KP_MAIN_WINDOW, "Alt+1 ... Alt+9, Alt+0", nullptr, mainTabsHelp, {{FL_ALT, ANY_DIGIT, "Alt+1"}},
     [](int, int key) { return selectMainTab(static_cast<char>(key)); }},
    {K_SUB_TABS, KP_MAIN_WINDOW, "Ctrl+PgUp / Ctrl+PgDn",
     "the sub-tab before / after the one on show (Combat, Edit/Add, Other)", nullptr,
     {{FL_CTRL, FL_Page_Up, "Ctrl+PgUp"}, {FL_CTRL, FL_Page_Down, "Ctrl+PgDn"}},
     [](int press, int) { return stepSubTab(press == 0 ? -1 : 1); }},
    {K_NEXT_CREATURE, KP_MAIN_WINDOW, "Ctrl+N", "choose the next creature in the order of action that has not acted",
     nullptr, {{FL_CTRL, 'n', "Ctrl+N"}}, [](int, int) { return chooseNextCreature(); }},
    {K_LIST_LINES, KP_LISTS, "Up / Down, Enter", "move in a list and choose the line, as a click on it does", nullptr,
     {{0, FL_Up, "Up"}, {0, FL_Down, "Down"}, {0, FL_Enter, "Enter"}}, nullptr},
    {K_TICK_LINE, KP_CHECK_LISTS, "Space (or Enter)", "tick the line of a check list", nullptr,
     {{0, ' ', "Space"}, {0, FL_Enter, "Enter"}}, nullptr},
    {K_CALC_ACCEPT, KP_MAIN_WINDOW, "Ctrl+Enter",
     "\"Calc\"; pressed again for the same attack or spell: \"Accept this\n"
     "Attack\" / \"Accept this Spell\"; on the \"Other\" sub-tab \"Accept Action\"",
     nullptr, {{FL_CTRL, FL_Enter, "Ctrl+Enter"}, {FL_CTRL, FL_KP_Enter, "Ctrl+Enter"}},
     [](int, int) { return calcOrAccept(); }},
    {K_ALL_DONE, KP_MAIN_WINDOW, "Ctrl+D", "\"All Attacks done\" / \"All Spells Done\"", nullptr,
     {{FL_CTRL, 'd', "Ctrl+D"}}, [](int, int) { return allDone(); }},
    {K_END_OF_ROUND, KP_MAIN_WINDOW, "Ctrl+E", "\"End Of Round\"", nullptr, {{FL_CTRL, 'e', "Ctrl+E"}},
     [](int, int) { return press(a_CTEndOfRound); }},
    {K_UNDO_REDO, KP_MAIN_WINDOW, "Ctrl+Z / Ctrl+Y",
     "\"Undo\" / \"Redo\" of the last accepted change (also Ctrl+Shift+Z);\n"
     "in a text field they undo and redo the typing",
     nullptr, {{FL_CTRL, 'z', "Ctrl+Z"}, {FL_CTRL, 'y', "Ctrl+Y"}, {FL_CTRL | FL_SHIFT, 'z', "Ctrl+Shift+Z"}},
     [](int press, int) { return undoKey(press == 0 ? UA_UNDO : UA_REDO); }},
    {K_FIELDS, KP_FIELDS, "Tab / Shift+Tab", "the next / previous field; read-only fields are passed by", nullptr,
     {{0, FL_Tab, "Tab"}, {FL_SHIFT, FL_Tab, "Shift+Tab"}}, nullptr},
    {K_FIGURES, KP_FIGURES, "Enter in Roll or Damage", "moves on as Tab does", nullptr,
     {{0, FL_Enter, "Enter"}, {0, FL_KP_Enter, "Enter"}}, moveOnAsTab},
    {K_DIALOGS, KP_DIALOGS, "Enter / Escape", "the default button / the cancel answer of every dialog", nullptr,
     {{0, FL_Enter, "Enter"}, {0, FL_Escape, "Escape"}}, nullptr},
    {K_CHOICE_LETTERS, KP_CHOICES, "Letters in a choice",
     "pick the first item that begins with them (\"ha\": \"HalfElf\")", nullptr, {}, nullptr},
};

bool matches(const KeyStroke &p, int key, int mods) {
  if (!p.name || p.mods != mods) return false;
  return p.key == ANY_DIGIT ? key >= '0' && key <= '9' : p.key == key;
}

bool applies(KeyPlace place, Fl_Widget *focus) {
  if (place == KP_MAIN_WINDOW) return true;
  if (place == KP_FIGURES) return isFigure(focus);
  return false;
}

// Runs the binding of the key pressed that applies where the focus is:
// true when it used the key.
bool runBinding() {
  const int key = Fl::event_key(), mods = Fl::event_state(MODS);
  Fl_Widget *focus = Fl::focus();
  for (const KeyBinding &b : bindings) {
    if (!b.run || !applies(b.where, focus)) continue;
    for (int i = 0; i < KEY_PRESSES; i++)
      if (matches(b.presses[i], key, mods)) return b.run(i, key);
  }
  return false;
}

const KeyBinding &binding(KeyId id) {
  for (const KeyBinding &b : bindings)
    if (b.id == id) return b;
  return bindings[0];
}

bool plainEnter() {
  return (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter) && !Fl::event_state(MODS);
}

int keyDispatch(int e, Fl_Window *window) {
  if (e != FL_KEYBOARD || !a_MainWindow || window != a_MainWindow || (Fl::modal() && Fl::modal() != window))
    return Fl::handle_(e, window);

  if (runBinding()) return 1;

  Fl_Widget *focus = Fl::focus();
  if (plainEnter()) {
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

const char *keyName(KeyId id, int press) {
  if (press < 0 || press >= KEY_PRESSES) return "";
  const char *name = binding(id).presses[press].name;
  return name ? name : "";
}

std::string keyTip(const char *what, KeyId id, int press) { return std::string(what) + " (" + keyName(id, press) + ")"; }

std::vector<std::string> keyHelpLines() {
  std::vector<std::string> lines;
  for (const KeyBinding &b : bindings) {
    const std::string does = b.describe ? b.describe() : b.does;
    size_t from = 0;
    for (bool first = true; from <= does.size(); first = false) {
      size_t end = does.find('\n', from);
      if (end == std::string::npos) end = does.size();
      char column[64];
      snprintf(column, sizeof column, "  %-24s ", first ? b.keys : "");
      lines.push_back(column + does.substr(from, end - from));
      from = end + 1;
    }
  }
  return lines;
}

std::string withKeyList(const std::string &helpText) {
  const std::string mark = std::string("\n") + KEY_LIST_MARK + "\n";
  size_t at = helpText.find(mark);
  if (at == std::string::npos) return helpText;
  std::string list;
  for (const std::string &line : keyHelpLines()) list += line + "\n";
  return helpText.substr(0, at + 1) + list + helpText.substr(at + mark.size());
}
