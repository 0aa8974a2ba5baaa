// The figures and names the NPC generator works from: classes, races,
// skills, feats, weapons, armour and spells. npc_tables.cxx is written by
// gen/make_npc_tables.py from the open game data; do not edit it by hand.
#ifndef NPC_TABLES_H
#define NPC_TABLES_H

enum { STR, DEX, CON, INT, WIS, CHA, NUM_ABILITIES };

// How a class casts spells.
enum { CASTS_NONE, CASTS_ARCANE, CASTS_DIVINE };

// The spell lists a spell can stand on (the wizard list is the
// sorcerer/wizard list plus the spells only wizards learn).
enum { LIST_BARD, LIST_CLERIC, LIST_DRUID, LIST_PALADIN, LIST_RANGER,
       LIST_SORCERER, LIST_WIZARD, NUM_SPELL_LISTS };

// Alignment descriptors of spells and domains.
enum { DESC_GOOD = 1, DESC_EVIL = 2, DESC_LAW = 4, DESC_CHAOS = 8 };

// Weapon kinds and training.
enum { WEAPON_UNARMED, WEAPON_LIGHT, WEAPON_ONE_HANDED, WEAPON_TWO_HANDED,
       WEAPON_RANGED };
enum { ARMOR_LIGHT, ARMOR_MEDIUM, ARMOR_HEAVY, ARMOR_SHIELD };

// What a feat asks for besides abilities, feats and base attack.
enum { NEEDS_TURNING = 1, NEEDS_WILD_SHAPE = 2 };
// How a feat is written: plain, or with a weapon, a school or a skill.
enum { CHOICE_NONE, CHOICE_WEAPON, CHOICE_SCHOOL, CHOICE_SKILL };
// Feat kinds that class bonus feats draw from.
enum { FEAT_FIGHTER = 1, FEAT_METAMAGIC = 2, FEAT_ITEM_CREATION = 4 };

struct NpcDice {
  signed char count, sides;
};

struct NpcClassLevel {
  signed char bab, fort, ref, will;
  signed char slots[10];  // spells per day by spell level; -1 = none
  signed char known[10];  // spells known by spell level; -1 = none
  signed char acBonus;    // monk's class bonus to armour class
  signed char speedBonus; // monk's unarmoured speed bonus, feet
  signed char flurry[5];  // monk's flurry of blows bonuses
  signed char numFlurry;
  const char *unarmedMedium, *unarmedSmall; // monk's unarmed damage
  short feats[2];         // feats the class table grants at this level
                          // (npcFeats), -1 = none
  const char *features;   // class features gained so far, ", "-separated
};

struct NpcClass {
  const char *name;
  signed char hitDie;
  signed char skillPoints;
  signed char castAbility; // -1 = casts no spells
  signed char castType;    // CASTS_*
  signed char spellList;   // LIST_*, -1 = none
  bool domains;            // one domain spell slot per spell level
  bool spontaneous;        // casts from spells known
  signed char ageGroup;    // column of the starting-age table
  unsigned short alignments; // bit i = npcAlignments[i] allowed
  const short *classSkills;
  int numClassSkills;
  NpcClassLevel levels[20];
};

struct NpcSkillBonus {
  short skill;
  signed char bonus;
};

struct NpcBody {
  short baseHeight;  // inches
  NpcDice height;    // inches added
  short baseWeight;  // pounds
  NpcDice weight;    // multiplies the height roll
};

struct NpcRace {
  const char *name;      // as the menus write it
  const char *srdName;   // as the rules write it
  bool small;
  signed char speed;
  bool armorKeepsSpeed;      // medium and heavy armour do not slow it
  signed char abilityAdjust[NUM_ABILITIES];
  signed char minInt;        // lowest starting Intelligence
  signed char favoredClass;  // index into npcClasses, -1 = any
  signed char bonusFeats;    // extra feats at 1st level
  signed char skillPointsFirst, skillPointsLevel; // extra skill points
  signed char saveBonus;     // on all saving throws
  const char *const *autoLanguages;
  const char *const *bonusLanguages;
  const char *traits;        // ", "-separated
  const NpcSkillBonus *skillBonuses;
  int numSkillBonuses;
  short adulthood, middleAge;
  NpcDice startingAge[3];    // by the class's age group
  NpcBody body[2];           // male, female
};

struct NpcSkill {
  const char *name;
  signed char ability;
  bool armorCheck;
};

// 5 or more ranks in skill `from` give +2 on every check of skill `to`.
struct NpcSynergy {
  short from, to;
};

// A class feature's bonus on every check of a skill, from the class level
// that gains it (the druid's nature sense).
struct NpcClassSkillBonus {
  signed char cls;        // npcClasses
  signed char fromLevel;
  short skill;            // npcSkills
  signed char bonus;
};

struct NpcFeat {
  const char *name;
  signed char kinds;          // FEAT_*
  signed char choice;         // CHOICE_*
  signed char minAbility[NUM_ABILITIES]; // 0 = no minimum
  signed char minBab;
  signed char minCasterLevel;
  signed char minFighterLevel;
  signed char minLevel;
  signed char needs;          // NEEDS_*
  short needSkill;            // -1 = none
  signed char needRanks;
  short needFeats[4];         // -1 ends the list
};

struct NpcWeapon {
  const char *name;
  signed char kind;        // WEAPON_*
  const char *damageSmall, *damageMedium;
  const char *critical;
  short range;             // feet, 0 = melee only
};

struct NpcArmor {
  const char *name;
  signed char kind;        // ARMOR_*
  signed char bonus;
  signed char maxDex;      // 99 = no limit
  signed char checkPenalty;
  signed char speed30, speed20; // speed in it for base speeds 30 and 20
};

struct NpcSpell {
  const char *name;
  signed char level[NUM_SPELL_LISTS]; // -1 = not on that list
  unsigned char descriptors;          // DESC_*
};

struct NpcDomain {
  const char *name;
  unsigned char descriptors;          // DESC_* the cleric must share
  const char *spells[9];
};

extern const char *const npcAlignments[9];
extern const NpcClass npcClasses[];
extern const int numNpcClasses;
extern const NpcRace npcRaces[];
extern const int numNpcRaces;
extern const NpcSkill npcSkills[];
extern const int numNpcSkills;
extern const NpcSynergy npcSynergies[];
extern const int numNpcSynergies;
extern const NpcClassSkillBonus npcClassSkillBonuses[];
extern const int numNpcClassSkillBonuses;
extern const NpcFeat npcFeats[];
extern const int numNpcFeats;
extern const NpcWeapon npcWeapons[];
extern const int numNpcWeapons;
extern const NpcArmor npcArmors[];
extern const int numNpcArmors;
extern const NpcSpell npcSpells[];
extern const int numNpcSpells;
extern const NpcDomain npcDomains[];
extern const int numNpcDomains;

#endif
