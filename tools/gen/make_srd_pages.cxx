// Writes the reference pages of the "SRD Text" tab from VORN's own data:
//
//     vorn_srdpages DATA_DIR
//
// reads DATA_DIR/qkmonst.dat and DATA_DIR/weapon.dat into `qkmonsters` and
// `stdweapons` exactly as the program does, takes the experience and treasure
// tables compiled into it, and writes DATA_DIR/srd/monsters_*.html,
// weapons.html, experience.html and treasure.html, then replaces the part of
// DATA_DIR/srd/index.html between its BEGIN GENERATED PAGES and END
// GENERATED PAGES lines with links to them. Rerun it whenever the data
// changes; the output depends on nothing but the data, so the shipped pages
// can be checked against a fresh run.
//
// The pages are for the toolkit's help view: plain tags, relative links,
// anchor names under 32 characters (the view keeps only 31), every text
// from the data escaped, and no page larger than the view loads comfortably.
#include <dirent.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "editing/weapons.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "tools/challengerating.h"
#include "tools/vorntreasure.h"
#include "tools/xp.h"

namespace {
// ---------------------------------------------------------------- text
std::string esc(const std::string &text) {
  // Replaces only the four characters that would end a text run or a double-quoted attribute
  // value, and keeps every other byte as it is. Every attribute this generator writes is
  // double-quoted, so single quotes pass through unchanged. For example, a < b & "c" becomes a
  // &lt; b &amp; &quot;c&quot;.
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// A fixed text field of a record, cut at its end even when it lacks the NUL.
template <size_t N> std::string field(const char (&text)[N]) {
  // The buffer is one byte longer than the field, so a field that fills all N bytes with no NUL of
  // its own still comes out whole, with a terminator after it.
  char copy[N + 1];
  copyText(copy, sizeof copy, text);
  return copy;
}

// 32 bytes hold any int in %d or %+d form, which is at most a sign and ten digits.
std::string fmt(const char *format, int value) {
  char text[32];
  snprintf(text, sizeof text, format, value);
  return text;
}
// Decimal text of an int, such as num(-7) giving "-7".
std::string num(int value) { return fmt("%d", value); }
// Always carries a sign, zero included: sgn(3) is "+3", sgn(0) is "+0" and sgn(-2) is "-2".
std::string sgn(int value) { return fmt("%+d", value); }

// 1000 -> "1,000".
std::string grouped(const std::string &digits) {
  std::string out;
  // A comma goes before position i when the number of digits left from i onward is a multiple of
  // three. For "1234567" (size 7), i=1 leaves 6 and i=4 leaves 3, which gives "1,234,567". No
  // comma is ever placed before the first digit.
  for (size_t i = 0; i < digits.size(); i++) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string lower(std::string s) {
  // The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values.
  for (char &c : s) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  return s;
}

// An anchor name: lower-case letters, digits and hyphens, at most 28
// characters, so that a suffix still keeps it within the view's 31.
std::string slug(const std::string &name) {
  // Each letter or digit is lower-cased and kept. Any run of other characters becomes a single
  // hyphen, and no hyphen is added while the output is still empty, so there is never a leading
  // hyphen. For example, "Dragon, Red (Adult)" becomes "dragon-red-adult". Bytes above 127 fail
  // isalnum here and count as separators.
  std::string out;
  for (char c : name) {
    if (isalnum(static_cast<unsigned char>(c))) out += static_cast<char>(tolower(static_cast<unsigned char>(c)));
    else if (!out.empty() && out.back() != '-') out += '-';
  }
  while (!out.empty() && out.back() == '-') out.pop_back();
  // The cap of 28 leaves room for the "-2", "-3" ... suffixes that monsterPages adds to
  // duplicates. Cutting can leave a hyphen at the end, so trailing hyphens are trimmed a second
  // time after the cut.
  if (out.size() > 28) out.resize(28);
  while (!out.empty() && out.back() == '-') out.pop_back();
  // A name with no letter or digit at all still gets the anchor "m". Duplicates of it become "m-2"
  // and so on.
  return out.empty() ? "m" : out;
}

// ---------------------------------------------------------------- pages
struct Page {
  // The file name is relative to DATA_DIR/srd. main joins it to that directory when writing, and
  // also uses it to spot stale letter pages.
  std::string file;
  // The complete HTML of the page, written out unchanged.
  std::string text;
};

// Every page opens with a link back to index.html and repeats the escaped title as its h1 heading.
std::string header(const std::string &title) {
  return "<html>\n<head><title>" + esc(title) + "</title></head>\n<body>\n"
         "<p><a href=\"index.html\">Back to the index</a></p>\n<h1>" + esc(title) + "</h1>\n";
}

// The footer of every generated page: what the page is and its licence.
std::string footer(const std::string &source) {
  // The source text is escaped because a caller may pass data-derived wording; the link to
  // ogl.html is relative, like every link here.
  return "<hr>\n<p><font size=\"-1\">Open Game Content, generated from VORN's data (" + esc(source) +
         ") by its page generator: see the <a href=\"ogl.html\">Open Game License</a>.</font></p>\n"
         "</body>\n</html>\n";
}

// ---------------------------------------------------------------- monsters
const char *const AC_PARTS[6] = {"Dex", "size", "deflection", "natural", "armour", "shield"};
// Entry k names i_skills[k] in monsterBlock, so this order must match the record's skill slots.
const char *const SKILL_NAMES[8] = {"Search",        "Sleight of Hand", "Spot", "Open Lock",
                                    "Move Silently", "Listen",          "Hide", "Concentration"};
// Entry a names column a of i_abilityStats, whose row 0 holds scores and row 1 modifiers.
const char *const ABILITY_NAMES[6] = {"Str", "Dex", "Con", "Int", "Wis", "Cha"};

// N comes from the array's declared size, so the bounds test follows the table passed in. An index
// that is out of range, a null entry or an empty entry all give "-".
template <size_t N> std::string vocabulary(const char *const (&names)[N], int index) {
  if (index < 0 || index >= static_cast<int>(N) || !names[index] || !names[index][0]) return "-";
  return esc(names[index]);
}

// The challenge rating as the rules write it (1/2, 1/3 ... as fractions).
std::string challengeRating(float cr) {
  // Non-finite, negative or very large ratings show as "?" and are never handed to
  // formatChallengeRating. On the CR page they also gather under a "CR ?" heading.
  if (!std::isfinite(cr) || cr < 0 || cr > 1000) return "?";
  char text[32];
  formatChallengeRating(cr, text, sizeof text);
  return text;
}

// The attack bonuses of a row: the first always, the further ones of
// the iterative attacks as far as they are set.
std::string attackRow(const signed char (&row)[4], int count) {
  // The first bonus is always shown, even when it is 0. Further entries are added until the first
  // zero. For example, {+6, +1, 0, +5} gives "+6/+1". Callers pass 3 for the base attack rows and
  // 4 for weapon rows.
  std::string out = sgn(row[0]);
  for (int k = 1; k < count && row[k] != 0; k++) out += "/" + sgn(row[k]);
  return out;
}

std::string damageReduction(const VORNplayer &m) {
  // The three cells are read as kind, amount and plus. A kind or amount of 0 or less gives "none".
  // For kind 1, amount 10 and plus 2, the result is "10/" followed by dam_reduct_types[1] and then
  // " +2". A plus is shown only for kind 1.
  int kind = m.i_damageReduction[0], amount = m.i_damageReduction[1], plus = m.i_damageReduction[2];
  if (amount <= 0 || kind <= 0) return "none";
  std::string out = num(amount) + "/" + vocabulary(dam_reduct_types, kind);
  if (kind == 1 && plus > 0) out += " " + sgn(plus);  // Magic Weapon +N
  return out;
}

struct Monster {
  // The position in qkmonsters. The record itself is looked up again from the global table
  // whenever it is needed.
  int index;
  std::string name;
  // Empty until monsterPages assigns it per letter group. Both monsterBlock and the CR page links
  // rely on it already being set.
  std::string anchor;
  // The letter page that holds the monster, used by the challenge-rating page to link across
  // files.
  std::string page;
};

std::string monsterBlock(const Monster &e) {
  // Builds one monster's stat block as a heading with its anchor, a paragraph of statistics and,
  // if any slot is named, a weapon table. Every text taken from the record is escaped, and numbers
  // go through num or sgn.
  const VORNplayer &m = qkmonsters[e.index];
  std::string s = "<h3><a name=\"" + e.anchor + "\">" + esc(e.name) + "</a></h3>\n<p>";
  // The environment index is looked up only when it is below 44; any other value shows a dash, and
  // the size and alignment lookups are bounds-checked by vocabulary.
  s += "<b>CR</b> " + challengeRating(m.f_challengeRating) + "; <b>Size</b> " + vocabulary(sizeNames, m.i_size) +
       "; <b>Alignment</b> " + vocabulary(alignmentNames, m.i_alignment) + "; <b>Environment</b> " +
       esc(m.c_environment < 44 ? environment[m.c_environment] : "-") + "<br>\n";
  // The hit dice text can be empty, in which case a dash is shown. The hit points always come from
  // the HP_MAX slot.
  std::string dice = field(m.c_hitDice);
  s += "<b>Hit dice</b> " + (dice.empty() ? std::string("-") : esc(dice)) + " (" + num(m.i_hp[HP_MAX]) +
       " hp); <b>Initiative</b> " + sgn(m.i_initiative[0]) + "; <b>Speed</b> " + num(m.i_speed) + " ft.<br>\n";
  // The three totals come first. The breakdown in brackets lists only the non-zero parts, in
  // AC_PARTS order. For example, Dex +2 with natural +5 gives "(Dex +2, natural +5)".
  s += "<b>AC</b> " + num(m.i_armorClass[AC_NORMAL]) + ", touch " + num(m.i_armorClass[AC_TOUCH]) +
       ", flat-footed " + num(m.i_armorClass[AC_FLATFOOTED]);
  std::string parts;
  for (int p = 0; p < 6; p++) {
    if (m.i_armorClassSplit[p] == 0) continue;
    parts += (parts.empty() ? "" : ", ") + std::string(AC_PARTS[p]) + " " + sgn(m.i_armorClassSplit[p]);
  }
  if (!parts.empty()) s += " (" + parts + ")";
  // The melee and ranged rows show up to three bonuses each. Grapple shows only the first cell of
  // its row.
  s += "<br>\n<b>Attack</b> melee " + attackRow(m.i_bab[BAB_MELEE], 3) + ", ranged " +
       attackRow(m.i_bab[BAB_RANGED], 3) + "; <b>Grapple</b> " + sgn(m.i_bab[BAB_GRAPPLE][0]) +
       "; <b>Attacks in a full attack</b> " + num(m.i_noAttacks) + "<br>\n";
  // The Will save is read from the SAVE_WISDOM slot of i_savingThrows.
  s += "<b>Saves</b> Fort " + sgn(m.i_savingThrows[SAVE_FORTITUDE]) + ", Ref " +
       sgn(m.i_savingThrows[SAVE_REFLEX]) + ", Will " + sgn(m.i_savingThrows[SAVE_WISDOM]) + "<br>\n";
  s += "<b>Abilities</b> ";
  for (int a = 0; a < 6; a++) {
    // A score of 0 shows as "-" without a modifier. Any other score shows with the modifier from
    // row 1, for example "Str 18 (+4)".
    int score = m.i_abilityStats[0][a];
    s += std::string(a ? ", " : "") + ABILITY_NAMES[a] + " " +
         (score == 0 ? std::string("-") : num(score) + " (" + sgn(m.i_abilityStats[1][a]) + ")");
  }
  std::string skills;
  for (int k = 0; k < 8; k++) {
    // Skills at 0 are left out. If every skill is 0, the line reads "-".
    if (m.i_skills[k] == 0) continue;
    skills += (skills.empty() ? "" : ", ") + std::string(SKILL_NAMES[k]) + " " + sgn(m.i_skills[k]);
  }
  s += "<br>\n<b>Skills</b> " + (skills.empty() ? std::string("-") : skills) + "<br>\n";
  // A spell resistance of 0 or less reads "none"; Ignore Crits comes straight from the record's
  // flag.
  s += "<b>Spell resistance</b> " + (m.i_spellResistance > 0 ? num(m.i_spellResistance) : std::string("none")) +
       "; <b>Damage reduction</b> " + damageReduction(m) + "; <b>Ignore Crits</b> " +
       (m.flags.f_ignoreCriticals ? "yes" : "no") + "</p>\n";

  std::string rows;
  // Only the first SHOWN_WEAPON_SLOTS slots are listed. A slot whose description is empty counts
  // as unused and gets no row.
  for (int w = 0; w < SHOWN_WEAPON_SLOTS; w++) {
    const VORNweapon &wp = m.w_weapons[w];
    std::string name = field(wp.c_description);
    if (name.empty()) continue;
    std::string notes = esc(field(wp.c_message));
    // The message is escaped before the magic bonus is appended, so the notes hold only escaped
    // text plus generated text.
    if (wp.i_magicalBonus > 0) notes += (notes.empty() ? "" : "; ") + std::string("magic ") + sgn(wp.i_magicalBonus);
    std::string damage = field(wp.c_damage), critical = field(wp.c_critical);
    // An attack type of 1 reads as ranged and any other value as melee, which is the same test the
    // weapons page uses.
    rows += "<tr><td>" + esc(name) + "</td><td>" + (wp.c_attackType == 1 ? "ranged" : "melee") + "</td><td>" +
            num(wp.i_noAttacks) + "</td><td>" + attackRow(wp.i_attackBonus, 4) + "</td><td>" +
            (damage.empty() ? "-" : esc(damage)) + "</td><td>" + (critical.empty() ? "-" : esc(critical)) +
            "</td><td>" + (wp.i_range > 0 ? num(wp.i_range) + " ft." : std::string("-")) + "</td><td>" +
            (notes.empty() ? "&nbsp;" : notes) + "</td></tr>\n";
  }
  // The table, with its header row, is written only when at least one slot produced a row.
  if (!rows.empty()) {
    s += "<table border=\"1\" cellpadding=\"2\">\n<tr><th>Attack</th><th>Kind</th><th>Number</th><th>Bonus</th>"
         "<th>Damage</th><th>Critical</th><th>Range</th><th>Special</th></tr>\n" +
         rows + "</table>\n";
  }
  return s;
}

// The group of a name: its first letter, or "other".
std::string groupOf(const std::string &name) {
  // Only ASCII letters form their own group. The c < 128 test keeps locale-dependent letters above
  // 127 out, so every group is a single a-z letter, or "other", and its file name is one that
  // isLetterPage recognises.
  unsigned char c = name.empty() ? 0 : static_cast<unsigned char>(name[0]);
  if (isalpha(c) && c < 128) return std::string(1, static_cast<char>(tolower(c)));
  return "other";
}
std::string groupLabel(const std::string &group) {
  // The one-letter label is upper-cased, for example "d" gives "D"; the catch-all group is
  // labelled "Other".
  return group == "other" ? "Other" : std::string(1, static_cast<char>(toupper(group[0])));
}
// For example, "monsters_d.html" or "monsters_other.html".
std::string groupFile(const std::string &group) { return "monsters_" + group + ".html"; }

// The line of letters that opens each monster page and the index entry.
std::string letterIndex(const std::vector<std::string> &groups, const std::string &current) {
  // The current group is shown in bold without a link, and every other group is linked. Passing ""
  // as current, as the CR page and the index do, links every group.
  std::string s;
  for (const std::string &g : groups) {
    if (!s.empty()) s += " &nbsp;";  // room between the small click targets
    if (g == current) s += "<b>" + groupLabel(g) + "</b>";
    else s += "<a href=\"" + groupFile(g) + "\">" + groupLabel(g) + "</a>";
  }
  return s;
}

void monsterPages(std::vector<Page> &pages, std::vector<std::string> &groups, size_t &count) {
  // Fills pages with one page per letter group plus monsters_cr.html. It also returns the ordered
  // group list and the number of listed monsters, which indexBlock needs. Only records that pass
  // isListed are counted or shown.
  std::vector<Monster> all;
  for (int i = 0; i < QKMONSTERS_IN_FILE; i++) {
    if (!isListed(qkmonsters[i])) continue;
    all.push_back({i, field(qkmonsters[i].c_name), "", ""});
  }
  // The library is kept in alphabetical order, but a game master's own
  // entries may stand anywhere.
  std::stable_sort(all.begin(), all.end(),
                   [](const Monster &a, const Monster &b) { return lower(a.name) < lower(b.name); });
  // The sort compares lower-cased names, so "aboleth" and "Aboleth" sit together. byGroup holds
  // pointers into all, which is not resized after this point, so those pointers stay valid for the
  // rest of the function. Within each group the sorted order is kept.
  std::map<std::string, std::vector<Monster *>> byGroup;
  for (Monster &m : all) byGroup[groupOf(m.name)].push_back(&m);
  groups.clear();
  // The map gives the groups in byte order, and the sort below then moves "other" to the end.
  for (const auto &g : byGroup) groups.push_back(g.first);
  // "other" sorts after the letters, where the index shows it.
  std::sort(groups.begin(), groups.end(), [](const std::string &a, const std::string &b) {
    // When exactly one of the two is "other", a sorts first only if b is "other", so "other"
    // always comes last. Otherwise plain string order applies.
    return (a == "other") != (b == "other") ? b == "other" : a < b;
  });
  // Counts every listed monster, whatever group it falls in.
  count = all.size();

  // Anchors only need to be unique within one letter page, because every link from elsewhere names
  // the file as well. The set therefore restarts for each group.
  for (const std::string &g : groups) {
    std::set<std::string> used;
    for (Monster *m : byGroup[g]) {
      std::string base = slug(m->name), a = base;
      // A second "Goblin" gets "goblin-2" and a third "goblin-3". Because slug caps names at 28,
      // the suffixed anchor stays within 31 characters up to "-99".
      for (int n = 2; used.count(a); n++) a = base + "-" + num(n);
      used.insert(a);
      m->anchor = a;
      m->page = groupFile(g);
    }
    std::string s = header("Monsters: " + groupLabel(g));
    // The letter line at the top of the page also links to the challenge-rating page.
    s += "<p>" + letterIndex(groups, g) + " | <a href=\"monsters_cr.html\">by challenge rating</a></p>\n";
    s += "<p>The monsters of VORN's quick-monster library (qkmonst.dat) beginning with this letter, with the "
         "statistics the library holds for each. \"Attack\" gives the melee attack bonus (base attack + "
         "Strength + size) and the ranged one (base attack + Dexterity + size), with the iterative attacks: "
         "the bonuses of touch attacks. How the figures are used: see the "
         "<a href=\"combat.html\">combat quick reference</a>.</p>\n<p>";
    bool first = true;
    for (Monster *m : byGroup[g]) {
      s += std::string(first ? "" : " | ") + "<a href=\"#" + m->anchor + "\">" + esc(m->name) + "</a>";
      first = false;
    }
    s += "</p>\n";
    // The blocks come after the anchor assignment above, because monsterBlock writes each
    // monster's anchor into its heading.
    for (Monster *m : byGroup[g]) s += "<hr>\n" + monsterBlock(*m);
    // The letter line is repeated at the foot of the page so that readers can move on without
    // scrolling back up.
    s += "<p>" + letterIndex(groups, g) + "</p>\n" + footer("qkmonst.dat");
    pages.push_back({groupFile(g), s});
  }

  // Every monster once more, by challenge rating: the list to pick from
  // when building an encounter.
  std::vector<Monster *> byCr;
  // A separate list of pointers, so the CR order does not disturb the alphabetical order that the
  // letter pages were built from.
  for (Monster &m : all) byCr.push_back(&m);
  std::stable_sort(byCr.begin(), byCr.end(), [](const Monster *a, const Monster *b) {
    // Ratings that are not finite are treated as -1, so they sort first and the comparison stays
    // consistent (NaN compares false both ways). Because the sort is stable, monsters of equal
    // rating stay in alphabetical order.
    float x = qkmonsters[a->index].f_challengeRating, y = qkmonsters[b->index].f_challengeRating;
    if (!std::isfinite(x)) x = -1;
    if (!std::isfinite(y)) y = -1;
    return x < y;
  });
  std::string s = header("Monsters by challenge rating");
  s += "<p>" + letterIndex(groups, "") + "</p>\n";
  s += "<p>The monsters of the quick-monster library grouped by challenge rating (CR), for building an "
       "encounter of a given encounter level: see the <a href=\"experience.html#el\">encounter levels</a>.</p>\n";
  std::string current;
  bool open = false;
  for (Monster *m : byCr) {
    std::string cr = challengeRating(qkmonsters[m->index].f_challengeRating);
    // A new heading starts whenever the formatted rating text changes. After sorting by value,
    // equal texts are adjacent, so each rating gets one heading, for example "CR 1/2", and its
    // monsters are joined by " | ".
    if (!open || cr != current) {
      if (open) s += "</p>\n";
      s += "<h3>CR " + cr + "</h3>\n<p>";
      current = cr;
      open = true;
    } else {
      s += " | ";
    }
    // Each entry links into the monster's letter page using the page and anchor assigned during
    // the letter loop.
    s += "<a href=\"" + m->page + "#" + m->anchor + "\">" + esc(m->name) + "</a>";
  }
  // Closes the last open paragraph; with no monsters listed, no heading or paragraph is opened at
  // all.
  if (open) s += "</p>\n";
  s += footer("qkmonst.dat");
  pages.push_back({"monsters_cr.html", s});
}

// ---------------------------------------------------------------- weapons
std::string damageType(char c) {
  // Codes B, P and S get their words, 0 gets a dash, and any other byte is shown as itself,
  // escaped.
  switch (c) {
    case 'B': return "bludgeoning";
    case 'P': return "piercing";
    case 'S': return "slashing";
    case 0: return "-";
    default: return esc(std::string(1, c));
  }
}

// How a weapon is wielded; R marks a weapon made only to be thrown or shot.
std::string wielded(const VORNweapon &w) {
  // A weapon with size code 'R' is split by attack type: type 1 is a projectile weapon and
  // anything else is thrown.
  switch (w.c_size) {
    case 'U': return "unarmed";
    case 'L': return "light";
    case 'O': return "one-handed";
    case 'T': return "two-handed";
    case 'R': return w.c_attackType == 1 ? "projectile" : "thrown";
    case 0: return "-";
    default: return esc(std::string(1, w.c_size));
  }
}

// Walks stdweapons twice. The first pass keeps weapons whose attack type is not 1, and the second
// keeps those whose type is 1, so each named weapon appears in exactly one table, in file order.
// Slots with an empty description are skipped.
Page weaponsPage() {
  std::string s = header("Standard weapons");
  s += "<p>The standard weapons of VORN (weapon.dat): the list that the \"Search ...\" button of a weapon slot "
       "on the Edit/Add tab offers. Damage is that of a weapon made for a Medium wielder. A critical of "
       "\"19-20/x2\" threatens on a natural 19 or 20 and doubles the damage on a confirmed critical hit; "
       "\"x3\" threatens on a 20 only. The range is the range increment: each full increment between "
       "attacker and target costs -2 on the attack roll.</p>\n";
  static const char *const kinds[2] = {"Melee and thrown weapons", "Projectile weapons"};
  // These anchors match the hrefs of the contents list just below.
  static const char *const anchors[2] = {"melee", "ranged"};
  s += "<ul>\n<li><a href=\"#melee\">" + std::string(kinds[0]) + "</a></li>\n<li><a href=\"#ranged\">" + kinds[1] +
       "</a></li>\n</ul>\n";
  for (int kind = 0; kind < 2; kind++) {
    s += "<h2><a name=\"" + std::string(anchors[kind]) + "\">" + kinds[kind] + "</a></h2>\n";
    s += "<table border=\"1\" cellpadding=\"2\">\n<tr><th>Weapon</th><th>Damage</th><th>Critical</th>"
         "<th>Range</th><th>Damage type</th><th>Wielded</th></tr>\n";
    for (int i = 0; i < MAX_STDWEAPONS; i++) {
      const VORNweapon &w = stdweapons[i];
      std::string name = field(w.c_description);
      // The comparison of two bools selects ranged weapons in pass 1 and all others in pass 0.
      if (name.empty() || (w.c_attackType == 1) != (kind == 1)) continue;
      std::string damage = field(w.c_damage), critical = field(w.c_critical);
      s += "<tr><td>" + esc(name) + "</td><td>" + (damage.empty() ? "-" : esc(damage)) + "</td><td>" +
           (critical.empty() ? "-" : esc(critical)) + "</td><td>" +
           (w.i_range > 0 ? num(w.i_range) + " ft." : std::string("-")) + "</td><td>" + damageType(w.c_type) +
           "</td><td>" + wielded(w) + "</td></tr>\n";
    }
    s += "</table>\n";
  }
  return {"weapons.html", s + footer("weapon.dat")};
}

// ---------------------------------------------------------------- experience
Page experiencePage() {
  // Builds the award tables from xp_cr and the encounter-level table from encounterLevelLines. The
  // anchors "awards" and "el" are the targets of links on the CR page and the index.
  std::string s = header("Experience and encounter levels");
  s += "<ul>\n<li><a href=\"#awards\">Experience awards</a></li>\n"
       "<li><a href=\"#el\">Encounter levels</a></li>\n</ul>\n";
  s += "<h2><a name=\"awards\">Experience awards</a></h2>\n"
       "<p>The award for defeating one monster, by the level of the party and the monster's challenge rating "
       "(CR). Add up the awards of all the monsters overcome and divide the sum evenly among the characters "
       "who took part. A monster below CR 1 earns that fraction of the CR 1 award (a CR 1/2 monster half of "
       "it, a CR 1/3 monster a third), rounded down. A dash marks a pairing the table gives no award for: a "
       "monster far too weak to be worth anything to the party, or one so far beyond it that the game master "
       "judges the award.</p>\n"
       "<p><i>VORN's \"XP Calc\" tab (on the \"Other\" tab) does the sum for the monsters in play: it looks up "
       "each monster against the party level, shows the total and the share per player, and \"+ XP\" adds the "
       "share to every player. A monster too weak for the table counts 0; for a monster too far beyond the "
       "party its line says the award is not in the table, and it adds nothing: judge that award yourself."
       "</i></p>\n";
  for (int half = 0; half < 2; half++) {
    // half 0 covers CR 1 to 10 and half 1 covers CR 11 to 20, so each table has ten rating
    // columns.
    int from = half * 10 + 1, to = half * 10 + 10;
    s += "<h3>CR " + num(from) + " to " + num(to) + "</h3>\n<table border=\"1\" cellpadding=\"2\">\n"
         "<tr><th>Party level</th>";
    for (int cr = from; cr <= to; cr++) s += "<th>CR " + num(cr) + "</th>";
    s += "</tr>\n";
    for (int level = 1; level <= 20; level++) {
      s += "<tr><td>" + num(level) + "</td>";
      for (int cr = from; cr <= to; cr++)
        s += "<td align=\"right\">" + (xp_cr[level][cr] ? num(xp_cr[level][cr]) : "-") + "</td>";
      s += "</tr>\n";
    }
    s += "</table>\n";
  }
  s += "<h2><a name=\"el\">Encounter levels</a></h2>\n"
       "<p>The encounter level (EL) measures how hard a fight is. A single monster makes an encounter of its "
       "own challenge rating. Two monsters of one rating make an encounter two levels higher, and every time "
       "the number of like monsters doubles the encounter level rises by two more: two CR 3 monsters make EL 5, "
       "four make EL 7, eight make EL 9; in between, three like monsters make three levels more and five make "
       "five. A monster below CR 1 counts as its fraction of a CR 1 monster: two of CR 1/2, three of CR 1/3 or "
       "four of CR 1/4 make EL 1, as one CR 1 monster does. Unlike monsters add up by the same rule: each "
       "weighs twice as much as a monster two ratings below it, and the encounter level is the rating of a "
       "single monster of their whole weight, to the nearest level, so CR 6 with CR 4 makes EL 7. An encounter "
       "of the party's own level is a fair challenge for four characters of that level; every level above it "
       "makes the fight markedly harder.</p>\n"
       "<p>The combinations below are those VORN's \"EL Calculator\" (on the Edit/Add tab) lists for each "
       "encounter level; each makes exactly that level. \"3 * CR 4\" means three monsters of CR 4.</p>\n"
       "<table border=\"1\" cellpadding=\"2\">\n<tr><th>EL</th><th>Monsters of one kind</th>"
       "<th>Two unlike monsters</th></tr>\n";
  for (int el = 1; el <= 20; el++) {
    std::vector<std::string> lines;
    // The lines come back with an empty line separating the single-kind combinations from the
    // two-kind ones. Lines before that blank go to the second column, and lines after it go to the
    // third.
    encounterLevelLines(el, lines);
    std::string same, mixed;
    bool after = false;
    for (const std::string &l : lines) {
      if (l.empty()) {
        after = true;
        continue;
      }
      // A reference, so the append below fills whichever column the lines have reached; entries in
      // a cell are joined with <br>.
      std::string &to = after ? mixed : same;
      to += (to.empty() ? "" : "<br>") + esc(l);
    }
    // The mixed cell can be empty, and gets &nbsp; when it is; the single-kind cell is written as
    // it is.
    s += "<tr><td>" + num(el) + "</td><td>" + same + "</td><td>" + (mixed.empty() ? "&nbsp;" : mixed) +
         "</td></tr>\n";
  }
  s += "</table>\n";
  return {"experience.html", s + footer("the experience table and the EL Calculator")};
}

// ---------------------------------------------------------------- treasure
struct Row {
  // An inclusive d% range and the row's '|'-separated data.
  int from, to;
  std::vector<std::string> tokens;
};

// Reads the compiled rows up to TREASURE_END or rndTreasureTblRows, whichever comes first. Rows
// without data are skipped. Each row's text is split at every '|', with empty pieces kept, so
// "a||b" gives "a", "" and "b". The rows are grouped by table number and then stably sorted by
// their first roll.
std::map<int, std::vector<Row>> treasureTables() {
  std::map<int, std::vector<Row>> tables;
  for (int i = 0; i < rndTreasureTblRows; i++) {
    const treasureTblData &r = rndTreasureTblData[i];
    if (r.table_id == TREASURE_END) break;
    if (!r.data) continue;
    Row row{r.start_roll, r.end_roll, {}};
    std::string text = r.data;
    for (size_t start = 0;;) {
      size_t bar = text.find('|', start);
      // The last piece runs to the end of the text. For example, "gp|2d4 x 1000" gives the tokens
      // "gp" and "2d4 x 1000".
      row.tokens.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    tables[r.table_id].push_back(row);
  }
  for (auto &t : tables)
    std::stable_sort(t.second.begin(), t.second.end(), [](const Row &a, const Row &b) { return a.from < b.from; });
  return tables;
}

bool isCoin(const std::string &t) { return t == "cp" || t == "sp" || t == "gp" || t == "pp"; }
// Reads a token of the form "t#" plus a number, for example "t#64" gives 64. Anything else gives
// 0, which callers treat as "no table", so table 0 is never followed.
int tableRef(const std::string &t) { return t.size() > 2 && t[0] == 't' && t[1] == '#' ? readInt(t.c_str() + 2) : 0; }
bool isDice(const std::string &t) {
  // Only the first 'd' is examined, and it must have a digit on each side. "2d4" and "1d6+1"
  // qualify, while "d%" does not.
  size_t d = t.find('d');
  return d != std::string::npos && d > 0 && d + 1 < t.size() && isdigit(static_cast<unsigned char>(t[d - 1])) &&
         isdigit(static_cast<unsigned char>(t[d + 1]));
}
bool isNumber(const std::string &t) {
  // Digits and dots only, starting with a digit: "12.5" qualifies, while ".5" and "" do not.
  return !t.empty() && t.find_first_not_of("0123456789.") == std::string::npos && isdigit(static_cast<unsigned char>(t[0]));
}

// "2d4 x 1000" -> dice "2d4" and multiplier "1000" (empty when none).
void splitAmount(const std::string &t, std::string &dice, std::string &mult) {
  // The 'x' is looked for only after the first 'd'. For "2d4 x 1000", this gives the dice "2d4 "
  // and the multiplier " 1000", which are then trimmed to "2d4" and "1000". With no 'x' after the
  // dice, the whole token is dice and the multiplier is empty.
  size_t x = t.find('x', t.find('d'));
  dice = t.substr(0, x);
  mult = x == std::string::npos ? "" : t.substr(x + 1);
  while (!dice.empty() && dice.back() == ' ') dice.pop_back();
  while (!mult.empty() && mult.front() == ' ') mult.erase(0, 1);
}
// An amount as the rules print it: "2d4 x 1,000"; a multiplier of 1 is left out.
std::string amount(const std::string &t) {
  std::string dice, mult;
  splitAmount(t, dice, mult);
  // A multiplier that is empty or exactly "1" is dropped, so "1d6 x 1" prints as "1d6".
  if (mult.empty() || mult == "1") return esc(dice);
  // A numeric multiplier gets thousands commas, so "2d4 x 1000" prints as "2d4 x 1,000"; any other
  // multiplier is only escaped.
  return esc(dice) + " x " + (isNumber(mult) ? grouped(mult) : esc(mult));
}

std::string rolls(const Row &r) {
  char text[16];
  // Rolls are zero-padded to two digits, giving "07" for a single roll and "01-14" for a range;
  // 100 prints in full.
  if (r.from == r.to) snprintf(text, sizeof text, "%02d", r.from);
  else snprintf(text, sizeof text, "%02d-%02d", r.from, r.to);
  return text;
}

struct Treasure {
  std::map<int, std::vector<Row>> tables;
  // Only tables with a title get a section on the page, so link() checks this to avoid pointing at
  // an anchor that is never written.
  std::map<int, std::string> titles;  // the tables shown on the page, by number
  std::string link(int table, const std::string &text) const {
    // Links to the anchor "t" plus the table number, for example "#t64", which is how treasurePage
    // names its table headings.
    return titles.count(table) ? "<a href=\"#t" + num(table) + "\">" + text + "</a>" : text;
  }
};

// A cell of the level tables: coins, or a number of gems, art objects or
// items of a kind.
std::string levelCell(const Treasure &t, const Row &r) {
  // Processes tokens left to right. A coin name takes the token after it as its amount. A dice
  // token is held as a count for the next table reference. A table reference then becomes "count
  // plural" or "1 singular", or "a roll on table N" if it is not in kinds. For example, "2d4",
  // "t#64" gives "2d4 gems", linked when table 64 is shown.
  static const std::map<int, std::pair<const char *, const char *>> kinds = {
      {64, {"gem", "gems"}},
      {71, {"art object", "art objects"}},
      {84, {"mundane item", "mundane items"}},
      {114, {"major magic item", "major magic items"}},
      {115, {"medium magic item", "medium magic items"}},
      {116, {"minor magic item", "minor magic items"}}};
  std::vector<std::string> parts;
  std::string count;
  for (size_t i = 0; i < r.tokens.size(); i++) {
    const std::string &tok = r.tokens[i];
    // The ++i consumes the amount token, so it is not read again. A coin name at the very end of a
    // row falls through and is shown as plain text.
    if (isCoin(tok) && i + 1 < r.tokens.size()) {
      parts.push_back(amount(r.tokens[++i]) + " " + tok);
    } else if (int n = tableRef(tok)) {
      auto k = kinds.find(n);
      std::string what = k == kinds.end() ? "a roll on table " + num(n)
                         : count.empty()  ? std::string("1 ") + k->second.first
                                          : count + " " + k->second.second;
      parts.push_back(t.link(n, what));
      // Clearing the count makes sure a count applies to only one table reference.
      count.clear();
    } else if (isDice(tok)) {
      count = amount(tok);
    } else {
      parts.push_back(esc(tok));
    }
  }
  // A count with no table reference after it is still shown, at the end of the cell.
  if (!count.empty()) parts.push_back(count);
  std::string s;
  for (const std::string &p : parts) s += (s.empty() ? "" : ", ") + p;
  return s;
}

// Notes are separated by "; ", except after a text that ends in a colon.
void addNote(std::string &notes, const std::string &piece) {
  // For example, "Roll:" followed by "x" gives "Roll: x", while "a" followed by "b" gives "a; b".
  if (!notes.empty()) notes += notes.back() == ':' ? " " : "; ";
  notes += piece;
}

// A table of items: d%, the item, and where the rows have them a quantity,
// a price in gp and notes (further texts and the tables to roll on).
// dropLabel leaves out the first text of each row, a label the heading
// already says ("Mundane", "Minor magic items"). The size roll of armour and
// weapons is named once above the tables rather than on every row.
const int SIZE_TABLE = 3;
// Works in two passes. The first pass sorts each row's tokens into item, quantity, price and
// notes. The second pass writes only the optional columns that at least one row filled, so a table
// with no prices has no price column. Table references are used only when their table is shown on
// this page.
std::string itemTable(const Treasure &t, int table, const char *what, bool dropLabel) {
  struct Cells {
    std::string item, quantity, price, notes;
  };
  std::vector<Cells> cells;
  bool hasQuantity = false, hasPrice = false, hasNotes = false;
  for (const Row &r : t.tables.at(table)) {
    Cells c;
    // When labels are not dropped, the flag starts out true, so the first plain text goes straight
    // to the item cell.
    bool labelDropped = !dropLabel, itemLinked = false;
    for (const std::string &tok : r.tokens) {
      if (int n = tableRef(tok)) {
        if (!t.titles.count(n) || n == SIZE_TABLE) continue;  // not on this page, or named above
        // The first shown reference becomes the item if no text has filled it yet. If dropLabel is
        // set and the item text is not linked yet, a later reference instead links the existing
        // item text. Any other reference becomes a note.
        if (c.item.empty()) {
          c.item = t.link(n, esc(t.titles.at(n)));
          itemLinked = true;
        } else if (dropLabel && !itemLinked) {
          // A kind of item: its name leads to the table of that kind.
          c.item = t.link(n, c.item);
          itemLinked = true;
        } else {
          addNote(c.notes, t.link(n, esc(t.titles.at(n))));
        }
      } else if (isDice(tok)) {
        std::string dice, mult;
        splitAmount(tok, dice, mult);
        c.quantity = esc(dice);
        // A dice token gives the quantity, and its multiplier, if any, gives the price. A later
        // plain number is then ignored, because the price is no longer empty.
        if (!mult.empty()) c.price = esc(mult);
      } else if (isNumber(tok) && c.price.empty()) {
        c.price = esc(tok);
      } else if (!labelDropped) {
        // Swallows the first plain text of the row. This is the label that dropLabel leaves out.
        labelDropped = true;
      } else if (c.item.empty()) {
        c.item = esc(tok);
      } else {
        addNote(c.notes, esc(tok));
      }
    }
    // These flags collect across all rows, so one filled cell is enough to add its column to the
    // whole table.
    hasQuantity = hasQuantity || !c.quantity.empty();
    hasPrice = hasPrice || !c.price.empty();
    hasNotes = hasNotes || !c.notes.empty();
    cells.push_back(c);
  }
  std::string s = "<table border=\"1\" cellpadding=\"2\">\n<tr><th>d%</th><th>" + std::string(what) + "</th>";
  if (hasQuantity) s += "<th>Number</th>";
  if (hasPrice) s += "<th>Price (gp)</th>";
  if (hasNotes) s += "<th>Notes</th>";
  s += "</tr>\n";
  // cells was filled from this same vector in the same order, so cells[i] belongs to rows[i].
  const std::vector<Row> &rows = t.tables.at(table);
  for (size_t i = 0; i < rows.size(); i++) {
    const Cells &c = cells[i];
    // Empty values are written as &nbsp;, so each row keeps the same number of cells as the
    // header.
    auto cell = [](const std::string &v) { return "<td>" + (v.empty() ? std::string("&nbsp;") : v) + "</td>"; };
    s += "<tr><td>" + rolls(rows[i]) + "</td>" + cell(c.item);
    if (hasQuantity) s += cell(c.quantity);
    if (hasPrice) s += cell(c.price);
    if (hasNotes) s += cell(c.notes);
    s += "</tr>\n";
  }
  return s + "</table>\n";
}

// The gem and art tables: a value per object and the table of names.
std::string valueTable(const Treasure &t, int table, const char *what) {
  // One row per d% range. The value comes from the row's dice token, printed through amount(). The
  // last table reference becomes a link reading "the list", or a dash if that table is not shown.
  std::string s = "<table border=\"1\" cellpadding=\"2\">\n<tr><th>d%</th><th>Value of each (gp)</th><th>" +
                  std::string(what) + "</th></tr>\n";
  for (const Row &r : t.tables.at(table)) {
    std::string value, names;
    for (const std::string &tok : r.tokens) {
      if (int n = tableRef(tok)) names = t.link(n, "the list");
      else if (isDice(tok)) value = amount(tok);
    }
    s += "<tr><td>" + rolls(r) + "</td><td>" + (value.empty() ? "-" : value) + "</td><td>" +
         (names.empty() ? "-" : names) + "</td></tr>\n";
  }
  return s + "</table>\n";
}

// Collects the compiled tables, decides which ones get shown and titled, and then writes the page
// in this order: the per-level tables, gems, art objects, the mundane tables and the magic-item
// kinds. The titles must all be set before any table is written, because link() and itemTable rely
// on them.
Page treasurePage() {
  Treasure t;
  t.tables = treasureTables();
  // Guards every lookup, since indexing t.tables with [] would otherwise insert an empty table for
  // a missing number.
  auto has = [&](int n) { return t.tables.count(n) > 0; };

  // The tables shown and their titles. The names of gems and art objects
  // take the value that leads to them.
  static const std::pair<int, const char *> fixed[] = {
      {64, "Gems"},
      {71, "Art objects"},
      {84, "Mundane items"},
      {85, "Alchemical items"},
      {86, "Armour and shields"},
      {87, "Darkwood shields"},
      {88, "Masterwork shields"},
      {89, "Tools and gear"},
      {90, "Masterwork weapons"},
      {92, "Common melee weapons"},
      {93, "Uncommon weapons"},
      {94, "Common ranged weapons"},
      {95, "Ammunition"},
      {2, "Same or lower bonus"},
      {3, "Size of armour and weapons"},
      {114, "Major magic items"},
      {115, "Medium magic items"},
      {116, "Minor magic items"}};
  // Only tables that exist get a title, so references to absent tables stay plain text everywhere.
  for (const auto &f : fixed)
    if (has(f.first)) t.titles[f.first] = f.second;
  std::vector<std::pair<int, std::vector<int>>> valueLists;  // 64 and 71 with their name tables
  for (int v : {64, 71}) {
    if (!has(v)) continue;
    std::vector<int> names;
    for (const Row &r : t.tables[v]) {
      std::string value, label;
      int n = 0;
      for (const std::string &tok : r.tokens) {
        // The last reference in the row is kept, the dice token gives the value, and any other
        // token becomes the label.
        if (tableRef(tok)) n = tableRef(tok);
        else if (isDice(tok)) value = amount(tok);
        else label = tok;
      }
      // A name table reached from several rows, or one that already has a fixed title, is titled
      // only once. The first value row that reaches it names it as the label, then " worth ", then
      // the value, then " gp", and it is listed only under that row's value table.
      if (n && has(n) && !t.titles.count(n)) {
        t.titles[n] = label + " worth " + value + " gp";
        names.push_back(n);
      }
    }
    valueLists.push_back({v, names});
  }
  // The mundane tables, in the order the rows refer to them.
  std::vector<int> mundane;
  // Tables 3 and 2 come last, after the kinds of items that refer to them.
  for (int n : {84, 85, 86, 87, 88, 89, 90, 92, 93, 94, 95, 3, 2})
    if (has(n)) mundane.push_back(n);

  std::string s = header("Treasure by encounter level");
  s += "<p>The treasure tables built into VORN, which its \"Rnd Treasure\" tab (on the \"Other\" tab) rolls "
       "on. A treasure is three d% rolls on the line of its encounter level: one for coins, one for goods "
       "(gems and art objects) and one for items. Where a result names gems, art objects or items, roll for "
       "each of them on their own table below.</p>\n<ul>\n"
       "<li>Encounter level: ";
  // Each number links to the anchor "el" plus the level, written on the level headings below.
  for (int el = 1; el <= 20; el++) s += std::string(el > 1 ? " &nbsp;" : "") + "<a href=\"#el" + num(el) + "\">" + num(el) + "</a>";
  s += "</li>\n<li><a href=\"#gems\">Gems</a></li>\n<li><a href=\"#art\">Art objects</a></li>\n"
       "<li><a href=\"#mundane\">Mundane items</a></li>\n<li><a href=\"#magic\">Kinds of magic items</a></li>\n"
       "</ul>\n";

  s += "<h2><a name=\"levels\">Coins, goods and items by encounter level</a></h2>\n";
  for (int el = 1; el <= 20; el++) {
    s += "<h3><a name=\"el" + num(el) + "\">Encounter level " + num(el) + "</a></h3>\n"
         "<table border=\"1\" cellpadding=\"2\">\n<tr><th>d%</th><th>Coins</th><th>d%</th><th>Goods</th>"
         "<th>d%</th><th>Items</th></tr>\n";
    // Columns 1 to 3 of the row for this level give the table numbers for coins, goods and items.
    // A missing table points at an empty static vector, so its column is left blank.
    const std::vector<Row> *parts[3];
    size_t most = 0;
    for (int p = 0; p < 3; p++) {
      int n = rndTreasureTbl[el - 1][1 + p];
      static const std::vector<Row> none;
      parts[p] = has(n) ? &t.tables[n] : &none;
      most = std::max(most, parts[p]->size());
    }
    // The three tables can have different lengths. Rows run to the longest one, and the shorter
    // ones are padded with empty cells.
    for (size_t i = 0; i < most; i++) {
      s += "<tr>";
      for (int p = 0; p < 3; p++) {
        if (i < parts[p]->size()) s += "<td>" + rolls((*parts[p])[i]) + "</td><td>" + levelCell(t, (*parts[p])[i]) + "</td>";
        else s += "<td>&nbsp;</td><td>&nbsp;</td>";
      }
      s += "</tr>\n";
    }
    s += "</table>\n";
  }

  static const char *const valueAnchors[2] = {"gems", "art"};
  for (size_t v = 0; v < valueLists.size(); v++) {
    int table = valueLists[v].first;
    // Indexing by the bool table == 71 gives "art" for table 71 and "gems" for table 64, matching
    // the contents list.
    s += "<h2><a name=\"" + std::string(valueAnchors[table == 71]) + "\">" + esc(t.titles[table]) + "</a></h2>\n";
    s += "<h3><a name=\"t" + num(table) + "\">" + esc(t.titles[table]) + " by value</a></h3>\n";
    s += valueTable(t, table, table == 64 ? "Gems" : "Art objects");
    // Each name table found for this value table is written under its generated title and anchor.
    for (int n : valueLists[v].second) {
      s += "<h3><a name=\"t" + num(n) + "\">" + esc(t.titles[n]) + "</a></h3>\n" +
           itemTable(t, n, table == 64 ? "Gem" : "Art object", false);
    }
  }

  s += "<h2><a name=\"mundane\">Mundane items</a></h2>\n"
       "<p>Prices are those of one item; masterwork weapons, armour and shields include the masterwork "
       "cost. Armour, shields and weapons also take a roll for their <a href=\"#t3\">size</a>.</p>\n";
  for (int n : mundane) {
    // The item column is headed by table: Kind for 84, Size for the size table, Bonus for table 2,
    // and Item for the rest.
    const char *what = n == 84 ? "Kind" : n == SIZE_TABLE ? "Size" : n == 2 ? "Bonus" : "Item";
    // Only table 84 drops its row labels, so its kind names become links to their own tables.
    s += "<h3><a name=\"t" + num(n) + "\">" + esc(t.titles[n]) + "</a></h3>\n" + itemTable(t, n, what, n == 84);
  }

  s += "<h2><a name=\"magic\">Kinds of magic items</a></h2>\n"
       "<p>Which kind of magic item a result gives. The items of each kind are on VORN's \"Rnd Treasure\" "
       "tab, which rolls them.</p>\n";
  // The kinds are written minor first, then medium, then major, each with its label dropped and
  // its kinds linked.
  for (int n : {116, 115, 114})
    if (has(n)) s += "<h3><a name=\"t" + num(n) + "\">" + esc(t.titles[n]) + "</a></h3>\n" + itemTable(t, n, "Kind", true);
  return {"treasure.html", s + footer("the treasure tables")};
}

// ---------------------------------------------------------------- index
std::string indexBlock(const std::vector<std::string> &groups, size_t monsters) {
  // The text that goes between the markers in index.html: the monster count, the letter line with
  // every group linked, and links into the other generated pages by their anchors.
  std::string s =
      "<p>These pages are written by VORN's page generator from the program's own data, so they show exactly "
      "the monsters, weapons and tables VORN uses:</p>\n<ul>\n"
      "<li>Monsters of the quick-monster library (" + num(static_cast<int>(monsters)) +
      "), with each monster's statistics: " + letterIndex(groups, "") + "\n"
      "  <ul>\n  <li><a href=\"monsters_cr.html\">Monsters by challenge rating</a></li>\n  </ul></li>\n"
      "<li><a href=\"weapons.html\">The standard weapons</a></li>\n"
      "<li><a href=\"experience.html\">Experience awards and encounter levels</a>\n"
      "  <ul>\n  <li><a href=\"experience.html#awards\">Experience awards by party level and challenge rating</a></li>\n"
      "  <li><a href=\"experience.html#el\">Encounter levels</a></li>\n  </ul></li>\n"
      "<li><a href=\"treasure.html\">Treasure by encounter level</a>\n"
      "  <ul>\n  <li><a href=\"treasure.html#gems\">Gems</a>, <a href=\"treasure.html#art\">art objects</a>, "
      "<a href=\"treasure.html#mundane\">mundane items</a>, <a href=\"treasure.html#magic\">kinds of magic "
      "items</a></li>\n  </ul></li>\n</ul>\n";
  return s;
}

// Replaces what stands between the marker lines; false when they are missing.
bool replaceBlock(std::string &index, const std::string &block) {
  // Finds the BEGIN marker, the end of its comment, and the start of the next line. It then finds
  // the END marker and the start of that marker's line, and replaces everything in between. Both
  // marker lines survive, so a rerun replaces its own earlier output.
  size_t begin = index.find("BEGIN GENERATED PAGES");
  if (begin == std::string::npos) return false;
  size_t close = index.find("-->", begin);
  if (close == std::string::npos) return false;
  size_t from = index.find('\n', close);
  if (from == std::string::npos) return false;
  from++;
  size_t end = index.find("END GENERATED PAGES", from);
  if (end == std::string::npos) return false;
  size_t to = index.rfind('\n', end);
  // If the END marker shares the BEGIN line's following line, nothing is replaced and the block is
  // inserted right before it.
  to = (to == std::string::npos || to < from) ? from : to + 1;
  index.replace(from, to - from, block);
  return true;
}

bool readText(const std::string &path, std::string &text) {
  // Binary mode keeps the bytes exactly as they are, so the parts of index.html outside the
  // markers are written back unchanged.
  FILE *f = fopen(path.c_str(), "rb");
  if (!f) return false;
  char chunk[65536];
  size_t n;
  text.clear();
  while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, n);
  // fread returning 0 can mean either end of file or an error, and ferror tells the two apart.
  bool ok = !ferror(f);
  fclose(f);
  return ok;
}

// A page of monsters this generator writes: monsters_<letter>.html or
// monsters_other.html.
bool isLetterPage(const std::string &name) {
  if (name == "monsters_other.html") return true;
  // 15 characters are "monsters_" (9), one lower-case letter and ".html" (5), which is exactly the
  // form groupFile produces for a letter group.
  return name.size() == 15 && name.compare(0, 9, "monsters_") == 0 && islower(static_cast<unsigned char>(name[9])) &&
         name.compare(10, 5, ".html") == 0;
}
}  // namespace

int main(int argc, char **argv) {
  // A wrong argument count prints the usage and returns 2, which sets it apart from the exit
  // status 1 of a failed run.
  if (argc != 2) {
    fprintf(stderr, "usage: vorn_srdpages DATA_DIR\n"
                    "Writes the generated pages of DATA_DIR/srd from DATA_DIR/qkmonst.dat, DATA_DIR/weapon.dat\n"
                    "and the tables built into VORN, and their links into DATA_DIR/srd/index.html.\n");
    return 2;
  }
  const std::string dir = argv[1], srd = dir + "/srd";

  // The data files are read as the program reads them: raw images into the
  // tables, a short file filling them from the front.
  if (readFileInto((dir + "/qkmonst.dat").c_str(), qkmonsters, QKMONST_FILE_BYTES) < 0) {
    // Every read check happens before any page is built, so a failed read leaves the existing
    // pages untouched.
    fprintf(stderr, "vorn_srdpages: cannot read %s/qkmonst.dat; nothing written\n", dir.c_str());
    return 1;
  }
  if (readFileInto((dir + "/weapon.dat").c_str(), stdweapons, WEAPON_FILE_BYTES) < 0) {
    fprintf(stderr, "vorn_srdpages: cannot read %s/weapon.dat; nothing written\n", dir.c_str());
    return 1;
  }
  std::string index;
  // index.html must already exist and is read now, because its marked block is rewritten from the
  // monster groups.
  if (!readText(srd + "/index.html", index)) {
    fprintf(stderr, "vorn_srdpages: cannot read %s/index.html; nothing written\n", srd.c_str());
    return 1;
  }

  std::vector<Page> pages;
  std::vector<std::string> groups;
  size_t monsters = 0;
  // This must run first, because it fills groups and the monster count that indexBlock uses.
  monsterPages(pages, groups, monsters);
  pages.push_back(weaponsPage());
  pages.push_back(experiencePage());
  pages.push_back(treasurePage());
  // Without both markers, the run stops before writing anything, including the pages already
  // built.
  if (!replaceBlock(index, indexBlock(groups, monsters))) {
    fprintf(stderr, "vorn_srdpages: %s/index.html has no BEGIN GENERATED PAGES ... END GENERATED PAGES lines; "
                    "nothing written\n", srd.c_str());
    return 1;
  }
  // The edited index goes last in the list, after every page it links to.
  pages.push_back({"index.html", index});

  int failures = 0;
  std::set<std::string> written;
  for (const Page &p : pages) {
    std::string path = srd + "/" + p.file;
    // A failed write is counted and the loop goes on with the other pages; the exit status then
    // reports it.
    if (!writeFileAtomic(path.c_str(), p.text.data(), p.text.size())) {
      fprintf(stderr, "vorn_srdpages: cannot write %s\n", path.c_str());
      failures++;
    }
    // Recorded even when the write failed, so a page that could not be rewritten is not deleted as
    // stale below.
    written.insert(p.file);
  }
  // A letter that no longer has monsters leaves no page behind.
  if (DIR *d = opendir(srd.c_str())) {
    // Stale names are collected first and removed only after closedir, so the directory is not
    // changed while it is being read.
    std::vector<std::string> stale;
    while (dirent *e = readdir(d))
      if (isLetterPage(e->d_name) && !written.count(e->d_name)) stale.push_back(e->d_name);
    closedir(d);
    for (const std::string &name : stale) remove((srd + "/" + name).c_str());
  }
  // The page count includes index.html.
  printf("vorn_srdpages: wrote %zu pages (%zu monsters) into %s\n", pages.size(), monsters, srd.c_str());
  // Returns 1 if any page failed to write, and 0 otherwise.
  return failures ? 1 : 0;
}
