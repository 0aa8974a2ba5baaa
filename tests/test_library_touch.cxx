// Monsters of the shipped library in a fight: the touch attacks combat
// proposes for them are base attack + Strength + size in melee and base
// attack + Dexterity + size at range, for every size from Fine to Colossal.
#include <FL/Fl_Browser.H>
#include <FL/Fl_Counter.H>
#include <FL/Fl_Input.H>

#include <cstring>
#include <string>

#include "combat/combattab.h"
#include "combat/rules.h"
#include "editing/qkmonsters.h"
#include "tests/combatutil.h"
#include "ui/edit_library.h"

namespace {
// The monster's stat block by the rules, worked by hand: the size the
// library stores (Fine and Diminutive are kept as Tiny), base attack,
// Strength and Dexterity (0: no such score), and the touch attacks they
// give with the size modifier of the rules' size.
struct Case {
  const char *name;
  const char *size;
  int base, str, dex;
  int melee, ranged;
};
const Case kCases[] = {
    // Fine +8: 1 - 5 + 8; 1 + 2 + 8.
    {"Puppeteer", "Tiny", 1, 1, 15, 4, 11},
    // Diminutive +4: 0 - 5 + 4; 0 + 2 + 4.
    {"Bat", "Tiny", 0, 1, 15, -1, 6},
    // Tiny +2: 0 - 4 + 2; 0 + 2 + 2.
    {"Cat", "Tiny", 0, 3, 15, -2, 4},
    // Small +1: 1 + 0 + 1; 1 + 1 + 1.
    {"Goblin, 1st-Level Warrior", "Small", 1, 11, 13, 2, 3},
    // Incorporeal, no Strength: Dexterity in melee too; 1 + 2.
    {"Shadow", "Medium", 1, 0, 14, 3, 3},
    // Medium: 10 + 2; 10 + 0.
    {"Black Dragon, Young", "Medium", 10, 15, 10, 12, 10},
    // Large -1: 3 + 5 - 1; 3 - 1 - 1.
    {"Ogre", "Large", 3, 21, 8, 7, 1},
    // Huge -2: 22 + 11 - 2; 22 + 0 - 2.
    {"Red Dragon, Adult", "Huge", 22, 33, 10, 31, 20},
    // Gargantuan -4: 16 + 12 - 4; 16 - 2 - 4.
    {"Purple Worm", "Gargantuan", 16, 35, 6, 24, 10},
    // Colossal -8: 48 + 17 - 8; 48 + 3 - 8.
    {"Tarrasque", "Colossal", 48, 45, 16, 57, 43},
};
}  // namespace

class LibraryTouch : public CombatTest {
 protected:
  void SetUp() override {
    VornTest::SetUp();
    saveGameFiles();  // the shipped library in the game directory
    startUp();
    if (alertWindow) alertWindow->hide();
    makeCreature(0, "Ann", 30, 30).i_armorClass[AC_TOUCH] = 12;
  }
  // Puts one copy of the library entry into monster slot 10, as "Add them"
  // does, and returns it.
  const VORNplayer &addFromLibrary(const char *name) {
    memset(&players[FIRST_MONSTER], 0, sizeof players[FIRST_MONSTER]);
    typeInto(a_EdtQkMonstSearch, name);
    std::string line = std::string(name) + " (CR";
    for (int i = 1; i <= a_EdtQkMonList->size(); i++)
      if (std::string(a_EdtQkMonList->text(i)).compare(0, line.size(), line) == 0) selectLine(a_EdtQkMonList, i);
    EXPECT_STREQ(qkmonsters[qkMonsterAtLine(a_EdtQkMonList->value())].c_name, name);
    a_EdtQkMonAddCtr->value(1);
    press(aEdit_AddQkMonsters);
    setOrder({FIRST_MONSTER, 0});
    return players[FIRST_MONSTER];
  }
};

TEST_F(LibraryTouch, TouchAttacksAddStrengthOrDexterityAndSize) {
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.name);
    const VORNplayer &m = addFromLibrary(c.name);
    ASSERT_NE(strstr(m.c_name, c.name), nullptr);
    // The library holds the stat block's figures the case was worked from.
    EXPECT_STREQ(sizeNames[m.i_size], c.size);
    EXPECT_EQ(m.i_abilityStats[0][0], c.str);
    EXPECT_EQ(m.i_abilityStats[0][1], c.dex);
    // The iterative attacks of a base attack of +6 or more, 5 lower.
    EXPECT_EQ(m.i_bab[BAB_MELEE][1], c.base >= 6 ? c.melee - 5 : 0);
    EXPECT_EQ(m.i_bab[BAB_RANGED][1], c.base >= 6 ? c.ranged - 5 : 0);

    // "Touch Attack" and "Ranged Touch Attack" of the Melee sub-tab.
    setCombatDisplay(CD_CHOOSE_INITIATOR);
    chooseInitiator(FIRST_MONSTER);
    chooseAction(ACT_MELEE);
    chooseDefender(0);
    clickLine(a_CTSpecialAttacks, 3);
    EXPECT_STREQ(a_CTMeleeBAB->value(), std::to_string(c.melee).c_str()) << "melee touch";
    EXPECT_STREQ(a_CTMeleeAC->value(), "12");
    clickLine(a_CTSpecialAttacks, 4);
    EXPECT_STREQ(a_CTMeleeBAB->value(), std::to_string(c.ranged).c_str()) << "ranged touch";
    press(a_CTCancel);

    // The attack bonus of a touch spell, melee and ranged.
    for (int type : {ACT_SPELL_TOUCH, ACT_SPELL_RANGED_TOUCH}) {
      chooseInitiator(FIRST_MONSTER);
      chooseAction(type);
      EXPECT_STREQ(a_CTSpellMods->value(), std::to_string(type == ACT_SPELL_TOUCH ? c.melee : c.ranged).c_str())
          << "touch spell " << type;
      press(a_CTCancel);
    }
  }
}
