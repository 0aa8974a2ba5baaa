// Files a hostile world hands the program: campaign files that exist but
// cannot be read, files of the wrong kind picked for "Load ...".
#include "tests/testutil.h"

#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Help_View.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Editor.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Window.H>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "app/startup.h"
#include "records/textlines.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "tools/notes.h"
#include "ui/adjust_page.h"
#include "ui/autodamage_page.h"
#include "ui/dialogs.h"
#include "ui/edit_page.h"
#include "ui/notes_page.h"
#include "ui/srd_page.h"
#include "ui/system_page.h"
#include "ui/textbuffers.h"
#include "ui/triggers_page.h"
#include "ui/vornnew.h"
#include "ui/windows.h"

namespace {
void makeCreature(VORNplayer &p, int slot, const char *name, int hp) {
  memset(&p, 0, sizeof p);
  setCreatureName(p, slot, name);
  p.i_hp[HP_MAX] = hp;
  p.i_hp[HP_CUR] = hp;
}

std::string alertText() { return alertWindow && alertWindow->shown() ? alertMessage->value() : ""; }

bool writeBytes(const std::string &path, const std::string &bytes) {
  return writeFileAtomic(path.c_str(), bytes.data(), bytes.size());
}
}  // namespace

class HostileFiles : public VornTest {};

// A campaign file that exists but cannot be read is never replaced by a
// save: the program holds empty records for it, not its content. Without
// root, a file nobody may read; as root (who reads everything), a folder
// where the file should be, whose read fails with an I/O error.
TEST_F(HostileFiles, AFileThatCouldNotBeReadIsNeverOverwritten) {
  const bool root = geteuid() == 0;
  const std::string party = gamePath("player.dat");
  std::string real(PARTY_FILE_BYTES, '\0');
  makeCreature(*reinterpret_cast<VORNplayer *>(&real[0]), 0, "Hero", 12);
  if (root) {
    ASSERT_EQ(mkdir(party.c_str(), 0755), 0);
  } else {
    ASSERT_TRUE(writeBytes(party, real));
    ASSERT_EQ(chmod(party.c_str(), 0), 0);
  }
  ASSERT_TRUE(writeBytes(gamePath("notes.txt"), "Keep me.\n"));
  startUp();
  EXPECT_FALSE(isListed(players[0]));

  const std::string told = party + " was not saved: it exists but could not be read at start-up; nothing was overwritten";
  alertWindow->hide();
  EXPECT_EQ(saveAllData(), 1);
  EXPECT_EQ(alertText(), told);
  // The other files of the save are written.
  EXPECT_EQ(readFile(gamePath("system.dat")).size(), SYSTEM_FILE_BYTES);
  EXPECT_EQ(readFile(gamePath("monst.dat")).size(), MONSTER_FILE_BYTES);
  struct stat st;
  ASSERT_EQ(stat(party.c_str(), &st), 0);
  if (root) {
    EXPECT_TRUE(S_ISDIR(st.st_mode));
  } else {
    EXPECT_EQ(st.st_mode & 07777, 0u);
    ASSERT_EQ(chmod(party.c_str(), 0644), 0);
    EXPECT_EQ(readFile(party), real);
  }

  // Once the file can be read, a load of it makes it the party's file again.
  if (root) {
    ASSERT_EQ(rmdir(party.c_str()), 0);
  }
  ASSERT_TRUE(writeBytes(party, real));
  chooseFile(party.c_str());
  loadPlayerFile();
  EXPECT_STREQ(players[0].c_name, "0 - Hero");
  players[0].i_hp[HP_CUR] = 5;
  alertWindow->hide();
  EXPECT_EQ(saveAllData(), 0) << alertText();
  VORNplayer back[10];
  ASSERT_EQ(readFileInto(party.c_str(), back, sizeof back), (long)sizeof back);
  EXPECT_EQ(back[0].i_hp[HP_CUR], 5);
}

TEST_F(HostileFiles, AnUnreadableFileIsLeftAloneUntilAnotherIsPicked) {
  // The monster file and the notes, each unreadable as a folder is.
  ASSERT_EQ(mkdir(gamePath("monst.dat").c_str(), 0755), 0);
  ASSERT_EQ(mkdir(gamePath("notes.txt").c_str(), 0755), 0);
  startUp();
  alertWindow->hide();
  EXPECT_EQ(saveAllData(), 2);
  alertWindow->hide();  // the two lines of the save-all; the notes' own save says it again
  EXPECT_FALSE(saveNotes());
  EXPECT_EQ(alertText(), gamePath("notes.txt") +
                             " was not saved: it exists but could not be read at start-up; nothing was overwritten");

  // Another monster file named in the settings is saved as usual.
  aSys_monsterFilename->value("other.dat");
  aSys_monsterFilename->do_callback();
  alertWindow->hide();
  EXPECT_EQ(saveAllData(), 1);  // the notes still are not
  EXPECT_EQ(readFile(gamePath("other.dat")).size(), MONSTER_FILE_BYTES);
}

// "Load ..." takes only a file of the right size; anything else is refused,
// saying the size found and the size expected, and nothing changes.
TEST_F(HostileFiles, LoadRefusesAFileOfTheWrongSize) {
  const long record = sizeof(VORNplayer);
  struct Case {
    bool party;
    long bytes;
    bool taken;
  } cases[] = {
      {true, (long)PARTY_FILE_BYTES, true},
      {true, (long)MONSTER_FILE_BYTES, false},  // the monster file picked as the party
      {true, (long)PARTY_FILE_BYTES - 1, false},
      {true, (long)PARTY_FILE_BYTES + 1, false},
      {true, 0, false},
      {true, 9 * record, false},
      {false, (long)MONSTER_FILE_BYTES, true},
      {false, record, true},
      {false, 10 * record, true},
      {false, (long)MONSTER_FILE_BYTES + record, false},
      {false, record + 700, false},
      {false, 0, false},
      {false, 123, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.party ? "party " : "monsters ") + std::to_string(c.bytes));
    memset(players, 0, sizeof players);
    makeCreature(players[0], 0, "Hero", 12);
    makeCreature(players[10], 10, "Orc", 6);
    copyText(config.c_partyFilename, "player.dat");
    copyText(config.c_monstFilename, "monst.dat");
    std::string bytes(c.bytes, '\0');
    for (long r = 0; r + record <= c.bytes; r += record) {
      VORNplayer &p = *reinterpret_cast<VORNplayer *>(&bytes[r]);
      makeCreature(p, c.party ? 0 : 10, "Ghoul", 9);
    }
    const std::string path = gamePath("picked.dat");
    ASSERT_TRUE(writeBytes(path, bytes));
    alertWindow->hide();
    chooseFile(path.c_str());
    if (!c.party && c.taken) answerAreYouSure(1);  // "No": the file replaces the encounter
    if (c.party) loadPlayerFile();
    else loadMonsterFile();
    const int slot = c.party ? 0 : 10;
    if (c.taken) {
      EXPECT_STREQ(players[slot].c_name, c.party ? "0 - Ghoul" : "A - Ghoul");
      EXPECT_STREQ(c.party ? config.c_partyFilename : config.c_monstFilename, "picked.dat");
      EXPECT_EQ(alertText(), "");
      continue;
    }
    EXPECT_STREQ(players[0].c_name, "0 - Hero");
    EXPECT_STREQ(players[10].c_name, "A - Orc");
    EXPECT_STREQ(config.c_partyFilename, "player.dat");
    EXPECT_STREQ(config.c_monstFilename, "monst.dat");
    const std::string found = "the file holds " + std::to_string(c.bytes) + " bytes";
    EXPECT_NE(alertText().find(found), std::string::npos) << alertText();
    EXPECT_NE(alertText().find(c.party ? "a party file holds 19440 (10 records of 1944)"
                                       : "a monster file holds whole records of 1944 bytes, 1944 to 81648"),
              std::string::npos)
        << alertText();
    EXPECT_EQ(alertText().find(c.party ? "Party Load refused (" + path + ")" : "Monster Load refused (" + path + ")"),
              0u)
        << alertText();
  }
}

// Every input bound to a text field of a record takes no more characters
// than the field stores: what the game master sees is what is kept.
TEST_F(HostileFiles, RecordTextInputsTakeNoMoreThanTheFieldKeeps) {
  struct Case {
    Fl_Input *input;
    size_t kept;  // characters the record keeps
  } cases[] = {
      {aEdit_Name, sizeof(VORNplayer::c_name) - 1},
      {aEdit_HitDice, sizeof(VORNplayer::c_hitDice) - 1},
      {aEdit_WeaponName, sizeof(VORNweapon::c_description) - 1},
      {aEdit_WeaponDamage, sizeof(VORNweapon::c_damage) - 1},
      {aEdit_WeaponCritical, sizeof(VORNweapon::c_critical) - 1},
      {aEdit_WeaponSpecialMessage, sizeof(VORNweapon::c_message) - 1},
      {a_OTTriggerMessage, sizeof(VORNtriggers::c_message) - 1},
      {a_OTAdjustMessage, sizeof(VORNmodifiers::c_message) - 1},
      {a_OTADDescription, sizeof(VORNdamage::c_description) - 1},
      {a_OTADDamage, sizeof(VORNdamage::c_damage) - 1},
      {aSys_playerFilename, sizeof(VORNsystem::c_partyFilename) - 1},
      {aSys_monsterFilename, sizeof(VORNsystem::c_monstFilename) - 1},
  };
  const std::string longText(100, '7');
  for (const Case &c : cases) {
    SCOPED_TRACE(c.input->label() ? c.input->label() : "(no label)");
    c.input->value("");
    c.input->position(0);
    c.input->replace(0, 0, longText.c_str());  // as typing or pasting inserts
    EXPECT_EQ(strlen(c.input->value()), c.kept);
  }

  // The weapon damage of the report: what the field shows is what is stored.
  makeCreature(players[0], 0, "Hero", 12);
  openEditSlot(0);
  selectLine(aEdit_WeaponSelector, 1);
  typeInto(aEdit_WeaponDamage, "1d8+3 + 1d6");
  EXPECT_STREQ(aEdit_WeaponDamage->value(), "1d8+3 + 1");
  press(aEdt_Accept);
  EXPECT_STREQ(players[0].w_weapons[0].c_damage, "1d8+3 + 1");
}

TEST(OutsideNames, WhichNamesLeadOutsideTheGameDirectory) {
  struct Case {
    const char *path;
    bool outside;
  } cases[] = {
      {"player.dat", false},         {"sub/../player.dat", false},    {"./sub/p.dat", false},
      {"../player.dat", true},       {"../../.bashrc", true},         {"sub/../../x.dat", true},
      {"/games/orcs/p.dat", false},  {"/games/orcs2/p.dat", true},     {"/etc/passwd", true},
      {"/games/orcs/../x", true},    {"/games/orcs", true},            {"a/b/../../c", false},
  };
  for (const Case &c : cases) EXPECT_EQ(leadsOutside(c.path, "/games/orcs/"), c.outside) << c.path;
}

// A system.dat from someone else names a party file outside the game
// directory: it is used only when the game master says so.
TEST_F(HostileFiles, AStoredNameOutsideTheFolderIsUsedOnlyWhenConfirmed) {
  const std::string elsewhere = dir + "-elsewhere";
  ASSERT_EQ(mkdir(elsewhere.c_str(), 0755), 0);
  struct Remove {
    std::string folder;
    ~Remove() { runCommand("rm -rf '" + folder + "'"); }
  } remove{elsewhere};
  std::string theirs(PARTY_FILE_BYTES, '\0');
  makeCreature(*reinterpret_cast<VORNplayer *>(&theirs[0]), 0, "Stranger", 5);
  const std::string outside = elsewhere + "/party.dat";
  ASSERT_TRUE(writeBytes(outside, theirs));
  const std::string relative = "../" + elsewhere.substr(elsewhere.rfind('/') + 1) + "/party.dat";

  for (int answer : {1, 0}) {  // "No", then "Yes"
    SCOPED_TRACE(answer == 0 ? "Yes" : "No");
    resetConfig();
    copyText(config.c_partyFilename, relative.c_str());
    ASSERT_TRUE(writeFileAtomic(gamePath("system.dat").c_str(), &config, sizeof config));
    std::string asked;
    answerDialog([&] {
      if (!AYSWindow || !AYSWindow->shown()) return false;
      asked = AYSMessage->value();
      AYSButton[answer]->do_callback();
      return true;
    });
    startUp();
    EXPECT_EQ(asked, "This campaign's party file lies outside its folder: " + dir + "/" + relative + ". Use it?");
    players[0].i_hp[HP_CUR] = 1;
    saveAllData();
    if (answer == 1) {
      EXPECT_STREQ(config.c_partyFilename, "player.dat");
      EXPECT_STREQ(aSys_playerFilename->value(), "player.dat");
      EXPECT_FALSE(isListed(players[0]));
      EXPECT_EQ(readFile(outside), theirs);  // never written
      EXPECT_EQ(readFile(gamePath("player.dat")).size(), PARTY_FILE_BYTES);
    } else {
      EXPECT_STREQ(players[0].c_name, "0 - Stranger");
      VORNplayer back[10];
      ASSERT_EQ(readFileInto(outside.c_str(), back, sizeof back), (long)sizeof back);
      EXPECT_EQ(back[0].i_hp[HP_CUR], 1);
    }
  }
}

TEST(FormatCodes, OnlyTheSafeSetIsKept) {
  struct Case {
    const char *line, *shown;
  } cases[] = {
      {"plain text", "plain text"},
      {"@b@c@.Title", "@b@c@.Title"},
      {"@F15@S72@C255@B0text", "@F15@S72@C255@B0text"},
      {"@F16", "@.@F16"},                // the font of the report: no such font
      {"@S100000", "@.@S100000"},
      {"@S0x", "@.@S0x"},
      {"@Sbig", "@.@Sbig"},              // a size without a number is 0
      {"@F-1", "@.@F-1"},
      {"@F 3", "@.@F 3"},
      {"@C256", "@.@C256"},
      {"@B99999999999999999999", "@.@B99999999999999999999"},
      {"@z", "@.@z"},                    // unknown: shown as written
      {"@@ two at signs", "@@ two at signs"},
      {"@.@F99 after the end", "@.@F99 after the end"},
      {"a @F99 inside", "a @F99 inside"},
  };
  for (const Case &c : cases) EXPECT_EQ(safeFormatLine(c.line), c.shown) << c.line;
}

TEST(DisplayLines, LongLinesAreSplitNeverInsideACharacter) {
  std::vector<bool> continued;
  EXPECT_EQ(displayLines("ab\r\ncd\n\nef", 10, &continued), (std::vector<std::string>{"ab", "cd", "", "ef"}));
  EXPECT_EQ(continued, (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(displayLines("abcdefghij", 4, &continued), (std::vector<std::string>{"abcd", "efgh", "ij"}));
  EXPECT_EQ(continued, (std::vector<bool>{false, true, true}));
  // "é" is two bytes: a piece of four holds "abc" when "é" would straddle.
  EXPECT_EQ(displayLines("abc\xc3\xa9" "d", 4), (std::vector<std::string>{"abc", "\xc3\xa9" "d"}));
  std::string huge(300000, 'x');
  std::vector<std::string> pieces = displayLines(huge, 1000);
  ASSERT_EQ(pieces.size(), 300u);
  for (const std::string &p : pieces) EXPECT_EQ(p.size(), 1000u);
}

TEST(RulesPages, TooLargeOrTooDeepIsRefused) {
  EXPECT_EQ(rulesPageProblem("<html><body><table><tr><td>Orc</td></tr></table></body></html>"), "");
  EXPECT_EQ(rulesPageProblem(std::string(3 * 1024 * 1024, 'x')), "it is larger than 2 MB");
  std::string words;
  for (int i = 0; i < 100000; i++) words += "word ";
  EXPECT_EQ(rulesPageProblem(words), "");  // long, but made of words the view wraps
  EXPECT_EQ(rulesPageProblem("<p>" + std::string(5000, 'x') + "</p>"), "it holds a line too long to show");
  std::string nested;
  for (int i = 0; i < 3000; i++) nested += "<table><tr><td>";
  EXPECT_EQ(rulesPageProblem(nested), "its tables or lists are nested too deeply");
  std::string sane;
  for (int i = 0; i < 200; i++) sane += "<TABLE><tr><td>x</td></tr></TABLE>";
  EXPECT_EQ(rulesPageProblem(sane), "");
  EXPECT_EQ(rulesPageProblem("<tablet><tablet><tablet>"), "");
}

// File content never aborts the program: a help.txt with a font or size
// the toolkit has not, a notes line of 300,000 characters, a rules page of
// a 3 MB line or 3,000 nested tables. The window is shown and drawn.
TEST_F(HostileFiles, HostileTextsAreShownOrRefusedWithoutAnAbort) {
  std::string help = "@F16\n@S100000\n@b@.Fine\n" + std::string(300000, 'h') + "\n";
  ASSERT_TRUE(writeBytes(gamePath("help.txt"), help));
  ASSERT_TRUE(writeBytes(gamePath("notes.txt"), std::string(300000, 'n') + "\nsecond line\n"));
  ASSERT_EQ(mkdir(gamePath("srd").c_str(), 0755), 0);
  ASSERT_TRUE(writeBytes(gamePath("srd/index.html"), "<html><body><a href=\"big.html\">big</a> "
                                                     "<a href=\"deep.html\">deep</a></body></html>"));
  ASSERT_TRUE(writeBytes(gamePath("srd/big.html"), "<p>" + std::string(3 * 1024 * 1024, 'b') + "</p>"));
  std::string deep;
  for (int i = 0; i < 3000; i++) deep += "<table><tr><td>";
  ASSERT_TRUE(writeBytes(gamePath("srd/deep.html"), deep));
  startUp();

  std::vector<std::string> lines = browserLines(a_HelpList);
  ASSERT_GE(lines.size(), 303u);
  EXPECT_EQ(lines[0], "@.@F16");
  EXPECT_EQ(lines[1], "@.@S100000");
  EXPECT_EQ(lines[2], "@b@.Fine");
  EXPECT_EQ(lines[3], std::string(1000, 'h'));
  EXPECT_EQ(lines[4], "@." + std::string(1000, 'h'));
  // The notes keep their long line whole; the editor wraps it for display.
  EXPECT_EQ(notes_buffer->length(), 300000 + 13);
  Fl_Double_Window *main = testWindow();
  main->show();
  a_TMain->value(a_NotesArea->parent());
  a_HelpWindow->show();
  for (int i = 0; i < 20; i++) Fl::wait(0.01);
  Fl::flush();
  EXPECT_TRUE(main->shown());

  for (const char *page : {"big.html", "deep.html"}) {
    alertWindow->hide();
    a_SRDText->load(gamePath("srd/index.html").c_str());
    a_SRDText->load(gamePath(std::string("srd/") + page).c_str());
    EXPECT_EQ(std::string(a_SRDText->filename()), gamePath("srd/index.html")) << page;
    EXPECT_NE(alertText().find("The rules page " + gamePath(std::string("srd/") + page) + " cannot be shown: "),
              std::string::npos)
        << alertText();
  }
  a_HelpWindow->hide();
  main->hide();
}

// The log grew without end over long play: over 5 MB it becomes
// logfile.1.txt, one old generation kept.
TEST_F(HostileFiles, TheLogIsRotatedOverFiveMegabytes) {
  config.flags.f_logfile = -1;
  const std::string log = gamePath("logfile.txt"), old = gamePath("logfile.1.txt");
  ASSERT_TRUE(writeBytes(log, std::string(LOG_MOST_BYTES, 'a')));
  writeLog("still the first log");  // not over yet
  EXPECT_FALSE(fileExists(old));
  writeLog("rotated before this line");
  EXPECT_EQ(readFile(log), "rotated before this line\n");
  EXPECT_TRUE(readFile(old) == std::string(LOG_MOST_BYTES, 'a') + "still the first log\n");

  // A log that grows past the size while open is rotated at the next line,
  // and the generation before goes.
  const std::string big(1024 * 1024, 'b');
  for (int i = 0; i < 5; i++) writeLog(big.c_str());  // 25 + 5 * (1 MB + 1) bytes: just over
  writeLog("third");
  EXPECT_TRUE(readFile(log) == "third\n");
  EXPECT_EQ(readFile(old).size(), std::string("rotated before this line\n").size() + 5 * (big.size() + 1));
  closeLog();
}
