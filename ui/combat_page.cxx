// The Combat page: the action initiator sequence at the left, the nested
// tabs "Melee", "Spell" and "Other" with the combat target lists.
#include "ui/combat_page.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Tabs.H>

#include "combat/combattab.h"
#include "ui/pages.h"
#include "ui/vornpage.h"

Fl_Output *a_CTACBreakdown = nullptr;
Fl_Browser *a_CTWeaponDetails = nullptr;
Fl_Browser *a_CBActionType = nullptr;
Fl_Output *a_CTAttacksLeft = nullptr;
Fl_Button *a_CTHelp = nullptr;
Fl_Check_Browser *a_CTCombatMods = nullptr;

Fl_Browser *a_CBInitiators = nullptr;
Fl_Tabs *a_CTActions = nullptr;
Fl_Tile *a_CTMelee = nullptr, *a_CTSpell = nullptr, *a_CTOther = nullptr;
Fl_Browser *a_CTDefender = nullptr;
Fl_Check_Browser *a_CTSpellEffects = nullptr;
Fl_Check_Browser *a_CTSpellSaved = nullptr;
Fl_Check_Browser *a_CTOtherActions = nullptr;

void cb_a_CBInitiators(Fl_Browser *w, void *) {
  if (w->value() > 0) setCombatDisplay(1);
}
void cb_a_CTDefender(Fl_Browser *w, void *) {
  if (w->value() > 0) setCombatDisplay(4);
}
void cb_a_CTSpellEffects(Fl_Check_Browser *w, void *) {
  if (w->value() > 0) setCombatDisplay(6);
}
void cb_a_CTOtherActions(Fl_Check_Browser *, void *) { setCombatDisplay(5); }

namespace {
Fl_Browser *selectList(int x, int y, int w, int h, const char *label, const char *tip, Fl_Color colour) {
  Fl_Browser *b = new Fl_Browser(x, y, w, h, label);
  b->type(FL_SELECT_BROWSER);
  b->color(colour);
  b->labelsize(12);
  b->textsize(12);
  b->align(FL_ALIGN_TOP_LEFT);
  b->tooltip(tip);
  return b;
}

// A list without a callback keeps the check browser's own "call nothing",
// so its clicks never land on the toolkit's queue of pressed widgets.
Fl_Check_Browser *checkList(int x, int y, int w, int h, const char *label, const char *tip,
                            Fl_Callback *cb = nullptr) {
  Fl_Check_Browser *b = new Fl_Check_Browser(x, y, w, h, label);
  b->type(FL_MULTI_BROWSER);
  b->labelsize(12);
  b->textsize(12);
  b->align(FL_ALIGN_TOP_LEFT);
  b->tooltip(tip);
  if (cb) {
    b->callback(cb);
    b->when(FL_WHEN_RELEASE_ALWAYS);
  }
  return b;
}

Fl_Tile *actionPage(int x, int y, int w, int h, const char *label) {
  Fl_Tile *t = new VornPage(x, y, w, h, label);
  t->labelsize(12);
  return t;
}
}  // namespace

void build_combat_page(int x, int y, int, int) {
  a_CBInitiators = selectList(x + 5, y + 20, 200, 300, "Action Initiator Sequence",
                              "Whom will perform the action. This is sorted by their INITIATIVE roll. The blue line "
                              "means they have done an action.",
                              FL_GREEN);
  a_CBInitiators->callback((Fl_Callback *)cb_a_CBInitiators);

  // The sub-tabs take the right of the page; their widgets other than the
  // target lists belong to the actions themselves.
  const int tx = x + 215, ty = y + 5, tw = 588, th = 440;
  const int px = tx, py = ty + 25, pw = tw, ph = th - 25;
  a_CTActions = new Fl_Tabs(tx, ty, tw, th);
  a_CTActions->labelsize(12);

  a_CTMelee = actionPage(px, py, pw, ph, "Melee");
  a_CTDefender = selectList(px + pw - 215, py + 20, 210, 230, "Defender/Receiver",
                            "Who is defending against this attack", FL_YELLOW);
  a_CTDefender->callback((Fl_Callback *)cb_a_CTDefender);
  a_CTMelee->end();

  a_CTSpell = actionPage(px, py, pw, ph, "Spell");
  a_CTSpellEffects = checkList(px + 5, py + 20, 200, 200, "Whom it Effects", "Who is effected by the spell",
                               (Fl_Callback *)cb_a_CTSpellEffects);
  a_CTSpellSaved = checkList(px + 210, py + 20, 200, 200, "Who DID NOT save", "Who did not save against the spell");
  a_CTSpell->end();

  a_CTOther = actionPage(px, py, pw, ph, "Other");
  a_CTOtherActions = checkList(px + 5, py + 20, 200, 200, "Whom it Effects", "Who is effected by the action",
                               (Fl_Callback *)cb_a_CTOtherActions);
  a_CTOther->end();

  a_CTActions->end();
  a_CTActions->value(a_CTMelee);
}
