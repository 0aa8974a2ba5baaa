// Spells: the level counter and the DC, the selection buttons, the save rule
// group, rolling saves, touch attacks and spell resistance, applying an
// accepted spell in full, by half or not at all, the hit-point alerts, the
// slot count and the log, and inputs that hold anything.
#include <FL/Fl_Counter.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Tile.H>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "combat/attack.h"
#include "combat/combattab.h"
#include "combat/spells.h"
#include "records/vornfiles.h"
#include "tests/combatutil.h"

namespace {
using Lines = std::vector<std::string>;
using Checked = std::vector<int>;

// Returns false while no alert window has been made yet, so alertText can be read at any point and
// gives an empty string until an alert appears.
bool alertShown() { return alertWindow && alertWindow->shown(); }
std::string alertText() { return alertShown() ? alertMessage->value() : ""; }

// Seeds the dice so that the next d20s come out as `rolls` (0: any value).
void seedD20s(const std::vector<int> &rolls) {
  // Searches seed pairs with seed3 fixed at 977, stepping b by 3001 so each a tries about eleven
  // values of b. For each pair it draws one d20 per entry of rolls. A 0 entry accepts any value
  // but still uses up a draw, so later entries keep their positions. An empty list matches the
  // very first pair.
  for (int a = 1; a < 32363; a++)
    for (int b = 1; b < 31727; b += 3001) {
      seed1 = a;
      seed2 = b;
      seed3 = 977;
      DiceState d;
      bool ok = true;
      for (int want : rolls) {
        int got = getRND(20);
        if (want && got != want) {
          ok = false;
          break;
        }
      }
      // The rewind comes before the return, so it runs for the matching pair as well as for every
      // rejected one.
      d.rewind();
      if (ok) return;
    }
  // Reached only when no pair matches; the seeds are then left at the last pair tried.
  ADD_FAILURE() << "no seed gives the wanted d20s";
}

const char *const RESISTANCE_NOTICE = "@B88@.!!! Please roll Spell Resistances !!!";
}  // namespace

// Ann in slot 0 is the player caster. Cid in slot 3 is a second player, and slots 10 to 12 are
// monsters. The tests index players by these slot numbers.
class Spells : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    VORNplayer &ann = makeCreature(0, "Ann", 30, 30);
    // One DC per spell level 0 to 8. The tests expect the DC field to read one below the stored
    // entry: level 1 stores 15 and shows 14, and level 5 stores 19 and shows 18.
    int dcs[9] = {14, 15, 16, 17, 18, 19, 20, 21, 22};
    for (int i = 0; i < 9; i++) ann.i_spellDC[i] = dcs[i];
    // The slot tests later read three current slots at each of levels 0 to 3, with a maximum of 3.
    giveSpellSlots(ann, 4, 3);
    makeCreature(3, "Cid", 30, 30);
    makeCreature(10, "Orc", 30, 30);
    makeCreature(11, "Imp", 30, 30);
    makeCreature(12, "Ogre", 30, 30);
    // Every target gets the same saves, so the DC arithmetic in the tables is simple. With Will +3
    // against DC 15, a d20 of 12 saves (15) and 11 does not (14).
    for (int s : {3, 10, 11, 12}) {
      players[s].i_savingThrows[SAVE_FORTITUDE] = 1;
      players[s].i_savingThrows[SAVE_REFLEX] = 2;
      players[s].i_savingThrows[SAVE_WISDOM] = 3;
      // Set to -1 (true) so a test can see whether a spell cleared it.
      players[s].flags.f_isStabilised = -1;
    }
    // The initiative order differs from the target list: for Ann the monsters come first on the
    // list.
    setOrder({0, 10, 3, 11, 12});
  }

  // The caster and the spell, through the lists. For Ann (a player) the
  // target lines are Orc, Imp, Ogre, Ann, Cid.
  void prepare(int caster, int type) {
    // The initiator display must be reset before choosing, so every case starts from the same
    // screen even after an earlier spell.
    setCombatDisplay(CD_CHOOSE_INITIATOR);
    chooseInitiator(caster);
    chooseAction(type);
  }
  void tick(int slot) { clickLine(a_CTSpellEffects, targetLineOf(slot)); }
  // For a save spell, a tick on the Saved list means the target did not save; for a touch spell,
  // it means the attack hit.
  bool targeted(int slot) { return a_CTSpellEffects->checked(targetLineOf(slot)) != 0; }
  bool notSaved(int slot) { return a_CTSpellSaved->checked(targetLineOf(slot)) != 0; }
  void setLevel(int level) {
    // Setting an FLTK valuator's value from code does not run its callback, so the callback is
    // fired by hand, as a click would.
    a_CTSpellLevel->value(level);
    a_CTSpellLevel->do_callback();
  }
};

TEST_F(Spells, SavesTouchAttacksAndSpellResistanceAsOneTable) {
  struct Case {
    const char *what;
    int type, target;
    const char *dc, *mods;
    // A 0 roll accepts any d20 but still takes a draw. A target that is no longer ticked after
    // Calc has resisted the spell.
    std::vector<int> rolls;  // the save d20, then the resistance d20
    bool stillTarget, didNotSave;
    const char *notice;
    // Defaults for the fields the brace lists leave out. The lambda below overrides them per case.
    int level = 1, touchAC = 0, resistance = 0, saveAdjustment = 0, acAdjustment = 0;
    int saveRule = 0;  // a save rule line the game master ticks (0: the one the spell starts with)
    int caster = 0;
    bool noSave = false, resistanceOff = false, rollAll = false, oneMissTwentyHits = false;
  };
  // Takes the case by value, changes the copy and returns it, so a case can set the trailing
  // fields without spelling out every one before them.
  auto with = [](Case c, std::function<void(Case &)> f) {
    f(c);
    return c;
  };
  const int W = ACT_SPELL_WILL, D = ACT_SPELL_DAMAGE, T = ACT_SPELL_TOUCH;
  Case cases[] = {
      {"WILL DC 15 vs Will +3: 12 saves", W, 10, "15", "0", {12}, true, false, ""},
      {"WILL DC 15 vs Will +3: 11 does not", W, 10, "15", "0", {11}, true, true, ""},
      {"Spell Mods add to the DC", W, 10, "13", "2", {11}, true, true, ""},
      {"REF takes the Reflex save", ACT_SPELL_REF, 10, "15", "0", {13}, true, false, ""},
      {"FORT takes the Fortitude save", ACT_SPELL_FORT, 10, "15", "0", {13}, true, true, ""},
      with({"the all-saves adjustment counts", W, 10, "15", "0", {10}, true, false, ""},
           [](Case &c) { c.saveAdjustment = 2; }),
      {"Spell - Damage starts with NO Save: a 20 does not save", D, 10, "15", "0", {20}, true, true, ""},
      with({"Spell - Damage given a save: the bare d20 (14)", D, 10, "15", "0", {14}, true, true, ""},
           [](Case &c) { c.saveRule = SPELL_SAVE_HALF; }),
      with({"Spell - Damage given a save: the bare d20 (15)", D, 10, "15", "0", {15}, true, false, ""},
           [](Case &c) { c.saveRule = SPELL_SAVE_HALF; }),
      with({"NO Save: not saved whatever the roll", W, 10, "15", "0", {20}, true, true, ""},
           [](Case &c) { c.noSave = true; }),
      with({"SR 15 vs level 3: 11 resists", D, 10, "15", "0", {20, 11}, false, false, ""}, [](Case &c) {
        c.level = 3;
        c.resistance = 15;
      }),
      with({"SR 15 vs level 3: 12 overcomes it", D, 10, "15", "0", {5, 12}, true, true, ""}, [](Case &c) {
        c.level = 3;
        c.resistance = 15;
      }),
      with({"resisted beats NO Save", D, 10, "15", "0", {1, 11}, false, false, ""}, [](Case &c) {
        c.level = 3;
        c.resistance = 15;
        c.noSave = true;
      }),
      with({"resistance not applied when unticked", D, 10, "15", "0", {5}, true, true, ""}, [](Case &c) {
        c.resistance = 30;
        c.resistanceOff = true;
      }),
      with({"touch: 10 + 5 hits touch A/C 15", T, 10, "10", "5", {0}, true, true, ""},
           [](Case &c) { c.touchAC = 15; }),
      with({"touch: 10 + 5 misses touch A/C 16", T, 10, "10", "5", {0}, true, false, ""},
           [](Case &c) { c.touchAC = 16; }),
      with({"ranged touch: the same rule", ACT_SPELL_RANGED_TOUCH, 10, "10", "5", {0}, true, true, ""},
           [](Case &c) { c.touchAC = 15; }),
      with({"touch: the armour-class adjustment counts", T, 10, "10", "5", {0}, true, false, ""}, [](Case &c) {
        c.touchAC = 15;
        c.acAdjustment = 1;
      }),
      with({"touch: a natural 20 hits touch A/C 30", T, 10, "20", "0", {0}, true, true, ""}, [](Case &c) {
        c.touchAC = 30;
        c.oneMissTwentyHits = true;
      }),
      with({"touch: a natural 1 misses touch A/C 5", T, 10, "1", "10", {0}, true, false, ""}, [](Case &c) {
        c.touchAC = 5;
        c.oneMissTwentyHits = true;
      }),
      with({"touch: without the flag 20 misses touch A/C 30", T, 10, "20", "0", {0}, true, false, ""},
           [](Case &c) { c.touchAC = 30; }),
      {"a player rolls her own save: ticked", W, 3, "15", "0", {}, true, true, ""},
      with({"a monster's WILL spell: the player still rolls her save", W, 3, "15", "0", {}, true, true, ""},
           [](Case &c) { c.caster = 10; }),
      with({"a monster's touch attack on a player: 10 + 5 misses touch A/C 16", T, 3, "10", "5", {0}, true, false,
            ""},
           [](Case &c) {
             c.caster = 10;
             c.touchAC = 16;
           }),
      with({"a monster's touch attack on a player: 10 + 5 hits touch A/C 15", T, 3, "10", "5", {0}, true, true, ""},
           [](Case &c) {
             c.caster = 10;
             c.touchAC = 15;
           }),
      with({"a monster's ranged touch attack: a natural 1 misses", ACT_SPELL_RANGED_TOUCH, 3, "1", "30", {0}, true,
            false, ""},
           [](Case &c) {
             c.caster = 10;
             c.touchAC = 5;
             c.oneMissTwentyHits = true;
           }),
      with({"a monster's touch attack on a player: the system rolls her resistance", T, 3, "20", "5", {0, 11}, false,
            false, ""},
           [](Case &c) {
             c.caster = 10;
             c.level = 3;
             c.resistance = 15;
           }),
      with({"a player's touch attack on a player: the game master judges it", T, 3, "1", "0", {}, true, true, ""},
           [](Case &c) { c.touchAC = 30; }),
      with({"a player with resistance: the notice", W, 3, "15", "0", {}, true, true, RESISTANCE_NOTICE},
           [](Case &c) { c.resistance = 12; }),
      with({"a player when the system rolls all", W, 3, "15", "0", {12}, true, false, ""},
           [](Case &c) { c.rollAll = true; }),
  };
  // Each case sets the target's touch armour class and spell resistance afresh. The flags are
  // rewritten every time, so nothing from one case leaks into the next.
  for (const Case &c : cases) {
    VORNplayer &t = players[c.target];
    t.i_armorClass[AC_TOUCH] = c.touchAC;
    t.i_spellResistance = c.resistance;
    // Clears both adjustment entries before each case; otherwise an adjustment made for an earlier
    // case would still count here.
    memset(&config.action_mods[0], 0, sizeof config.action_mods[0]);
    memset(&config.action_mods[1], 0, sizeof config.action_mods[1]);
    if (c.saveAdjustment) makeAdjustment(0, "Resistance", 3, {c.target}, c.saveAdjustment, 3);
    if (c.acAdjustment) makeAdjustment(1, "Shield", 3, {c.target}, c.acAdjustment, 2);
    // The configuration flags use -1 for on and 0 for off.
    config.flags.f_rollAllRolls = c.rollAll ? -1 : 0;
    config.flags.f_oneMissTwentyHits = c.oneMissTwentyHits ? -1 : 0;

    prepare(c.caster, c.type);
    tick(c.target);
    // The rule is clicked only when it is not ticked yet, because clicking a ticked rule unticks
    // it and the group then falls back to "Save = 50%".
    if (c.saveRule && !a_CTSpellModifiers->checked(c.saveRule)) clickLine(a_CTSpellModifiers, c.saveRule);
    if (c.noSave && !a_CTSpellModifiers->checked(SPELL_NO_SAVE)) clickLine(a_CTSpellModifiers, SPELL_NO_SAVE);
    // The resistance line starts ticked, so one unconditional click unticks it.
    if (c.resistanceOff) clickLine(a_CTSpellModifiers, SPELL_RESISTANCE);
    // The level is set before the DC is typed, because changing the level rewrites the DC field
    // for save spells.
    if (c.level != 1) setLevel(c.level);
    typeInto(a_CTSpellDC, c.dc);
    typeInto(a_CTSpellMods, c.mods);
    // Seeded last, right before Calc, so no other draw uses up the wanted rolls. Example: SR 15
    // against level 3 with a resistance d20 of 11 gives 14, so the spell is resisted; 12 gives 15,
    // which overcomes it.
    seedD20s(c.rolls);
    press(a_CTSpellCalc);
    // For a touch spell the DC field holds the attack roll: 10 plus mods 5 is 15. That hits touch
    // A/C 15 but misses 16, or 15 plus the Shield adjustment.
    EXPECT_EQ(targeted(c.target), c.stillTarget) << c.what;
    EXPECT_EQ(notSaved(c.target), c.didNotSave) << c.what;
    EXPECT_EQ(message(5), c.notice) << c.what;
  }
}

// A touch spell that misses does nothing, and a spell without a saving
// throw is never halved by a bare d20; the game master can still choose
// another rule.
TEST_F(Spells, EachSpellStartsWithItsSaveRuleAndAMissIsNoHalfHit) {
  struct Start {
    int type;
    Checked modifiers;
  } starts[] = {
      {ACT_SPELL_DAMAGE, {SPELL_NO_SAVE, 4, 5}},       {ACT_SPELL_WILL, {SPELL_SAVE_HALF, 4, 5}},
      {ACT_SPELL_REF, {SPELL_SAVE_HALF, 4, 5}},        {ACT_SPELL_FORT, {SPELL_SAVE_HALF, 4, 5}},
      {ACT_SPELL_TOUCH, {SPELL_SAVE_NOTHING, 4, 5}},   {ACT_SPELL_RANGED_TOUCH, {SPELL_SAVE_NOTHING, 4, 5}},
  };
  // prepare is called anew for each type, so every list shows the state a freshly chosen spell
  // starts from.
  for (const Start &s : starts) {
    prepare(0, s.type);
    EXPECT_EQ(checkedLines(a_CTSpellModifiers), s.modifiers) << "action type " << s.type;
  }

  struct Case {
    const char *what;
    int type;
    const char *roll;  // the attack roll of a touch spell
    int d20;           // the orc's d20 for a spell with a save
    int ruleClicked;   // 0: the rule the spell starts with
    int lost;
  } cases[] = {
      {"a missed touch spell does nothing", ACT_SPELL_TOUCH, "5", 0, 0, 0},
      {"a missed ranged touch spell does nothing", ACT_SPELL_RANGED_TOUCH, "5", 0, 0, 0},
      {"a touch spell that hits does it all", ACT_SPELL_TOUCH, "15", 0, 0, 10},
      {"a touch spell the game master made Save = 50%", ACT_SPELL_TOUCH, "5", 0, SPELL_SAVE_HALF, 5},
      {"a magic missile is not halved by a 20", ACT_SPELL_DAMAGE, "", 20, 0, 10},
      {"Spell - Damage the game master gave a save", ACT_SPELL_DAMAGE, "", 20, SPELL_SAVE_HALF, 5},
      {"a REF spell saved against still halves", ACT_SPELL_REF, "", 20, 0, 5},
  };
  // A touch attack roll of 5 misses A/C 12 and 15 hits it, so the touch cases need no dice.
  VORNplayer &orc = players[10];
  orc.i_armorClass[AC_TOUCH] = 12;
  for (const Case &c : cases) {
    orc.i_hp[HP_CUR] = 30;
    prepare(0, c.type);
    tick(10);
    if (c.ruleClicked) clickLine(a_CTSpellModifiers, c.ruleClicked);
    // Save spells leave the DC field as the level sets it (14 at level 1). Against that, the REF
    // case's 20 plus Reflex 2 saves.
    if (c.roll[0]) typeInto(a_CTSpellDC, c.roll);
    typeInto(a_CTSpellMods, "0");
    typeInto(a_CTSpellDamage, "10");
    // A 0 here, used by the touch cases, lets any d20 come up.
    seedD20s({c.d20});
    press(a_CTSpellCalc);
    press(a_CTSpellAcceptThis);
    // Damage 10 is taken whole (10), halved (5) or not at all (0). A magic missile stays whole
    // because its spell has no save to halve it.
    EXPECT_EQ(orc.i_hp[HP_CUR], 30 - c.lost) << c.what;
  }
}

TEST_F(Spells, CalcRollsEveryTickedTargetFromTheLastLineUpAndAgainWhenPressedAgain) {
  prepare(0, ACT_SPELL_WILL);
  // These asserts pin the line numbers that the expected Checked lists below rely on.
  ASSERT_EQ(targetLineOf(10), 1);
  ASSERT_EQ(targetLineOf(12), 3);
  tick(10);
  tick(11);
  tick(12);
  clickLine(a_CTSpellSaved, targetLineOf(3));  // not a target: left alone
  typeInto(a_CTSpellDC, "15");
  seedD20s({12, 11, 12});  // Ogre, Imp, Orc
  press(a_CTSpellCalc);
  EXPECT_EQ(checkedLines(a_CTSpellSaved), (Checked{2, 5}));
  EXPECT_EQ(checkedLines(a_CTSpellEffects), (Checked{1, 2, 3}));

  // A second Calc rolls every target again and rewrites each ticked line. The Imp's earlier mark
  // is cleared by its 20, while the Ogre and the Orc fail on 1s.
  seedD20s({1, 20, 1});
  press(a_CTSpellCalc);
  EXPECT_EQ(checkedLines(a_CTSpellSaved), (Checked{1, 3, 5}));
}

TEST_F(Spells, TheSaveRuleGroupKeepsExactlyOneRuleTicked) {
  prepare(0, ACT_SPELL_REF);
  EXPECT_EQ(checkedLines(a_CTSpellModifiers), (Checked{1, 4, 5}));
  struct Step {
    int line;
    Checked after;
  } steps[] = {
      {2, {2, 4, 5}}, {3, {3, 4, 5}}, {3, {1, 4, 5}},  // unticking the rule leaves "Save = 50%"
      {1, {1, 4, 5}},                                  // and so does unticking "Save = 50%" itself
      {4, {1, 5}},    {5, {1}},       {2, {2}},       {4, {2, 4}},
  };
  for (const Step &s : steps) {
    clickLine(a_CTSpellModifiers, s.line);
    EXPECT_EQ(checkedLines(a_CTSpellModifiers), s.after) << "after a click on line " << s.line;
  }
}

TEST_F(Spells, AcceptingAppliesFullHalfOrNothingByTheSaveRule) {
  // The enum values are the save rule lines themselves, so a case's rule can be passed straight to
  // clickLine.
  enum Rule { HALF = SPELL_SAVE_HALF, NOTHING = SPELL_SAVE_NOTHING, NO_SAVE = SPELL_NO_SAVE };
  struct Case {
    const char *what;
    Rule rule;
    bool didNotSave;
    const char *damage, *mods, *bleeding, *stun, *inactive;
    int lost, bleed, stunned, inactiveRounds;
    const char *log;  // nullptr: no line
  } cases[] = {
      {"Save = 50%: 13 / 3 / 1 halved", HALF, false, "13", "0", "3", "1", "", 6, 1, 0, 0,
       "Spell: 0 - Ann -> A - Orc (HP:6 Bd:1 St:0 In:0) Cur:24"},
      {"Save = 50%: damage mods before halving", HALF, false, "10", "3", "", "", "5", 6, 0, 0, 2,
       "Spell: 0 - Ann -> A - Orc (HP:6 Bd:0 St:0 In:2) Cur:24"},
      {"did not save: everything", HALF, true, "13", "0", "3", "1", "2", 13, 3, 1, 2,
       "Spell: 0 - Ann -> A - Orc (HP:13 Bd:3 St:1 In:2) Cur:17"},
      {"Save = Nothing: a saved target is untouched", NOTHING, false, "13", "0", "3", "1", "2", 0, 0, 0, 0, nullptr},
      {"Save = Nothing: one that did not save takes all", NOTHING, true, "13", "0", "3", "1", "2", 13, 3, 1, 2,
       "Spell: 0 - Ann -> A - Orc (HP:13 Bd:3 St:1 In:2) Cur:17"},
      {"NO Save: everything, ticked or not", NO_SAVE, false, "5", "3", "", "", "", 8, 0, 0, 0,
       "Spell: 0 - Ann -> A - Orc (HP:8 Bd:0 St:0 In:0) Cur:22"},
      {"damage 0 takes no damage mods, conditions still count", NO_SAVE, false, "0", "3", "2", "", "", 0, 2, 0, 0,
       "Spell: 0 - Ann -> A - Orc (HP:0 Bd:2 St:0 In:0) Cur:30"},
      {"halving rounds toward zero", HALF, false, "-5", "0", "-3", "", "", -2, -1, 0, 0,
       "Spell: 0 - Ann -> A - Orc (HP:-2 Bd:-1 St:0 In:0) Cur:32"},
  };
  VORNplayer &orc = players[10];
  for (const Case &c : cases) {
    orc.i_hp[HP_CUR] = 30;
    // The orc's figures are reset per case, and it is re-marked as stabilised so the stabilisation
    // check below sees this case alone.
    orc.i_bleeding = orc.i_stun = orc.i_inactive = 0;
    orc.flags.f_isStabilised = -1;
    // Only the log text added after this offset is compared.
    size_t logged = logText(dir).size();
    prepare(0, ACT_SPELL_FORT);
    tick(10);
    // A FORT spell starts with "Save = 50%", so only the other rules need a click.
    if (c.rule != HALF) clickLine(a_CTSpellModifiers, c.rule);
    // Ticking the Saved line by hand marks the orc as not saved, without any dice.
    if (c.didNotSave) clickLine(a_CTSpellSaved, targetLineOf(10));
    // Damage mods are added before halving: (10 + 3) / 2 = 6. Halving truncates toward zero, so -5
    // gives -2 and a bleed of -3 gives -1. A damage of 0 takes no mods.
    typeInto(a_CTSpellDamage, c.damage);
    typeInto(a_CTSpellDmgMods, c.mods);
    typeInto(a_CTSpellBleeding, c.bleeding);
    typeInto(a_CTSpellStunned, c.stun);
    typeInto(a_CTSpellInactive, c.inactive);
    press(a_CTSpellAcceptThis);
    EXPECT_EQ(orc.i_hp[HP_CUR], 30 - c.lost) << c.what;
    EXPECT_EQ(orc.i_bleeding, c.bleed) << c.what;
    EXPECT_EQ(orc.i_stun, c.stunned) << c.what;
    EXPECT_EQ(orc.i_inactive, c.inactiveRounds) << c.what;
    // A spell that takes effect ends stabilisation (the orc does not
    // stabilise by itself); one without effect leaves it.
    EXPECT_EQ(orc.flags.f_isStabilised != 0, c.log == nullptr) << c.what;
    std::string log = logText(dir).substr(logged);
    if (c.log) EXPECT_EQ(log, std::string(c.log) + "\n") << c.what;
    else EXPECT_EQ(log.find("Spell:"), std::string::npos) << c.what;
  }
}

// A target deleted while the spell is prepared: the accept refuses as a
// whole, so no target, no slot and no count changes.
TEST_F(Spells, ATargetNoLongerInPlayStopsTheAcceptBeforeAnythingChanges) {
  prepare(0, ACT_SPELL_DAMAGE);
  tick(10);
  tick(11);
  typeInto(a_CTSpellDamage, "9");
  // checkLine sets the state outright instead of toggling it.
  checkLine(a_CTSpellModifiers, SPELL_NO_SAVE, true);
  // The imp's record is zeroed and disabled to stand for a creature taken out of play while the
  // spell is open.
  memset(&players[11], 0, sizeof players[11]);
  players[11].flags.f_disabled = -1;
  VORNplayer before[MAX_PLAYERS];
  // A snapshot of every creature, the caster included, so any change the refused accept makes
  // anywhere shows in the memcmp.
  memcpy(before, players, sizeof players);
  size_t logged = logText(dir).size();

  press(a_CTSpellAcceptThis);
  EXPECT_EQ(alertText(), "The defender is no longer in play");
  EXPECT_EQ(memcmp(before, players, sizeof players), 0) << "no creature changed, the caster neither";
  EXPECT_EQ(logText(dir).substr(logged), "");
  // "All Spells Done" stays inactive because no spell has been accepted yet.
  EXPECT_FALSE(a_CTSpellAllDone->active_r());

  // The game master unticks the gone line: the spell goes to the orc alone.
  checkLine(a_CTSpellEffects, targetLineOf(11), false);
  press(a_CTSpellAcceptThis);
  // With NO Save the orc takes the full 9: 30 - 9 = 21.
  EXPECT_EQ(players[10].i_hp[HP_CUR], 21);
  EXPECT_EQ(memcmp(&players[11], &before[11], sizeof players[11]), 0);
}

TEST_F(Spells, WithoutCalcEveryTargetCountsAsSavedAndADiceTextIsRolledForEach) {
  prepare(0, ACT_SPELL_REF);
  for (int s : {10, 11, 12}) tick(s);
  // The dice text is rolled once per target. REF starts with "Save = 50%", and no Calc means every
  // target counts as saved, so each takes (roll + 2) / 2.
  typeInto(a_CTSpellDamage, "2d4+4");
  typeInto(a_CTSpellDmgMods, "2");
  // Three rolls, from the last line up: the Ogre's, the Imp's, the Orc's.
  int rolls[3];
  // Finds seeds that give three different rolls, so each target's result shows which roll it got.
  ASSERT_TRUE(seedForDifferentRolls("2d4+4", rolls));
  press(a_CTSpellAcceptThis);
  EXPECT_EQ(players[12].i_hp[HP_CUR], 30 - (rolls[0] + 2) / 2);
  EXPECT_EQ(players[11].i_hp[HP_CUR], 30 - (rolls[1] + 2) / 2);
  EXPECT_EQ(players[10].i_hp[HP_CUR], 30 - (rolls[2] + 2) / 2);
  std::string log = logText(dir);
  // The log order must follow the order in which targets are handled, from the last line up.
  size_t ogre = log.find("-> C - Ogre"), imp = log.find("-> B - Imp"), orc = log.find("-> A - Orc");
  ASSERT_NE(orc, std::string::npos) << log;
  EXPECT_LT(ogre, imp);
  EXPECT_LT(imp, orc);
}

TEST_F(Spells, AnAcceptedSpellIsCountedTakesItsSlotAndPreparesTheNext) {
  VORNplayer &ann = players[0];
  // Level 2 starts at 0 current slots, to show the count going below zero.
  setSpellCur(ann.spellsAvailable, 2, 0);
  prepare(0, ACT_SPELL_WILL);
  EXPECT_FALSE(a_CTSpellAllDone->active_r()) << "nothing accepted yet";
  setLevel(2);
  // Level 2's stored 16 shows as 15.
  EXPECT_STREQ(a_CTSpellDC->value(), "15");
  tick(11);
  typeInto(a_CTSpellDamage, "4");
  press(a_CTSpellAcceptThis);
  EXPECT_EQ(getSpellCur(ann.spellsAvailable, 2), -1) << "there is no floor at 0";
  EXPECT_EQ(getSpellCur(ann.spellsAvailable, 1), 3);
  EXPECT_EQ(ann.i_doneAttacks, 1);
  // The imp was ticked but never rolled for, so it counts as saved and takes half of 4 under the
  // WILL spell's "Save = 50%".
  EXPECT_EQ(players[11].i_hp[HP_CUR], 28);

  // The next spell is prepared at once.
  EXPECT_TRUE(a_CTSpellAllDone->active_r());
  EXPECT_TRUE(a_CTSpell->active_r());
  EXPECT_EQ(a_CTSpellEffects->nchecked(), 0);
  EXPECT_EQ(checkedLines(a_CTSpellModifiers), (Checked{1, 4, 5}));
  // After an accept the form starts again at level 1, DC 14 and an empty damage field.
  EXPECT_EQ(a_CTSpellLevel->value(), 1);
  EXPECT_STREQ(a_CTSpellDC->value(), "14");
  EXPECT_STREQ(a_CTSpellDamage->value(), "");

  // Without a target the action still counts and takes the slot; without
  // "Subtract from Slot Count" no slot is taken.
  setLevel(0);
  // Level 0 had 3 slots; an accept with no target still takes one, leaving 2.
  press(a_CTSpellAcceptThis);
  EXPECT_EQ(ann.i_doneAttacks, 2);
  EXPECT_EQ(getSpellCur(ann.spellsAvailable, 0), 2);
  // This click unticks "Subtract from Slot Count". The form was reset to level 1 by the last
  // accept, so level 1 stays at 3.
  clickLine(a_CTSpellModifiers, SPELL_SUBTRACT_SLOT);
  press(a_CTSpellAcceptThis);
  EXPECT_EQ(ann.i_doneAttacks, 3);
  EXPECT_EQ(getSpellCur(ann.spellsAvailable, 1), 3);

  // "All Spells Done" shows the new state and returns to choosing.
  press(a_CTSpellAllDone);
  EXPECT_TRUE(a_CBInitiators->active_r());
  EXPECT_FALSE(a_CTActions->active_r());
  EXPECT_EQ(browserLines(a_CBInitiators)[0], "@B88@.0 - Ann (30=100% 1:3)");
  chooseInitiator(0);
  // The slot counts read from level 0 up: 2, 3, -1 and 3.
  EXPECT_EQ(browserLines(a_CTInitiatorDetails)[2], "@b@.Spells Left: 2/3/-1/3");
}

TEST_F(Spells, ASlotCountStaysAtMinusEightInsteadOfWrappingRound) {
  VORNplayer &ann = players[0];
  struct Case {
    int before, after;
  } cases[] = {{-7, -8}, {-8, -8}, {7, 6}};
  for (const Case &c : cases) {
    setSpellCur(ann.spellsAvailable, 3, c.before);
    prepare(0, ACT_SPELL_DAMAGE);
    setLevel(3);
    press(a_CTSpellAcceptThis);
    EXPECT_EQ(getSpellCur(ann.spellsAvailable, 3), c.after) << "from " << c.before;
    // A current count stuck at -8 must not spill into the maximum kept in the same byte.
    EXPECT_EQ(getSpellMax(ann.spellsAvailable, 3), 3) << "the maximum shares the byte";
  }
}

TEST_F(Spells, TheSpellLevelDrivesTheDC) {
  prepare(0, ACT_SPELL_WILL);
  struct Case {
    int level;
    const char *dc;
  } cases[] = {{0, "13"}, {1, "14"}, {5, "18"}, {7, "20"}};
  for (const Case &c : cases) {
    setLevel(c.level);
    EXPECT_STREQ(a_CTSpellDC->value(), c.dc) << "level " << c.level;
  }
  // Pressing the counter's buttons does the same.
  setLevel(1);
  // increment() only works out the next value, one step up from 1. Setting it and firing the
  // callback is what an up-button press does.
  a_CTSpellLevel->value(a_CTSpellLevel->increment(a_CTSpellLevel->value(), 1));
  a_CTSpellLevel->do_callback();
  EXPECT_STREQ(a_CTSpellDC->value(), "15");
}

// A touch spell has a level too: the slot it takes and the level set
// against spell resistance are the counter's, and the attack roll stays.
TEST_F(Spells, TheLevelCounterWorksForTouchSpells) {
  VORNplayer &ann = players[0], &orc = players[10];
  orc.i_armorClass[AC_TOUCH] = 10;
  for (int type : {ACT_SPELL_TOUCH, ACT_SPELL_RANGED_TOUCH}) {
    prepare(0, type);
    EXPECT_TRUE(a_CTSpellLevel->active_r()) << "action type " << type;
    // For a touch spell the DC field holds the attack roll, so changing the level must leave the
    // typed 12 alone.
    typeInto(a_CTSpellDC, "12");
    setLevel(3);
    EXPECT_STREQ(a_CTSpellDC->value(), "12") << "the attack roll stays";
    EXPECT_STREQ(a_CTSpellDC->label(), "Attack Roll");
  }
  prepare(0, ACT_SPELL_TOUCH);
  setLevel(2);
  tick(10);
  typeInto(a_CTSpellDC, "12");
  typeInto(a_CTSpellMods, "0");
  typeInto(a_CTSpellDamage, "4");
  press(a_CTSpellCalc);
  press(a_CTSpellAcceptThis);
  // 12 hits the orc's touch A/C 10, so it takes the full 4.
  EXPECT_EQ(orc.i_hp[HP_CUR], 26);
  EXPECT_EQ(getSpellCur(ann.spellsAvailable, 2), 2) << "a level-2 slot taken";
  EXPECT_EQ(getSpellCur(ann.spellsAvailable, 1), 3);

  // Spell resistance 15 against a resistance d20 of 11: a level-3 touch
  // spell (14) is resisted, a level-4 one (15) is not.
  orc.i_spellResistance = 15;
  struct {
    int level;
    bool resisted;
  } cases[] = {{3, true}, {4, false}};
  for (const auto &c : cases) {
    prepare(0, ACT_SPELL_TOUCH);
    setLevel(c.level);
    tick(10);
    typeInto(a_CTSpellDC, "12");
    typeInto(a_CTSpellMods, "0");
    // The first draw is free and the second is the resistance d20. 11 plus the level gives 14 at
    // level 3, below SR 15, and 15 at level 4.
    seedD20s({0, 11});
    press(a_CTSpellCalc);
    EXPECT_EQ(targeted(10), !c.resisted) << "level " << c.level;
    // A spell that overcomes resistance stays a target and is ticked as a hit.
    EXPECT_EQ(notSaved(10), !c.resisted) << "level " << c.level;
  }
}

TEST_F(Spells, TheSelectionButtonsTickPlayersOrMonstersAndUnSelectAllUnticks) {
  prepare(0, ACT_SPELL_WILL);  // lines: Orc, Imp, Ogre, Ann, Cid
  tick(11);
  press(a_CTSpellSAP);
  EXPECT_EQ(checkedLines(a_CTSpellEffects), (Checked{2, 4, 5})) << "ticks the players, unticks nothing";
  press(a_CTSpellSAM);
  EXPECT_EQ(checkedLines(a_CTSpellEffects), (Checked{1, 2, 3, 4, 5}));
  // USA clears every tick, so the following SAM shows monsters only.
  press(a_CTSpellUSA);
  EXPECT_EQ(checkedLines(a_CTSpellEffects), Checked{});
  press(a_CTSpellSAM);
  EXPECT_EQ(checkedLines(a_CTSpellEffects), (Checked{1, 2, 3}));
  EXPECT_EQ(a_CTSpellSaved->nchecked(), 0) << "only the targets are chosen";

  // A monster caster sees the players first.
  prepare(10, ACT_SPELL_WILL);
  press(a_CTSpellSAP);
  EXPECT_EQ(checkedLines(a_CTSpellEffects), (Checked{1, 2}));
}

TEST_F(Spells, EachCrossedThresholdRaisesItsAlertAndEveryLineStays) {
  // A threshold of 0 makes 0 hit points count as unconscious.
  for (int s : {10, 11, 12}) players[s].i_unconciousAt = 0;
  players[10].i_hp[HP_CUR] = 3;  // to -5: whupped bad
  players[11].i_hp[HP_CUR] = 8;  // to 0: unconscious
  players[12].i_hp[HP_CUR] = -1; // already unconscious
  prepare(0, ACT_SPELL_REF);
  for (int s : {11, 12}) tick(s);
  // NO Save makes all 8 points land, without dice. The Imp drops from 8 to 0; the Ogre, at -1
  // already, raises no alert.
  clickLine(a_CTSpellModifiers, SPELL_NO_SAVE);
  typeInto(a_CTSpellDamage, "8");
  press(a_CTSpellAcceptThis);
  EXPECT_EQ(alertText(), "B - Imp is now unconcious !!");

  // Hiding the alert and restoring the Imp means the second check reads only the alerts of the
  // second accept.
  alertWindow->hide();
  players[11].i_hp[HP_CUR] = 8;
  prepare(0, ACT_SPELL_REF);
  for (int s : {10, 11}) tick(s);
  clickLine(a_CTSpellModifiers, SPELL_NO_SAVE);
  typeInto(a_CTSpellDamage, "8");
  press(a_CTSpellAcceptThis);
  // From the last line up: the Imp first, then the Orc, both in the dialog.
  EXPECT_EQ(alertText(), "B - Imp is now unconcious !!\nA - Orc is now whupped bad !!");
}

TEST_F(Spells, NothingTypedOrStoredCanBreakASpell) {
  // Empty, non-numeric, out-of-range and extreme texts, a markup prefix, format directives and an
  // oversized dice text all go into every field.
  const char *texts[] = {"", "abc", "99999999999", "-99999999999", "2147483647", "-2147483648", "@B88@.x", "%s%n",
                         "999d999"};
  VORNplayer &ann = players[0], &orc = players[10];
  // Maximum resistance and save push the sums in Calc to the top of the int range.
  orc.i_spellResistance = INT_MAX;
  orc.i_savingThrows[SAVE_WISDOM] = INT_MAX;
  for (const char *t : texts) {
    // Reset each round, so the check shows each accept counted exactly once, whatever was typed.
    ann.i_doneAttacks = 0;
    prepare(0, ACT_SPELL_WILL);
    tick(10);
    tick(3);
    for (Fl_Input *in : {a_CTSpellDC, a_CTSpellMods, a_CTSpellDamage, a_CTSpellDmgMods, a_CTSpellStunned,
                         a_CTSpellBleeding, a_CTSpellInactive})
      typeInto(in, t);
    press(a_CTSpellCalc);
    press(a_CTSpellAcceptThis);
    EXPECT_EQ(ann.i_doneAttacks, 1) << "typed " << t;
  }

  // Huge figures saturate instead of wrapping round.
  orc.i_hp[HP_CUR] = -2000000000;
  orc.i_bleeding = INT_MAX - 1;
  prepare(0, ACT_SPELL_WILL);
  tick(10);
  clickLine(a_CTSpellModifiers, SPELL_NO_SAVE);
  typeInto(a_CTSpellDamage, "2000000000");
  typeInto(a_CTSpellDmgMods, "2000000000");
  typeInto(a_CTSpellBleeding, "5");
  press(a_CTSpellAcceptThis);
  // -2000000000 minus 4000000000 is below INT_MIN, so the hit points stop at INT_MIN. INT_MAX - 1
  // plus a bleed of 5 stops at INT_MAX.
  EXPECT_EQ(orc.i_hp[HP_CUR], INT_MIN);
  EXPECT_EQ(orc.i_bleeding, INT_MAX);

  // A level set from code outside the counter's range, or no number at all,
  // stays within levels 0-7; a stored DC at the bottom of its range gives
  // the lowest number for a cantrip.
  ann.i_spellDC[0] = INT_MIN;
  prepare(0, ACT_SPELL_WILL);
  // Assigning the value directly skips the counter's own bounds. Each value gets an accept,
  // including NaN, which is no number at all.
  for (double level : {-3.0, 99.0, std::nan("")}) {
    setLevel(0);
    a_CTSpellLevel->value(level);
    a_CTSpellLevel->do_callback();
    press(a_CTSpellAcceptThis);
  }
  setLevel(0);
  // At level 0 the stored INT_MIN shows as itself instead of wrapping round.
  EXPECT_STREQ(a_CTSpellDC->value(), "-2147483648");

  // A map entry that names no creature is passed over.
  prepare(0, ACT_SPELL_WILL);
  tick(10);
  tick(11);
  int imp = players[11].i_hp[HP_CUR];
  // The target map holds a slot per 0-based line; 999 makes the Orc's line name no creature, while
  // the Imp still takes its 3.
  config.i_idList[IDL_TARGETS][targetLineOf(10) - 1] = 999;
  clickLine(a_CTSpellModifiers, SPELL_NO_SAVE);
  typeInto(a_CTSpellDamage, "3");
  press(a_CTSpellCalc);
  press(a_CTSpellAcceptThis);
  EXPECT_EQ(players[11].i_hp[HP_CUR], imp - 3);
}
