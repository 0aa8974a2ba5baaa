// The data files: round trips, the file-name rules, loading and merging
// monster files, and saving that never destroys the previous file.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Window.H>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "app/startup.h"
#include "records/operation.h"
#include "records/savequeue.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "tests/testutil.h"
#include "ui/system_page.h"
#include "ui/vornnew.h"

namespace {
// Fills a record with a recognisable pattern, padding and reserved bytes
// included, so a round trip shows any byte it loses.
void pattern(void *data, size_t size, unsigned seed) {
  unsigned char *b = static_cast<unsigned char *>(data);
  for (size_t i = 0; i < size; i++) b[i] = static_cast<unsigned char>((i * 31 + seed) ^ (i >> 7));
}

void makeMonster(VORNplayer &p, int slot, const char *name, int hp) {
  memset(&p, 0, sizeof p);
  setCreatureName(p, slot, name);
  p.i_hp[HP_MAX] = hp;
  p.i_hp[HP_CUR] = hp;
}

// A party file of one hero, "Hero" with 12 hit points, at path.
bool writeHeroParty(const std::string &path) {
  VORNplayer party[10];
  memset(party, 0, sizeof party);
  makeMonster(party[0], 0, "Hero", 12);
  return writeFileAtomic(path.c_str(), party, sizeof party);
}

std::string alertText() { return alertWindow && alertWindow->shown() ? alertMessage->value() : ""; }
}  // namespace

class Files : public VornTest {};

TEST_F(Files, SaveAndLoadAllAreByteIdentical) {
  pattern(&config, sizeof config, 1);
  copyText(config.c_partyFilename, "player.dat");
  copyText(config.c_monstFilename, "monst.dat");
  config.flags.f_logfile = 0;
  config.flags.f_debug = 0;
  aSys_playerFilename->value("player.dat");
  aSys_monsterFilename->value("monst.dat");
  pattern(players, sizeof(VORNplayer) * NUM_CREATURES, 2);
  VORNsystem savedConfig = config;
  static VORNplayer savedPlayers[NUM_CREATURES];
  memcpy(savedPlayers, players, sizeof savedPlayers);

  EXPECT_EQ(saveAllData(), 0);
  EXPECT_EQ(readFile(gamePath("system.dat")).size(), 22272u);
  EXPECT_EQ(readFile(gamePath("player.dat")).size(), 19440u);
  EXPECT_EQ(readFile(gamePath("monst.dat")).size(), 81648u);
  EXPECT_EQ(readFile(gamePath("system.dat")), std::string((const char *)&savedConfig, sizeof savedConfig));

  memset(&config, 0, sizeof config);
  copyText(config.c_partyFilename, "x");
  memset(players, 0, sizeof players);
  loadAllData();  // the library is missing: that alone is reported
  // Loading ends by rebuilding the creature lists, the initiative inputs and
  // the order of action from the loaded records, whose maps are rows of the
  // list maps; everything else is as it was saved.
  for (int row : {IDL_EDIT, IDL_INITIATORS, IDL_TARGETS, IDL_INITINPUTS})
    memcpy(savedConfig.i_idList[row], config.i_idList[row], sizeof config.i_idList[row]);
  EXPECT_EQ(memcmp(&config, &savedConfig, sizeof config), 0);
  EXPECT_EQ(memcmp(players, savedPlayers, sizeof savedPlayers), 0);
  EXPECT_EQ(alertText(), "Standard Monster Load Failed (" + gamePath("qkmonst.dat") + ")");
}

TEST_F(Files, DamagedSystemFileIsReportedNotUsedAndKeptAside) {
  // The party, monster and library files are sound, so the system file's
  // report is the last one.
  static VORNplayer library[QKMONSTERS_IN_FILE];
  memset(library, 0, sizeof library);
  ASSERT_TRUE(writeFileAtomic(gamePath("qkmonst.dat").c_str(), library, sizeof library));
  makeMonster(players[0], 0, "Hero", 12);
  ASSERT_EQ(saveAllData(), 0);
  const std::string path = gamePath("system.dat");

  for (size_t bytes : {size_t(0), size_t(100), sizeof(VORNsystem) - 1}) {
    std::string damaged(bytes, '\x22');
    ASSERT_TRUE(writeFileAtomic(path.c_str(), damaged.data(), damaged.size()));
    unlink((path + ".damaged").c_str());
    memset(players, 0, sizeof players);
    closeAlert();
    startUp();
    EXPECT_EQ(alertText(), "System Load Failed (" + path + "): the file is damaged") << bytes;

    // None of it is used: fresh settings, the effect slots free and named,
    // the standard modifiers given.
    const unsigned char *c = reinterpret_cast<const unsigned char *>(&config);
    EXPECT_NE(c[0], 0x22) << bytes;
    EXPECT_EQ(config.i_roundCount, 0) << bytes;
    EXPECT_STREQ(config.c_partyFilename, "player.dat");
    for (int i = 0; i < 20; i++) {
      EXPECT_EQ(std::string(config.action_mods[i].c_message), "-- empty slot " + std::to_string(i)) << bytes;
      EXPECT_EQ(config.action_mods[i].i_idFollows, NO_CREATURE) << bytes;
    }
    for (int i = 0; i < 10; i++)
      EXPECT_EQ(std::string(config.action_msgs[i].c_message), "-- empty slot " + std::to_string(i)) << bytes;
    EXPECT_NE(std::string(config.system_mods[0].c_message).find("empty slot"), 0u) << config.system_mods[0].c_message;
    EXPECT_NE(config.system_mods[0].c_message[0], '\0');
    // The party still comes from its file.
    EXPECT_STREQ(players[0].c_name, "0 - Hero");

    // The damaged file is kept beside it, and stays when the save replaces it.
    EXPECT_EQ(readFile(path + ".damaged"), damaged) << bytes;
    EXPECT_EQ(saveAllData(), 0);
    EXPECT_EQ(readFile(path).size(), sizeof(VORNsystem));
    EXPECT_EQ(readFile(path + ".damaged"), damaged) << bytes;
  }
}

TEST_F(Files, ADamagedSystemFileDuringPlayKeepsTheFilesInUse) {
  copyText(config.c_partyFilename, "camp.dat");
  copyText(config.c_monstFilename, "orcs.dat");
  aSys_playerFilename->value("camp.dat");
  aSys_monsterFilename->value("orcs.dat");
  makeMonster(players[0], 0, "Hero", 12);
  makeMonster(players[10], 10, "Orc", 6);
  ASSERT_EQ(saveAllData(), 0);
  ASSERT_TRUE(writeFileAtomic(gamePath("system.dat").c_str(), "cut", 3));
  config.i_roundCount = 7;
  memset(players, 0, sizeof players);
  loadAllData();
  EXPECT_EQ(config.i_roundCount, 0);
  EXPECT_STREQ(config.c_partyFilename, "camp.dat");
  EXPECT_STREQ(config.c_monstFilename, "orcs.dat");
  EXPECT_STREQ(players[0].c_name, "0 - Hero");
  EXPECT_STREQ(players[10].c_name, "A - Orc");
  EXPECT_EQ(readFile(gamePath("system.dat.damaged")), "cut");
}

TEST_F(Files, DamagedPartyAndMonsterFilesAreReportedAndKeptAside) {
  static VORNplayer library[QKMONSTERS_IN_FILE];  // so the report is the last alert
  memset(library, 0, sizeof library);
  ASSERT_TRUE(writeFileAtomic(gamePath("qkmonst.dat").c_str(), library, sizeof library));
  struct Case {
    const char *what, *file;
    int first, records;
  } cases[] = {{"Party Load", "player.dat", 0, 10}, {"Monster Load", "monst.dat", FIRST_MONSTER, 42}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file);
    // Every record and 100 bytes more, or two records and 500 bytes.
    for (long extra : {100L, 500L - static_cast<long>(sizeof(VORNplayer)) * (c.records - 2)}) {
      memset(players, 0, sizeof players);
      makeMonster(players[c.first], c.first, "First", 5);
      makeMonster(players[c.first + 1], c.first + 1, "Second", 5);
      makeMonster(players[c.first + 2], c.first + 2, "Third", 5);
      ASSERT_EQ(saveAllData(), 0);
      std::string path = gamePath(c.file);
      std::string bytes = readFile(path);
      bytes.resize(bytes.size() + extra, '\x33');
      ASSERT_TRUE(writeFileAtomic(path.c_str(), bytes.data(), bytes.size()));
      for (const char *kept : {".damaged", ".damaged.2"}) unlink((path + kept).c_str());

      memset(players, 0, sizeof players);
      loadAllData();
      long ignored = extra > 0 ? extra : 500;
      EXPECT_NE(alertText().find(std::string(c.what) + " (" + path + "): the file is damaged, its last " +
                                 std::to_string(ignored) + " bytes were ignored\nA copy is kept as " + path +
                                 ".damaged"),
                std::string::npos)
          << alertText();
      // Whole records only: the part record is not a creature.
      EXPECT_STREQ(players[c.first + 1].c_name, std::string(1, c.first == 0 ? '1' : 'B').append(" - Second").c_str());
      if (extra < 0) EXPECT_TRUE(isFree(players[c.first + 2]));
      else EXPECT_FALSE(isFree(players[c.first + 2]));
      EXPECT_EQ(readFile(path + ".damaged"), bytes);

      // Loading the same file again keeps no second copy; the save replaces
      // the file and leaves the copy.
      loadAllData();
      EXPECT_FALSE(fileExists(path + ".damaged.2"));
      ASSERT_EQ(saveAllData(), 0);
      EXPECT_EQ(readFile(path).size(), static_cast<size_t>(c.records) * sizeof(VORNplayer));
      EXPECT_EQ(readFile(path + ".damaged"), bytes);

      // Other damage later on is kept under the next name.
      std::string other = bytes.substr(0, bytes.size() - 1);
      ASSERT_TRUE(writeFileAtomic(path.c_str(), other.data(), other.size()));
      loadAllData();
      EXPECT_EQ(readFile(path + ".damaged.2"), other);
      EXPECT_EQ(readFile(path + ".damaged"), bytes);
    }
  }
}

TEST_F(Files, APickedPartyFileThatIsCutShortIsRefused) {
  // A party file is its ten records: a cut one is refused whole, and the
  // party keeps every record it had.
  VORNplayer party[3];
  memset(party, 0, sizeof party);
  makeMonster(party[0], 0, "Hero", 12);
  makeMonster(party[1], 1, "Sage", 8);
  makeMonster(party[2], 2, "Thief", 9);
  std::string path = gamePath("cut-party.dat");
  ASSERT_TRUE(writeFileAtomic(path.c_str(), party, 2 * sizeof(VORNplayer) + 500));
  makeMonster(players[1], 1, "Bard", 7);
  makeMonster(players[2], 2, "Old", 3);
  chooseFile(path.c_str());
  loadPlayerFile();
  EXPECT_STREQ(players[1].c_name, "1 - Bard");
  EXPECT_STREQ(players[2].c_name, "2 - Old");
  EXPECT_EQ(alertText(), "Party Load refused (" + path + "): the file holds " + std::to_string(2 * sizeof(VORNplayer) + 500) +
                             " bytes; a party file holds 19440 (10 records of 1944)");
  EXPECT_STREQ(config.c_partyFilename, "player.dat");
}

TEST_F(Files, FirstStartReportsTheLibraryLastAndNamesTheEmptySlots) {
  // Each missing file is reported in turn, one line each in the one dialog.
  // With only the library present, the monster file is the last failure.
  static VORNplayer library[QKMONSTERS_IN_FILE];
  memset(library, 0, sizeof library);
  ASSERT_TRUE(writeFileAtomic(gamePath("qkmonst.dat").c_str(), library, sizeof library));
  loadAllData();
  const std::string missing = "System Load Failed (" + gamePath("system.dat") + ")\nParty Load Failed (" +
                              gamePath("player.dat") + ")\nMonster Load Failed (" + gamePath("monst.dat") + ")";
  EXPECT_EQ(alertText(), missing);
  ASSERT_EQ(unlink(gamePath("qkmonst.dat").c_str()), 0);

  closeAlert();
  startUp();
  EXPECT_EQ(alertText(), missing + "\nStandard Monster Load Failed (" + gamePath("qkmonst.dat") + ")");
  for (int i = 0; i < 10; i++) {
    EXPECT_EQ(std::string(config.action_msgs[i].c_message), "-- empty slot " + std::to_string(i));
    EXPECT_EQ(std::string(config.auto_damage[i].c_description), "-- empty slot " + std::to_string(i));
    EXPECT_EQ(config.auto_damage[i].i_whom[0], -1);
  }
  for (int i = 0; i < 20; i++) {
    EXPECT_EQ(std::string(config.action_mods[i].c_message), "-- empty slot " + std::to_string(i));
    EXPECT_EQ(config.action_mods[i].i_idFollows, -255);
    for (int p = 0; p < 5; p++) EXPECT_EQ(config.action_mods[i].i_data[p][1], -1);
  }
}

TEST_F(Files, DataFilePathRule) {
  std::string d = systemDir;
  std::string upper = d;
  for (char &ch : upper) ch = toupper(ch);
  struct Case {
    std::string stored, path;
  } cases[] = {
      {"party.dat", d + "party.dat"},
      {upper + "party.dat", upper + "party.dat"},  // same directory, other case
      {d + "sub/x.dat", d + "sub/x.dat"},
      {"/elsewhere/p.dat", "/elsewhere/p.dat"},  // outside: used as it stands
  };
  for (const Case &c : cases) {
    char out[8192];
    dataFilePath(out, sizeof out, c.stored.c_str());
    EXPECT_EQ(std::string(out), c.path) << c.stored;
  }
}

TEST_F(Files, PickedFileNameRule) {
  std::string d = systemDir;
  std::string game = d.substr(0, d.size() - 1);  // without its final "/"
  std::string upper = d;
  for (char &ch : upper) ch = toupper(ch);
  struct Case {
    std::string picked, stored;
  } cases[] = {
      {d + "sub/x.dat", "sub/x.dat"},
      {d + "party.dat", "party.dat"},
      // Sibling folders whose names begin with the game folder's name lie
      // outside it: their paths are stored whole.
      {game + "2/party.dat", game + "2/party.dat"},
      {game + "-backup/party.dat", game + "-backup/party.dat"},
      // Another case is another folder to the file system.
      {upper + "party.dat", upper + "party.dat"},
      // A backslash is a character of the name, not a folder.
      {"/games/dm\\party.dat", "/games/dm\\party.dat"},
      {"/a/very/long/path/that/goes/on/and/on/beyond/the/field/party.dat",
       std::string("/a/very/long/path/that/goes/on/and/on/beyond/the/field/party.dat").substr(0, 43)},
  };
  for (const Case &c : cases) {
    char out[44];
    pickedFileName(out, c.picked.c_str());
    EXPECT_EQ(std::string(out), c.stored) << c.picked;
  }
}

TEST_F(Files, APartyPickedInASiblingFolderIsSavedBackThere) {
  std::string game = dir;
  for (const char *suffix : {"2", "-backup"}) {
    std::string sibling = game + suffix;
    ASSERT_EQ(mkdir(sibling.c_str(), 0755), 0) << sibling;
    std::string picked = sibling + "/party.dat";
    // The sibling lies outside the test's own folder: it goes when done.
    struct Remove {
      std::string file, folder;
      ~Remove() {
        unlink(file.c_str());
        rmdir(folder.c_str());
      }
    } remove{picked, sibling};
    ASSERT_TRUE(writeHeroParty(picked));

    chooseFile(picked.c_str());
    loadPlayerFile();
    EXPECT_STREQ(players[0].c_name, "0 - Hero");
    EXPECT_EQ(std::string(config.c_partyFilename), picked);
    EXPECT_EQ(std::string(aSys_playerFilename->value()), picked);

    // The next save writes the picked file, and nothing in the game folder.
    players[0].i_hp[HP_CUR] = 3;
    EXPECT_EQ(saveAllData(), 0);
    VORNplayer back[10];
    ASSERT_EQ(readFileInto(picked.c_str(), back, sizeof back), (long)sizeof back);
    EXPECT_EQ(back[0].i_hp[HP_CUR], 3);
    EXPECT_FALSE(fileExists(gamePath("backup/party.dat")));
  }
}

TEST_F(Files, LoadMonsterFileCopiesWhenTheEncounterIsEmpty) {
  static VORNplayer file[42];
  memset(file, 0, sizeof file);
  makeMonster(file[0], 10, "Orc", 6);
  makeMonster(file[5], 15, "Ogre", 29);
  strcpy(file[7].c_name, "F - Nameless");  // a name but no hit points
  ASSERT_TRUE(writeFileAtomic(gamePath("enc.dat").c_str(), file, sizeof file));
  chooseFile(gamePath("enc.dat").c_str());
  loadMonsterFile();
  EXPECT_EQ(memcmp(&players[10], file, sizeof file), 0);  // all 42, named or not, no question
  EXPECT_STREQ(config.c_monstFilename, "enc.dat");
  EXPECT_STREQ(aSys_monsterFilename->value(), "enc.dat");
}

TEST_F(Files, MergeIntoFreeSlotsRenamesAndReportsWhatDoesNotFit) {
  // 40 listed monsters leave two free slots: 12 and 51.
  for (int s = 10; s < 52; s++)
    if (s != 12 && s != 51) makeMonster(players[s], s, "Kobold", 4);
  static VORNplayer file[42];
  memset(file, 0, sizeof file);
  makeMonster(file[0], 10, "Orc", 6);      // "A - Orc" becomes "C - Orc"
  strcpy(file[1].c_name, "Troll");         // no prefix: gains one
  file[1].i_hp[HP_MAX] = 63;
  makeMonster(file[2], 12, "Wolf", 13);
  makeMonster(file[3], 13, "Bear", 30);
  makeMonster(file[4], 14, "Bat", 1);
  ASSERT_TRUE(writeFileAtomic(gamePath("five.dat").c_str(), file, sizeof file));

  chooseFile(gamePath("five.dat").c_str());
  answerAreYouSure(0);
  loadMonsterFile();
  EXPECT_STREQ(players[12].c_name, "C - Orc");
  EXPECT_STREQ(players[51].c_name, "p - Troll");
  EXPECT_EQ(players[51].i_hp[HP_MAX], 63);
  EXPECT_STREQ(players[13].c_name, "D - Kobold");
  EXPECT_NE(alertText().find("3 monsters could not be merged"), std::string::npos) << alertText();

  // "No" replaces the encounter with the file.
  chooseFile(gamePath("five.dat").c_str());
  answerAreYouSure(1);
  loadMonsterFile();
  EXPECT_EQ(memcmp(&players[10], file, sizeof file), 0);
}

TEST_F(Files, ShortMonsterFileMergesOnlyWhatWasRead) {
  makeMonster(players[10], 10, "Kobold", 4);
  VORNplayer two[2];
  makeMonster(two[0], 10, "Orc", 6);
  makeMonster(two[1], 11, "Ogre", 29);
  // One record: what lies beyond it in memory is not a creature.
  ASSERT_TRUE(writeFileAtomic(gamePath("short.dat").c_str(), two, sizeof(VORNplayer)));
  chooseFile(gamePath("short.dat").c_str());
  answerAreYouSure(0);
  loadMonsterFile();
  EXPECT_STREQ(players[11].c_name, "B - Orc");
  for (int s = 12; s < 52; s++) EXPECT_TRUE(isFree(players[s])) << s;
}

TEST_F(Files, MonsterFileWithAPartRecordIsRefusedOnEveryPath) {
  // Two records and 500 bytes of a third: the name and hit points of the
  // third are in those bytes, its armour class and weapons are not. A file
  // that is not whole records is no monster file: "Load ..." takes none of
  // it, on every path.
  static VORNplayer file[3];
  memset(file, 0, sizeof file);
  makeMonster(file[0], 10, "Orc", 6);
  makeMonster(file[1], 11, "Ogre", 29);
  makeMonster(file[2], 12, "Troll", 63);
  file[2].i_armorClass[AC_NORMAL] = 16;
  ASSERT_LT(offsetof(VORNplayer, i_hp) + sizeof file[2].i_hp, 500u);
  std::string path = gamePath("cut.dat");
  ASSERT_TRUE(writeFileAtomic(path.c_str(), file, 2 * sizeof(VORNplayer) + 500));
  const std::string told = "Monster Load refused (" + path + "): the file holds " +
                           std::to_string(2 * sizeof(VORNplayer) + 500) +
                           " bytes; a monster file holds whole records of 1944 bytes, 1944 to 81648 (1 to 42 records)";

  struct Case {
    const char *path;
    int answer;  // -2: no monsters, so no question
    const char *first, *second;
    int firstSlot;
  } cases[] = {
      {"empty encounter", -2, nullptr, nullptr, 10},
      {"an encounter to merge into", 0, "A - Kobold", nullptr, 10},
  };
  for (const Case &c : cases) {
    memset(players, 0, sizeof players);
    alertWindow->hide();
    if (c.first) makeMonster(players[10], 10, "Kobold", 4);
    chooseFile(path.c_str());
    loadMonsterFile();  // refused before any merge question
    if (c.first) {
      EXPECT_STREQ(players[c.firstSlot].c_name, c.first) << c.path;
    }
    for (int s = c.first ? c.firstSlot + 1 : 0; s < NUM_CREATURES; s++) {
      EXPECT_TRUE(isFree(players[s])) << c.path << " slot " << s;
      EXPECT_EQ(players[s].i_hp[HP_MAX], 0) << c.path << " slot " << s;
    }
    EXPECT_EQ(alertText(), told) << c.path;
    EXPECT_STREQ(config.c_monstFilename, "monst.dat") << c.path;
    EXPECT_FALSE(fileExists(path + ".damaged")) << c.path;
  }

  // A file of whole records is taken without a word.
  ASSERT_TRUE(writeFileAtomic(path.c_str(), file, 2 * sizeof(VORNplayer)));
  memset(players, 0, sizeof players);
  alertWindow->hide();
  chooseFile(path.c_str());
  loadMonsterFile();
  EXPECT_STREQ(players[11].c_name, "B - Ogre");
  EXPECT_FALSE(alertWindow->shown()) << alertText();
}

TEST_F(Files, PickedFilesThatCannotBeOpened) {
  makeMonster(players[0], 0, "Hero", 10);
  chooseFile(gamePath("missing.dat").c_str());
  loadPlayerFile();
  EXPECT_EQ(alertText(), "Unable to load Party File (" + gamePath("missing.dat") + ")");
  EXPECT_STREQ(players[0].c_name, "0 - Hero");
  EXPECT_STREQ(config.c_partyFilename, "player.dat");

  // A missing monster file changes nothing and says nothing.
  alertWindow->hide();
  chooseFile(gamePath("missing.dat").c_str());
  loadMonsterFile();
  EXPECT_FALSE(alertWindow->shown());
  EXPECT_STREQ(config.c_monstFilename, "monst.dat");

  // Cancelling the chooser does nothing.
  chooseFile(nullptr);
  loadPlayerFile();
  EXPECT_STREQ(players[0].c_name, "0 - Hero");
}

TEST_F(Files, LongPickedPathIsWarnedButLoaded) {
  std::string sub = gamePath("a-rather-long-folder-name-for-the-party");
  ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
  std::string picked = sub + "/heroes.dat";
  ASSERT_TRUE(writeHeroParty(picked));
  chooseFile(picked.c_str());
  loadPlayerFile();
  EXPECT_EQ(alertText(), "Player Load file name is too long ... it may not SAVE !!!!");
  EXPECT_STREQ(players[0].c_name, "0 - Hero");
  // Only 43 characters of the name are kept.
  EXPECT_STREQ(config.c_partyFilename, "a-rather-long-folder-name-for-the-party/her");
}

TEST_F(Files, TheLengthWarningComesOnlyWhenTheStoredNameDoesNotFit) {
  struct Case {
    std::string folder;  // in the game folder
    bool warned;
  } cases[] = {
      {"sub-folder-of-this-game", false},                       // a long path, a short stored name
      {std::string(43 - strlen("/p.dat"), 'f'), false},          // a stored name of exactly 43
      {std::string(44 - strlen("/p.dat"), 'g'), true},           // one more does not fit
  };
  for (const Case &c : cases) {
    ASSERT_EQ(mkdir(gamePath(c.folder).c_str(), 0755), 0);
    std::string picked = gamePath(c.folder + "/p.dat");
    ASSERT_GT(picked.size(), 42u);
    VORNplayer file[10];  // whole records for either kind of file
    memset(file, 0, sizeof file);
    makeMonster(file[0], 10, "Orc", 6);
    ASSERT_TRUE(writeFileAtomic(picked.c_str(), file, sizeof file));
    for (bool party : {true, false}) {
      SCOPED_TRACE(c.folder + (party ? " party" : " monsters"));
      alertWindow->hide();
      memset(players, 0, sizeof players);
      chooseFile(picked.c_str());
      if (party) loadPlayerFile();
      else loadMonsterFile();
      std::string warning = std::string(party ? "Player" : "Monster") + " Load file name is too long ... it may not SAVE !!!!";
      EXPECT_EQ(alertText() == warning, c.warned) << alertText();
      std::string stored = party ? config.c_partyFilename : config.c_monstFilename;
      EXPECT_EQ(stored, (c.folder + "/p.dat").substr(0, 43));
    }
  }
}

TEST_F(Files, FailedSaveLeavesThePreviousFileIntact) {
  makeMonster(players[0], 0, "Hero", 12);
  ASSERT_EQ(saveAllData(), 0);
  std::string before = readFile(gamePath("player.dat"));
  ASSERT_EQ(before.size(), 19440u);

  std::string monstersBefore = readFile(gamePath("monst.dat"));
  // A disk that fills up between the party file and the monster file.
  players[0].i_hp[HP_CUR] = 1;
  players[10].i_hp[HP_CUR] = 1;
  {
    DiskFullBeyond full(30000);
    EXPECT_EQ(saveAllData(), 1);
  }
  EXPECT_EQ(alertText(), "Monster File Save Failed (" + gamePath("monst.dat") + ")");
  EXPECT_EQ(readFile(gamePath("monst.dat")), monstersBefore);
  // No temporary file is left beside it, and the other files were saved.
  EXPECT_EQ(runCommand("ls " + dir + " | grep -c tmp"), "0\n");
  VORNplayer party[10];
  ASSERT_EQ(readFileInto(gamePath("player.dat").c_str(), party, sizeof party), (long)sizeof party);
  EXPECT_EQ(party[0].i_hp[HP_CUR], 1);
  EXPECT_NE(readFile(gamePath("player.dat")), before);
}

TEST_F(Files, EmptyPartyFileFieldFailsAndSaysSo) {
  aSys_playerFilename->value("");
  EXPECT_EQ(saveAllData(), 1);
  // The empty name is the game folder itself, which is no file to save over.
  EXPECT_EQ(alertText(), "Party File Save Failed (" + std::string(systemDir) + "): it is not a regular file");
}

TEST_F(Files, SaveMonsterFileUnderAChosenName) {
  makeMonster(players[20], 20, "Orc", 6);
  chooseFile(gamePath("orcs.dat").c_str());
  saveMonsterFile();
  EXPECT_EQ(readFile(gamePath("orcs.dat")).size(), 81648u);
  EXPECT_STREQ(config.c_monstFilename, "orcs.dat");

  chooseFile(gamePath("no/such/dir/x.dat").c_str());
  saveMonsterFile();
  EXPECT_EQ(alertText(), "Unable to save Monster File (" + gamePath("no/such/dir/x.dat") + ")");
  EXPECT_STREQ(config.c_monstFilename, "no/such/dir/x.dat");
}

TEST_F(Files, LogLinesAndTheStartBanner) {
  writeLog("not written");  // the flag is clear
  EXPECT_FALSE(fileExists(gamePath("logfile.txt")));
  config.flags.f_logfile = -1;
  ASSERT_TRUE(writeFileAtomic(gamePath("system.dat").c_str(), &config, sizeof config));
  startUp();
  writeLogf("%s hits %s", "100%s", "@B88");  // texts are arguments, never formats
  std::string log = readFile(gamePath("logfile.txt"));
  EXPECT_EQ(log.find("       ********************\nVORN Started ("), 0u) << log;
  EXPECT_NE(log.find(") in " + std::string(systemDir) + "\n\n100%s hits @B88\n"), std::string::npos) << log;
}

TEST_F(Files, TheLinesOfAnOperationReachTheLogTogetherWhenItEnds) {
  config.flags.f_logfile = -1;
  {
    OperationScope click;
    writeLog("first");
    holdLog();
    writeLog("taken back");
    releaseLog(false);
    holdLog();
    writeLog("kept");
    releaseLog(true);
    {
      OperationScope dialogAnswer;  // a dialog's events inside the click
      writeLog("second");
    }
    EXPECT_FALSE(fileExists(gamePath("logfile.txt")));
  }
  EXPECT_EQ(readFile(gamePath("logfile.txt")), "first\nkept\nsecond\n");
  writeLog("outside any operation");  // written at once
  EXPECT_EQ(readFile(gamePath("logfile.txt")), "first\nkept\nsecond\noutside any operation\n");
  {
    OperationScope exitClick;
    writeLog("last words");
    closeLog();  // the program ends inside the click
    EXPECT_EQ(readFile(gamePath("logfile.txt")).substr(40), "last words\n");
  }
}

namespace {
VORNplayer storedHero() {
  VORNplayer party[10];
  memset(party, 0, sizeof party);
  readFileInto("player.dat", party, sizeof party);
  return party[0];
}
struct stat fileStat(const std::string &path) {
  struct stat st;
  memset(&st, 0, sizeof st);
  stat(path.c_str(), &st);
  return st;
}
bool sameFile(const struct stat &a, const struct stat &b) {
  return a.st_ino == b.st_ino && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}
}  // namespace

// "Save All" copies the tables at the click and returns; the worker writes
// the saves in the order they were made, the last one last.
TEST_F(Files, SaveAllWritesTheTablesOfItsClickInTheOrderClicked) {
  makeMonster(players[0], 0, "Hero", 40);
  press(aSys_SaveAll);
  players[0].i_hp[HP_CUR] = 1;  // after the click
  EXPECT_EQ(finishSaves(), 0);
  EXPECT_EQ(storedHero().i_hp[HP_CUR], 40);

  for (int hp = 30; hp >= 10; hp--) {
    players[0].i_hp[HP_CUR] = hp;
    press(aSys_SaveAll);
  }
  players[0].i_hp[HP_CUR] = 2;  // never saved
  EXPECT_EQ(finishSaves(), 0);
  EXPECT_EQ(storedHero().i_hp[HP_CUR], 10);
  EXPECT_FALSE(savesPending());
}

TEST_F(Files, ASaveOfUnchangedDataWritesNothing) {
  makeMonster(players[0], 0, "Hero", 12);
  ASSERT_EQ(saveAllData(), 0);
  const long written = filesWrittenBySaves();
  const struct stat system = fileStat(gamePath("system.dat")), party = fileStat(gamePath("player.dat"));
  ASSERT_EQ(saveAllData(), 0);
  press(aSys_SaveAll);
  EXPECT_EQ(finishSaves(), 0);
  EXPECT_EQ(filesWrittenBySaves(), written);
  EXPECT_TRUE(sameFile(fileStat(gamePath("player.dat")), party));

  // Only what changed is written.
  players[0].i_hp[HP_CUR] = 3;
  ASSERT_EQ(saveAllData(), 0);
  EXPECT_EQ(filesWrittenBySaves(), written + 1);
  EXPECT_FALSE(sameFile(fileStat(gamePath("player.dat")), party));
  EXPECT_TRUE(sameFile(fileStat(gamePath("system.dat")), system));
  EXPECT_EQ(storedHero().i_hp[HP_CUR], 3);

  // A file removed or replaced behind the program's back is written again.
  remove(gamePath("monst.dat").c_str());
  ASSERT_TRUE(writeFileAtomic(gamePath("system.dat").c_str(), "x", 1));
  ASSERT_EQ(saveAllData(), 0);
  EXPECT_EQ(filesWrittenBySaves(), written + 3);
  EXPECT_EQ(readFile(gamePath("monst.dat")).size(), 81648u);
  EXPECT_EQ(readFile(gamePath("system.dat")).size(), 22272u);

  // The monster file saved under its own name after a save-all of the same
  // file is written, and the next save-all of other monsters too.
  makeMonster(players[20], 20, "Orc", 6);
  chooseFile(gamePath("monst.dat").c_str());
  saveMonsterFile();
  VORNplayer monsters[42];
  ASSERT_EQ(readFileInto(gamePath("monst.dat").c_str(), monsters, sizeof monsters), (long)sizeof monsters);
  EXPECT_EQ(monsters[10].i_hp[HP_MAX], 6);
  memset(&players[20], 0, sizeof players[20]);
  ASSERT_EQ(saveAllData(), 0);
  ASSERT_EQ(readFileInto(gamePath("monst.dat").c_str(), monsters, sizeof monsters), (long)sizeof monsters);
  EXPECT_EQ(monsters[10].i_hp[HP_MAX], 0);
}

// A save that fails on the worker is shown on the main thread, in the words
// of a save made in the click.
TEST_F(Files, AFailedSaveOffTheClickIsShownWhenTheWorkerReports) {
  const std::string party = gamePath("no/such/dir/p.dat");
  aSys_playerFilename->value("no/such/dir/p.dat");
  press(aSys_SaveAll);
  for (int i = 0; i < 200 && alertText().empty(); i++) Fl::wait(0.05);
  EXPECT_EQ(alertText(), "Party File Save Failed (" + party + ")");
  EXPECT_FALSE(savesPending());
  // The other files of that save were written.
  EXPECT_EQ(readFile(gamePath("monst.dat")).size(), 81648u);
}
