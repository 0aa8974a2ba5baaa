// The quick-monster library through its widgets: the name-prefix and
// substring searches with their filters, adding copies of an entry, editing
// an entry and writing the library file back.
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Counter.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "combat/lists.h"
#include "editing/editform.h"
#include "editing/qkmonsters.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "tests/testutil.h"
#include "tools/challengerating.h"
#include "ui/dialogs.h"
#include "ui/edit_library.h"
#include "ui/edit_page.h"

namespace {
std::string lineOf(const VORNplayer &p) {
  char rating[32], text[80];
  formatChallengeRating(p.f_challengeRating, rating, sizeof rating);
  snprintf(text, sizeof text, "%.29s (CR: %s)", p.c_name, rating);
  return text;
}

int lineNamed(const char *prefix) {
  for (int i = 1; i <= a_EdtQkMonList->size(); i++)
    if (strncmp(a_EdtQkMonList->text(i), prefix, strlen(prefix)) == 0) return i;
  ADD_FAILURE() << "no line " << prefix;
  return 1;
}

void setCounter(Fl_Counter *c, double v) {
  ASSERT_TRUE(c->active_r());
  c->value(v);
  c->do_callback();
}

void pickEnvironment(int index) {
  ASSERT_TRUE(a_EdtQkMonCREnvironment->active_r());
  a_EdtQkMonCREnvironment->value(index);
}

std::vector<Fl_Widget *> libraryWidgets() {
  return {a_EdtQkMonList,     a_EdtQkMonstSearch,         aEdit_AddQkMonsters, aEdit_EditQkMonsters,
          a_EdtQkMonCRSearch, aEdit_QkMonstersWildSearch, a_EdtQkMonAddCtr};
}

std::string libraryImage() {
  return std::string(reinterpret_cast<const char *>(qkmonsters), QKMONST_FILE_BYTES);
}
}  // namespace

// The shipped library in the game directory, loaded by the start-up.
class Library : public VornTest {
 protected:
  void SetUp() override {
    VornTest::SetUp();
    shipped = readFile(sourceDir() + "/data/qkmonst.dat");
    ASSERT_EQ(shipped.size(), QKMONST_FILE_BYTES);
    FILE *f = fopen(gamePath("qkmonst.dat").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(fwrite(shipped.data(), 1, shipped.size(), f), shipped.size());
    fclose(f);
    // The widgets outlive a test: back to their start values.
    a_EdtQkMonCRSearch->value(0);
    a_EdtQkMonAddCtr->value(1);
    a_EdtQkMonstSearch->value("");
    a_EdtQkMonList->clear();
    startUp();
    cancelEdit();
    memset(players, 0, sizeof players);
    reloadNames(RN_EDIT_LISTS);
    alertMessage->value("");
  }
  std::string shipped;
};

TEST_F(Library, StartsEmptyWithEveryFilterOpen) {
  EXPECT_EQ(a_EdtQkMonList->size(), 0);
  EXPECT_EQ(a_EdtQkMonCREnvironment->value(), 0);
  EXPECT_STREQ(a_EdtQkMonCREnvironment->text(), " Any");
  EXPECT_STREQ(a_EdtQkMonCREnvironment->text(11), "Any");
  EXPECT_EQ(a_EdtQkMonCRSearch->minimum(), 0);
  // "CR Only" reaches the highest rating of the library.
  int highest = 0;
  for (const VORNplayer &p : qkmonsters)
    if (p.f_challengeRating > highest) highest = static_cast<int>(p.f_challengeRating);
  EXPECT_GT(highest, 10);
  EXPECT_EQ(a_EdtQkMonCRSearch->maximum(), highest);
  EXPECT_EQ(a_EdtQkMonAddCtr->minimum(), 1);
  EXPECT_EQ(a_EdtQkMonAddCtr->maximum(), 10);
  EXPECT_FALSE(aEdit_Dump->active());
}

TEST_F(Library, EmptyTextListsTheFirst52EntriesAndHowManyMoreMatched) {
  typeInto(a_EdtQkMonstSearch, "x");
  typeInto(a_EdtQkMonstSearch, "");
  ASSERT_EQ(a_EdtQkMonList->size(), 53);
  for (int i = 1; i <= 52; i++) EXPECT_EQ(a_EdtQkMonList->text(i), lineOf(qkmonsters[i - 1])) << i;
  EXPECT_STREQ(a_EdtQkMonList->text(1), "1st-Level Astral Construct (CR: 1/2)");
  for (int i = 0; i < 52; i++) EXPECT_EQ(qkMonsterAtLine(i + 1), i);
  // Every entry matches the empty text: the last line counts the rest.
  EXPECT_STREQ(a_EdtQkMonList->text(53), "@i@.... 611 more matched: type more of the name");
  EXPECT_EQ(qkMonsterAtLine(53), -1);
  EXPECT_EQ(qkMonsterAtLine(54), -1);
}

TEST_F(Library, TheLineOfHowManyMoreMatchedChoosesNothing) {
  // "Advanced Search" for "e": far more names than the list holds.
  int matches = 0;
  for (const VORNplayer &p : qkmonsters) {
    char name[30];
    copyText(name, p.c_name);
    mytolower(name);
    if (strchr(name, 'e')) matches++;
  }
  ASSERT_GT(matches, QKMONSTER_LIST_LINES);
  typeInto(a_EdtQkMonstSearch, "e");
  press(aEdit_QkMonstersWildSearch);
  ASSERT_EQ(a_EdtQkMonList->size(), QKMONSTER_LIST_LINES);
  EXPECT_EQ(std::string(a_EdtQkMonList->text(53)),
            "@i@.... " + std::to_string(matches - 52) + " more matched: type more of the name");

  // Clicking it leaves no line chosen, and the actions say so.
  selectLine(a_EdtQkMonList, 53);
  EXPECT_EQ(a_EdtQkMonList->value(), 0);
  int listed = 0;
  press(aEdit_AddQkMonsters);
  for (const VORNplayer &p : players) listed += isListed(p);
  EXPECT_EQ(listed, 0);
  EXPECT_STREQ(alertMessage->value(), "Please select a monster first !!!");

  // An entry's line stays chosen.
  selectLine(a_EdtQkMonList, 52);
  EXPECT_EQ(a_EdtQkMonList->value(), 52);

  // As many matches as the list holds need no such line.
  typeInto(a_EdtQkMonstSearch, "gob");
  for (int i = 1; i <= a_EdtQkMonList->size(); i++) EXPECT_GE(qkMonsterAtLine(i), 0) << i;
}

TEST_F(Library, PrefixSearchIgnoresCaseAndAdvancedSearchFindsNamesContainingIt) {
  for (const char *text : {"gob", "GOB", "gOb"}) {
    typeInto(a_EdtQkMonstSearch, text);
    EXPECT_EQ(browserLines(a_EdtQkMonList), (std::vector<std::string>{"Goblin, 1st-Level Warrior (CR: 1/3)"})) << text;
  }
  press(aEdit_QkMonstersWildSearch);
  EXPECT_EQ(browserLines(a_EdtQkMonList), (std::vector<std::string>{"Goblin, 1st-Level Warrior (CR: 1/3)",
                                                             "Hobgoblin, 1st-Level Warrior (CR: 1/2)"}));
  // The text is compared over its first 19 characters.
  typeInto(a_EdtQkMonstSearch, ", 1ST-LEVEL WARRIORzzz");
  EXPECT_EQ(a_EdtQkMonList->size(), 0);
  press(aEdit_QkMonstersWildSearch);
  EXPECT_GT(a_EdtQkMonList->size(), 2);
  for (int i = 1; i <= a_EdtQkMonList->size(); i++) {
    EXPECT_NE(strstr(a_EdtQkMonList->text(i), ", 1st-Level Warrior ("), nullptr) << a_EdtQkMonList->text(i);
  }

  // "--" finds the entries left for the game master's own monsters.
  typeInto(a_EdtQkMonstSearch, "--");
  ASSERT_GE(a_EdtQkMonList->size(), 20);
  for (int i = 1; i <= a_EdtQkMonList->size(); i++)
    EXPECT_EQ(strncmp(a_EdtQkMonList->text(i), "-- empty slot", 13), 0) << a_EdtQkMonList->text(i);

  char text[] = "GoBLin Chief 1/2";
  mytolower(text);
  EXPECT_STREQ(text, "goblin chief 1/2");
}

// A small library shows the filters best.
TEST_F(Library, ChallengeRatingAndEnvironmentFilters) {
  memset(qkmonsters, 0, sizeof qkmonsters);
  struct {
    const char *name;
    float cr;
    int env;
  } entries[] = {
      {"Goblin", 0.3f, 11},       {"Hobgoblin", 0.5f, 40}, {"Goblin Chief", 1.5f, 11},
      {"goblin Shaman", 1.0f, 0}, {"GOBLIN Boss", 2.0f, 11}, {"Goblin Hero", 1.99f, 13},
  };
  for (int k = 0; k < 6; k++) {
    strcpy(qkmonsters[k].c_name, entries[k].name);
    qkmonsters[k].f_challengeRating = entries[k].cr;
    qkmonsters[k].c_environment = static_cast<unsigned char>(entries[k].env);
  }
  const std::vector<std::string> allGoblins = {"Goblin (CR: 0.3)", "Goblin Chief (CR: 1.5)", "goblin Shaman (CR: 1)",
                                               "GOBLIN Boss (CR: 2)", "Goblin Hero (CR: 1.99)"};
  typeInto(a_EdtQkMonstSearch, "gob");
  EXPECT_EQ(browserLines(a_EdtQkMonList), allGoblins);

  // The counter changes nothing until the next search.
  setCounter(a_EdtQkMonCRSearch, 1);
  EXPECT_EQ(browserLines(a_EdtQkMonList), allGoblins);
  typeInto(a_EdtQkMonstSearch, "gob");
  EXPECT_EQ(browserLines(a_EdtQkMonList),
            (std::vector<std::string>{"Goblin Chief (CR: 1.5)", "goblin Shaman (CR: 1)", "Goblin Hero (CR: 1.99)"}));
  press(aEdit_QkMonstersWildSearch);
  EXPECT_EQ(browserLines(a_EdtQkMonList),
            (std::vector<std::string>{"Goblin Chief (CR: 1.5)", "goblin Shaman (CR: 1)", "Goblin Hero (CR: 1.99)"}));
  setCounter(a_EdtQkMonCRSearch, 0);

  // Environment 11 ("Any") is a value of its own; 0 (" Any") filters nothing.
  pickEnvironment(11);
  EXPECT_EQ(browserLines(a_EdtQkMonList).size(), 3u);
  typeInto(a_EdtQkMonstSearch, "gob");
  EXPECT_EQ(browserLines(a_EdtQkMonList),
            (std::vector<std::string>{"Goblin (CR: 0.3)", "Goblin Chief (CR: 1.5)", "GOBLIN Boss (CR: 2)"}));
  // The advanced search ignores the environment.
  press(aEdit_QkMonstersWildSearch);
  EXPECT_EQ(browserLines(a_EdtQkMonList),
            (std::vector<std::string>{"Goblin (CR: 0.3)", "Hobgoblin (CR: 1/2)", "Goblin Chief (CR: 1.5)",
                                      "goblin Shaman (CR: 1)", "GOBLIN Boss (CR: 2)", "Goblin Hero (CR: 1.99)"}));
  pickEnvironment(0);
  typeInto(a_EdtQkMonstSearch, "gob");
  EXPECT_EQ(browserLines(a_EdtQkMonList), allGoblins);
  const int *row = config.i_idList[IDL_QKMONSTERS];
  EXPECT_EQ(std::vector<int>(row, row + 6), (std::vector<int>{0, 2, 3, 4, 5, NO_CREATURE}));
}

TEST_F(Library, OddEntriesFromTheFileAreShownSafely) {
  memset(qkmonsters, 0, sizeof qkmonsters);
  memset(qkmonsters[0].c_name, 'Z', sizeof qkmonsters[0].c_name);  // no terminating NUL
  strcpy(qkmonsters[1].c_name, "@bZed");                              // not a format code
  qkmonsters[2].f_challengeRating = 1e30f;
  strcpy(qkmonsters[2].c_name, "Zoo");
  unsigned nan = 0x7fc00000;
  memcpy(&qkmonsters[3].f_challengeRating, &nan, sizeof nan);
  strcpy(qkmonsters[3].c_name, "Zap");
  setCounter(a_EdtQkMonCRSearch, 1);
  typeInto(a_EdtQkMonstSearch, "z");
  EXPECT_EQ(a_EdtQkMonList->size(), 0);  // none has a challenge rating of 1
  setCounter(a_EdtQkMonCRSearch, 0);
  typeInto(a_EdtQkMonstSearch, "z");
  ASSERT_EQ(a_EdtQkMonList->size(), 3);
  EXPECT_EQ(std::string(a_EdtQkMonList->text(1)), std::string(29, 'Z') + " (CR: 0)");
  typeInto(a_EdtQkMonstSearch, "@");
  EXPECT_EQ(browserLines(a_EdtQkMonList), (std::vector<std::string>{"@.@bZed (CR: 0)"}));
  // A map from system.dat that points nowhere selects no entry.
  config.i_idList[IDL_QKMONSTERS][0] = 9999;
  selectLine(a_EdtQkMonList, 1);
  press(aEdit_AddQkMonsters);
  EXPECT_STREQ(alertMessage->value(), "Please select a monster first !!!");
  EXPECT_TRUE(isFree(players[10]));
}

TEST_F(Library, AddThemPlacesCopiesInTheFirstFreeSlots) {
  for (int s = 10; s <= 12; s++) {
    setCreatureName(players[s], s, "Wolf");
    players[s].i_hp[HP_MAX] = 13;
  }
  setCreatureName(players[16], 16, "Bear");
  players[16].i_hp[HP_MAX] = 30;

  typeInto(a_EdtQkMonstSearch, "Goblin");
  press(aEdit_AddQkMonsters);  // no line selected yet
  EXPECT_STREQ(alertMessage->value(), "Please select a monster first !!!");
  EXPECT_TRUE(isFree(players[13]));
  press(aEdit_EditQkMonsters);
  EXPECT_TRUE(aEdit_AddQkMonsters->active());
  EXPECT_EQ(config.i_editID, -1);

  selectLine(a_EdtQkMonList, lineNamed("Goblin"));
  // A library written before unused attacks were marked holds 0s there:
  // attacks on slot 0 that were never made.
  for (auto &pair : qkmonsters[qkMonsterAtLine(a_EdtQkMonList->value())].i_whomAttacked) pair[0] = 0;
  setCounter(a_EdtQkMonAddCtr, 3);
  alertMessage->value("");
  press(aEdit_AddQkMonsters);
  const VORNplayer &entry = qkmonsters[qkMonsterAtLine(a_EdtQkMonList->value())];
  const char *names[] = {"D - Goblin, 1st-Level Warrior", "E - Goblin, 1st-Level Warrior",
                         "F - Goblin, 1st-Level Warrior"};
  for (int k = 0; k < 3; k++) {
    const VORNplayer &p = players[13 + k];
    SCOPED_TRACE(names[k]);
    EXPECT_STREQ(p.c_name, names[k]);
    EXPECT_EQ(p.i_hp[HP_MAX], entry.i_hp[HP_MAX]);
    EXPECT_EQ(p.i_hp[HP_CUR], entry.i_hp[HP_MAX]);
    EXPECT_STREQ(p.c_hitDice, entry.c_hitDice);
    EXPECT_STREQ(p.w_weapons[0].c_description, entry.w_weapons[0].c_description);
    EXPECT_EQ(p.flags.f_disabled, 0);
    for (int r : p.i_d20Rolls) {
      EXPECT_GE(r, 1);
      EXPECT_LE(r, 20);
    }
    for (int k = 0; k < 12; k++) EXPECT_EQ(p.i_whomAttacked[k][0], -1) << "attack " << k + 1;
  }
  EXPECT_TRUE(isFree(players[17]));
  EXPECT_STREQ(players[16].c_name, "G - Bear");
  EXPECT_EQ(a_EdtQkMonAddCtr->value(), 1);
  EXPECT_STREQ(alertMessage->value(), "");
  EXPECT_STREQ(entry.c_name, "Goblin, 1st-Level Warrior");  // the library is untouched
  std::vector<std::string> shown = browserLines(aEdit_monsters);
  EXPECT_EQ(shown.size(), 8u);  // "New Monster", three wolves, three goblins, the bear
  EXPECT_EQ(shown[4], names[0]);
  EXPECT_FALSE(fileExists(gamePath("qkmonst.dat.tmp")));
}

TEST_F(Library, AnEmptyEntryAddsNoInvisibleCopies) {
  typeInto(a_EdtQkMonstSearch, "--");
  selectLine(a_EdtQkMonList, 1);
  setCounter(a_EdtQkMonAddCtr, 4);
  press(aEdit_AddQkMonsters);
  // A copy without hit points could be neither listed nor deleted.
  for (int s = 10; s < NUM_CREATURES; s++) EXPECT_TRUE(isFree(players[s])) << s;
  EXPECT_EQ(a_EdtQkMonAddCtr->value(), 1);
}

TEST_F(Library, EditingAnEntryRewritesTheLibraryFile) {
  typeInto(a_EdtQkMonstSearch, "Ogre");
  int line = lineNamed("Ogre");
  selectLine(a_EdtQkMonList, line);
  int e = qkMonsterAtLine(line);
  ASSERT_GE(e, 0);
  press(aEdit_EditQkMonsters);
  for (Fl_Widget *w : libraryWidgets()) EXPECT_FALSE(w->active()) << (w->label() ? w->label() : "list");
  EXPECT_TRUE(aEdt_Accept->active());
  EXPECT_TRUE(aEdt_Cancel->active());
  EXPECT_FALSE(aEdit_SpecialActions->active());
  EXPECT_EQ(config.i_editID, SCRATCH_SLOT);
  EXPECT_STREQ(aEdit_Name->value(), qkmonsters[e].c_name);

  typeInto(aEdit_Name, "Ogre Brute");
  typeInto(aEdit_HPMax, "41");
  press(aEdt_Accept);
  EXPECT_STREQ(qkmonsters[e].c_name, "Ogre Brute");  // no slot prefix
  EXPECT_EQ(qkmonsters[e].i_hp[HP_MAX], 41);
  for (Fl_Widget *w : libraryWidgets()) EXPECT_TRUE(w->active());
  std::string file = readFile(gamePath("qkmonst.dat"));
  EXPECT_EQ(file.size(), QKMONST_FILE_BYTES);
  EXPECT_TRUE(file == libraryImage());
  EXPECT_FALSE(file == shipped);
  EXPECT_STREQ(alertMessage->value(), "");

  // Cancel drops the changes: the entry and the file stay as they were.
  selectLine(a_EdtQkMonList, line);
  press(aEdit_EditQkMonsters);
  typeInto(aEdit_HPMax, "99");
  press(aEdt_Cancel);
  EXPECT_EQ(qkmonsters[e].i_hp[HP_MAX], 41);
  for (Fl_Widget *w : libraryWidgets()) EXPECT_TRUE(w->active());
  EXPECT_TRUE(readFile(gamePath("qkmonst.dat")) == file);
}

TEST_F(Library, EveryRatingOfTheLibraryCanBeFilteredFor) {
  // Each whole rating the library holds is in reach of the counter, and
  // finds exactly its monsters.
  std::map<int, int> byRating;
  for (const VORNplayer &p : qkmonsters)
    if (p.f_challengeRating >= 1) byRating[static_cast<int>(p.f_challengeRating)]++;
  ASSERT_GT(byRating.size(), 10u);
  for (const auto &r : byRating) {
    SCOPED_TRACE(r.first);
    EXPECT_EQ(a_EdtQkMonCRSearch->clamp(r.first), r.first);
    setCounter(a_EdtQkMonCRSearch, r.first);
    typeInto(a_EdtQkMonstSearch, "x");
    typeInto(a_EdtQkMonstSearch, "");
    // More than the list holds: 52 entries, and a line for the rest.
    bool more = r.second > QKMONSTER_LIST_LINES;
    EXPECT_EQ(a_EdtQkMonList->size(), std::min(r.second, QKMONSTER_LIST_LINES));
    for (int i = 1; i <= a_EdtQkMonList->size() - (more ? 1 : 0); i++) {
      ASSERT_GE(qkMonsterAtLine(i), 0) << i;
      EXPECT_EQ(static_cast<int>(qkmonsters[qkMonsterAtLine(i)].f_challengeRating), r.first);
    }
    if (more) {
      EXPECT_EQ(qkMonsterAtLine(QKMONSTER_LIST_LINES), -1);
    }
  }
  int highest = byRating.rbegin()->first;
  EXPECT_EQ(a_EdtQkMonCRSearch->clamp(highest + 1), highest);
  setCounter(a_EdtQkMonCRSearch, 0);

  // An entry raised above every other takes the counter's end along.
  typeInto(a_EdtQkMonstSearch, "Ogre");
  selectLine(a_EdtQkMonList, lineNamed("Ogre"));
  press(aEdit_EditQkMonsters);
  typeInto(aEdit_CRating, "31");
  press(aEdt_Accept);
  EXPECT_EQ(a_EdtQkMonCRSearch->maximum(), 31);
}

TEST_F(Library, FractionalRatingsAreShownAndStoredExactly) {
  // Every fraction of the rules, from the shipped library, through the list,
  // the form and back into the file: the rating is the same float.
  struct Case {
    const char *name, *shown;
    float rating;
  } cases[] = {
      {"Goblin, 1st-Level Warrior", "1/3", static_cast<float>(1.0 / 3)},
      {"Kobold, 1st-Level Warrior", "1/4", 0.25f},
      {"Hobgoblin, 1st-Level Warrior", "1/2", 0.5f},
      {"Lizard", "1/6", static_cast<float>(1.0 / 6)},
      {"Rat", "1/8", 0.125f},
      {"Bat", "1/10", static_cast<float>(1.0 / 10)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    typeInto(a_EdtQkMonstSearch, c.name);
    int line = lineNamed(c.name);
    EXPECT_EQ(std::string(a_EdtQkMonList->text(line)), std::string(c.name) + " (CR: " + c.shown + ")");
    selectLine(a_EdtQkMonList, line);
    int e = qkMonsterAtLine(line);
    ASSERT_GE(e, 0);
    EXPECT_EQ(qkmonsters[e].f_challengeRating, c.rating);
    press(aEdit_EditQkMonsters);
    EXPECT_STREQ(aEdit_CRating->value(), c.shown);
    press(aEdt_Accept);
    EXPECT_EQ(qkmonsters[e].f_challengeRating, c.rating);
  }
  // Nothing changed: the file written back is the shipped one.
  EXPECT_TRUE(readFile(gamePath("qkmonst.dat")) == shipped);
}

TEST_F(Library, AFailedWriteLeavesTheOldFileAndSaysSo) {
  typeInto(a_EdtQkMonstSearch, "Orc");
  selectLine(a_EdtQkMonList, 1);
  int e = qkMonsterAtLine(1);
  press(aEdit_EditQkMonsters);
  typeInto(aEdit_HPMax, "77");
  {
    DiskFullBeyond full(100000);  // the temporary file cannot be written whole
    press(aEdt_Accept);
  }
  EXPECT_EQ(qkmonsters[e].i_hp[HP_MAX], 77);  // kept in memory
  EXPECT_TRUE(readFile(gamePath("qkmonst.dat")) == shipped);
  EXPECT_EQ(std::string(alertMessage->value()),
            "Standard Monster File Save Failed (" + std::string(systemDir) + "qkmonst.dat)");
}
