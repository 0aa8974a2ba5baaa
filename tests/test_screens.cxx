// What the screens show: the round and the acting creature in the title and
// on the Combat page, alerts that come one after another, the results of an
// action in the lists, and widgets whose contents fit them.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Tile.H>

#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Counter.H>

#include <FL/Fl_Input_.H>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/startup.h"
#include "combat/combattab.h"
#include "combat/endofround.h"
#include "combat/initiative.h"
#include "combat/spells.h"
#include "effects/hptotals.h"
#include "records/rules.h"
#include "tests/combatutil.h"
#include "ui/dialogs.h"
#include "ui/edit_page.h"
#include "ui/initiative_page.h"
#include "ui/palette.h"
#include "ui/system_page.h"
#include "ui/widgets.h"
#include "ui/windows.h"

#include <FL/fl_draw.H>  // after the test headers: it brings the X names

namespace {
using Lines = std::vector<std::string>;
std::string title() { return a_MainWindow->label() ? a_MainWindow->label() : ""; }
std::string roundShown() { return a_CTRound->label() ? a_CTRound->label() : ""; }
}  // namespace

class Screens : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    config.i_roundCount = 3;
    makeCreature(0, "Ann", 20, 20);
    makeCreature(11, "Orc Warrior", 10, 10);
    setOrder({11, 0});
    setCombatDisplay(CD_CHOOSE_INITIATOR);
  }
};

// The title and the round follow the fight whatever changed them: they are
// refreshed before every wait of the program, as Fl::check() does here.
TEST_F(Screens, TheTitleShowsTheRoundAndTheCreatureChosenToAct) {
  Fl::check();
  EXPECT_EQ(title(), "VORN - Round 3");
  EXPECT_EQ(roundShown(), "Round\n3");

  chooseInitiator(11);
  Fl::check();
  EXPECT_EQ(title(), "VORN - Round 3 - B - Orc Warrior");
  chooseAction(ACT_MELEE);
  Fl::check();
  EXPECT_EQ(title(), "VORN - Round 3 - B - Orc Warrior") << "while it acts";
  press(a_CTCancel);
  Fl::check();
  EXPECT_EQ(title(), "VORN - Round 3");

  // Everybody has acted, so the round ends without a question.
  for (int s : {0, 11}) players[s].i_doneAttacks = players[s].i_noAttacks;
  press(a_CTEndOfRound);
  Fl::check();
  EXPECT_EQ(title(), "VORN - Round 4");
  EXPECT_EQ(roundShown(), "Round\n4");

  // The round typed in the settings.
  typeInto(aSys_Rounds, "12");
  Fl::check();
  EXPECT_EQ(title(), "VORN - Round 12");
  EXPECT_EQ(roundShown(), "Round\n12");
}

// The round shows on the Combat page below the order of action, clear of
// the buttons beside it.
TEST_F(Screens, TheRoundIsOnTheCombatPage) {
  EXPECT_TRUE(a_CTRound->visible());
  EXPECT_EQ(a_CTRound->parent(), a_TCombat);
  for (Fl_Widget *w : {(Fl_Widget *)aCB_MoreDetails, (Fl_Widget *)a_CTHelp, (Fl_Widget *)a_CTMessage}) {
    bool apart = a_CTRound->x() >= w->x() + w->w() || w->x() >= a_CTRound->x() + a_CTRound->w() ||
                 a_CTRound->y() >= w->y() + w->h() || w->y() >= a_CTRound->y() + a_CTRound->h();
    EXPECT_TRUE(apart) << "the round box overlaps " << (w->label() ? w->label() : "a widget");
  }
  config.i_roundCount = 9999;
  showRoundAndActor();
  int lw = 0, lh = 0;
  Fl::w();
  a_CTRound->measure_label(lw, lh);
  EXPECT_LE(lw, a_CTRound->w() - 4);
  EXPECT_LE(lh, a_CTRound->h() - 4);
}

// ---------------------------------------------------------------- results of an action
TEST_F(Screens, ASpellTakenFromItsSlotShowsAtOnceInSpellsLeft) {
  VORNplayer &ann = players[0];
  giveSpellSlots(ann, 3, 3);
  chooseInitiator(0);
  chooseAction(ACT_SPELL_WILL);
  Lines before{"Name: 0 - Ann", "Speed: 0", "@b@.Spells Left: 3/3/3"};
  EXPECT_EQ(browserLines(a_CTInitiatorDetails), before);
  a_CTSpellLevel->value(2);
  a_CTSpellLevel->do_callback();
  press(a_CTSpellAcceptThis);
  Lines after{"Name: 0 - Ann", "Speed: 0", "@b@.Spells Left: 3/3/2"};
  EXPECT_EQ(browserLines(a_CTInitiatorDetails), after);
  EXPECT_EQ(browserLines(a_EDInitiatorDetails1), after);

  // A heal that takes a slot too (the second flag of the Other sub-tab).
  press(a_CTSpellAllDone);
  chooseInitiator(0);
  chooseAction(ACT_HEAL);
  a_CTOtherSpellLevel->value(1);
  clickLine(a_CTOtherActions, targetLineOf(0));
  typeInto(a_CTOtherHealHP, "2");
  press(a_CTAcceptOtherAction);
  EXPECT_EQ(browserLines(a_CTInitiatorDetails)[2], "@b@.Spells Left: 3/2/2");
}

TEST_F(Screens, AHealSaysHowManyHitPointsEachReceiverGot) {
  players[0].i_hp[HP_CUR] = 15;  // 5 below the maximum of 20
  players[11].i_hp[HP_CUR] = 4;  // 6 below its 10
  chooseInitiator(0);
  chooseAction(ACT_HEAL);
  clickLine(a_CTOtherActions, targetLineOf(0));
  clickLine(a_CTOtherActions, targetLineOf(11));
  typeInto(a_CTOtherHealHP, "7");
  press(a_CTAcceptOtherAction);
  EXPECT_EQ(players[0].i_hp[HP_CUR], 20);
  EXPECT_EQ(players[11].i_hp[HP_CUR], 10);
  // The receivers from the last line up, as they are healed; what they got,
  // not what was rolled.
  std::string shown = message(6);
  EXPECT_NE(shown.find("0 - Ann +5 HP (now 20)"), std::string::npos) << shown;
  EXPECT_NE(shown.find("B - Orc Warrior +6 HP (now 10)"), std::string::npos) << shown;
  EXPECT_EQ(shown.rfind("@B63@.Healed: ", 0), 0u) << shown;
}

TEST_F(Screens, SaveAllSaysWhenItSavedWithoutADialog) {
  showSavedAt(false);  // a save made by an earlier test of this program may show
  EXPECT_STREQ(aSys_SavedAt->label() ? aSys_SavedAt->label() : "", "");
  auto clock = []() {
    char t[32];
    time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    strftime(t, sizeof t, "Saved at %H:%M", &local);
    return std::string(t);
  };
  std::string before = clock();
  press(aSys_SaveAll);
  std::string after = clock();
  std::string shown = aSys_SavedAt->label() ? aSys_SavedAt->label() : "";
  EXPECT_TRUE(shown == before || shown == after) << shown;
  EXPECT_EQ(finishSaves(), 0);  // the click hands the files to the writer
  EXPECT_FALSE(alertWindow && alertWindow->shown()) << "a save that worked raises no dialog";
  EXPECT_TRUE(fileExists(gamePath("system.dat")));
  EXPECT_EQ(aSys_SavedAt->parent(), a_TSystem);

  // A save that fails says why in its alert, and no time stays beside it.
  aSys_playerFilename->value("no-such-dir/party.dat");
  press(aSys_SaveAll);
  EXPECT_EQ(finishSaves(), 1);
  EXPECT_STREQ(aSys_SavedAt->label(), "");
  EXPECT_TRUE(alertWindow && alertWindow->shown());
}

// ---------------------------------------------------------------- alerts
namespace {
int alertLineHeight() {
  fl_font(alertMessage->textfont(), alertMessage->textsize());
  return fl_height();
}
// Every shown line of the alert's text lies inside the dialog, above its
// button.
void expectAlertFitsItsText() {
  int lines = alertMessage->shownLines();
  int shown = lines < ALERT_MAX_LINES ? lines : ALERT_MAX_LINES;
  EXPECT_GE(alertMessage->h(), shown * alertLineHeight()) << lines << " lines";
  EXPECT_LE(alertMessage->y() + alertMessage->h(), alertButton->y());
  EXPECT_LE(alertButton->y() + alertButton->h(), alertWindow->h());
  EXPECT_LE(alertMessage->x() + alertMessage->w(), alertWindow->w());
  // No scroll bar while every line fits.
  EXPECT_EQ(alertMessage->scrollbarVisible(), lines > ALERT_MAX_LINES) << lines << " lines";
  // The newest text is in view, and while every line fits, the first too,
  // at the top.
  int x = 0, y = 0;
  EXPECT_NE(alertMessage->position_to_xy(alertMessage->buffer()->length() - 1, &x, &y), 0)
      << "the last line is scrolled out of view";
  EXPECT_LE(y + alertLineHeight(), alertMessage->y() + alertMessage->h()) << "the last line is cut";
  if (lines <= ALERT_MAX_LINES) {
    ASSERT_NE(alertMessage->position_to_xy(0, &x, &y), 0) << "the first line is scrolled out of view";
    EXPECT_LE(y, alertMessage->y() + Fl::box_dy(alertMessage->box()) + 2) << "the first line is not at the top";
  }
}
}  // namespace

TEST_F(Screens, ThreeOrcsDownedByOneFireballGiveThreeLinesInOneAlert) {
  makeCreature(10, "Orc Chief", 10, 10);
  makeCreature(12, "Orc Archer", 10, 10);
  setOrder({10, 11, 12, 0});
  chooseInitiator(0);
  chooseAction(ACT_SPELL_REF);
  for (int s : {10, 11, 12}) clickLine(a_CTSpellEffects, targetLineOf(s));
  clickLine(a_CTSpellModifiers, SPELL_NO_SAVE);
  typeInto(a_CTSpellDamage, "12");
  press(a_CTSpellAcceptThis);
  for (int s : {10, 11, 12}) EXPECT_EQ(players[s].i_hp[HP_CUR], -2);
  ASSERT_TRUE(alertWindow && alertWindow->shown());
  // The targets are taken from the last line up.
  std::string lines[3];
  for (int i = 0; i < 3; i++) {
    int s = targetAtLine(targetLineOf(12) - i);
    lines[i] = std::string(nameOf(players[s]).text) + " is now unconcious !!";
  }
  EXPECT_EQ(std::string(alertMessage->value()), lines[0] + "\n" + lines[1] + "\n" + lines[2]);
  EXPECT_EQ(alertMessage->shownLines(), 3);
  expectAlertFitsItsText();

  // Closed, the next alert starts a dialog of its own.
  press(alertButton);
  doSystemAlert("One more");
  EXPECT_STREQ(alertMessage->value(), "One more");
}

TEST_F(Screens, TheAlertGrowsToTenLinesThenScrollsAndWrapsLongPaths) {
  doSystemAlert("First");
  EXPECT_EQ(alertMessage->shownLines(), 1);
  const int small = alertWindow->h();
  expectAlertFitsItsText();
  int grown = small;
  for (int i = 2; i <= ALERT_MAX_LINES; i++) {
    doSystemAlertf("Alert %d", i);
    EXPECT_GE(alertWindow->h(), grown);
    grown = alertWindow->h();
    expectAlertFitsItsText();
  }
  EXPECT_GT(grown, small);
  EXPECT_EQ(alertMessage->shownLines(), ALERT_MAX_LINES);
  doSystemAlert("Alert 11");
  doSystemAlert("Alert 12");
  EXPECT_EQ(alertWindow->h(), grown) << "past ten lines the text scrolls";
  expectAlertFitsItsText();
  int x = 0, y = 0;
  EXPECT_EQ(alertMessage->position_to_xy(0, &x, &y), 0) << "the oldest line scrolled out of view";
  std::string all = alertMessage->value();
  EXPECT_EQ(all.rfind("First\nAlert 2\n", 0), 0u);
  EXPECT_EQ(all.substr(all.size() - 17), "Alert 11\nAlert 12");
  press(alertButton);

  // A long path wraps at the width of the dialog: nothing of it is cut.
  std::string path = "/home/gamemaster/campaigns/the-sunken-citadel-of-the-forgotten-kings/sessions/"
                     "twelve/party-of-five/monsters-and-more/monst.dat";
  doSystemAlertf("Monster Load Failed (%s)", path.c_str());
  EXPECT_EQ(std::string(alertMessage->value()), "Monster Load Failed (" + path + ")");
  fl_font(alertMessage->textfont(), alertMessage->textsize());
  int textWidth = static_cast<int>(fl_width(alertMessage->value()));
  ASSERT_GT(textWidth, alertMessage->w()) << "the path is long enough to need wrapping";
  EXPECT_GE(alertMessage->shownLines(), 2);
  expectAlertFitsItsText();
  for (int pos = 0; pos < alertMessage->buffer()->length(); pos++) {
    ASSERT_NE(alertMessage->position_to_xy(pos, &x, &y), 0) << "character " << pos << " is not on show";
    EXPECT_LT(x, alertMessage->x() + alertMessage->w()) << "character " << pos << " is cut";
  }
}

// ---------------------------------------------------------------- widgets that fit their contents
namespace {
// The window drawn with `page` in front, as on screen.
void drawWith(Fl_Widget *page) {
  for (Fl_Widget *p = page; p->parent(); p = p->parent())
    if (Fl_Tabs *tabs = dynamic_cast<Fl_Tabs *>(p->parent())) tabs->value(p);
  Fl_Window *win = page->window();
  if (!win->shown()) win->show();
  win->redraw();
  Fl::check();
  Fl::flush();
}

// Every line of a list is on show whole: as many rows as the toolkit gives
// a line of it (its second line; the first also takes the rows above it),
// above the bottom of its text area.
void expectEveryLineWhole(Fl_Browser_ *b, int lines, const char *what) {
  ASSERT_GE(lines, 3) << what;
  Rows second = lineRows(b, 2);
  const int lineH = second.last - second.first + 1;
  fl_font(b->textfont(), b->textsize());
  EXPECT_GE(lineH, fl_height() - 2) << what;
  for (int line = 1; line <= lines; line++) {
    Rows r = lineRows(b, line);
    ASSERT_GE(r.first, 0) << what << ": line " << line << " is not on show";
    if (line == 1) EXPECT_GE(r.last - r.first + 1, lineH) << what << ": line 1 is cut";
    else EXPECT_EQ(r.last - r.first + 1, lineH) << what << ": line " << line << " is cut";
    EXPECT_LE(r.last, textBottom(b)) << what << ": line " << line;
  }
}

bool apart(int a1, int a2, int b1, int b2) { return a2 <= b1 || b2 <= a1; }
}  // namespace

TEST_F(Screens, TheSixMessageLinesShowWhole) {
  // The six lines an attack on a creature with damage reduction can give,
  // the longest of each kind.
  const char *lines[6] = {"@B95@.!!! They are stunned for 2147483647 rounds.... !!!",
                          "!!! The Initiator selected has a Spell Failure of 100% and has SUCCEEDED !!!",
                          "@B88@.Damage Reduction: 2147483647/2147483647 Adamantine ... Please adjust manually !!!!",
                          "@B88@.!!! A possible CRITICAL Success ... roll again !!!",
                          "@B88@.!!! Please roll Spell Resistances !!!",
                          "@B63@.Healed: 0 - Ann +20 HP (now 20), B - Orc Warrior +10 HP (now 10)"};
  a_CTMessage->clear();
  for (const char *l : lines) a_CTMessage->add(l);
  drawWith(a_TCombat);
  expectEveryLineWhole(a_CTMessage, 6, "Messages");
  EXPECT_FALSE(a_CTMessage->scrollbar.visible()) << "all six lines fit";
  // The details above it hold their lines whole too.
  setSpellMax(players[11].spellsAvailable, 0, 2);
  chooseInitiator(11);
  drawWith(a_TCombat);
  expectEveryLineWhole(a_CTInitiatorDetails, a_CTInitiatorDetails->size(), "Initiator Details");
  EXPECT_LE(a_CTInitiatorDetails->y() + a_CTInitiatorDetails->h() + 15, a_CTMessage->y())
      << "room for the label of the messages";
}

TEST_F(Screens, TheOrderOfActionShowsTheFiguresOfTheLongestNames) {
  // A name of the longest a record holds, stunned, unconscious and inactive.
  VORNplayer &giant = makeCreature(10, "Ancient Wyrm of the Northern Wastes", 120, -3);
  giant.i_stun = 2;
  giant.i_inactive = 1;
  makeCreature(12, "Hill Giant", 80, 80);
  setOrder({10, 11, 12, 0});
  drawWith(a_TCombat);
  const std::string figures = " (-3=" + std::to_string(getHPpercentage(10)) + "% *SUI 1:0)";
  std::vector<std::string> shown = browserLines(a_CBInitiators);
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].substr(shown[0].size() - figures.size()), figures) << shown[0];
  EXPECT_EQ(shown[0].rfind("@B95@.A - Anc", 0), 0u) << shown[0];
  EXPECT_NE(shown[0].find("..."), std::string::npos) << "the name is shortened, not the figures";
  EXPECT_EQ(shown[2], "C - Hill Giant (80=100% 1:0)") << "a name that fits stays whole";
  fl_font(a_CBInitiators->textfont(), a_CBInitiators->textsize());
  for (const std::string &l : shown) {
    std::string text = l.rfind("@B", 0) == 0 ? l.substr(l.find("@.") + 2) : l;
    EXPECT_LE(fl_width(text.c_str()), listTextWidth(a_CBInitiators, a_CBInitiators->scrollbar.visible())) << text;
  }
  EXPECT_FALSE(a_CBInitiators->hscrollbar.visible()) << "no line runs past the right edge";

  // Chosen, its line is rewritten white with the same rule.
  chooseInitiator(10);
  std::string chosen = browserLines(a_CBInitiators)[0];
  const std::string plain = " (-3=" + std::to_string(getHPpercentage(10)) + "% 1:0)";
  EXPECT_EQ(chosen.substr(chosen.size() - plain.size()), plain) << chosen;
  EXPECT_EQ(chosen.rfind("@B255@.A - Ancient", 0), 0u) << chosen;
  drawWith(a_TCombat);
  EXPECT_FALSE(a_CBInitiators->hscrollbar.visible());
}

TEST_F(Screens, EveryCombatModifierIsReadableWhole) {
  ASSERT_EQ(a_CTCombatMods->nitems(), 14);
  chooseInitiator(0);
  chooseAction(ACT_MELEE);
  drawWith(a_CTMelee);
  EXPECT_FALSE(a_CTCombatMods->hscrollbar.visible()) << "an item runs past the right edge";
  EXPECT_FALSE(a_CTCombatMods->scrollbar.visible()) << "an item is scrolled out of view";
  expectEveryLineWhole(a_CTCombatMods, a_CTCombatMods->nitems(), "Combat Mods");
  EXPECT_GE(a_CTCombatMods->textsize(), 11);
}

TEST_F(Screens, TheNamesBesideTheInitiativesStopShortOfTheNextColumn) {
  for (int s = FIRST_MONSTER; s < FIRST_MONSTER + 20; s++)
    makeCreature(s, "Ancient Wyrm of the Northern Wastes", 100, 100);
  makeCreature(1, "Bartholomew the Unconquerable", 20, 20);
  doInitiativeAction(IA_NEW_COMBAT);
  closeAlert();
  drawWith(a_TInitiatives);
  int labelled = 0;
  for (Fl_Input *in : w_Initiatives) {
    if (!in || !in->active() || !in->label() || !in->label()[0]) continue;
    labelled++;
    int lw = 0, lh = 0;
    in->measure_label(lw, lh);
    int right = in->x() + in->w() + lw;
    // The next column's total, or the end of the group the input is in.
    Fl_Widget *group = in->parent();
    int limit = group->x() + group->w();
    for (Fl_Input *other : w_Initiatives)
      if (other && other->parent() == group && other->x() > in->x() && other->y() == in->y())
        limit = std::min(limit, other->x());
    EXPECT_LT(right + 2, limit) << in->label();
  }
  EXPECT_EQ(labelled, 22);
}

namespace {
void collectTabs(Fl_Group *g, std::vector<Fl_Tabs *> &out) {
  if (Fl_Tabs *t = dynamic_cast<Fl_Tabs *>(g)) out.push_back(t);
  for (int i = 0; i < g->children(); i++)
    if (Fl_Group *c = g->child(i)->as_group()) collectTabs(c, out);
}
}  // namespace

// The toolkit squeezes the tabs of a row whose labels do not fit, cutting
// them ("Mass Skill C"): every row of tabs holds its labels whole, with the
// room the toolkit gives each around its label.
TEST_F(Screens, EveryTabShowsItsLabelWhole) {
  std::vector<Fl_Tabs *> rows;
  collectTabs(a_MainWindow, rows);
  ASSERT_GE(rows.size(), 2u);
  for (Fl_Tabs *row : rows) {
    int total = 0;
    std::string labels;
    for (int i = 0; i < row->children(); i++) {
      int w = 0, h = 0;
      row->child(i)->measure_label(w, h);
      total += w + 10;
      labels += std::string(row->child(i)->label() ? row->child(i)->label() : "") + " ";
    }
    EXPECT_LE(total, row->w()) << labels;
  }
}

TEST_F(Screens, TheEndOfRoundHeadingsShowWhole) {
  for (int s : {0, 11}) players[s].i_doneAttacks = 0;  // nobody has acted
  bool checked = false;
  int calls = 0;
  answerDialog([&]() {
    if (!a_EORWindow || !a_EORWindow->shown()) return false;
    // Drawn once it is mapped: the scroll bars are set by the drawing.
    if (++calls < 10) return false;
    EXPECT_STREQ(a_EORMessageList->text(1), "@bThe following Players/Monsters have not done all their actions:");
    fl_font(FL_HELVETICA_BOLD, a_EORMessageList->textsize());
    for (int line = 1; line <= a_EORMessageList->size(); line++) {
      std::string l = a_EORMessageList->text(line);
      if (l.rfind("@b", 0) != 0) continue;
      EXPECT_LE(fl_width(l.c_str() + 2), listTextWidth(a_EORMessageList, true)) << l;
    }
    EXPECT_FALSE(a_EORMessageList->hscrollbar.visible()) << "a heading runs past the right edge";
    checked = true;
    a_EORMessageNo->do_callback();
    return true;
  });
  press(a_CTEndOfRound);
  EXPECT_TRUE(checked);
}

TEST_F(Screens, TheSpellSlotLabelsHaveRoomBetweenTheFields) {
  Fl_Input *maxes[10] = {aEdit_SpellSlotMax0, aEdit_SpellSlotMax1, aEdit_SpellSlotMax2, aEdit_SpellSlotMax3,
                         aEdit_SpellSlotMax4, aEdit_SpellSlotMax5, aEdit_SpellSlotMax6, aEdit_SpellSlotMax7,
                         aEdit_SpellSlotMax8, aEdit_SpellSlotMax9};
  Fl_Input *curs[10] = {aEdit_SpellSlotCur0, aEdit_SpellSlotCur1, aEdit_SpellSlotCur2, aEdit_SpellSlotCur3,
                        aEdit_SpellSlotCur4, aEdit_SpellSlotCur5, aEdit_SpellSlotCur6, aEdit_SpellSlotCur7,
                        aEdit_SpellSlotCur8, aEdit_SpellSlotCur9};
  Fl::w();
  for (int l = 0; l < 10; l++) {
    int lw = 0, lh = 0;
    maxes[l]->measure_label(lw, lh);
    EXPECT_EQ(std::string(maxes[l]->label()).back(), ':') << "level " << l;
    // The label's box at the left of its field, clear of the field before
    // it on the row by a gap of a few pixels at least.
    int before = l == 0 || l == 6 ? maxes[l]->parent()->x() : curs[l - 1]->x() + curs[l - 1]->w();
    EXPECT_GE(maxes[l]->x() - lw - before, 10) << "level " << l << " label " << maxes[l]->label();
    // The two fields of a level: "max / cur".
    curs[l]->measure_label(lw, lh);
    EXPECT_GE(curs[l]->x() - lw - (maxes[l]->x() + maxes[l]->w()), 4) << "level " << l;
    EXPECT_TRUE(apart(maxes[l]->x(), maxes[l]->x() + maxes[l]->w(), curs[l]->x(), curs[l]->x() + curs[l]->w()));
    EXPECT_LE(curs[l]->x() + curs[l]->w(), maxes[l]->parent()->x() + maxes[l]->parent()->w());
  }
}

// ---------------------------------------------------------------- the dark screen
namespace {
struct RGB {
  unsigned char v[3];
};
RGB rgb(Fl_Color c) {
  RGB out;
  Fl::get_color(c, out.v[0], out.v[1], out.v[2]);
  return out;
}
double contrast(Fl_Color text, Fl_Color background) {
  RGB a = rgb(text), b = rgb(background);
  return contrastRatio(a.v, b.v);
}
bool inPalette(Fl_Color c) {
  for (const PaletteColour *p = paletteColours; p->what; p++)
    if (p->index == c) return true;
  return false;
}

// The "@B" codes of list lines written anywhere in the program's sources.
std::vector<int> lineColoursInSources() {
  std::vector<int> codes;
  std::string list = runCommand("cd '" + sourceDir() +
                                "' && grep -rhoE '@B[0-9]+' --include=*.cxx --include=*.h combat effects editing "
                                "records tools ui npc main.cxx | sort -u");
  size_t at = 0;
  while ((at = list.find("@B", at)) != std::string::npos) {
    codes.push_back(std::atoi(list.c_str() + at + 2));
    at += 2;
  }
  return codes;
}

// Every widget of a window, its groups' children included.
void widgetsOf(Fl_Widget *w, std::vector<Fl_Widget *> &out) {
  out.push_back(w);
  if (Fl_Group *g = w->as_group())
    for (int i = 0; i < g->children(); i++) widgetsOf(g->child(i), out);
}

// Text on a painted widget: a list's or an input's text, a button's label.
struct Painted {
  Fl_Widget *w;
  Fl_Color text, background;
};
std::vector<Painted> paintedWidgets() {
  std::vector<Fl_Widget *> all;
  for (Fl_Widget *win : {(Fl_Widget *)a_MainWindow, (Fl_Widget *)a_DetailsWindow, (Fl_Widget *)a_HelpWindow,
                         (Fl_Widget *)a_WeaponWindow, (Fl_Widget *)a_Exit, (Fl_Widget *)alertWindow,
                         (Fl_Widget *)AYSWindow})
    if (win) widgetsOf(win, all);
  std::vector<Painted> out;
  for (Fl_Widget *w : all) {
    if (Fl_Browser_ *b = dynamic_cast<Fl_Browser_ *>(w)) out.push_back({w, b->textcolor(), b->color()});
    else if (Fl_Input_ *in = dynamic_cast<Fl_Input_ *>(w)) {
      if (in->box() != FL_NO_BOX) out.push_back({w, in->textcolor(), in->color()});
    } else if (dynamic_cast<Fl_Button *>(w) && w->label() && w->label()[0])
      out.push_back({w, w->labelcolor(), w->color()});
  }
  return out;
}
std::string nameOfWidget(Fl_Widget *w) {
  if (w->label() && w->label()[0]) return w->label();
  if (w->tooltip()) return std::string("(") + w->tooltip() + ")";
  return "(unnamed)";
}
}  // namespace

TEST_F(Screens, EveryColouredLineAndWidgetIsReadableInBothPalettes) {
  std::vector<int> codes = lineColoursInSources();
  ASSERT_GE(codes.size(), 5u) << "the sources were not found";
  for (int code : codes) EXPECT_TRUE(inPalette(code)) << "@B" << code << " is painted outside the palette";

  std::vector<Painted> painted = paintedWidgets();
  ASSERT_GT(painted.size(), 100u);
  for (bool dark : {false, true}) {
    usePalette(dark);
    const char *which = dark ? "dark" : "light";
    // The coloured lines: red, yellow, green, cyan, white (the chosen one).
    for (const PaletteColour *p = paletteColours; p->what; p++)
      EXPECT_GE(contrast(FL_FOREGROUND_COLOR, p->index), 4.5) << which << ": " << p->what;
    // The plain grey and white of windows, lists and inputs.
    for (Fl_Color base : {FL_BACKGROUND_COLOR, FL_BACKGROUND2_COLOR})
      EXPECT_GE(contrast(FL_FOREGROUND_COLOR, base), 4.5) << which << ": base colour " << base;
    // The chosen line of the order of action and of the action types is
    // selected: its text is drawn for the selection colour of its list.
    for (Fl_Browser *b : {a_CBInitiators, a_CBActionType}) {
      Fl_Color text = fl_contrast(b->textcolor(), b->selection_color());
      EXPECT_GE(contrast(text, FL_WHITE), 4.5) << which << ": the chosen line of " << b->label();
    }
    // Every painted widget as the program built it.
    for (const Painted &p : painted) {
      bool known = inPalette(p.background) || p.background == FL_BACKGROUND_COLOR ||
                   p.background == FL_BACKGROUND2_COLOR;
      EXPECT_TRUE(known) << nameOfWidget(p.w) << " is painted " << p.background << " outside the palette";
      EXPECT_GE(contrast(p.text, p.background), 4.5) << which << ": " << nameOfWidget(p.w);
    }
  }
  usePalette(false);
}

TEST_F(Screens, TheDarkScreenSettingSwitchesEveryWindowAndIsSaved) {
  const RGB lightBackground = rgb(FL_BACKGROUND_COLOR), lightRed = rgb(FL_RED);
  ASSERT_EQ(aSys_flags->nitems(), 8);
  EXPECT_STREQ(aSys_flags->text(8), "Dark Screen");
  clickLine(aSys_flags, 8);
  EXPECT_EQ(config.flags.f_darkScreen, -1);
  Fl::check();
  EXPECT_TRUE(darkPalette());
  RGB background = rgb(FL_BACKGROUND_COLOR), text = rgb(FL_FOREGROUND_COLOR);
  EXPECT_LT(background.v[0] + background.v[1] + background.v[2], 3 * 80);
  EXPECT_GT(text.v[0] + text.v[1] + text.v[2], 3 * 200);

  // Saved in a reserved bit of the settings flags: the record keeps its
  // size, the other flags their bits.
  config.flags.f_logfile = -1;
  ASSERT_EQ(saveAllData(), 0);
  std::string saved = readFile(gamePath("system.dat"));
  ASSERT_EQ(saved.size(), sizeof(VORNsystem));
  unsigned short bits = static_cast<unsigned char>(saved[3420]) | static_cast<unsigned char>(saved[3421]) << 8;
  EXPECT_EQ(bits & 0x00FF, 0x0088) << std::hex << bits;

  // Loaded with the game, the palette follows the loaded setting.
  config.flags.f_darkScreen = 0;
  Fl::check();
  EXPECT_FALSE(darkPalette());
  RGB back = rgb(FL_BACKGROUND_COLOR), red = rgb(FL_RED);
  EXPECT_EQ(std::vector<int>(back.v, back.v + 3), std::vector<int>(lightBackground.v, lightBackground.v + 3));
  EXPECT_EQ(std::vector<int>(red.v, red.v + 3), std::vector<int>(lightRed.v, lightRed.v + 3));
  loadAllData();
  EXPECT_EQ(config.flags.f_darkScreen, -1);
  Fl::check();
  EXPECT_TRUE(darkPalette());
  setSystemFlag(0);
  EXPECT_EQ(aSys_flags->checked(8), 1);
  config.flags.f_darkScreen = 0;
  Fl::check();
}
