// The edit form: opening a creature, every field through its conversion,
// new creatures and their slots, Accept and Cancel, and the note files.
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Tile.H>
#include <libgen.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "combat/lists.h"
#include "editing/editform.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "tests/testutil.h"
#include "ui/edit_page.h"
#include "ui/textbuffers.h"

namespace {

// Selects an item as a user would: the value is set and the choice's callback fired, so the form
// reacts as to a real pick. An inactive choice stops the test at once, since a user could not pick
// from it.
void pick(Fl_Choice *c, int item) {
  ASSERT_TRUE(c->active_r());
  c->value(item);
  c->do_callback();
}

// Fl_Text_Buffer::text() returns a malloc'd copy, so it is copied into a std::string and freed
// here. Callers compare the form's note with what a file holds.
std::string note() {
  char *t = edit_notes_buffer->text();
  std::string s = t;
  free(t);
  return s;
}

// dirname may write into the string it is given, so it works on a writable, null-terminated copy.
// Its result becomes a std::string before that copy is destroyed.
std::string parentDir(const std::string &dir) {
  std::vector<char> copy(dir.begin(), dir.end());
  copy.push_back('\0');
  return dirname(copy.data());
}
}  // namespace

class EditForm : public VornTest {
 protected:
  // cancelEdit runs after startUp so that each test begins with no creature open in the form.
  void SetUp() override {
    VornTest::SetUp();
    startUp();  // an empty game directory: the alerts it raises do not wait
    cancelEdit();
  }
};

TEST_F(EditForm, EveryFieldRoundTripsThroughItsConversion) {
  // Slot 11 is in the monsters' range: on Accept its stored name gets the prefix "B - ", as the
  // expectation on c_name shows.
  VORNplayer &orc = setUpCreature(11, "Orc", 10);
  // Fields the form does not edit keep their values.
  orc.i_castSpells = 5;
  orc.i_skills[8] = 6;
  orc.i_d20Rolls[7] = 7;
  orc.i_d20Rolls[8] = 8;
  orc.i_spellDC[7] = 9;
  orc.i_damageReduction[3] = 10;
  orc.i_reach = 11;
  orc.i_tempPenalties[2][7] = 12;
  orc.c_environment = 13;
  orc.flags.f_flag5 = -1;
  orc.flags.f_flag16 = -1;
  strcpy(orc.w_weapons[10].c_description, "Hidden");
  orc.i_inGroup = 4;  // shown, not typed into
  // The form is opened only after these fields are set, so it loads them with the record, and
  // Accept must leave them as they are.
  openEditSlot(11);

  // Plain integer fields, each given a value of its own.
#define F(f) [](const VORNplayer &p) { return static_cast<long>(p.f); }
  // Pairs each integer input with a getter for the record field it edits; F turns a field path
  // into such a getter returning long, so fields of different widths compare alike.
  const struct {
    Fl_Input *w;
    std::function<long(const VORNplayer &)> field;
  } ints[] = {
      {aEdit_Level1, F(i_levels[0])}, {aEdit_Level2, F(i_levels[1])}, {aEdit_Level3, F(i_levels[2])},
      {aEdit_Level4, F(i_levels[3])}, {aEdit_HPMax, F(i_hp[0])}, {aEdit_HPCurrent, F(i_hp[1])},
      {aEdit_NonLethal, F(i_hp[2])}, {aEdit_TempHP, F(i_hp[3])}, {aEdit_Inactive, F(i_inactive)},
      {aEdit_Stun, F(i_stun)}, {aEdit_Bleeding, F(i_bleeding)}, {aEdit_Disabled, F(i_disabledAt)},
      {aEdit_Unconcious, F(i_unconciousAt)}, {aEdit_ACNormal, F(i_armorClass[0])},
      {aEdit_ACTouch, F(i_armorClass[1])}, {aEdit_ACFlatFoot, F(i_armorClass[2])},
      {aEdit_ACSecDex, F(i_armorClassSplit[0])}, {aEdit_ACSecSize, F(i_armorClassSplit[1])},
      {aEdit_ACSecDeflection, F(i_armorClassSplit[2])}, {aEdit_ACSecNatural, F(i_armorClassSplit[3])},
      {aEdit_ACSecArmor, F(i_armorClassSplit[4])}, {aEdit_ACSecShield, F(i_armorClassSplit[5])},
      {aEdit_BABMelee1, F(i_bab[0][0])}, {aEdit_BABMelee2, F(i_bab[0][1])}, {aEdit_BABMelee3, F(i_bab[0][2])},
      {aEdit_BABRanged1, F(i_bab[1][0])}, {aEdit_BABRanged2, F(i_bab[1][1])}, {aEdit_BABRanged3, F(i_bab[1][2])},
      {aEdit_BABGrapple1, F(i_bab[2][0])}, {aEdit_BABGrapple2, F(i_bab[2][1])},
      {aEdit_BABGrapple3, F(i_bab[2][2])}, {aEdit_InitBonus, F(i_initiative[0])},
      {aEdit_InitRoll, F(i_initiative[1])}, {aEdit_Speed, F(i_speed)}, {aEdit_SaveFort, F(i_savingThrows[0])},
      {aEdit_SaveReflex, F(i_savingThrows[1])}, {aEdit_SaveWisdom, F(i_savingThrows[2])},
      {aEdit_NoAttacks, F(i_noAttacks)}, {aEdit_XPCurr, F(i_xp[0])}, {aEdit_XPTemp, F(i_xp[1])},
      {aEdit_d201, F(i_d20Rolls[0])}, {aEdit_d202, F(i_d20Rolls[1])}, {aEdit_d203, F(i_d20Rolls[2])},
      {aEdit_d204, F(i_d20Rolls[3])}, {aEdit_d205, F(i_d20Rolls[4])}, {aEdit_d206, F(i_d20Rolls[5])},
      {aEdit_d207, F(i_d20Rolls[6])}, {aEdit_SpellDC0, F(i_spellDC[0])}, {aEdit_SpellDC1, F(i_spellDC[1])},
      {aEdit_SpellDC2, F(i_spellDC[2])}, {aEdit_SpellDC3, F(i_spellDC[3])}, {aEdit_SpellDC4, F(i_spellDC[4])},
      {aEdit_SpellDC5, F(i_spellDC[5])}, {aEdit_SpellDC6, F(i_spellDC[6])},
      {aEdit_SpellFailure, F(i_spellFailure)}, {aEdit_SpellResistance, F(i_spellResistance)},
      {aEdit_StatsSTR0, F(i_abilityStats[0][0])}, {aEdit_StatsSTR1, F(i_abilityStats[1][0])},
      {aEdit_StatsDEX0, F(i_abilityStats[0][1])}, {aEdit_StatsDEX1, F(i_abilityStats[1][1])},
      {aEdit_StatsCON0, F(i_abilityStats[0][2])}, {aEdit_StatsCON1, F(i_abilityStats[1][2])},
      {aEdit_StatsINT0, F(i_abilityStats[0][3])}, {aEdit_StatsINT1, F(i_abilityStats[1][3])},
      {aEdit_StatsWIS0, F(i_abilityStats[0][4])}, {aEdit_StatsWIS1, F(i_abilityStats[1][4])},
      {aEdit_StatsCHA0, F(i_abilityStats[0][5])}, {aEdit_StatsCHA1, F(i_abilityStats[1][5])},
      {aEdit_DamReductionHP, F(i_damageReduction[1])}, {aEdit_DamReductionWeapon, F(i_damageReduction[2])},
      {aEdit_SkillSearch, F(i_skills[0])}, {aEdit_SkillSOH, F(i_skills[1])}, {aEdit_SkillSpot, F(i_skills[2])},
      {aEdit_SkillOLocks, F(i_skills[3])}, {aEdit_SkillMoveSilently, F(i_skills[4])},
      {aEdit_SkillListen, F(i_skills[5])}, {aEdit_SkillHide, F(i_skills[6])},
      {aEdit_SkillConcentration, F(i_skills[7])},
  };
  // Input k gets k + 1, a value no other input gets, so an input wired to the wrong field shows up
  // below; for example, aEdit_Level1 gets "1" and aEdit_Level2 gets "2".
  for (size_t k = 0; k < sizeof ints / sizeof ints[0]; k++)
    typeInto(ints[k].w, std::to_string(k + 1).c_str());

  // Conversions: fields cut to their width, floats, 4-bit counts, texts.
  const struct {
    // typed goes into w; stored is what the record must hold after Accept; shown is what the
    // reopened form displays.
    Fl_Input *w;
    const char *typed;
    // Spell slot getters read the 4-bit counts through getSpellMax and getSpellCur.
    std::function<long(const VORNplayer &)> field;
    // stored shows the cut: "200" in an 8-bit field wraps to 200 - 256 = -56 and "-129" to 127;
    // "70000" in 16 bits gives 70000 - 65536 = 4464; "9" in 4 signed bits gives 9 - 16 = -7, while
    // "-8" and "7" fit unchanged.
    long stored;
    // Text is read from its leading number, so "  -7x" gives -7 and "abc" gives 0; shown is the
    // stored number, not the typed text.
    const char *shown;
  } conversions[] = {
      {aEdit_BABMelee1, "200", F(i_bab[0][0]), -56, "-56"},
      {aEdit_BABGrapple3, "-129", F(i_bab[2][2]), 127, "127"},
      {aEdit_DamReductionHP, "70000", F(i_damageReduction[1]), 4464, "4464"},
      {aEdit_HPCurrent, "  -7x", F(i_hp[1]), -7, "-7"},
      {aEdit_Speed, "abc", F(i_speed), 0, "0"},
      {aEdit_SpellSlotMax0, "9", [](const VORNplayer &p) { return (long)getSpellMax(p.spellsAvailable, 0); }, -7,
       "-7"},
      {aEdit_SpellSlotCur0, "7", [](const VORNplayer &p) { return (long)getSpellCur(p.spellsAvailable, 0); }, 7, "7"},
      {aEdit_SpellSlotMax9, "-8", [](const VORNplayer &p) { return (long)getSpellMax(p.spellsAvailable, 9); }, -8,
       "-8"},
      {aEdit_SpellSlotCur6, "15", [](const VORNplayer &p) { return (long)getSpellCur(p.spellsAvailable, 6); }, -1,
       "-1"},
      {aEdit_SpellSlotMax5, "3", [](const VORNplayer &p) { return (long)getSpellMax(p.spellsAvailable, 5); }, 3, "3"},
  };
  // These are typed after the integer loop, so for inputs in both tables the conversion's text
  // wins; the check below skips those inputs.
  for (const auto &c : conversions) typeInto(c.w, c.typed);
  typeInto(aEdit_CRating, "0.5");
  typeInto(aEdit_HitDice, "12d12+144+12d12+144+99");  // 22 characters, 19 kept
  typeInto(aEdit_Name, "Orc Chief");
  // Each stored value below equals the index of the item picked.
  pick(aEdit_Race, 6);
  pick(aEdit_Alignment, 9);
  pick(aEdit_Class1, 11);
  pick(aEdit_Class2, 1);
  pick(aEdit_Class3, 5);
  pick(aEdit_Class4, 3);
  pick(aEdit_Size, 6);
  pick(aEdit_DamReductionType, 13);
  checkLine(aEdit_Flags, 2, true);
  checkLine(aEdit_Flags, 4, true);
  press(aEdt_Accept);

  const VORNplayer &p = players[11];
  for (size_t k = 0; k < sizeof ints / sizeof ints[0]; k++) {
    bool retyped = false;
    // An input that is also among the conversions was retyped, so its k + 1 no longer holds.
    for (const auto &c : conversions) retyped = retyped || c.w == ints[k].w;
    if (!retyped) {
      // The label names the input in a failure message.
      EXPECT_EQ(ints[k].field(p), static_cast<long>(k + 1)) << ints[k].w->label();
    }
  }
  for (const auto &c : conversions) EXPECT_EQ(c.field(p), c.stored) << c.typed;
  EXPECT_FLOAT_EQ(p.f_challengeRating, 0.5f);
  // Only the first 19 of the 22 typed characters are stored; "12d12+144+12d12+144" is exactly 19
  // long.
  EXPECT_STREQ(p.c_hitDice, "12d12+144+12d12+144");
  // The slot identifier goes in front of the typed name; slot 11 gives "B - ".
  EXPECT_STREQ(p.c_name, "B - Orc Chief");
  EXPECT_EQ(p.i_race, 6);
  EXPECT_EQ(p.i_alignment, 9);
  EXPECT_EQ(p.i_classes[0], 11);
  EXPECT_EQ(p.i_classes[1], 1);
  EXPECT_EQ(p.i_classes[2], 5);
  EXPECT_EQ(p.i_classes[3], 3);
  EXPECT_EQ(p.i_size, 6);
  EXPECT_EQ(p.i_damageReduction[0], 13);
  EXPECT_EQ(p.flags.f_isStabilised, 0);
  EXPECT_EQ(p.flags.f_disabled, -1);
  EXPECT_EQ(p.flags.f_ignoreCriticals, 0);
  EXPECT_EQ(p.flags.f_autoStablise, -1);
  // i_inGroup is shown but its input is inactive, so the 4 set before opening survives.
  EXPECT_EQ(p.i_inGroup, 4);
  // Untouched.
  EXPECT_EQ(p.i_castSpells, 5);
  EXPECT_EQ(p.i_skills[8], 6);
  EXPECT_EQ(p.i_d20Rolls[7], 7);
  EXPECT_EQ(p.i_d20Rolls[8], 8);
  EXPECT_EQ(p.i_spellDC[7], 9);
  EXPECT_EQ(p.i_damageReduction[3], 10);
  EXPECT_EQ(p.i_reach, 11);
  EXPECT_EQ(p.i_tempPenalties[2][7], 12);
  EXPECT_EQ(p.c_environment, 13);
  EXPECT_EQ(p.flags.f_flag5, -1);
  EXPECT_EQ(p.flags.f_flag16, -1);
  EXPECT_STREQ(p.w_weapons[10].c_description, "Hidden");

  // Opened again, the form shows what the record holds.
  openEditSlot(11);
  for (const auto &c : conversions) EXPECT_STREQ(c.w->value(), c.shown) << c.typed;
  // 0.5 is shown as the fraction "1/2", not as the decimal that was typed.
  EXPECT_STREQ(aEdit_CRating->value(), "1/2");
  EXPECT_STREQ(aEdit_InGroup->value(), "4");
  EXPECT_FALSE(aEdit_InGroup->active());
  EXPECT_EQ(aEdit_Size->value(), 6);
  EXPECT_EQ(aEdit_Flags->checked(2), 1);
  EXPECT_EQ(aEdit_Flags->checked(1), 0);
  // A whole rating is shown with no fraction and no decimal point.
  typeInto(aEdit_CRating, "2");
  press(aEdt_Accept);
  openEditSlot(11);
  EXPECT_STREQ(aEdit_CRating->value(), "2");
#undef F
}

TEST_F(EditForm, ChallengeRatingsReadAndShowAsTheRulesWriteThem) {
  struct Case {
    const char *typed;
    float stored;  // exactly
    // The cases give the rules: 1/2 to 1/10 are read and shown as fractions, spaces around the
    // slash are ignored, "0.25" and "0.5" come back as fractions, "3/2" is shown as 1.5, "1/0"
    // gives 1, and unreadable or empty text gives 0.
    const char *shown;
  } cases[] = {
      {"1/2", 0.5f, "1/2"},          {"1/3", static_cast<float>(1.0 / 3), "1/3"},
      {"1/4", 0.25f, "1/4"},         {"1/6", static_cast<float>(1.0 / 6), "1/6"},
      {"1/8", 0.125f, "1/8"},        {"1/10", static_cast<float>(1.0 / 10), "1/10"},
      {" 1 / 3 ", static_cast<float>(1.0 / 3), "1/3"},
      {"0.25", 0.25f, "1/4"},        {"0.5", 0.5f, "1/2"},
      {"12", 12.0f, "12"},           {"2.5", 2.5f, "2.5"},
      {"0.17", 0.17f, "0.17"},       {"0.3", 0.3f, "0.3"},  // decimals are kept as typed
      {"3/2", 1.5f, "1.5"},          {"1/0", 1.0f, "1"},
      {"abc", 0.0f, "0"},            {"", 0.0f, "0"},
  };
  setUpCreature(11, "Orc", 10);
  for (const Case &c : cases) {
    // SCOPED_TRACE tags every failure in this pass with the typed text.
    SCOPED_TRACE(c.typed);
    openEditSlot(11);
    typeInto(aEdit_CRating, c.typed);
    press(aEdt_Accept);
    EXPECT_EQ(players[11].f_challengeRating, c.stored);
    openEditSlot(11);
    EXPECT_STREQ(aEdit_CRating->value(), c.shown);
    // Accepted as shown, the rating stays exactly what it was.
    press(aEdt_Accept);
    EXPECT_EQ(players[11].f_challengeRating, c.stored);
  }
}

TEST_F(EditForm, StoredNamesCarryTheSlotIdentifier) {
  struct Case {
    int slot;
    // typed goes into the name of the creature in slot; stored is the c_name expected after
    // Accept.
    const char *typed, *stored;
  } cases[] = {
      {11, "Orc", "B - Orc"},
      {11, "B - Orc", "B - Orc"},
      {12, "Al-Kar", "Cl-Kar"},
      {3, "", "3 - "},
      {11, "abcdefghijklmnopqrstuvwxyz0123", "B - abcdefghijklmnopqrstuvwxy"},
  };
  // The cases trace the prefix. Slot 11 adds "B - ", and a name already of that shape keeps a
  // single prefix. "Al-Kar", with '-' third, only has its first letter replaced by slot 12's "C".
  // Slot 3 turns the empty name into "3 - ". A 30-character name is cut to 25 after the
  // four-character prefix, 29 in all.
  for (const Case &c : cases) {
    // Each case sets its slot up again, so no earlier name carries over.
    setUpCreature(c.slot, "x", 5);
    openEditSlot(c.slot);
    typeInto(aEdit_Name, c.typed);
    press(aEdt_Accept);
    EXPECT_STREQ(players[c.slot].c_name, c.stored) << c.typed;
  }
  // The scratch slot of the library keeps the name as typed.
  editPlayer(53);
  typeInto(aEdit_Name, "Goblin");
  press(aEdt_Accept);
  EXPECT_STREQ(players[53].c_name, "Goblin");
}

TEST_F(EditForm, NewCreaturesTakeTheFirstFreeSlot) {
  setUpCreature(0, "Ann", 5);
  setUpCreature(1, "Bob", 5);
  strcpy(players[2].c_name, "Not free");  // a name without a maximum: neither listed nor free
  setUpCreature(10, "Orc", 5);
  players[11].flags.f_disabled = -1;       // a deleted slot: free, and disabled
  // A remembered attack in the deleted slot; opening it as a new monster must clear it.
  players[11].i_whomAttacked[3][0] = 2;
  // Rebuilds the edit lists from the records just written, so the lines below match them.
  reloadNames(RN_EDIT_LISTS);

  selectLine(aEdit_players, 1);  // "New Player"
  // Slots 0 and 1 are used and slot 2 has a name, so 3 is the first free player slot.
  EXPECT_EQ(config.i_editID, 3);
  const VORNplayer &np = players[3];
  EXPECT_EQ(np.i_inGroup, -1);
  EXPECT_EQ(np.i_unconciousAt, -1);
  // All 12 attack entries of the new record are marked empty with -1.
  for (int j = 0; j < 12; j++) EXPECT_EQ(np.i_whomAttacked[j][0], -1) << "attack " << j + 1;
  EXPECT_EQ(np.i_noAttacks, 1) << "a new creature can act";
  EXPECT_STREQ(aEdit_NoAttacks->value(), "1");
  EXPECT_STREQ(aEdit_Name->value(), "");
  // While a creature is open the lists are inactive, so no other line can be picked until Accept
  // or Cancel.
  EXPECT_FALSE(aEdit_players->active());
  EXPECT_FALSE(aEdit_monsters->active());
  EXPECT_TRUE(aEdt_Accept->active());
  EXPECT_TRUE(aEdt_Tabs->active());
  // Special actions stay inactive for a player; for a monster they are active.
  EXPECT_FALSE(aEdit_SpecialActions->active());
  typeInto(aEdit_Name, "Cleric");
  typeInto(aEdit_HPMax, "12");
  press(aEdt_Accept);
  EXPECT_STREQ(players[3].c_name, "3 - Cleric");
  EXPECT_EQ(players[3].i_noAttacks, 1) << "accepted with the attack it was given";
  EXPECT_STREQ(aEdit_players->text(4), "3 - Cleric");
  EXPECT_TRUE(aEdit_players->active());
  // After Accept the form closes: Accept and the tabs go inactive again.
  EXPECT_FALSE(aEdt_Accept->active());
  EXPECT_FALSE(aEdt_Tabs->active());

  selectLine(aEdit_monsters, 1);  // "New Monster"
  // Slot 10 holds the Orc and slot 11 is free, so the new monster goes there even though it is
  // disabled.
  EXPECT_EQ(config.i_editID, 11);
  const VORNplayer &nm = players[11];
  EXPECT_EQ(nm.flags.f_disabled, 0);
  EXPECT_EQ(nm.i_inGroup, -1);
  EXPECT_EQ(nm.i_unconciousAt, -1);
  // Each of the 9 d20 rolls is filled with a value from 1 to 20.
  for (int j = 0; j < 9; j++) {
    EXPECT_GE(nm.i_d20Rolls[j], 1);
    EXPECT_LE(nm.i_d20Rolls[j], 20);
  }
  // The slot was deleted with an attack remembered: none is left.
  for (int j = 0; j < 12; j++) EXPECT_EQ(nm.i_whomAttacked[j][0], -1) << "attack " << j + 1;
  EXPECT_EQ(nm.i_noAttacks, 1);
  EXPECT_TRUE(aEdit_SpecialActions->active());
  press(aEdt_Cancel);
  // The slot keeps what the opening wrote and is still free.
  EXPECT_EQ(config.i_editID, -1);
  // Cancel does not undo what opening wrote; the slot still has no maximum and stays free.
  EXPECT_TRUE(isFree(players[11]));
  EXPECT_EQ(players[11].i_inGroup, -1);
  EXPECT_TRUE(aEdit_players->active());
  EXPECT_TRUE(aEdit_monsters->active());
  EXPECT_FALSE(aEdt_Cancel->active());
  EXPECT_FALSE(aEdit_SpecialActions->active());
  // Only "New Monster" and the Orc are listed.
  EXPECT_EQ(aEdit_monsters->size(), 2);
}

// A form opened before a fight and accepted after it writes only what the
// game master changed in it: what the fight did meanwhile stays.
TEST_F(EditForm, AFormLeftOpenWritesOnlyTheFieldsChangedInIt) {
  VORNplayer &ogre = setUpCreature(11, "Ogre", 40);
  ogre.i_speed = 40;
  ogre.i_armorClass[AC_NORMAL] = 16;
  // The form loads the record here; the writes below stand for a fight going on while it is open.
  openEditSlot(11);

  // The fight, while the form stands open.
  ogre.i_hp[HP_CUR] = 3;
  ogre.i_hp[HP_TMP] = 0;
  ogre.i_bleeding = 1;
  ogre.i_stun = 2;
  ogre.i_xp[MAX] = 900;
  ogre.flags.f_isStabilised = -1;
  setSpellCur(ogre.spellsAvailable, 1, -2);
  // The game master's changes.
  typeInto(aEdit_Speed, "30");
  typeInto(aEdit_ACNormal, "17");
  typeInto(aEdit_Inactive, "4");  // a running value typed over: the typed one counts
  // Set without firing the callback, unlike pick; Accept still finds race 2, so it reads the
  // choice's value when pressed.
  aEdit_Race->value(2);
  press(aEdt_Accept);

  // what labels each check; got is read after Accept, and want is the expected value.
  struct Expect {
    const char *what;
    long got, want;
  } fields[] = {
      {"current hit points from the fight", ogre.i_hp[HP_CUR], 3},
      {"bleeding from the fight", ogre.i_bleeding, 1},
      {"stun from the fight", ogre.i_stun, 2},
      {"experience from the fight", ogre.i_xp[MAX], 900},
      {"stabilised in the fight", ogre.flags.f_isStabilised, -1},
      {"a spell slot used in the fight", getSpellCur(ogre.spellsAvailable, 1), -2},
      {"maximum hit points as they were", ogre.i_hp[HP_MAX], 40},
      {"speed typed", ogre.i_speed, 30},
      {"armour class typed", ogre.i_armorClass[AC_NORMAL], 17},
      {"inactive typed", ogre.i_inactive, 4},
      {"race chosen", ogre.i_race, 2},
  };
  // Only the fields typed into or chosen take the form's values; the fight's changes and the
  // untouched maximum of 40 stay.
  for (const Expect &e : fields) EXPECT_EQ(e.got, e.want) << e.what;
  EXPECT_STREQ(ogre.c_name, "B - Ogre");

  // Accepted again with nothing changed: nothing is written back.
  openEditSlot(11);
  ogre.i_hp[HP_CUR] = -4;
  ogre.i_xp[MAX] = 1200;
  // A byte copy taken after the fight's new values and before Accept.
  const VORNplayer before = ogre;
  press(aEdt_Accept);
  // Every byte must match, the fight's -4 and 1200 included.
  EXPECT_EQ(memcmp(&ogre, &before, sizeof before), 0);
}

TEST_F(EditForm, AFullRangeOpensNothing) {
  // Fills all ten player slots, 0 to 9.
  for (int s = 0; s < 10; s++) setUpCreature(s, "P", 5);
  for (int s = 10; s <= 41; s++) setUpCreature(s, "M", 5);  // 42-51 stay free: the form does not create there
  reloadNames(RN_EDIT_LISTS);
  // With no free slot in either range, neither "New Player" nor "New Monster" opens anything.
  selectLine(aEdit_players, 1);
  selectLine(aEdit_monsters, 1);
  EXPECT_EQ(config.i_editID, -1);
  EXPECT_FALSE(aEdt_Accept->active());
  EXPECT_TRUE(aEdit_players->active());
  // Slot 42 stays free because new monsters are made only in slots 10 to 41.
  EXPECT_TRUE(isFree(players[42]));

  // The tenth player's line opens the tenth player.
  selectLine(aEdit_players, 11);
  EXPECT_EQ(config.i_editID, 9);
  // A click below the monsters (no line) opens nothing, not row position 10.
  press(aEdt_Cancel);
  // With no line selected the browser's value is 0, which the callback must treat as no line.
  aEdit_monsters->deselect();
  aEdit_monsters->do_callback();
  EXPECT_EQ(config.i_editID, -1);
  EXPECT_FALSE(aEdt_Accept->active());
}

TEST_F(EditForm, PickingAnotherLineOpensItAndDropsTheChanges) {
  setUpCreature(0, "Ann", 5);
  setUpCreature(12, "Orc", 7);
  reloadNames(RN_EDIT_LISTS);
  // The tab left on before the click; opening a creature must return to the main tab.
  aEdt_Tabs->value(aEdt_Other);
  clickLine(aEdit_players, 2);  // a real click on the line
  EXPECT_EQ(config.i_editID, 0);
  EXPECT_EQ(aEdt_Tabs->value(), aEdt_Main);
  EXPECT_STREQ(aEdit_Name->value(), "0 - Ann");
  // Typed but not accepted, so picking another line drops it.
  typeInto(aEdit_HPMax, "99");
  clickLine(aEdit_monsters, 2);
  EXPECT_EQ(config.i_editID, 12);
  // The form now shows the monster's maximum of 7, not the 99 typed for Ann.
  EXPECT_STREQ(aEdit_HPMax->value(), "7");
  EXPECT_TRUE(aEdit_SpecialActions->active());
  // Ann's record keeps its maximum of 5.
  EXPECT_EQ(players[0].i_hp[HP_MAX], 5);
}

TEST_F(EditForm, AcceptedWithoutMaximumTheCreatureLeavesTheLists) {
  setUpCreature(12, "Orc", 7);
  openEditSlot(12);
  // A maximum of 0 takes the creature out of the list, like slot 2 in the new-creature test.
  typeInto(aEdit_HPMax, "0");
  press(aEdt_Accept);
  EXPECT_STREQ(players[12].c_name, "C - Orc");
  EXPECT_FALSE(isFree(players[12]));
  // Only the "New Monster" line is left.
  EXPECT_EQ(aEdit_monsters->size(), 1);
}

TEST_F(EditForm, WhatARecordOrTheMapHoldsCannotMisleadTheForm) {
  VORNplayer &odd = setUpCreature(13, "x", 5);
  // The name fills its whole array with no terminator.
  memset(odd.c_name, 'N', sizeof odd.c_name);     // no end to the name
  memset(odd.c_hitDice, '6', sizeof odd.c_hitDice);
  odd.i_race = 99;
  odd.i_size = -3;
  odd.i_damageReduction[0] = 77;
  openEditSlot(13);
  // The input shows 29 characters, the same length as the longest stored name in the naming test.
  EXPECT_EQ(std::string(aEdit_Name->value()), std::string(29, 'N'));
  EXPECT_EQ(std::string(aEdit_HitDice->value()), std::string(19, '6'));
  // An out-of-range race, size or damage reduction type is shown as item 0.
  EXPECT_EQ(aEdit_Race->value(), 0);
  EXPECT_EQ(aEdit_Size->value(), 0);
  EXPECT_EQ(aEdit_DamReductionType->value(), 0);
  press(aEdt_Cancel);

  // Ids that name no creature: one past the records and one negative.
  config.i_idList[IDL_EDIT][1] = 999;
  config.i_idList[IDL_EDIT][2] = -7;
  // Neither these list entries nor ids outside the records open a creature.
  for (int pid : {1, 2, -1, 54, 1000}) editPlayer(pid);
  EXPECT_EQ(config.i_editID, -1);
  EXPECT_FALSE(aEdt_Accept->active());
  // Saving with an id outside the records is called only to check that it returns.
  savePlayer(-1);
  savePlayer(54);
}

TEST_F(EditForm, TheNoteFollowsTheStoredName) {
  setUpCreature(11, "Orc", 5);
  setUpCreature(12, "Imp", 5);
  openEditSlot(11);
  // A creature with no note file shows an empty note.
  EXPECT_EQ(note(), "");
  edit_notes_buffer->text("Carries the key.");
  press(aEdt_Accept);
  // The note is saved under the stored name, prefix included, plus ".note" in the game directory.
  EXPECT_EQ(readFile(gamePath("B - Orc.note")), "Carries the key.");

  // Opening another creature replaces the note with that creature's own.
  openEditSlot(12);
  EXPECT_EQ(note(), "");
  openEditSlot(11);
  EXPECT_EQ(note(), "Carries the key.");
  typeInto(aEdit_Name, "Orc Chief");
  press(aEdt_Accept);
  EXPECT_EQ(readFile(gamePath("B - Orc Chief.note")), "Carries the key.");
  // A rename writes the note under the new name and leaves the old file in place.
  EXPECT_TRUE(fileExists(gamePath("B - Orc.note")));

  // An emptied note removes its file, so it does not come back.
  openEditSlot(11);
  EXPECT_EQ(note(), "Carries the key.");
  edit_notes_buffer->text("");
  press(aEdt_Accept);
  EXPECT_FALSE(fileExists(gamePath("B - Orc Chief.note")));
  openEditSlot(11);
  EXPECT_EQ(note(), "");
  press(aEdt_Cancel);
  // An empty note that stays empty writes nothing; a cancelled form leaves
  // the file alone.
  openEditSlot(12);
  press(aEdt_Accept);
  EXPECT_FALSE(fileExists(gamePath("C - Imp.note")));
  // The last argument is the byte count of "Small.", which is 6.
  ASSERT_TRUE(writeFileAtomic(gamePath("C - Imp.note").c_str(), "Small.", 6));
  openEditSlot(12);
  edit_notes_buffer->text("");
  // Cancel leaves the file alone even though the note was emptied.
  press(aEdt_Cancel);
  EXPECT_EQ(readFile(gamePath("C - Imp.note")), "Small.");

  // A new creature has no name yet: the note of that empty name is offered.
  ASSERT_TRUE(writeFileAtomic(gamePath(".note").c_str(), "left over", 9));
  reloadNames(RN_EDIT_LISTS);
  // Slot 10 is the first free monster slot here, so the creature is stored as "A - Rat".
  selectLine(aEdit_monsters, 1);
  EXPECT_EQ(note(), "left over");
  typeInto(aEdit_Name, "Rat");
  typeInto(aEdit_HPMax, "2");
  press(aEdt_Accept);
  // The offered note is saved under the new creature's stored name.
  EXPECT_EQ(readFile(gamePath("A - Rat.note")), "left over");
}

TEST_F(EditForm, ANoteEmptiedUnderANewNameRemovesTheFileItWasShownFrom) {
  setUpCreature(11, "Orc", 5);
  ASSERT_TRUE(writeFileAtomic(gamePath("B - Orc.note").c_str(), "Old news.", 9));
  ASSERT_TRUE(writeFileAtomic(gamePath("B - Orc Chief.note").c_str(), "Someone else's.", 15));
  openEditSlot(11);
  // The note shown comes from the file of the name the creature had when opened.
  EXPECT_EQ(note(), "Old news.");
  typeInto(aEdit_Name, "Orc Chief");
  edit_notes_buffer->text("");
  press(aEdt_Accept);
  // Emptying the note removes that file, not the one under the new name.
  EXPECT_FALSE(fileExists(gamePath("B - Orc.note")));
  // A file the form never showed is not touched.
  EXPECT_EQ(readFile(gamePath("B - Orc Chief.note")), "Someone else's.");
}

TEST_F(EditForm, NoteFilesStayInTheGameDirectory) {
  struct Case {
    // name is given to noteFilePath; file is the expected file name inside systemDir.
    const char *name, *file;
  } cases[] = {
      {"B - Orc Captain", "B - Orc Captain.note"}, {"../escaped", "___escaped.note"}, {"a/b", "a_b.note"},
      {"..", "__.note"},                           {"x\\y", "x_y.note"},             {"Dr. Who", "Dr. Who.note"},
      {"", ".note"},
  };
  // The cases show '/' and '\' replaced by '_', as are the dots of "..", while the dot in "Dr.
  // Who" stays.
  for (const Case &c : cases) {
    // 8192 bytes leaves room for the directory and any of these names.
    char path[8192];
    noteFilePath(path, sizeof path, c.name);
    // The path is systemDir followed by the file name, so no name leads out of the game directory.
    EXPECT_EQ(std::string(path), std::string(systemDir) + c.file) << c.name;
  }

  // Through the form: the library's scratch slot keeps a name as typed.
  editPlayer(53);
  typeInto(aEdit_Name, "../escaped");
  edit_notes_buffer->text("outside?");
  press(aEdt_Accept);
  // The scratch slot stores the name unchanged, slashes and dots included.
  EXPECT_STREQ(players[53].c_name, "../escaped");
  EXPECT_EQ(readFile(gamePath("___escaped.note")), "outside?");
  // Nothing was written under that name in the directory above the game directory.
  EXPECT_FALSE(fileExists(parentDir(dir) + "/escaped.note"));
  editPlayer(53);
  // Reopened, the note is read back from the file named with '_' in place of the dots and slash.
  EXPECT_EQ(note(), "outside?");
}
