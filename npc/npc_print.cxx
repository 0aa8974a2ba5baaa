// Writing a character as plain text lines.
//
// The lines are made to read well where they are shown in a list that
// skips lines of ten characters or fewer and breaks some lines into
// shorter ones: a line beginning "Skills", "Wizard", "Sorcerer" or "Bard"
// (or ", ") is split at every ";", and a piece holding "--" is split again
// before it, dropping the character five places ahead of the "--". So:
//   - every line is longer than ten characters;
//   - no line but the skills and the arcane spells begins with a word that
//     is split, and only those hold ";";
//   - each arcane spell level is the piece " Level 1 (4/day):     -- ..."
//     whose fifth character before "--" is a blank, so it shows as a
//     heading " Level 1 (4/day):" and an indented "    -- magic missile";
//   - divine spells (whose lines are never split) come one spell level to
//     a line, so no line grows long.
#include "npc.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

static const char *const kAbilityNames[NUM_ABILITIES] = {"Str", "Dex", "Con",
                                                          "Int", "Wis", "Cha"};

static std::string format(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
static std::string format(const char *fmt, ...) {
  char buf[512];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  return buf;
}

static std::string join(const std::vector<std::string> &items, const char *sep) {
  std::string out;
  for (size_t i = 0; i < items.size(); i++) out += (i ? sep : "") + items[i];
  return out;
}

static void line(FILE *out, const std::string &text) {
  fprintf(out, "%s\n", text.c_str());
}

static std::string bonuses(const std::vector<int> &b) {
  std::vector<std::string> parts;
  for (int v : b) parts.push_back(format("%+d", v));
  return join(parts, "/");
}

static void printIdentity(const NpcCharacter &ch, FILE *out) {
  const NpcRace &r = npcRaces[ch.race];
  const NpcClass &c = npcClasses[ch.cls];
  line(out, format("Name: %s (%s)", ch.name.c_str(), ch.female ? "female" : "male"));
  std::string kind = strcmp(r.name, "Other") ? "" : std::string(r.srdName) + ", ";
  line(out, format("Race: %s (%s%s, base speed %d ft., favored class %s)", r.name,
                   kind.c_str(), r.small ? "Small" : "Medium", r.speed,
                   r.favoredClass < 0 ? "any" : npcClasses[r.favoredClass].name));
  line(out, format("Class: %s, level %d", c.name, ch.level));
  line(out, format("Alignment: %s", npcAlignments[ch.alignment]));
  line(out, std::string("Racial traits: ") + r.traits);
}

static void printBackground(const NpcCharacter &ch, FILE *out) {
  line(out, format("Description: %d years old, %d ft. %d in., %d lb.", ch.age,
                   ch.height / 12, ch.height % 12, ch.weight));
  line(out, "Personality: " + ch.personality);
}

static void printAbilities(const NpcCharacter &ch, FILE *out) {
  std::vector<std::string> scores, racial, levels, items;
  for (int a = 0; a < NUM_ABILITIES; a++) {
    scores.push_back(format("%s %d (%+d)", kAbilityNames[a], ch.score[a],
                            abilityMod(ch.score[a])));
    if (ch.racial[a]) racial.push_back(format("%s %+d", kAbilityNames[a], ch.racial[a]));
    if (ch.levelUps[a]) levels.push_back(format("%s %+d", kAbilityNames[a], ch.levelUps[a]));
    if (ch.itemBonus[a]) items.push_back(format("%s %+d", kAbilityNames[a], ch.itemBonus[a]));
  }
  line(out, "Abilities: " + join(scores, ", "));
  std::vector<std::string> adj;
  if (!racial.empty()) adj.push_back("racial " + join(racial, ", "));
  if (!levels.empty()) adj.push_back("from levels " + join(levels, ", "));
  if (!items.empty()) adj.push_back("from items " + join(items, ", "));
  line(out, "Ability adjustments: " + (adj.empty() ? std::string("none") : join(adj, "; ")));
}

static void printCombat(const NpcCharacter &ch, FILE *out) {
  line(out, format("Hit points: %d (%s)", ch.hitPoints, ch.hitDice.c_str()));
  std::vector<std::string> parts;
  for (const auto &p : ch.acParts) parts.push_back(format("%+d %s", p.second, p.first.c_str()));
  std::string split = parts.empty() ? "" : " (" + join(parts, ", ") + ")";
  line(out, format("Armor Class: %d%s, touch %d, flat-footed %d", ch.armorClass,
                   split.c_str(), ch.touch, ch.flatFooted));
  line(out, format("Initiative: %+d; speed %d ft.", ch.initiative, ch.speed));
  std::vector<int> bab;
  for (int b = ch.bab; bab.empty() || (b >= 1 && bab.size() < 4); b -= 5) bab.push_back(b);
  line(out, format("Base attack: %s; grapple: %+d", bonuses(bab).c_str(), ch.grapple));
  for (const NpcAttack &a : ch.attacks) {
    std::vector<std::string> pieces;
    for (const NpcAttackPart &p : a.parts) {
      std::string range = p.range ? format(", %d ft.", p.range) : "";
      pieces.push_back(format("%s %s (%s, %s%s)", p.weapon.c_str(), bonuses(p.bonuses).c_str(),
                              p.damage.c_str(), p.critical.c_str(), range.c_str()));
    }
    line(out, a.label + ": " + join(pieces, " and "));
  }
  line(out, format("Saves: Fort %+d, Ref %+d, Will %+d", ch.saves[0], ch.saves[1],
                   ch.saves[2]));
  if (!ch.features.empty()) line(out, "Special: " + ch.features);
}

static void printSkills(const NpcCharacter &ch, FILE *out) {
  std::vector<std::string> parts;
  for (const NpcSkillRanks &s : ch.skills)
    parts.push_back(format("%s %d (%+d)", npcSkills[s.skill].name, s.ranks, s.total));
  line(out, "Skills: " + (parts.empty() ? std::string("none") : join(parts, "; ")));
}

// "cure light wounds (x2)" for a spell prepared twice.
static std::string spellList(const std::vector<std::string> &spells) {
  std::vector<std::string> out;
  for (size_t i = 0; i < spells.size();) {
    size_t j = i;
    while (j < spells.size() && spells[j] == spells[i]) j++;
    out.push_back(j - i > 1 ? format("%s (x%d)", spells[i].c_str(), int(j - i)) : spells[i]);
    i = j;
  }
  return join(out, ", ");
}

static void printSpells(const NpcCharacter &ch, FILE *out) {
  const NpcClass &c = npcClasses[ch.cls];
  if (ch.spells.empty()) return;
  std::string head = format("%s spells %s (caster level %d, save DC %d + spell level)", c.name,
                            c.spontaneous ? "known" : "prepared", ch.casterLevel, ch.spellDC);
  if (c.castType == CASTS_ARCANE) {
    std::string text = head;
    for (const NpcSpellLevel &s : ch.spells)
      text += format("; Level %d (%d/day):     -- ", s.level, s.perDay) + spellList(s.spells);
    line(out, text);
    return;
  }
  if (!ch.domains.empty()) head += ", domains " + ch.domains;
  line(out, head);
  for (const NpcSpellLevel &s : ch.spells) {
    std::string list = spellList(s.spells);
    if (s.domainSlot)
      list += (list.empty() ? "" : ", ") + s.domainSpell + " (domain)";
    std::string perDay = s.domainSlot ? format("%d+1", s.perDay) : format("%d", s.perDay);
    line(out, format("%s spells, level %d (%s/day): ", c.name, s.level, perDay.c_str()) + list);
  }
}

void printCharacter(const NpcCharacter &ch, const std::string &sections, FILE *out) {
  auto has = [&](char c) { return sections.find(c) != std::string::npos; };
  if (has('i')) printIdentity(ch, out);
  if (has('b')) printBackground(ch, out);
  if (has('a')) printAbilities(ch, out);
  if (has('c')) printCombat(ch, out);
  if (has('k')) printSkills(ch, out);
  if (has('f'))
    line(out, "Feats: " + (ch.feats.empty() ? std::string("none") : join(ch.feats, ", ")));
  if (has('l')) line(out, "Languages: " + join(ch.languages, ", "));
  if (has('p')) line(out, "Equipment: " + join(ch.equipment, ", "));
  if (has('S')) printSpells(ch, out);
}
