// Fields that must not trap the hand: the initiative totals select their
// text on entry, fit their figures and question a slip before the order is
// built; a free slot's message starts empty; the weapon fields of the form
// show the record opened.
#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Tile.H>

#include <string>

#include "combat/initiative.h"
#include "tests/combatutil.h"
#include "tests/keyutil.h"
#include "ui/adjust_page.h"
#include "ui/autodamage_page.h"
#include "ui/edit_page.h"
#include "ui/initiative_page.h"
#include "ui/triggers_page.h"
#include "ui/windows.h"

// After the test framework: the drawing header brings X11 names with it.
#include <FL/fl_draw.H>

namespace {
class Fields : public VornTest {
 protected:
  void SetUp() override {
    VornTest::SetUp();
    startUp();
    if (alertWindow) alertWindow->hide();
  }
  void TearDown() override {
    a_MainWindow->hide();
    VornTest::TearDown();
  }
  // A click of the mouse on a widget of the shown main window.
  void click(Fl_Widget *w) {
    Fl::e_x = w->x() + w->w() / 2;
    Fl::e_y = w->y() + w->h() / 2;
    Fl::e_x_root = Fl::e_x + a_MainWindow->x();
    Fl::e_y_root = Fl::e_y + a_MainWindow->y();
    Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
    Fl::e_state = FL_BUTTON1;
    Fl::e_is_click = 1;
    Fl::handle(FL_PUSH, a_MainWindow);
    Fl::e_state = 0;
    Fl::handle(FL_RELEASE, a_MainWindow);
  }
};
}  // namespace

TEST_F(Fields, AnInitiativeTotalFitsItsFiguresAndEnteringItSelectsItsText) {
  makeCreature(0, "Ann", 10, 10);
  makeCreature(1, "Bob", 10, 10);
  makeCreature(10, "Orc", 10, 10);
  selectLine(a_IActions, IA_NEW_COMBAT);
  Fl_Input *ann = w_Initiatives[0], *bob = w_Initiatives[1];
  ASSERT_STREQ(ann->value(), "+0");

  for (Fl_Input *in : {ann, w_Initiatives[10]}) {
    fl_font(in->textfont(), in->textsize());
    for (const char *figure : {"-10", "+99"})
      EXPECT_LE(fl_width(figure) + Fl::box_dw(in->box()) + 4, in->w()) << figure << " is cut";
  }

  a_MainWindow->show();
  a_TMain->value(a_TInitiatives);
  // By a click: the hint is replaced, not added to.
  click(ann);
  ASSERT_EQ(Fl::focus(), ann);
  sendText(a_MainWindow, "15");
  EXPECT_STREQ(ann->value(), "15");
  // By the Tab key.
  sendKey(a_MainWindow, FL_Tab);
  ASSERT_EQ(Fl::focus(), bob);
  sendText(a_MainWindow, "-3");
  EXPECT_STREQ(bob->value(), "-3");
  // A second click in a field with the focus places the cursor as usual.
  click(bob);
  EXPECT_EQ(bob->position(), bob->mark()) << "nothing selected";
}

TEST_F(Fields, ATotalOutsideTheRangeIsQuestionedBeforeTheOrderIsBuilt) {
  makeCreature(0, "Ann", 10, 10).i_initiative[1] = 4;
  makeCreature(10, "Orc", 10, 10);
  selectLine(a_IActions, IA_NEW_COMBAT);
  w_Initiatives[0]->value("+150");

  // "Yes": the total is corrected first, nothing is accepted.
  answerAreYouSure(0);
  selectLine(a_IActions, IA_ACCEPT);
  EXPECT_EQ(players[0].i_initiative[1], 4);
  EXPECT_NE(std::string(AYSMessage->value()).find("0 - Ann has initiative 150"), std::string::npos)
      << AYSMessage->value();
  // "No": it stands.
  answerAreYouSure(1);
  selectLine(a_IActions, IA_ACCEPT);
  EXPECT_EQ(players[0].i_initiative[1], 150);

  // The edges pass without a question.
  for (const char *total : {"-20", "80", "+15", "0"}) {
    NoQuestions guard;
    w_Initiatives[0]->value(total);
    selectLine(a_IActions, IA_ACCEPT);
    EXPECT_EQ(guard.asked, 0) << total;
    EXPECT_EQ(players[0].i_initiative[1], readInt(total));
  }
  EXPECT_FALSE(plausibleInitiative(-21));
  EXPECT_FALSE(plausibleInitiative(81));
}

TEST_F(Fields, AFreeSlotsMessageStartsEmptyAndAcceptingItEmptyKeepsTheSlotFree) {
  // Triggers.
  clickLine(a_OTTriggerList, 1);
  EXPECT_STREQ(a_OTTriggerMessage->value(), "");
  press(a_OTTriggerAccept);
  EXPECT_STREQ(config.action_msgs[0].c_message, "-- empty slot 0");
  clickLine(a_OTTriggerList, 2);
  typeInto(a_OTTriggerMessage, "Door opens");
  typeInto(a_OTTriggerRounds, "3");
  press(a_OTTriggerAccept);
  EXPECT_STREQ(config.action_msgs[1].c_message, "Door opens");
  clickLine(a_OTTriggerList, 2);
  EXPECT_STREQ(a_OTTriggerMessage->value(), "Door opens") << "a used slot shows its message";
  press(a_OTTriggerCancel);

  // Adjustments.
  clickLine(a_OTAdjustList, 1);
  EXPECT_STREQ(a_OTAdjustMessage->value(), "");
  press(a_OTAdjustCancel);

  // Automatic damage.
  clickLine(a_OTADList, 1);
  EXPECT_STREQ(a_OTADDescription->value(), "");
  press(a_OTADAccept);
  EXPECT_STREQ(config.auto_damage[0].c_description, "-- empty slot 0");
}

TEST_F(Fields, TheWeaponFieldsShowTheRecordOpened) {
  VORNplayer &ann = makeCreature(0, "Ann", 10, 10);
  makeWeapon(ann, 0, "Longsword", "1d8", "19-20/x2", {5});
  ann.w_weapons[0].c_available = 1;
  makeCreature(1, "Bob", 10, 10);
  openEditSlot(0);
  selectLine(aEdit_WeaponSelector, 1);
  ASSERT_STREQ(aEdit_WeaponName->value(), "Longsword");
  press(aEdt_Cancel);

  openEditSlot(1);
  for (Fl_Input *in : {aEdit_WeaponName, aEdit_WeaponDamage, aEdit_WeaponCritical, aEdit_WeaponAttkBonus1})
    EXPECT_STREQ(in->value(), "") << "nothing of Ann's weapon";
  EXPECT_EQ(aEdit_WeaponAvailable->value(), 0);
  press(aEdt_Accept);
  EXPECT_STREQ(players[1].w_weapons[0].c_description, "");
}
