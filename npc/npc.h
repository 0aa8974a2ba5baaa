// The NPC generator: makes a random non-player character of a given class,
// race and level and prints it as plain text lines.
#ifndef NPC_H
#define NPC_H

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "npc_tables.h"

// The random source; the same seed gives the same character.
class NpcRandom {
 public:
  explicit NpcRandom(uint32_t seed) : gen(seed) {}
  // A whole number from min to max - 1, each equally likely; min when the
  // range is empty.
  int rolldie(int min, int max);
  // One die of the given number of faces: 1..sides.
  int die(int sides) { return rolldie(1, sides + 1); }
  int roll(NpcDice d);

 private:
  std::mt19937 gen;
};

// A pronounceable name of minsyl to maxsyl - 1 parts, alternating vowel
// groups and consonants.
std::string randomName(NpcRandom &rnd, int minsyl, int maxsyl);

// One weapon's line: the bonuses of its attacks in a round and its damage.
struct NpcAttackPart {
  std::string weapon;
  std::vector<int> bonuses;
  std::string damage;
  std::string critical;
  int range = 0;
};
struct NpcAttack {
  std::string label;               // "Melee", "Ranged", "Flurry of blows"
  std::vector<NpcAttackPart> parts; // two for two-weapon fighting
};

struct NpcSkillRanks {
  int skill;
  int ranks;
  int total;
};

// The spells of one spell level: prepared or known, and how many a day.
struct NpcSpellLevel {
  int level;
  int perDay;
  bool domainSlot;
  std::vector<std::string> spells;
  std::string domainSpell;
};

struct NpcCharacter {
  int cls = 0, race = 0, level = 1;
  bool female = false;
  int alignment = 0;
  std::string name;
  std::string personality;
  int age = 0, height = 0, weight = 0;

  int score[NUM_ABILITIES] = {};      // final scores
  int racial[NUM_ABILITIES] = {};     // racial adjustments applied
  int levelUps[NUM_ABILITIES] = {};   // one point every fourth level
  int itemBonus[NUM_ABILITIES] = {};  // from a worn item

  int hitPoints = 0;
  std::string hitDice;                // "7d8+14"
  int armorClass = 10, touch = 10, flatFooted = 10;
  std::vector<std::pair<std::string, int>> acParts; // "armor" +8 ...
  int initiative = 0, speed = 30;
  int bab = 0, grapple = 0;
  int saves[3] = {};
  std::vector<NpcAttack> attacks;
  std::string features;

  std::vector<NpcSkillRanks> skills;
  std::vector<int> featIds;
  std::vector<std::string> feats;     // as written, with their choices
  std::vector<std::string> languages;
  std::vector<std::string> equipment;

  int casterLevel = 0;
  int spellDC = 0;                    // DC of a level-0 spell
  std::string domains;                // "War and Strength"
  std::vector<NpcSpellLevel> spells;
};

int abilityMod(int score);
// Makes a whole character; cls and race index npcClasses and npcRaces,
// alignment npcAlignments (one the class allows) or is -1 for one the class
// allows at random.
NpcCharacter makeCharacter(int cls, int race, int level, NpcRandom &rnd, int alignment = -1);

// The totals of the skills with ranks (ranks by npcSkills index) into
// ch.skills: ranks + ability modifier + armorCheck (on the skills it applies
// to) + racial bonuses + feats (focus: the skill of Skill Focus, -1 none) +
// +2 for each synergy of 5 or more ranks + the class features' bonuses +
// Jump's speed modifier. Reads ch's class, race, level, scores, feats and
// speed.
void npcSkillTotals(NpcCharacter &ch, const std::vector<int> &ranks, int armorCheck, int focus);

// The output sections, one letter each.
#define NPC_SECTION_LETTERS "acibklfpS"
// Writes the chosen sections (letters of NPC_SECTION_LETTERS) as lines.
void printCharacter(const NpcCharacter &ch, const std::string &sections, FILE *out);

#endif
