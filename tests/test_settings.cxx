// The System page and the exit dialog.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Multiline_Output.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Text_Buffer.H>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/exit_unsaved.h"
#include "app/startup.h"
#include "app/undo.h"
#include "records/journal.h"
#include "records/operation.h"
#include "records/savequeue.h"
#include "records/unsaved.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "tests/testutil.h"
#include "ui/combat_page.h"
#include "ui/dialogs.h"
#include "ui/system_page.h"
#include "ui/textbuffers.h"
#include "ui/vornnew.h"
#include "ui/windows.h"

class Settings : public VornTest {};

TEST_F(Settings, FieldsStoreIntoTheRecordAsTyped) {
  // The round field runs its callback on every keystroke.
  EXPECT_EQ(aSys_Rounds->when() & FL_WHEN_CHANGED, FL_WHEN_CHANGED);
  typeInto(aSys_Rounds, "1");
  EXPECT_EQ(config.i_roundCount, 1);
  typeInto(aSys_Rounds, "12");
  EXPECT_EQ(config.i_roundCount, 12);
  typeInto(aSys_Rounds, "");
  EXPECT_EQ(config.i_roundCount, 0);

  typeInto(aSys_saveRounds, "3");
  EXPECT_EQ(config.i_roundsSave, 3);

  aSys_Bleeding->value(1);
  press(aSys_Bleeding);
  EXPECT_EQ(config.i_whenBleed, 1);

  const char *fifty = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX";
  typeInto(aSys_playerFilename, fifty);
  EXPECT_EQ(std::string(config.c_partyFilename), std::string(fifty).substr(0, 43));
  // The field takes only what the record keeps: what is seen is stored.
  EXPECT_EQ(std::string(aSys_playerFilename->value()), std::string(fifty).substr(0, 43));
  typeInto(aSys_monsterFilename, "orcs.dat");
  EXPECT_STREQ(config.c_monstFilename, "orcs.dat");

  // Shown but not offered.
  for (Fl_Widget *w : {(Fl_Widget *)aSys_XPAllocation, (Fl_Widget *)aSys_GroupInitiatives,
                       (Fl_Widget *)aSys_MultipleAttacks, (Fl_Widget *)aSys_AttkSep1, (Fl_Widget *)aSys_AttkSep4})
    EXPECT_FALSE(w->active());
}

TEST_F(Settings, RollingEveryRoundAlwaysRollsInitiatives) {
  ASSERT_EQ(aSys_flags->nitems(), 8);
  EXPECT_STREQ(aSys_flags->text(5), "Roll INIT's Every Round");
  clickLine(aSys_flags, 5);
  EXPECT_EQ(aSys_flags->checked(5), 1);
  EXPECT_EQ(aSys_flags->checked(3), 1);
  EXPECT_NE(config.flags.f_rollInitEveryRnd, 0);
  EXPECT_NE(config.flags.f_rollInitRolls, 0);
  clickLine(aSys_flags, 3);  // unchecking it checks it again at once
  EXPECT_EQ(aSys_flags->checked(3), 1);
  EXPECT_NE(config.flags.f_rollInitRolls, 0);

  clickLine(aSys_flags, 7);
  EXPECT_EQ(config.flags.f_oneMissTwentyHits, -1);
  clickLine(aSys_flags, 5);
  clickLine(aSys_flags, 3);
  EXPECT_EQ(config.flags.f_rollInitEveryRnd, 0);
  EXPECT_EQ(config.flags.f_rollInitRolls, 0);
  // The reserved bits are left alone.
  config.flags.f_flag9 = -1;
  clickLine(aSys_flags, 1);
  EXPECT_EQ(config.flags.f_flag9, -1);
  EXPECT_EQ(config.flags.f_debug, -1);
}

TEST_F(Settings, SaveAllDoesWhatItsTooltipSays) {
  startUp();
  std::string tip = aSys_SaveAll->tooltip();
  EXPECT_EQ(tip, "This will save the settings (system.dat), the player & monster files and the notes (notes.txt).");
  notes_buffer->text("The dragon sleeps.\n");
  press(aSys_SaveAll);
  notes_buffer->text("Typed after the click.\n");  // the click copied what was there
  EXPECT_EQ(finishSaves(), 0);                      // written by the save worker
  // Every file it names is written.
  struct Named {
    const char *file, *word;
  } named[] = {{"system.dat", "system.dat"}, {"player.dat", "player"}, {"monst.dat", "monster"}, {"notes.txt", "notes.txt"}};
  for (const Named &n : named) {
    EXPECT_NE(tip.find(n.word), std::string::npos) << n.word;
    EXPECT_TRUE(fileExists(gamePath(n.file))) << n.file;
  }
  EXPECT_EQ(readFile(gamePath("notes.txt")), "The dragon sleeps.\n");
}

TEST_F(Settings, StartUpShowsTheStoredSettings) {
  config.i_roundCount = 7;
  config.i_whenBleed = 1;
  config.i_roundsSave = 4;
  copyText(config.c_partyFilename, "heroes.dat");
  copyText(config.c_monstFilename, "crypt.dat");
  config.flags.f_logfile = -1;
  config.flags.f_removeMonstersInit = -1;
  ASSERT_TRUE(writeFileAtomic(gamePath("system.dat").c_str(), &config, sizeof config));
  resetConfig();
  startUp();
  EXPECT_STREQ(aSys_Rounds->value(), "7");
  EXPECT_EQ(aSys_Bleeding->value(), 1);
  EXPECT_STREQ(aSys_saveRounds->value(), "4");
  EXPECT_STREQ(aSys_playerFilename->value(), "heroes.dat");
  EXPECT_STREQ(aSys_monsterFilename->value(), "crypt.dat");
  EXPECT_EQ(aSys_flags->checked(4), 1);
  EXPECT_EQ(aSys_flags->checked(6), 1);
  EXPECT_EQ(aSys_flags->checked(1), 0);
}

TEST_F(Settings, SaveAllAndLoadAllButtons) {
  typeInto(aSys_Rounds, "5");
  press(aSys_SaveAll);
  config.i_roundCount = 9;
  // The load waits for the save the click made, and reads what it copied.
  press(aSys_LoadAll);
  EXPECT_EQ(config.i_roundCount, 5);
  EXPECT_TRUE(fileExists(gamePath("system.dat")));
  EXPECT_TRUE(fileExists(gamePath("player.dat")));
  EXPECT_TRUE(fileExists(gamePath("monst.dat")));
}

namespace {
// Presses a button of the exit dialog once it is on screen.
void answerExit(Fl_Widget *button) {
  answerDialog([button]() {
    if (!a_Exit->shown()) return false;
    button->do_callback();
    return true;
  });
}
}  // namespace

TEST_F(Settings, ExitDialog) {
  // Cancel and the window's frame both keep the program running.
  answerExit(a_EBCancel);
  doSystemExit();
  EXPECT_FALSE(a_Exit->shown());
  EXPECT_EQ(exitStatus, -1);
  answerExit(a_Exit);
  doSystemExit();
  EXPECT_EQ(exitStatus, -1);

  // "Yes, Exit" ends at once without saving.
  answerExit(a_EBExit);
  doSystemExit();
  EXPECT_EQ(exitStatus, 0);
  EXPECT_FALSE(fileExists(gamePath("system.dat")));

  // "Save && Exit" saves first.
  exitStatus = -1;
  answerExit(a_EBSaveExit);
  doSystemExit();
  EXPECT_EQ(exitStatus, 0);
  EXPECT_TRUE(fileExists(gamePath("system.dat")));
  EXPECT_TRUE(fileExists(gamePath("monst.dat")));
}

// A save made before the exit is on disk when the program ends, whichever
// way it ends.
TEST_F(Settings, ExitWaitsForTheSavesAlreadyMade) {
  for (Fl_Widget *button : {(Fl_Widget *)a_EBExit, (Fl_Widget *)a_EBSaveExit}) {
    remove(gamePath("system.dat").c_str());
    {
      OperationScope typed;  // as the settings field's own callback would
      config.i_roundCount = button == a_EBExit ? 11 : 12;
    }
    {
      OperationScope click;
      press(aSys_SaveAll);
    }
    // A change after the click: "Save && Exit" saves it; before "Yes, Exit"
    // it would be an unsaved change that asks again.
    if (button == a_EBSaveExit) {
      OperationScope typed;
      config.i_roundCount = 99;
    }
    exitStatus = -1;
    answerExit(button);
    doSystemExit();
    EXPECT_EQ(exitStatus, 0);
    EXPECT_FALSE(savesPending());
    VORNsystem stored;
    ASSERT_EQ(readFileInto(gamePath("system.dat").c_str(), &stored, sizeof stored), static_cast<long>(sizeof stored));
    // "Yes, Exit" keeps what the click saved; "Save && Exit" saves again.
    EXPECT_EQ(stored.i_roundCount, button == a_EBExit ? 11 : 99);
  }
}

TEST_F(Settings, SaveAndExitKeepsTheProgramWhenTheSaveFails) {
  typeInto(aSys_playerFilename, "no/such/folder/party.dat");
  answerExit(a_EBSaveExit);
  doSystemExit();
  EXPECT_EQ(exitStatus, -1);
  EXPECT_FALSE(a_Exit->shown());
  ASSERT_TRUE(alertWindow->shown());
  EXPECT_EQ(std::string(alertMessage->value()), "Party File Save Failed (" + gamePath("no/such/folder/party.dat") + ")");
}

TEST_F(Settings, OnlyACloseRequestOpensTheExitDialog) {
  bool asked = false;
  answerDialog([&asked]() {
    if (!a_Exit->shown()) return false;
    asked = true;
    a_EBCancel->do_callback();
    return true;
  });
  Fl::e_number = FL_KEYBOARD;
  Fl::e_keysym = FL_Escape;
  a_MainWindow->do_callback();
  EXPECT_FALSE(asked);
  Fl::e_number = FL_CLOSE;
  a_MainWindow->do_callback();
  EXPECT_TRUE(asked);
}

// A game directory without system.dat is a fresh system: it saves at the
// end of every round. A system.dat read keeps its own setting, 0 included.
TEST_F(Settings, AFreshSystemSavesEveryRoundAStoredOneKeepsItsSetting) {
  config.i_roundsSave = 0;
  startUp();
  closeAlert();  // the missing files are reported
  EXPECT_EQ(config.i_roundsSave, 1);
  EXPECT_STREQ(aSys_saveRounds->value(), "1");

  config.i_roundsSave = 0;
  ASSERT_TRUE(writeFileAtomic(gamePath("system.dat").c_str(), &config, sizeof config));
  config.i_roundsSave = 5;
  startUp();
  closeAlert();
  EXPECT_EQ(config.i_roundsSave, 0);
  EXPECT_STREQ(aSys_saveRounds->value(), "0");
}

// Unsaved changes: the exit dialog says since when and lists them, "Yes,
// Exit" asks again; a save makes them saved, and with nothing unsaved
// "Yes, Exit" ends at once.
TEST_F(Settings, TheExitDialogListsUnsavedChangesAndAsksAgainBeforeDroppingThem) {
  setUpCreature(0, "Ann", 20);
  config.i_roundCount = 1;
  startUndo();
  press(aSys_SaveAll);
  EXPECT_FALSE(unsavedChanges());
  {
    OperationScope click;
    players[0].i_hp[HP_CUR] = 12;
    writeLog("Damage: 0 - Ann 8");
  }
  {
    OperationScope click;
    config.i_roundCount = 3;
    writeLog("End of round 2");
  }
  ASSERT_TRUE(unsavedChanges());
  showRoundAndActor();
  EXPECT_STREQ(a_MainWindow->label(), "*VORN - Round 3");

  bool asked = false;
  std::string question, list;
  answerDialog([&]() {
    if (!a_Exit->shown()) return false;
    question = a_EText->value();
    list = a_EUnsavedList->value();
    a_EBExit->do_callback();
    return true;
  });
  answerDialog([&]() {
    if (!AYSWindow->shown()) return false;
    asked = true;
    EXPECT_TRUE(a_Exit->shown()) << "the exit dialog stays behind the question";
    AYSButton[1]->do_callback();  // "No": back to the exit dialog
    return true;
  });
  answerExit(a_EBCancel);
  doSystemExit();
  EXPECT_TRUE(asked);
  EXPECT_EQ(exitStatus, -1) << "a \"No\" to discarding keeps the program";
  EXPECT_EQ(question.rfind("Unsaved changes since ", 0), 0u) << question;
  EXPECT_NE(question.find("(round 1)"), std::string::npos) << question;  // the first change came in round 1
  EXPECT_EQ(list, "Damage: 0 - Ann 8\nEnd of round 2");
  EXPECT_GT(a_Exit->h(), 97) << "the dialog grows to show the list";

  // "Yes" to the second question ends without saving.
  answerExit(a_EBExit);
  answerAreYouSure(0);
  doSystemExit();
  EXPECT_EQ(exitStatus, 0);

  // Saved: nothing is unsaved, "Yes, Exit" ends at once.
  exitStatus = -1;
  press(aSys_SaveAll);
  EXPECT_FALSE(unsavedChanges());
  answerExit(a_EBExit);
  doSystemExit();
  EXPECT_EQ(exitStatus, 0);
  EXPECT_STREQ(a_EText->value(), "Are you sure you want to Exit ?");
  showRoundAndActor();
  EXPECT_STREQ(a_MainWindow->label(), "VORN - Round 3");

  // An undo past the save is unsaved again, and named so.
  {
    OperationScope click;
    journalUndo();
  }
  UnsavedSummary s = unsavedSummary();
  ASSERT_TRUE(s.any);
  EXPECT_EQ(s.changes, (std::vector<std::string>{"Undone: End of round 2"}));

  // A save still being written when "Yes, Exit" is pressed is finished
  // first; when it fails, its changes are unsaved and asked about.
  exitStatus = -1;
  {
    OperationScope click;
    players[0].i_hp[HP_CUR] = 9;
    writeLog("Damage: 0 - Ann 3");
  }
  const std::string party = gamePath(config.c_partyFilename);
  ASSERT_EQ(rename(party.c_str(), (party + ".kept").c_str()), 0);
  ASSERT_EQ(symlink("/dev/null", party.c_str()), 0);
  {
    OperationScope click;
    saveAllDataLater();
  }
  EXPECT_FALSE(unsavedChanges()) << "a save counts from its copy";
  asked = false;
  answerExit(a_EBExit);
  answerDialog([&]() {
    if (!AYSWindow->shown()) return false;
    asked = true;
    AYSButton[1]->do_callback();  // "No"
    return true;
  });
  answerExit(a_EBCancel);
  doSystemExit();
  EXPECT_TRUE(asked) << "the failed save's changes were dropped without a word";
  EXPECT_EQ(exitStatus, -1);
  EXPECT_TRUE(unsavedChanges());
  closeAlert();
  unlink(party.c_str());
  ASSERT_EQ(rename((party + ".kept").c_str(), party.c_str()), 0);
}
