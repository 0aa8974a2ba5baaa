// Building a character: abilities, hit points, gear, armour class, skills,
// feats, attacks, saves, languages, spells and a short description.
#include "npc.h"
#include "npc_builds.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

// Builds one character of a given class, race and level by picking at random one build that names
// the class, then running a fixed chain of steps that all share one Work record. makeCharacter
// fills the NpcCharacter in order: abilities, hit points, gear, skill ranks, feats, armour class
// and speed, skill totals, saves, attacks, languages, spells and description. Later steps read
// what earlier ones left: feats check the skill ranks and label themselves with the chosen weapon,
// armour class and saves read worn-item bonuses back out of the equipment strings, and skill
// totals need the speed. A name that is missing from the tables ends the program with exit code 3.
int abilityMod(int score) {
  // Rounds toward minus infinity rather than toward zero: 12 gives 1, 11 gives 0, 9 gives
  // -((11-9)/2) = -1, 8 gives -1 and 7 gives -2.
  return score >= 10 ? (score - 10) / 2 : -((11 - score) / 2);
}

// A name the build tables use but the generated tables lack is a fault of
// this program, not of its input.
[[noreturn]] static void missing(const char *what, const char *name) {
  // Being [[noreturn]] lets the find functions below fall off their end after calling it without
  // returning a value.
  fprintf(stderr, "npc: internal error: no %s \"%s\" in the tables\n", what, name);
  exit(3);
}

// Each of these lookups is a linear scan by exact, case-sensitive name that returns the first
// matching index and never returns -1.
static int findSkill(const char *name) {
  for (int i = 0; i < numNpcSkills; i++)
    if (!strcmp(npcSkills[i].name, name)) return i;
  missing("skill", name);
}
static int findFeat(const char *name) {
  for (int i = 0; i < numNpcFeats; i++)
    if (!strcmp(npcFeats[i].name, name)) return i;
  missing("feat", name);
}
static int findWeapon(const char *name) {
  for (int i = 0; i < numNpcWeapons; i++)
    if (!strcmp(npcWeapons[i].name, name)) return i;
  missing("weapon", name);
}
static int findArmor(const char *name) {
  for (int i = 0; i < numNpcArmors; i++)
    if (!strcmp(npcArmors[i].name, name)) return i;
  missing("armor", name);
}
static int findClass(const char *name) {
  for (int i = 0; i < numNpcClasses; i++)
    if (!strcmp(npcClasses[i].name, name)) return i;
  missing("class", name);
}
// Compares by name, so ch.cls must already hold a valid class index.
static bool isClass(const NpcCharacter &ch, const char *name) {
  return !strcmp(npcClasses[ch.cls].name, name);
}

// makeCharacter picks from this list with rolldie(0, 8), so it must keep exactly eight entries.
static const char *const kSchools[] = {"abjuration", "conjuration", "divination",
                                       "enchantment", "evocation", "illusion",
                                       "necromancy", "transmutation"};

// describe takes its length with sizeof, so entries can be added or removed freely; it must keep
// at least two.
static const char *const kPersonality[] = {
  "brave", "cautious", "cheerful", "curious", "gruff", "honest", "greedy", "kind",
  "loud", "quiet", "proud", "patient", "restless", "sarcastic", "suspicious",
  "superstitious", "stubborn", "witty", "pious", "moody", "generous", "ambitious",
  "absent-minded", "polite", "boastful", "shy", "grim", "vain"};

// Feats that add 2 to two skills.
static const struct {
  // The skill names are matched against npcSkills names with strcmp in npcSkillTotals, so they
  // must be spelled exactly as in that table.
  const char *feat, *skill1, *skill2;
} kSkillFeats[] = {
  {"Alertness", "Listen", "Spot"}, {"Stealthy", "Hide", "Move Silently"},
  {"Athletic", "Climb", "Swim"}, {"Agile", "Balance", "Escape Artist"},
  {"Acrobatic", "Jump", "Tumble"}, {"Deceitful", "Disguise", "Forgery"},
  {"Deft Hands", "Sleight of Hand", "Use Rope"},
  {"Investigator", "Gather Information", "Search"},
  {"Nimble Fingers", "Disable Device", "Open Lock"},
  {"Negotiator", "Diplomacy", "Sense Motive"}, {"Persuasive", "Bluff", "Intimidate"},
  {"Self-Sufficient", "Heal", "Survival"},
  {"Magical Aptitude", "Spellcraft", "Use Magic Device"},
  {"Animal Affinity", "Handle Animal", "Ride"}};

// Everything the steps share while one character is built.
struct Work {
  // These are references, so a Work must not outlive the character, the random source or the table
  // entries it was made from.
  NpcCharacter &ch;
  NpcRandom &rnd;
  const NpcClass &cls;
  const NpcRace &race;
  const NpcBuild &build;
  Work(NpcCharacter &c, NpcRandom &r, const NpcClass &k, const NpcRace &ra, const NpcBuild &b)
      : ch(c), rnd(r), cls(k), race(ra), build(b) {
    // The priority is copied so that rollAbilities can reorder it without touching the shared
    // build table.
    std::copy(b.priority, b.priority + NUM_ABILITIES, priority);
  }
  // Ability indices, most important first; priority[0] alone gets the level-up points and the item
  // bonus, and set[i] of the sorted rolls goes to priority[i].
  int priority[NUM_ABILITIES];
  int base[NUM_ABILITIES] = {};  // rolled and racial, before levels and items
  // One rank count per skill index, starting at zero.
  std::vector<int> ranks = std::vector<int>(numNpcSkills);
  std::string school;
  // Indices into npcArmors or npcWeapons, where -1 means none; chooseGear always sets melee, even
  // for unarmed builds.
  int armor = -1, shield = -1, melee = -1, offHand = -1, ranged = -1;
  int enhancement = 0;        // of armour and shield
  int weaponEnhancement = 0;
  // Levels count from 1, so at(1) is the first row of the class table.
  const NpcClassLevel &at(int level) const { return cls.levels[level - 1]; }
  // Uses the final score, including level-ups and items; scoreAt gives the score at an earlier
  // level instead.
  int mod(int a) const { return abilityMod(ch.score[a]); }
};

static bool hasFeat(const NpcCharacter &ch, const char *name) {
  // Matches by name rather than by id, so any table entry with that name counts.
  for (int f : ch.featIds)
    if (!strcmp(npcFeats[f].name, name)) return true;
  return false;
}

// The highest spell level the class has slots for at this level, -1 none.
static int highestSpellLevel(const NpcClass &cls, int level) {
  int best = -1;
  for (int l = 0; l < 10; l++)
    if (cls.levels[level - 1].slots[l] >= 0) best = l;
  return best;
}

static int bonusSpells(int mod, int spellLevel) {
  // Example: a modifier of +5 gives (5-1)/4+1 = 2 bonus first-level spells, 1 at second through
  // fifth level and none at sixth; cantrips never get any.
  if (spellLevel == 0 || mod < spellLevel) return 0;
  return (mod - spellLevel) / 4 + 1;
}

static int casterLevelAt(const NpcClass &cls, int level) {
  if (cls.castType == CASTS_NONE) return 0;
  // Half casters count half their level from 4 on: level 4 gives 2, level 7 gives 3, and levels 1
  // to 3 give 0.
  if (!strcmp(cls.name, "Paladin") || !strcmp(cls.name, "Ranger"))
    return level >= 4 ? level / 2 : 0;
  return level;
}

// Six scores of 4d6 without the lowest die; a set too weak to adventure
// with (no score above 13, or modifiers adding up to 0 or less) is rolled
// again.
static void rollAbilities(Work &w) {
  int set[NUM_ABILITIES];
  for (;;) {
    int total = 0, best = 0;
    // Each score is the sum of the three highest of four d6 rolls, so it lies between 3 and 18.
    for (int &s : set) {
      int d[4], low = 6, sum = 0;
      for (int &x : d) {
        x = w.rnd.die(6);
        sum += x;
        low = std::min(low, x);
      }
      s = sum - low;
      total += abilityMod(s);
      best = std::max(best, s);
    }
    if (total > 0 && best > 13) break;
  }
  // Sorted highest first so that the best roll goes to priority[0].
  std::sort(set, set + NUM_ABILITIES, [](int a, int b) { return a > b; });
  NpcCharacter &ch = w.ch;
  // A caster whose casting ability would fall short of its highest spell
  // level gets that ability second in line.
  int cast = w.cls.castAbility, need = 10 + highestSpellLevel(w.cls, ch.level);
  // The second pass runs only after the casting ability has been moved to second place, and it
  // always ends there, because priority[1] then equals cast.
  for (int pass = 0; pass < 2; pass++) {
    for (int i = 0; i < NUM_ABILITIES; i++) {
      int a = w.priority[i];
      // Racial adjustments can push a score below 3, so it is floored at 3, and Intelligence is
      // also raised to the race's minimum.
      ch.racial[a] = w.race.abilityAdjust[a];
      w.base[a] = std::max(3, set[i] + ch.racial[a]);
      if (a == INT) w.base[a] = std::max<int>(w.base[a], w.race.minInt);
    }
    int top = w.priority[0];
    for (int a = 0; a < NUM_ABILITIES; a++) {
      // The top ability gains level/4 points (3 at level 13) plus a worn item of +2 from level 8,
      // +4 from 13 and +6 from 17.
      ch.levelUps[a] = a == top ? ch.level / 4 : 0;
      ch.itemBonus[a] = a != top ? 0 : ch.level >= 17 ? 6 : ch.level >= 13 ? 4
                                        : ch.level >= 8 ? 2 : 0;
      ch.score[a] = w.base[a] + ch.levelUps[a] + ch.itemBonus[a];
    }
    // need is 10 plus the highest spell level; a class with no slots gets 9, and a non-caster,
    // which has castAbility below 0, stops at once.
    if (cast < 0 || ch.score[cast] >= need || top == cast || w.priority[1] == cast) break;
    int *pos = std::find(w.priority, w.priority + NUM_ABILITIES, cast);
    // Moves cast to index 1 and shifts the abilities between back by one: {STR, DEX, CON, INT,
    // WIS, CHA} with cast WIS becomes {STR, WIS, DEX, CON, INT, CHA}.
    std::rotate(w.priority + 1, pos, pos + 1);
  }
}

static int scoreAt(const Work &w, int a, int level) {
  // Leaves out item bonuses, so per-level checks of skills, feats and languages see only rolled,
  // racial and level-up points.
  return w.base[a] + (a == w.priority[0] ? level / 4 : 0);
}

static void rollHitPoints(Work &w) {
  NpcCharacter &ch = w.ch;
  int con = w.mod(CON);
  ch.hitPoints = 0;
  for (int l = 1; l <= ch.level; l++) {
    // First level takes the full hit die; every level adds at least 1 point even with a negative
    // Constitution.
    int roll = l == 1 ? w.cls.hitDie : w.rnd.die(w.cls.hitDie);
    ch.hitPoints += std::max(1, roll + con);
  }
  char buf[32];
  // %+d prints the sign either way: level 5, d8 and Con +2 give "5d8+10", and Con -1 gives
  // "5d8-5".
  if (con)
    snprintf(buf, sizeof buf, "%dd%d%+d", ch.level, w.cls.hitDie, con * ch.level);
  else
    snprintf(buf, sizeof buf, "%dd%d", ch.level, w.cls.hitDie);
  ch.hitDice = buf;
}

static void allocateSkills(Work &w) {
  NpcCharacter &ch = w.ch;
  int points = 0;
  for (int l = 1; l <= ch.level; l++) {
    // Points are counted level by level with the Intelligence of that level, at least 1 per level;
    // first level counts four times, so 4 class points and Int +1 give 20 plus the race's
    // first-level extra.
    int per = std::max(1, w.cls.skillPoints + abilityMod(scoreAt(w, INT, l)));
    points += l == 1 ? 4 * per + w.race.skillPointsFirst : per + w.race.skillPointsLevel;
  }
  // Only class skills are bought, so every skill gets the same cap of level + 3.
  int cap = ch.level + 3;
  std::vector<int> classSkills(w.cls.classSkills, w.cls.classSkills + w.cls.numClassSkills);
  // The build's list ends at a null entry; its skills are filled to the cap in order until the
  // points run out.
  for (int i = 0; w.build.skills[i] && points > 0; i++) {
    int s = findSkill(w.build.skills[i]);
    // A build skill outside the class list is treated as an error in the tables and ends the
    // program.
    if (std::find(classSkills.begin(), classSkills.end(), s) == classSkills.end())
      missing("class skill", w.build.skills[i]);
    int r = std::min(cap - w.ranks[s], points);
    w.ranks[s] += r;
    points -= r;
  }
  // Leftover points go to random class skills below the cap, each pick filling up to the cap or
  // spending what remains; once every class skill is capped, the remaining points are dropped.
  while (points > 0) {
    std::vector<int> open;
    for (int s : classSkills)
      if (w.ranks[s] < cap) open.push_back(s);
    if (open.empty()) break;
    int s = open[w.rnd.rolldie(0, int(open.size()))];
    int r = std::min(cap - w.ranks[s], points);
    w.ranks[s] += r;
    points -= r;
  }
}

// The class grants the feat at a level after this one: not worth a choice.
static bool grantedLater(const Work &w, int f, int level) {
  // Only the levels after this one, up to the character's final level, are scanned.
  for (int l = level + 1; l <= w.ch.level; l++)
    for (short g : w.at(l).feats)
      if (g == f) return true;
  return false;
}

static bool meets(const Work &w, int f, int level) {
  const NpcFeat &feat = npcFeats[f];
  const NpcCharacter &ch = w.ch;
  // A feat already held, or granted by the class later, is never chosen.
  if (hasFeat(ch, feat.name) || grantedLater(w, f, level)) return false;
  for (int a = 0; a < NUM_ABILITIES; a++)
    if (feat.minAbility[a] && scoreAt(w, a, level) < feat.minAbility[a]) return false;
  if (w.at(level).bab < feat.minBab) return false;
  if (casterLevelAt(w.cls, level) < feat.minCasterLevel) return false;
  // A fighter-level requirement can be met only by a Fighter.
  if (feat.minFighterLevel && (!isClass(ch, "Fighter") || level < feat.minFighterLevel))
    return false;
  if (level < feat.minLevel) return false;
  // Turning comes from any Cleric level or from Paladin level 4, and wild shape from Druid level
  // 5.
  if ((feat.needs & NEEDS_TURNING) && !isClass(ch, "Cleric") &&
      !(isClass(ch, "Paladin") && level >= 4))
    return false;
  if ((feat.needs & NEEDS_WILD_SHAPE) && !(isClass(ch, "Druid") && level >= 5))
    return false;
  // needSkill -1 means none; the ranks compared are the final ones, since allocateSkills runs
  // before feats are chosen.
  if (feat.needSkill >= 0 && w.ranks[feat.needSkill] < feat.needRanks) return false;
  // Entries of -1 are empty places in the list of required feats.
  for (int n : feat.needFeats)
    if (n >= 0 && !hasFeat(ch, npcFeats[n].name)) return false;
  return true;
}

static std::string mainWeaponName(const Work &w) {
  // Archers focus on their ranged weapon, so an archery build must name one.
  int wpn = w.build.style == STYLE_ARCHERY ? w.ranged : w.melee;
  return npcWeapons[wpn].name;
}

static void addFeat(Work &w, int f) {
  const NpcFeat &feat = npcFeats[f];
  std::string label = feat.name;
  if (feat.choice == CHOICE_WEAPON) {
    label += " (" + mainWeaponName(w) + ")";
  } else if (feat.choice == CHOICE_SCHOOL) {
    label += " (" + w.school + ")";
  } else if (feat.choice == CHOICE_SKILL) {
    // The first build skill is used with any parenthesised part cut off, so "Knowledge (arcana)"
    // becomes "Knowledge".
    std::string skill = w.build.skills[0];
    label += " (" + skill.substr(0, skill.find(" (")) + ")";
  }
  // featIds and feats grow together and stay parallel.
  w.ch.featIds.push_back(f);
  w.ch.feats.push_back(label);
}

// The first feat of the build's list (or of the fallbacks) the character
// qualifies for; kinds limits a class bonus feat to its kinds.
static void pickFeat(Work &w, int level, int kinds) {
  static const char *const fallback[] = {"Iron Will", "Great Fortitude",
                                         "Lightning Reflexes", "Alertness",
                                         "Improved Initiative", "Endurance",
                                         "Combat Reflexes", "Blind-Fight"};
  // kinds 0 accepts any feat in the build's null-terminated list.
  for (int i = 0; w.build.feats[i]; i++) {
    int f = findFeat(w.build.feats[i]);
    if ((!kinds || (npcFeats[f].kinds & kinds)) && meets(w, f, level)) {
      addFeat(w, f);
      return;
    }
  }
  // The fallback list is tried only for general feats, never for class bonus feats.
  if (!kinds) {
    for (const char *name : fallback) {
      int f = findFeat(name);
      if (meets(w, f, level)) {
        addFeat(w, f);
        return;
      }
    }
    // Past the lists: any feat of the sort the class favours.
    kinds = w.cls.castType == CASTS_NONE ? FEAT_FIGHTER : FEAT_METAMAGIC;
  }
  // Choice feats are skipped here because their labels would name an unplanned weapon, school or
  // skill; if nothing qualifies, the slot stays empty.
  for (int f = 0; f < numNpcFeats; f++)
    if ((npcFeats[f].kinds & kinds) && npcFeats[f].choice == CHOICE_NONE && meets(w, f, level)) {
      addFeat(w, f);
      return;
    }
}

static void grant(Work &w, const char *name) {
  // Never adds a feat twice, so class grants and earlier picks do not collide.
  if (!hasFeat(w.ch, name)) addFeat(w, findFeat(name));
}

// A monk's bonus feat: the first of the pair not yet taken.
static void grantOneOf(Work &w, const char *a, const char *b) {
  // The order of the pair is random; if the first pick is already held, the other is granted, and
  // if both are held nothing is added.
  bool first = w.rnd.rolldie(0, 2) == 0;
  const char *pick = first ? a : b, *other = first ? b : a;
  grant(w, hasFeat(w.ch, pick) ? other : pick);
}

static void chooseFeats(Work &w) {
  NpcCharacter &ch = w.ch;
  // Levels are walked in order, so meets and hasFeat see only what earlier levels gave; within a
  // level, grants come before choices so that a choice is never spent on a grant.
  for (int l = 1; l <= ch.level; l++) {
    // The feats the class table names (the ranger's Track and Endurance,
    // the wizard's Scribe Scroll).
    for (short f : w.at(l).feats)
      if (f >= 0) grant(w, npcFeats[f].name);
    if (isClass(ch, "Monk")) {
      if (l == 1) grant(w, "Improved Unarmed Strike");
      if (l == 1) grantOneOf(w, "Improved Grapple", "Stunning Fist");
      if (l == 2) grantOneOf(w, "Combat Reflexes", "Deflect Arrows");
      if (l == 6) grantOneOf(w, "Improved Disarm", "Improved Trip");
    }
    if (isClass(ch, "Ranger")) {
      bool archery = w.build.style == STYLE_ARCHERY;
      if (l == 2) grant(w, archery ? "Rapid Shot" : "Two-Weapon Fighting");
      if (l == 6) grant(w, archery ? "Manyshot" : "Improved Two-Weapon Fighting");
      if (l == 11) grant(w, archery ? "Improved Precise Shot" : "Greater Two-Weapon Fighting");
    }
    // Fighters get a bonus fighter feat at level 1 and at every even level.
    if (isClass(ch, "Fighter") && (l == 1 || l % 2 == 0)) pickFeat(w, l, FEAT_FIGHTER);
    // Wizards get a metamagic or item creation feat at every fifth level.
    if (isClass(ch, "Wizard") && l % 5 == 0)
      pickFeat(w, l, FEAT_METAMAGIC | FEAT_ITEM_CREATION);
    // General feats come at level 1 and at every third level; racial bonus feats come only at
    // level 1.
    if (l == 1 || l % 3 == 0) pickFeat(w, l, 0);
    if (l == 1)
      for (int i = 0; i < w.race.bonusFeats; i++) pickFeat(w, l, 0);
  }
}

// Jump is modified by speed: -6 for every 10 feet below 30, +4 for every 10
// feet above.
static int jumpSpeedModifier(int speed) {
  // Example: speed 20 gives -6, speed 40 gives +4, and speed 25 gives 0 because the division
  // truncates.
  return speed < 30 ? -6 * ((30 - speed) / 10) : 4 * ((speed - 30) / 10);
}

// Rebuilds ch.skills from scratch; skills with no ranks are left out. armorCheck is a penalty of
// zero or less, and focus is a skill index or -1.
void npcSkillTotals(NpcCharacter &ch, const std::vector<int> &ranks, int armorCheck, int focus) {
  const NpcRace &race = npcRaces[ch.race];
  ch.skills.clear();
  for (int s = 0; s < numNpcSkills && s < int(ranks.size()); s++) {
    if (!ranks[s]) continue;
    const NpcSkill &sk = npcSkills[s];
    // Uses the final ability score, so level-ups and items count here.
    int total = ranks[s] + abilityMod(ch.score[sk.ability]);
    if (sk.armorCheck) total += armorCheck;
    for (int i = 0; i < race.numSkillBonuses; i++)
      if (race.skillBonuses[i].skill == s) total += race.skillBonuses[i].bonus;
    // Small characters get +4 on Hide on top of any racial bonuses from the table.
    if (race.small && !strcmp(sk.name, "Hide")) total += 4;
    if (s == focus) total += 3;
    for (const auto &f : kSkillFeats)
      if (hasFeat(ch, f.feat) && (!strcmp(sk.name, f.skill1) || !strcmp(sk.name, f.skill2)))
        total += 2;
    // Five or more ranks in the source skill give +2 to the target, and several synergies stack.
    for (int i = 0; i < numNpcSynergies; i++)
      if (npcSynergies[i].to == s && npcSynergies[i].from < int(ranks.size()) &&
          ranks[npcSynergies[i].from] >= 5)
        total += 2;
    for (int i = 0; i < numNpcClassSkillBonuses; i++) {
      const NpcClassSkillBonus &b = npcClassSkillBonuses[i];
      if (b.cls == ch.cls && b.skill == s && ch.level >= b.fromLevel) total += b.bonus;
    }
    // Reads ch.speed, so armorClass must have run before this.
    if (!strcmp(sk.name, "Jump")) total += jumpSpeedModifier(ch.speed);
    ch.skills.push_back({s, ranks[s], total});
  }
}

static void finishSkills(Work &w) {
  NpcCharacter &ch = w.ch;
  // Magic armour is masterwork, which lessens the check penalty by 1.
  int check = 0, mw = w.enhancement > 0 ? 1 : 0;
  // The penalty never turns positive: -1 with masterwork becomes 0, and -6 becomes -5.
  if (w.armor >= 0) check += std::min(0, npcArmors[w.armor].checkPenalty + mw);
  if (w.shield >= 0) check += std::min(0, npcArmors[w.shield].checkPenalty + mw);
  int focus = -1;
  // Any skill-choice feat sets the focus to the first build skill, matching the label addFeat gave
  // it.
  for (size_t i = 0; i < ch.featIds.size(); i++)
    if (npcFeats[ch.featIds[i]].choice == CHOICE_SKILL) focus = findSkill(w.build.skills[0]);
  npcSkillTotals(ch, w.ranks, check, focus);
}

static std::string plus(int n) {
  char buf[16];
  snprintf(buf, sizeof buf, "%+d ", n);
  // The trailing space lets the result go straight before a name, "+2 longsword", and zero gives
  // no prefix at all.
  return n ? buf : "";
}

// The worn magic items grow with the level: every fourth level another +1
// on armour, shield and weapons, and rings, cloaks and amulets in between.
static void chooseGear(Work &w) {
  NpcCharacter &ch = w.ch;
  int level = ch.level;
  // The armour list ends at a null armour name; the last entry whose fromLevel has been reached
  // wins, so entries go in order of level.
  for (int i = 0; w.build.armor[i].armor; i++)
    if (w.build.armor[i].fromLevel <= level) w.armor = findArmor(w.build.armor[i].armor);
  if (w.build.shield) w.shield = findArmor(w.build.shield);
  w.melee = findWeapon(w.build.melee);
  if (w.build.offHand) w.offHand = findWeapon(w.build.offHand);
  if (w.build.ranged) w.ranged = findWeapon(w.build.ranged);
  // One plus for every four levels, so level 9 gives +2 on armour and shield.
  w.enhancement = level / 4;
  int e = w.enhancement;
  // Classes of poor fighting skill spend nothing on magic weapons.
  if (w.cls.levels[19].bab < 15) w.weaponEnhancement = 0;
  else w.weaponEnhancement = e;
  int we = w.weaponEnhancement;
  bool unarmed = w.build.style == STYLE_UNARMED;
  if (w.armor >= 0) ch.equipment.push_back(plus(e) + npcArmors[w.armor].name);
  if (w.shield >= 0) ch.equipment.push_back(plus(e) + npcArmors[w.shield].name);
  // Unarmed builds list no melee weapon, and archers carry a plain one, since their enhancement
  // goes to the bow.
  if (!unarmed)
    ch.equipment.push_back(plus(w.build.style == STYLE_ARCHERY ? 0 : we) + npcWeapons[w.melee].name);
  if (w.offHand >= 0) ch.equipment.push_back(plus(we) + npcWeapons[w.offHand].name);
  if (w.ranged >= 0) {
    std::string name = npcWeapons[w.ranged].name;
    ch.equipment.push_back(plus(w.build.style == STYLE_ARCHERY ? we : 0) + name);
    // "crossbow" contains "bow", so the crossbow check must come second and be excluded from the
    // first test.
    if (name.find("bow") != std::string::npos && name.find("crossbow") == std::string::npos)
      ch.equipment.push_back("arrows (20)");
    else if (name.find("crossbow") != std::string::npos)
      ch.equipment.push_back("crossbow bolts (10)");
    else if (name == "sling")
      ch.equipment.push_back("sling bullets (10)");
  }
  char buf[64];
  // Bracers stand in for armour only when no armour is worn, there is an enhancement and the class
  // is not a divine caster.
  if (w.armor < 0 && e > 0 && w.cls.castType != CASTS_DIVINE) {
    snprintf(buf, sizeof buf, "bracers of armor +%d", e);
    ch.equipment.push_back(buf);
  }
  static const char *const abilityItem[NUM_ABILITIES] = {
    "belt of giant strength", "gloves of Dexterity", "amulet of health",
    "headband of intellect", "periapt of Wisdom", "cloak of Charisma"};
  int top = w.priority[0], bonus = ch.itemBonus[top];
  // The Con and Wis items take the neck, blocking the natural armour amulet; the Cha cloak takes
  // the shoulders, blocking the cloak of resistance.
  bool neckTaken = bonus && (top == CON || top == WIS);
  bool shouldersTaken = bonus && top == CHA;
  if (bonus) {
    if (top == STR && bonus == 2)
      snprintf(buf, sizeof buf, "gauntlets of ogre power +2");
    else
      snprintf(buf, sizeof buf, "%s +%d", abilityItem[top], bonus);
    ch.equipment.push_back(buf);
  }
  // Example: level 3 gives +1 and level 7 gives +2.
  int cloak = shouldersTaken ? 0 : (level + 1) / 4;
  if (cloak) {
    snprintf(buf, sizeof buf, "cloak of resistance +%d", cloak);
    ch.equipment.push_back(buf);
  }
  if (level >= 5) {
    // level/5, so level 10 gives +2.
    snprintf(buf, sizeof buf, "ring of protection +%d", level / 5);
    ch.equipment.push_back(buf);
  }
  if (level >= 9 && !neckTaken) {
    // (level-4)/5, so level 9 gives +1 and level 14 gives +2.
    snprintf(buf, sizeof buf, "amulet of natural armor +%d", (level - 4) / 5);
    ch.equipment.push_back(buf);
  }
  ch.equipment.push_back(level >= 11 ? "potions of cure serious wounds (2)"
                         : level >= 6 ? "potions of cure moderate wounds (2)"
                                      : "potions of cure light wounds (2)");
  ch.equipment.push_back(w.build.kit);
  // roll({3, 6}) times five times the level; armorClass and saves later read these item strings
  // back by their exact wording.
  snprintf(buf, sizeof buf, "%d gp", w.rnd.roll({3, 6}) * level * 5);
  ch.equipment.push_back(buf);
}

// Reads a worn item's bonus back from the equipment list ("... +2").
static int itemPlus(const NpcCharacter &ch, const char *item) {
  // Matches the item name as a prefix, then reads the number after the following space with atoi,
  // so "ring of protection +2" gives 2; an absent item gives 0.
  size_t n = strlen(item);
  for (const std::string &e : ch.equipment)
    if (!e.compare(0, n, item) && e.size() > n + 1) return atoi(e.c_str() + n + 1);
  return 0;
}

static void armorClass(Work &w) {
  NpcCharacter &ch = w.ch;
  // maxDex 99 stands for no limit when no armour is worn.
  int dex = w.mod(DEX), maxDex = 99, e = w.enhancement;
  auto part = [&](const char *name, int v) {
    // Zero parts are left out of the list.
    if (v) ch.acParts.push_back({name, v});
  };
  if (w.armor >= 0) {
    part("armor", npcArmors[w.armor].bonus + e);
    maxDex = npcArmors[w.armor].maxDex;
  } else {
    part("armor", itemPlus(ch, "bracers of armor"));
  }
  if (w.shield >= 0) {
    part("shield", npcArmors[w.shield].bonus + e);
    maxDex = std::min<int>(maxDex, npcArmors[w.shield].maxDex);
  }
  // Only a positive modifier is limited by armour; a negative Dexterity still lowers the armour
  // class.
  dex = std::min(dex, maxDex);
  part("Dex", dex);
  part("size", w.race.small ? 1 : 0);
  part("natural", itemPlus(ch, "amulet of natural armor"));
  part("deflection", itemPlus(ch, "ring of protection"));
  // Monks get Wisdom and their class bonus only without armour or shield, and a negative Wisdom
  // adds nothing.
  if (isClass(ch, "Monk") && w.armor < 0 && w.shield < 0) {
    part("Wis", std::max(0, w.mod(WIS)));
    part("monk", w.at(ch.level).acBonus);
  }
  ch.armorClass = 10;
  ch.touch = 10;
  for (const auto &p : ch.acParts) {
    ch.armorClass += p.second;
    // Touch armour class leaves out armour, shield and natural armour but keeps Dex, size,
    // deflection and the monk parts.
    if (p.first != "armor" && p.first != "shield" && p.first != "natural")
      ch.touch += p.second;
  }
  // Uncanny dodge keeps the Dexterity bonus when caught flat-footed.
  bool uncanny = (isClass(ch, "Barbarian") && ch.level >= 2) ||
                 (isClass(ch, "Rogue") && ch.level >= 4);
  // Example: armour class 17 with a Dex part of 3 is 14 flat-footed, unless uncanny dodge keeps
  // the 3.
  ch.flatFooted = ch.armorClass - (dex > 0 && !uncanny ? dex : 0);
  // Initiative uses the full Dexterity modifier, not the one limited by armour.
  ch.initiative = w.mod(DEX) + (hasFeat(ch, "Improved Initiative") ? 4 : 0);

  ch.speed = w.race.speed;
  // Medium and heavy armour slow the character unless the race keeps its speed; races of speed 30
  // or more read the speed30 column.
  if (w.armor >= 0 && npcArmors[w.armor].kind != ARMOR_LIGHT && !w.race.armorKeepsSpeed)
    ch.speed = w.race.speed >= 30 ? npcArmors[w.armor].speed30 : npcArmors[w.armor].speed20;
  // Barbarians gain 10 feet unless in heavy armour, and monks gain their table bonus only without
  // armour.
  if (isClass(ch, "Barbarian") && (w.armor < 0 || npcArmors[w.armor].kind != ARMOR_HEAVY))
    ch.speed += 10;
  if (isClass(ch, "Monk") && w.armor < 0) ch.speed += w.at(ch.level).speedBonus;
}

static void saves(Work &w) {
  NpcCharacter &ch = w.ch;
  const NpcClassLevel &lv = w.at(ch.level);
  // The racial bonus and the cloak apply to all three saves.
  int all = w.race.saveBonus + itemPlus(ch, "cloak of resistance");
  // Paladins from level 2 add a positive Charisma modifier to every save.
  if (isClass(ch, "Paladin") && ch.level >= 2) all += std::max(0, w.mod(CHA));
  // saves[0] is Fortitude, saves[1] Reflex and saves[2] Will.
  ch.saves[0] = lv.fort + w.mod(CON) + all + (hasFeat(ch, "Great Fortitude") ? 2 : 0);
  ch.saves[1] = lv.ref + w.mod(DEX) + all + (hasFeat(ch, "Lightning Reflexes") ? 2 : 0);
  ch.saves[2] = lv.will + w.mod(WIS) + all + (hasFeat(ch, "Iron Will") ? 2 : 0);
}

static std::string withMod(const std::string &dice, int mod) {
  std::string d = dice.substr(0, dice.find('/'));  // double weapons: first head
  // Example: "1d8" with +3 gives "1d8+3", with -1 gives "1d8-1", and with 0 gives "1d8".
  if (!mod) return d;
  char buf[16];
  snprintf(buf, sizeof buf, "%+d", mod);
  return d + buf;
}

// Improved Critical doubles the threat range: x3 -> 19-20/x3, 19-20 -> 17-20.
static std::string critical(const std::string &crit, bool improved) {
  if (!improved) return crit;
  int from = 20, mult = 2;
  // "19-20/x2" fills both values; "x3" fails the first scan and keeps from at 20; "19-20" alone
  // sets from and keeps mult at 2.
  if (sscanf(crit.c_str(), "%d-20/x%d", &from, &mult) != 2)
    sscanf(crit.c_str(), "x%d", &mult);
  char buf[24];
  // 20-2*(21-from)+1 doubles the range: from 20 gives 19, from 19 gives 17 and from 18 gives 15.
  snprintf(buf, sizeof buf, "%d-20/x%d", 20 - 2 * (21 - from) + 1, mult);
  return buf;
}

static std::vector<int> iterative(int first, int bab) {
  // A base attack of 5 or less gives one attack; 6 gives two, 11 three and 16 or more four, each 5
  // lower, so +12 with base 11 gives +12/+7/+2.
  int n = bab > 5 ? std::min(4, 1 + (bab - 1) / 5) : 1;
  std::vector<int> v;
  for (int i = 0; i < n; i++) v.push_back(first - 5 * i);
  return v;
}

// One weapon's attack bonus (first attack) and damage bonus.
struct Hit {
  int attack, damage;
};
static Hit weaponHit(const Work &w, int wpn, bool ranged, int enh, bool offHand) {
  const NpcCharacter &ch = w.ch;
  const NpcWeapon &weapon = npcWeapons[wpn];
  int str = w.mod(STR), dex = w.mod(DEX);
  // Focus and specialization count only for the main weapon from mainWeaponName.
  bool focus = npcWeapons[wpn].name == mainWeaponName(w);
  // Reads ch.bab, so attacks must set it before calling this; small characters get +1 and the
  // enhancement adds to both attack and damage.
  Hit h{ch.bab + (w.race.small ? 1 : 0) + enh, enh};
  std::string name = weapon.name;
  if (ranged) {
    h.attack += dex;
    // Crossbows add no Strength to damage, bows add only a Strength penalty, and anything else
    // thrown or slung adds full Strength.
    if (name.find("crossbow") != std::string::npos) {
    } else if (name.find("bow") != std::string::npos) {
      h.damage += std::min(0, str);
    } else {
      h.damage += str;  // slings and thrown weapons
    }
  } else {
    // Finesse covers light weapons, kind WEAPON_LIGHT or below, plus the three named weapons, and
    // takes the better of Str and Dex.
    bool finesse = hasFeat(ch, "Weapon Finesse") &&
                   (weapon.kind <= WEAPON_LIGHT || name == "rapier" || name == "whip" ||
                    name == "spiked chain");
    h.attack += finesse ? std::max(str, dex) : str;
    // Only a positive Strength is scaled: Str +3 gives 4 two-handed and 1 off-hand; a negative
    // Strength applies in full.
    if (weapon.kind == WEAPON_TWO_HANDED && str > 0) h.damage += str * 3 / 2;
    else if (offHand && str > 0) h.damage += str / 2;
    else h.damage += str;
  }
  if (focus) {
    // The bools add as 0 or 1: +1 attack per focus feat and +2 damage per specialization feat.
    h.attack += hasFeat(ch, "Weapon Focus") + hasFeat(ch, "Greater Weapon Focus");
    h.damage += 2 * (hasFeat(ch, "Weapon Specialization") +
                     hasFeat(ch, "Greater Weapon Specialization"));
  }
  return h;
}

static NpcAttackPart attackPart(const Work &w, int wpn, const Hit &h, int enh,
                                const std::vector<int> &bonuses, const char *damage) {
  const NpcWeapon &weapon = npcWeapons[wpn];
  NpcAttackPart p;
  p.weapon = plus(enh) + weapon.name;
  p.bonuses = bonuses;
  // damage overrides the weapon's dice, which the monk's unarmed damage uses.
  std::string dice = damage ? damage : w.race.small ? weapon.damageSmall : weapon.damageMedium;
  p.damage = withMod(dice, h.damage);
  // Improved Critical widens the range only on the main weapon.
  bool improved = hasFeat(w.ch, "Improved Critical") && weapon.name == mainWeaponName(w);
  p.critical = critical(weapon.critical, improved);
  p.range = weapon.kind == WEAPON_RANGED || weapon.range ? weapon.range : 0;
  return p;
}

static void attacks(Work &w) {
  NpcCharacter &ch = w.ch;
  const NpcClassLevel &lv = w.at(ch.level);
  // ch.bab must be set here, before any weaponHit call reads it.
  ch.bab = lv.bab;
  // Grapple is base attack plus Strength, -4 for small characters and +4 with Improved Grapple.
  ch.grapple = ch.bab + w.mod(STR) + (w.race.small ? -4 : 0) +
               (hasFeat(ch, "Improved Grapple") ? 4 : 0);
  int style = w.build.style;
  bool archery = style == STYLE_ARCHERY;
  NpcAttack melee{"Melee", {}};
  if (style == STYLE_UNARMED) {
    const char *dmg = w.race.small ? lv.unarmedSmall : lv.unarmedMedium;
    // Unarmed attacks still use the build's melee weapon entry for name, critical and range, but
    // the monk's damage dice from the level table.
    Hit h = weaponHit(w, w.melee, false, 0, false);
    melee.parts.push_back(attackPart(w, w.melee, h, 0, iterative(h.attack, ch.bab), dmg));
    ch.attacks.push_back(melee);
    NpcAttack flurry{"Flurry of blows", {}};
    std::vector<int> bonuses;
    // Each flurry bonus swaps the base attack for the table value: attack 9, base 6 and flurry
    // values {5, 5} give +8/+8.
    for (int i = 0; i < lv.numFlurry; i++) bonuses.push_back(h.attack - ch.bab + lv.flurry[i]);
    flurry.parts.push_back(attackPart(w, w.melee, h, 0, bonuses, dmg));
    ch.attacks.push_back(flurry);
  } else if (style == STYLE_TWO_WEAPON && hasFeat(ch, "Two-Weapon Fighting")) {
    Hit main = weaponHit(w, w.melee, false, w.weaponEnhancement, false);
    Hit off = weaponHit(w, w.offHand, false, w.weaponEnhancement, true);
    melee.parts.push_back(
        attackPart(w, w.melee, main, w.weaponEnhancement, iterative(main.attack - 2, ch.bab), nullptr));
    int extra = 1 + hasFeat(ch, "Improved Two-Weapon Fighting") +
                hasFeat(ch, "Greater Two-Weapon Fighting");
    std::vector<int> offBonuses;
    // Both hands take -2; the off-hand gets one attack plus one per Improved or Greater feat, each
    // 5 lower, so 8 with both feats gives +6/+1/-4.
    for (int i = 0; i < extra; i++) offBonuses.push_back(off.attack - 2 - 5 * i);
    melee.parts.push_back(attackPart(w, w.offHand, off, w.weaponEnhancement, offBonuses, nullptr));
    ch.attacks.push_back(melee);
  } else {
    // Archers' melee weapon carries no enhancement, matching chooseGear.
    int enh = archery ? 0 : w.weaponEnhancement;
    Hit h = weaponHit(w, w.melee, false, enh, false);
    melee.parts.push_back(attackPart(w, w.melee, h, enh, iterative(h.attack, ch.bab), nullptr));
    ch.attacks.push_back(melee);
  }
  if (w.ranged >= 0) {
    int enh = archery ? w.weaponEnhancement : 0;
    Hit h = weaponHit(w, w.ranged, true, enh, false);
    std::vector<int> bonuses = iterative(h.attack, ch.bab);
    // Rapid Shot lowers every attack by 2 and repeats the first: +10/+5 becomes +8/+8/+3.
    if (hasFeat(ch, "Rapid Shot")) {
      for (int &b : bonuses) b -= 2;
      bonuses.insert(bonuses.begin(), bonuses.front());
    }
    NpcAttack ranged{"Ranged", {attackPart(w, w.ranged, h, enh, bonuses, nullptr)}};
    ch.attacks.push_back(ranged);
  }
}

static void chooseLanguages(Work &w) {
  NpcCharacter &ch = w.ch;
  // Automatic languages end at a null entry, as do the bonus languages.
  for (int i = 0; w.race.autoLanguages[i]; i++) ch.languages.push_back(w.race.autoLanguages[i]);
  if (isClass(ch, "Druid")) ch.languages.push_back("Druidic");
  std::vector<std::string> pool;
  for (int i = 0; w.race.bonusLanguages[i]; i++) pool.push_back(w.race.bonusLanguages[i]);
  // Classes that deal with other planes or with dragons learn their tongues.
  if (isClass(ch, "Cleric")) pool.insert(pool.end(), {"Abyssal", "Celestial", "Infernal"});
  if (isClass(ch, "Wizard")) pool.push_back("Draconic");
  if (isClass(ch, "Druid")) pool.push_back("Sylvan");
  // One bonus language per point of first-level Intelligence modifier; a modifier of zero or less
  // gives none.
  int count = abilityMod(scoreAt(w, INT, 1));
  while (count-- > 0) {
    std::vector<std::string> open;
    // Languages already known and duplicates in the pool are skipped, and choosing stops when
    // nothing is left.
    for (const std::string &l : pool)
      if (std::find(ch.languages.begin(), ch.languages.end(), l) == ch.languages.end() &&
          std::find(open.begin(), open.end(), l) == open.end())
        open.push_back(l);
    if (open.empty()) break;
    ch.languages.push_back(open[w.rnd.rolldie(0, int(open.size()))]);
  }
}

// The alignment descriptors of an alignment, and those its spells may not have.
static unsigned descriptorsOf(int a) {
  // npcAlignments: lawful good, lawful neutral, lawful evil, neutral good,
  // neutral, neutral evil, chaotic good, chaotic neutral, chaotic evil.
  unsigned d = 0;
  // a/3 is the law-chaos row and a%3 the good-evil column: 5, neutral evil, gives only DESC_EVIL,
  // and 4, neutral, gives nothing.
  if (a / 3 == 0) d |= DESC_LAW;
  if (a / 3 == 2) d |= DESC_CHAOS;
  if (a % 3 == 0) d |= DESC_GOOD;
  if (a % 3 == 2) d |= DESC_EVIL;
  return d;
}
static unsigned opposed(unsigned d) {
  unsigned o = 0;
  if (d & DESC_GOOD) o |= DESC_EVIL;
  if (d & DESC_EVIL) o |= DESC_GOOD;
  if (d & DESC_LAW) o |= DESC_CHAOS;
  if (d & DESC_CHAOS) o |= DESC_LAW;
  return o;
}

// count spells of the list and level, all different while the list lasts.
static std::vector<std::string> drawSpells(Work &w, int list, int level, unsigned forbidden,
                                           int count) {
  // Only spells of this list at this level without any forbidden descriptor enter the pool.
  std::vector<int> pool;
  for (int i = 0; i < numNpcSpells; i++)
    if (npcSpells[i].level[list] == level && !(npcSpells[i].descriptors & forbidden))
      pool.push_back(i);
  std::vector<std::string> out;
  // An empty pool gives an empty list whatever count asks for.
  if (pool.empty()) return out;
  std::vector<int> left;
  // Draws without repeats until the pool is used up, then refills it, so a spell repeats only when
  // count exceeds the pool size.
  while (int(out.size()) < count) {
    if (left.empty()) left = pool;
    int k = w.rnd.rolldie(0, int(left.size()));
    out.push_back(npcSpells[left[k]].name);
    left.erase(left.begin() + k);
  }
  // Sorted by name for display.
  std::sort(out.begin(), out.end());
  return out;
}

static void chooseSpells(Work &w) {
  NpcCharacter &ch = w.ch;
  const NpcClass &cls = w.cls;
  if (cls.castType == CASTS_NONE) return;
  const NpcClassLevel &lv = w.at(ch.level);
  int cast = cls.castAbility, mod = w.mod(cast);
  ch.casterLevel = casterLevelAt(cls, ch.level);
  ch.spellDC = 10 + mod;
  unsigned mine = descriptorsOf(ch.alignment);
  // Divine casters other than Rangers cannot take spells opposed to their alignment, so a lawful
  // good cleric gets no chaos or evil spells.
  unsigned forbidden = cls.castType == CASTS_DIVINE && !isClass(ch, "Ranger") ? opposed(mine) : 0;
  int domain[2] = {-1, -1};
  if (cls.domains) {
    std::vector<int> open;
    for (int d = 0; d < numNpcDomains; d++)
      if (!npcDomains[d].descriptors || (npcDomains[d].descriptors & mine)) open.push_back(d);
    for (int &d : domain) {
      int k = w.rnd.rolldie(0, int(open.size()));
      d = open[k];
      open.erase(open.begin() + k);
    }
    ch.domains = std::string(npcDomains[domain[0]].name) + " and " + npcDomains[domain[1]].name;
  }
  for (int l = 0; l < 10; l++) {
    // Levels without slots, or above what the casting score allows (10 plus the level), are
    // skipped.
    if (lv.slots[l] < 0 || ch.score[cast] < 10 + l) continue;
    NpcSpellLevel sl;
    sl.level = l;
    sl.perDay = lv.slots[l] + bonusSpells(mod, l);
    // Domain classes get a domain slot at every level above 0, which keeps a level even with no
    // ordinary slots.
    sl.domainSlot = cls.domains && l > 0;
    if (sl.perDay <= 0 && !sl.domainSlot) continue;
    // Spontaneous casters list the spells they know; others list one prepared spell per slot.
    int count = cls.spontaneous ? lv.known[l] : sl.perDay;
    sl.spells = drawSpells(w, cls.spellList, l, forbidden, count);
    if (sl.domainSlot)
      sl.domainSpell = npcDomains[domain[w.rnd.rolldie(0, 2)]].spells[l - 1];
    ch.spells.push_back(sl);
  }
}

static void describe(Work &w) {
  NpcCharacter &ch = w.ch;
  const NpcRace &r = w.race;
  // The yearly step from adulthood to middle age over forty levels is at least 1, so a span of 20
  // years still adds 1 year per level.
  int perLevel = std::max(1, (r.middleAge - r.adulthood) / 40);
  ch.age = r.adulthood + w.rnd.roll(r.startingAge[w.cls.ageGroup]) + (ch.level - 1) * perLevel;
  // Age is capped one year below middle age.
  ch.age = std::min(ch.age, r.middleAge - 1);
  const NpcBody &b = r.body[ch.female ? 1 : 0];
  int grow = w.rnd.roll(b.height);
  ch.height = b.baseHeight + grow;
  // The same height roll scales the weight, so taller characters weigh more.
  ch.weight = b.baseWeight + grow * w.rnd.roll(b.weight);
  const int n = int(sizeof kPersonality / sizeof kPersonality[0]);
  // c is drawn from n-1 values and bumped past a, so the two traits always differ.
  int a = w.rnd.rolldie(0, n), c = w.rnd.rolldie(0, n - 1);
  if (c >= a) c++;
  ch.personality = std::string(kPersonality[a]) + ", " + kPersonality[c];
}

// The class and race are indices into npcClasses and npcRaces; an alignment from 0 to 8 is used as
// given, and any other value draws one the class allows.
NpcCharacter makeCharacter(int cls, int race, int level, NpcRandom &rnd, int alignment) {
  NpcCharacter ch;
  ch.cls = cls;
  ch.race = race;
  ch.level = level;
  std::vector<const NpcBuild *> builds;
  // Every build's class name is looked up, so a misspelt name in any build ends the program even
  // when another class is asked for.
  for (int i = 0; i < numNpcBuilds; i++)
    if (findClass(npcBuilds[i].cls) == cls) builds.push_back(&npcBuilds[i]);
  if (builds.empty()) missing("build for class", npcClasses[cls].name);
  const NpcBuild &build = *builds[rnd.rolldie(0, int(builds.size()))];
  Work w(ch, rnd, npcClasses[cls], npcRaces[race], build);
  // A build without a school gets a random one.
  w.school = build.school ? build.school : kSchools[rnd.rolldie(0, 8)];

  ch.female = rnd.rolldie(0, 2) == 1;
  ch.name = randomName(rnd, 3, 5);
  if (alignment >= 0 && alignment < 9) {
    ch.alignment = alignment;
  } else {
    std::vector<int> aligns;
    for (int a = 0; a < 9; a++)
      if (w.cls.alignments & (1u << a)) aligns.push_back(a);
    ch.alignment = aligns[rnd.rolldie(0, int(aligns.size()))];
  }

  // chooseGear must come before chooseFeats, because weapon feat labels name w.melee or w.ranged;
  // armorClass and saves read item bonuses from the equipment; attacks needs the feats.
  rollAbilities(w);
  rollHitPoints(w);
  chooseGear(w);
  allocateSkills(w);
  chooseFeats(w);
  armorClass(w);    // the speed, which Jump needs
  finishSkills(w);
  saves(w);
  attacks(w);
  chooseLanguages(w);
  chooseSpells(w);
  describe(w);
  // The class features listed are those of the final level's row.
  ch.features = w.at(level).features;
  return ch;
}
