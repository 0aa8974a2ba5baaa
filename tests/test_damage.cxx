// Hit points taken by every damage path (melee and missile are tested with
// the attacks): a spell and automatic damage take lethal damage from the
// temporary hit points first, and announce a creature they drop by its
// effective hit points before and after.
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>

#include <cstring>
#include <string>

#include "combat/combattab.h"
#include "combat/spells.h"
#include "effects/autodamage.h"
#include "tests/combatutil.h"

namespace {
bool alertShown() { return alertWindow && alertWindow->shown(); }
std::string alertText() { return alertShown() ? alertMessage->value() : ""; }

void autoDamage(int e, const char *damage, int receiver) {
  VORNdamage &d = config.auto_damage[e];
  memset(&d, 0, sizeof d);
  copyText(d.c_description, "Acid");
  copyText(d.c_damage, damage);
  d.i_noRounds = 3;
  d.i_initiatorID = -1;
  d.i_whom[0] = receiver;
  d.i_whom[1] = -1;
}
}  // namespace

class Damage : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    makeCreature(0, "Ann", 30, 30);
    makeCreature(10, "Orc", 30, 30).flags.f_isStabilised = -1;
    setOrder({0, 10});
  }
  // Ann casts a spell without a save for `damage` at the orc.
  void castAtOrc(const char *damage) {
    setCombatDisplay(CD_CHOOSE_INITIATOR);
    chooseInitiator(0);
    chooseAction(ACT_SPELL_FORT);
    clickLine(a_CTSpellEffects, targetLineOf(10));
    clickLine(a_CTSpellModifiers, SPELL_NO_SAVE);
    typeInto(a_CTSpellDamage, damage);
    typeInto(a_CTSpellDmgMods, "0");
    press(a_CTSpellAcceptThis);
  }

  // The orc, who has these hit points, hit by a spell or by automatic damage.
  void hitOrc(int cur, int temporary, const char *damage, bool spell) {
    if (alertWindow) alertWindow->hide();
    VORNplayer &orc = players[10];
    orc.i_hp[HP_CUR] = cur;
    orc.i_hp[HP_TMP] = temporary;
    orc.i_unconciousAt = -1;
    if (spell) {
      castAtOrc(damage);
    } else {
      autoDamage(0, damage, 10);
      calcAutoDamage(0, -1);
    }
  }
};

TEST_F(Damage, SpellsAndAutomaticDamageTakeTemporaryHitPointsFirst) {
  struct Case {
    const char *what;
    int cur, temporary;
    const char *damage;
    int curAfter, temporaryAfter;
  } cases[] = {
      {"4 current + 10 temporary hit for 6", 4, 10, "6", 4, 4},
      {"more than the temporary ones", 4, 3, "6", 1, 0},
      {"no temporary hit points", 4, 0, "6", -2, 0},
      {"damage that heals leaves the temporary ones", 4, 10, "-3", 7, 10},
  };
  const VORNplayer &orc = players[10];
  for (const Case &c : cases) {
    for (bool spell : {true, false}) {
      const char *path = spell ? "spell" : "automatic damage";
      hitOrc(c.cur, c.temporary, c.damage, spell);
      EXPECT_EQ(orc.i_hp[HP_CUR], c.curAfter) << c.what << " by " << path;
      EXPECT_EQ(orc.i_hp[HP_TMP], c.temporaryAfter) << c.what << " by " << path;
      if (c.temporary == 10) {
        EXPECT_EQ(alertText(), "") << c.what << " by " << path;
      }
    }
  }
}

// A spell and automatic damage announce what they do as an attack does, by
// the effective hit points before and after.
TEST_F(Damage, SpellsAndAutomaticDamageAnnounceACreatureTheyDrop) {
  struct Case {
    const char *what;
    int cur, temporary;
    const char *damage;
    const char *alert;
  } cases[] = {
      {"3 current + 5 temporary hit for 4 still stands", 3, 5, "4", ""},
      {"dropped to -6", 2, 0, "8", "A - Orc is now whupped bad !!"},
      {"dropped to -1 through the temporary ones", 2, 3, "6", "A - Orc is now unconcious !!"},
      {"dropped to -10", 2, 0, "12", "A - Orc is now splatted (truely DEAD!) !!"},
      {"hurt, still up", 20, 0, "5", ""},
  };
  for (const Case &c : cases) {
    for (bool spell : {true, false}) {
      const char *path = spell ? "spell" : "automatic damage";
      hitOrc(c.cur, c.temporary, c.damage, spell);
      EXPECT_EQ(alertText(), c.alert) << c.what << " by " << path;
    }
  }
}
