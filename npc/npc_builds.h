// How each class's NPCs are usually built: which abilities matter most,
// what they carry and which feats and skills they favour. One class may have
// several builds; one is picked at random.
#ifndef NPC_BUILDS_H
#define NPC_BUILDS_H

enum { STYLE_MELEE, STYLE_TWO_WEAPON, STYLE_ARCHERY, STYLE_UNARMED };

struct NpcArmorStep {
  int fromLevel;
  const char *armor;
};

struct NpcBuild {
  const char *cls;
  int priority[6];        // abilities, most important first
  int style;              // STYLE_*
  const char *melee;      // main melee weapon
  const char *offHand;    // second weapon or nullptr
  const char *shield;     // or nullptr
  const char *ranged;     // or nullptr
  NpcArmorStep armor[4];  // from which level it wears what; {0, nullptr} ends
  const char *school;     // for Spell Focus; nullptr = chosen at random
  const char *feats[28];  // in order of preference; nullptr ends
  const char *skills[20]; // in order of preference; nullptr ends
  const char *kit;        // mundane gear
};

extern const NpcBuild npcBuilds[];
extern const int numNpcBuilds;

#endif
