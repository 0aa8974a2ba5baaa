// The NPC generator's rules that need no program run: skill totals with
// synergies, Jump's speed modifier and class features, and the feats the
// class tables grant. Linked without the toolkit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "npc/npc.h"

namespace {
int indexOf(const char *what, const char *name, int n, const char *(*nameAt)(int)) {
  for (int i = 0; i < n; i++)
    if (!strcmp(nameAt(i), name)) return i;
  ADD_FAILURE() << "no " << what << " " << name;
  return 0;
}
int skill(const char *name) {
  return indexOf("skill", name, numNpcSkills, [](int i) { return npcSkills[i].name; });
}
int cls(const char *name) {
  return indexOf("class", name, numNpcClasses, [](int i) { return npcClasses[i].name; });
}
int race(const char *name) {
  return indexOf("race", name, numNpcRaces, [](int i) { return npcRaces[i].name; });
}
int feat(const char *name) {
  return indexOf("feat", name, numNpcFeats, [](int i) { return npcFeats[i].name; });
}
}  // namespace

TEST(NpcSkills, TotalsWithSynergiesSpeedAndClassFeatures) {
  struct Case {
    const char *what, *cls, *race;
    int level, str, dex, speed, armorCheck;
    std::map<std::string, int> ranks, totals;
  } cases[] = {
      // Tumble 13: +2 on Balance and Jump; Jump 13: +2 on Tumble; speed 60
      // is 30 above 30: +12 on Jump.
      {"monk 10", "Monk", "Human", 10, 12, 16, 60, 0,
       {{"Balance", 13}, {"Jump", 13}, {"Tumble", 13}},
       {{"Balance", 18}, {"Jump", 28}, {"Tumble", 18}}},
      // Full plate: check penalty -6 and speed 20, another -6 on Jump only.
      {"fighter 5 in full plate", "Fighter", "Human", 5, 16, 12, 20, -6,
       {{"Jump", 8}, {"Climb", 8}, {"Intimidate", 4}},
       {{"Jump", -1}, {"Climb", 5}, {"Intimidate", 4}}},
      // Speed 40: +4; 35 is no full 10 feet above 30; 15 is one full 10
      // feet below.
      {"barbarian 1", "Barbarian", "Human", 1, 14, 10, 40, 0, {{"Jump", 4}}, {{"Jump", 10}}},
      {"barbarian 1, speed 35", "Barbarian", "Human", 1, 14, 10, 35, 0, {{"Jump", 4}}, {{"Jump", 6}}},
      {"fighter 1 in banded mail", "Fighter", "Halfling", 1, 10, 10, 15, -6, {{"Jump", 4}},
       {{"Jump", 4 + 2 - 6 - 6}}},
      // Halfling: +2 racial on Jump, Small: +4 on Hide; speed 20: -6.
      {"halfling rogue 4", "Rogue", "Halfling", 4, 10, 14, 20, 0,
       {{"Jump", 4}, {"Hide", 7}, {"Tumble", 4}},
       {{"Jump", 0}, {"Hide", 13}, {"Tumble", 6}}},
      // Bluff 5: +2 on Diplomacy, Intimidate and Sleight of Hand; Sense
      // Motive 5 another +2 on Diplomacy. Four ranks give nothing.
      {"bard 2", "Bard", "Human", 2, 10, 10, 30, 0,
       {{"Bluff", 5}, {"Sense Motive", 5}, {"Diplomacy", 5}, {"Intimidate", 1}, {"Sleight of Hand", 1}},
       {{"Bluff", 5}, {"Sense Motive", 5}, {"Diplomacy", 9}, {"Intimidate", 3}, {"Sleight of Hand", 3}}},
      {"bard 1", "Bard", "Human", 1, 10, 10, 30, 0,
       {{"Bluff", 4}, {"Diplomacy", 4}, {"Knowledge (local)", 4}, {"Gather Information", 4}},
       {{"Bluff", 4}, {"Diplomacy", 4}, {"Knowledge (local)", 4}, {"Gather Information", 4}}},
      {"bard 3", "Bard", "Human", 3, 10, 10, 30, 0,
       {{"Knowledge (local)", 5}, {"Gather Information", 5}, {"Knowledge (nobility and royalty)", 5},
        {"Diplomacy", 1}},
       {{"Knowledge (local)", 5}, {"Gather Information", 7}, {"Knowledge (nobility and royalty)", 5},
        {"Diplomacy", 3}}},
      // Nature sense: +2 on Knowledge (nature) and Survival; Survival 5
      // another +2 on Knowledge (nature).
      {"druid 2", "Druid", "Human", 2, 10, 10, 30, 0, {{"Knowledge (nature)", 5}, {"Survival", 5}},
       {{"Knowledge (nature)", 9}, {"Survival", 7}}},
      {"wizard 2", "Wizard", "Human", 2, 10, 10, 30, 0, {{"Knowledge (arcana)", 5}, {"Spellcraft", 5}},
       {{"Knowledge (arcana)", 5}, {"Spellcraft", 7}}},
      {"ranger 2", "Ranger", "Human", 2, 10, 10, 30, 0, {{"Handle Animal", 5}, {"Ride", 2}},
       {{"Handle Animal", 5}, {"Ride", 4}}},
      // Synergies that hold only for some uses of a skill add to no total:
      // Use Rope (climbing a rope, escaping bonds), Escape Artist (binding),
      // Search (tracks), Knowledge (dungeoneering) (underground).
      {"rogue 5", "Rogue", "Human", 5, 10, 10, 30, 0,
       {{"Use Rope", 8}, {"Climb", 2}, {"Escape Artist", 8}, {"Search", 8}},
       {{"Use Rope", 8}, {"Climb", 2}, {"Escape Artist", 8}, {"Search", 8}}},
      {"ranger 5", "Ranger", "Human", 5, 10, 10, 30, 0,
       {{"Search", 8}, {"Knowledge (dungeoneering)", 8}, {"Survival", 1}},
       {{"Search", 8}, {"Knowledge (dungeoneering)", 8}, {"Survival", 1}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    NpcCharacter ch;
    ch.cls = cls(c.cls);
    ch.race = race(c.race);
    ch.level = c.level;
    std::fill(ch.score, ch.score + NUM_ABILITIES, 10);
    ch.score[STR] = c.str;
    ch.score[DEX] = c.dex;
    ch.speed = c.speed;
    std::vector<int> ranks(numNpcSkills);
    for (const auto &r : c.ranks) ranks[skill(r.first.c_str())] = r.second;
    npcSkillTotals(ch, ranks, c.armorCheck, -1);
    std::map<std::string, int> got;
    for (const NpcSkillRanks &s : ch.skills) {
      got[npcSkills[s.skill].name] = s.total;
      EXPECT_EQ(s.ranks, ranks[s.skill]);
    }
    EXPECT_EQ(got, c.totals);
  }
}

// Skill feats, Skill Focus and racial bonuses add as before, next to the
// synergies.
TEST(NpcSkills, FeatsAndFocusAddToTheirSkills) {
  NpcCharacter ch;
  ch.cls = cls("Rogue");
  ch.race = race("Elf");  // +2 Listen, Search and Spot
  ch.level = 6;
  std::fill(ch.score, ch.score + NUM_ABILITIES, 10);
  ch.score[DEX] = 18;
  ch.speed = 30;
  ch.featIds = {feat("Acrobatic"), feat("Alertness")};
  std::vector<int> ranks(numNpcSkills);
  for (const char *s : {"Jump", "Tumble", "Spot", "Hide"}) ranks[skill(s)] = 9;
  npcSkillTotals(ch, ranks, 0, skill("Hide"));
  std::map<std::string, int> got;
  for (const NpcSkillRanks &s : ch.skills) got[npcSkills[s.skill].name] = s.total;
  // Jump: 9 + Acrobatic 2 + Tumble synergy 2; Tumble: 9 + Dex 4 + Acrobatic
  // 2 + Jump synergy 2; Spot: 9 + Alertness 2 + elf 2; Hide: 9 + Dex 4 +
  // Skill Focus 3.
  EXPECT_EQ(got, (std::map<std::string, int>{{"Jump", 13}, {"Tumble", 17}, {"Spot", 13}, {"Hide", 16}}));
}

// The feats named in the class tables: the ranger's Track at 1st level and
// Endurance at 3rd, the wizard's Scribe Scroll at 1st; no other class
// names one.
TEST(NpcClassFeats, TheTablesGrantTheirFeats) {
  struct Granted {
    const char *cls, *feat;
    int level;
  } granted[] = {{"Ranger", "Track", 1}, {"Ranger", "Endurance", 3}, {"Wizard", "Scribe Scroll", 1}};
  for (int c = 0; c < numNpcClasses; c++)
    for (int l = 1; l <= 20; l++) {
      std::vector<int> want;
      for (const Granted &g : granted)
        if (c == cls(g.cls) && l == g.level) want.push_back(feat(g.feat));
      std::vector<int> got;
      for (short f : npcClasses[c].levels[l - 1].feats)
        if (f >= 0) got.push_back(f);
      EXPECT_EQ(got, want) << npcClasses[c].name << " " << l;
    }

  // Every character of those classes has them from that level on, once.
  uint32_t seed = 1;
  for (const Granted &g : granted)
    for (int r = 0; r < numNpcRaces; r++)
      for (int level = 1; level <= 20; level++) {
        NpcRandom rnd(seed++);
        NpcCharacter ch = makeCharacter(cls(g.cls), r, level, rnd);
        SCOPED_TRACE(std::string(g.cls) + " " + npcRaces[r].name + " " + std::to_string(level));
        int times = static_cast<int>(std::count(ch.featIds.begin(), ch.featIds.end(), feat(g.feat)));
        // Before that level the feat may have been chosen as any other.
        if (level >= g.level) {
          EXPECT_EQ(times, 1) << g.feat;
        } else {
          EXPECT_LE(times, 1) << g.feat;
        }
        std::vector<int> sorted = ch.featIds;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a feat twice";
      }
}
