// The generated pages of the SRD Text tab: the shipped pages are exactly
// what the page generator makes of the shipped data, their figures are the
// rules' figures, and hostile data cannot break the pages or the generator.
#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "tests/testutil.h"

namespace {
const std::string GENERATOR = std::string(VORN_BINARY_DIR) + "/vorn_srdpages";

std::string shipped(const std::string &name) { return sourceDir() + "/data/" + name; }

void writeBytes(const std::string &path, const void *data, size_t size) {
  std::ofstream(path, std::ios::binary).write(static_cast<const char *>(data), static_cast<std::streamsize>(size));
}

std::vector<std::string> htmlFiles(const std::string &dir) {
  std::vector<std::string> names;
  if (DIR *d = opendir(dir.c_str())) {
    while (dirent *e = readdir(d)) {
      std::string n = e->d_name;
      if (n.size() > 5 && n.compare(n.size() - 5, 5, ".html") == 0) names.push_back(n);
    }
    closedir(d);
  }
  return names;
}

// The exit status of the generator run on dir.
int generate(const std::string &dir) {
  int status = system(("'" + GENERATOR + "' '" + dir + "' >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A scratch data directory with an srd folder, removed afterwards.
class SrdPages : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/vorn_srdpages_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    ASSERT_EQ(mkdir((dir + "/srd").c_str(), 0755), 0);
  }
  void TearDown() override {
    if (!dir.empty()) {
      ASSERT_EQ(system(("rm -rf '" + dir + "'").c_str()), 0);
    }
  }
  std::string page(const std::string &name) { return readFile(dir + "/srd/" + name); }
  void copyShipped(const std::string &name, const std::string &to) {
    std::string data = readFile(shipped(name));
    ASSERT_FALSE(data.empty()) << name;
    writeBytes(dir + "/" + to, data.data(), data.size());
  }
  std::string dir;
};

// The first line where the generated text differs from the shipped one, or
// empty when they are equal.
std::string firstDifference(const std::string &made, const std::string &ship) {
  if (made == ship) return "";
  size_t at = 0, line = 1;
  while (at < made.size() && at < ship.size() && made[at] == ship[at]) {
    if (made[at] == '\n') line++;
    at++;
  }
  auto lineAt = [at](const std::string &s) {
    size_t from = s.rfind('\n', at ? at - 1 : 0);
    from = (from == std::string::npos || at == 0) ? 0 : from + 1;
    return s.substr(from, s.find('\n', from) - from);
  };
  return "line " + std::to_string(line) + "\n  generated: " + lineAt(made) + "\n  shipped:   " + lineAt(ship);
}

// The text of an element of html from the anchor name up to the next rule
// line (a monster's entry) or the end of its table.
std::string section(const std::string &html, const std::string &anchor, const std::string &until) {
  size_t from = html.find("<a name=\"" + anchor + "\">");
  if (from == std::string::npos) return "";
  size_t to = html.find(until, from);
  return html.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// The cells of the table row that begins with the cell first.
std::vector<std::string> row(const std::string &table, const std::string &first) {
  std::vector<std::string> cells;
  size_t at = table.find("<tr><td>" + first + "</td>");
  if (at == std::string::npos) return cells;
  std::string line = table.substr(at, table.find("</tr>", at) - at);
  std::regex cell("<td[^>]*>(.*?)</td>");
  for (std::sregex_iterator i(line.begin(), line.end(), cell), end; i != end; ++i) cells.push_back((*i)[1]);
  return cells;
}
}  // namespace

TEST_F(SrdPages, TheShippedPagesAreWhatTheGeneratorMakesOfTheShippedData) {
  copyShipped("qkmonst.dat", "qkmonst.dat");
  copyShipped("weapon.dat", "weapon.dat");
  copyShipped("srd/index.html", "srd/index.html");
  ASSERT_EQ(generate(dir), 0);

  std::vector<std::string> made = htmlFiles(dir + "/srd");
  ASSERT_GT(made.size(), 20u);
  for (const std::string &name : made) {
    std::string diff = firstDifference(page(name), readFile(shipped("srd/" + name)));
    EXPECT_TRUE(diff.empty()) << name << " differs from a fresh run (rerun: build/vorn_srdpages data)\n" << diff;
  }
  // A shipped page the generator no longer makes would be a stale copy.
  std::set<std::string> madeSet(made.begin(), made.end());
  for (const std::string &name : htmlFiles(shipped("srd"))) {
    if (madeSet.count(name)) continue;
    EXPECT_EQ(readFile(shipped("srd/" + name)).find("generated from VORN's data"), std::string::npos)
        << name << " is a generated page the data no longer gives";
  }
}

TEST_F(SrdPages, TheShippedPagesShowTheRulesFigures) {
  // The ogre, as the rules print it.
  std::string ogre = section(readFile(shipped("srd/monsters_o.html")), "ogre", "<hr>");
  ASSERT_FALSE(ogre.empty());
  for (const char *text : {"<b>CR</b> 3;", "<b>Size</b> Large;", "<b>Alignment</b> CE;", "Temperate hills",
                           "4d8+11 (29 hp)", "<b>Initiative</b> -1;", "<b>AC</b> 16, touch 8, flat-footed 16",
                           "natural +5", "<b>Attack</b> melee +7, ranged +1;", "<b>Grapple</b> +12;", "Fort +6, Ref +0, Will +1",
                           "Str 21 (+5)", "<b>Ignore Crits</b> no"}) {
    EXPECT_NE(ogre.find(text), std::string::npos) << text;
  }
  std::vector<std::string> club = row(ogre, "Greatclub");
  ASSERT_EQ(club.size(), 8u);
  EXPECT_EQ(club[1], "melee");
  EXPECT_EQ(club[3], "+8");
  EXPECT_EQ(club[4], "2d8+7");
  // Undead ignore critical hits; the library says so of a zombie.
  std::string zombie = section(readFile(shipped("srd/monsters_h.html")), "human-commoner-zombie", "<hr>");
  ASSERT_FALSE(zombie.empty());
  EXPECT_NE(zombie.find("<b>Ignore Crits</b> yes"), std::string::npos);
  EXPECT_NE(zombie.find("<b>CR</b> 1/2;"), std::string::npos);

  std::vector<std::string> longsword = row(readFile(shipped("srd/weapons.html")), "Longsword");
  ASSERT_EQ(longsword.size(), 6u);
  EXPECT_EQ(longsword[1], "1d8");
  EXPECT_EQ(longsword[2], "19-20/x2");

  // Experience: the party level's row, CR 1 to 10 in the first table and
  // 11 to 20 in the second.
  std::string xp = readFile(shipped("srd/experience.html"));
  std::string low = xp.substr(0, xp.find("<h3>CR 11 to 20</h3>")), high = xp.substr(low.size());
  std::vector<std::string> five = row(low, "5");
  ASSERT_EQ(five.size(), 11u);
  EXPECT_EQ(five[5], "1500");
  EXPECT_EQ(five[3], "750");
  std::vector<std::string> twenty = row(high, "20");
  ASSERT_EQ(twenty.size(), 11u);
  EXPECT_EQ(twenty[10], "6000");
  EXPECT_EQ(twenty[2], "-");  // CR 12: no award

  // Treasure: coins of encounter level 1, items of level 10.
  std::string treasure = readFile(shipped("srd/treasure.html"));
  std::vector<std::string> el1 = row(section(treasure, "el1", "</table>"), "15-29");
  ASSERT_EQ(el1.size(), 6u);
  EXPECT_EQ(el1[1], "1d6 x 1,000 cp");
  std::string el10 = section(treasure, "el10", "</table>");
  EXPECT_NE(el10.find("<td>41-88</td><td><a href=\"#t116\">1d4 minor magic items</a></td>"), std::string::npos);
  std::vector<std::string> gems = row(section(treasure, "t64", "</table>"), "26-50");
  ASSERT_EQ(gems.size(), 3u);
  EXPECT_EQ(gems[1], "2d4 x 10");
}

// The help view keeps 31 characters of an anchor name and loads a page
// whole: every generated name fits, once per page, and no page is huge.
TEST_F(SrdPages, TheGeneratedPagesSuitTheHelpView) {
  std::regex name("<a\\s+name\\s*=\\s*\"([^\"]*)\"", std::regex::icase);
  std::regex href("href\\s*=\\s*\"[^\"]*#([^\"]*)\"", std::regex::icase);
  for (const std::string &file : htmlFiles(shipped("srd"))) {
    SCOPED_TRACE(file);
    std::string html = readFile(shipped("srd/" + file));
    EXPECT_LT(html.size(), 300u * 1024u);
    std::set<std::string> names;
    for (std::sregex_iterator i(html.begin(), html.end(), name), end; i != end; ++i) {
      std::string n = (*i)[1];
      EXPECT_LE(n.size(), 31u) << n;
      EXPECT_TRUE(names.insert(n).second) << n << " twice";
    }
    for (std::sregex_iterator i(html.begin(), html.end(), href), end; i != end; ++i)
      EXPECT_LE((*i)[1].length(), 31) << (*i)[0];
    for (unsigned char c : html) ASSERT_LT(c, 128) << "plain ASCII only";
  }
}

TEST_F(SrdPages, HostileDataIsEscapedAndCannotBreakThePages) {
  std::vector<VORNplayer> library(QKMONSTERS_IN_FILE);
  memset(library.data(), 0, library.size() * sizeof(VORNplayer));
  VORNplayer &m = library[0];
  // A name filling its field without an end, and indexes out of every range.
  memcpy(m.c_name, "<b>Evil & Co</b> <a href=\"/x\">xxx", sizeof m.c_name);
  m.i_hp[HP_MAX] = 7;
  m.i_size = 99;
  m.i_alignment = -5;
  m.c_environment = 200;
  m.i_damageReduction[0] = 50;
  m.i_damageReduction[1] = 5;
  m.f_challengeRating = 0.5f;
  memcpy(m.w_weapons[0].c_description, "Claw <i>", 9);
  memcpy(m.w_weapons[0].c_damage, "1d4&<>1d4&", sizeof m.w_weapons[0].c_damage);
  memcpy(m.w_weapons[0].c_critical, "20/x2<<<<<", sizeof m.w_weapons[0].c_critical);
  m.w_weapons[0].i_noAttacks = 2;
  writeBytes(dir + "/qkmonst.dat", library.data(), QKMONST_FILE_BYTES);
  // A weapon file cut short fills the table from the front.
  std::string weapons = readFile(shipped("weapon.dat"));
  writeBytes(dir + "/weapon.dat", weapons.data(), 500);
  copyShipped("srd/index.html", "srd/index.html");
  writeBytes(dir + "/srd/monsters_q.html", "old", 3);  // a letter that has no monsters now

  ASSERT_EQ(generate(dir), 0);
  std::string other = page("monsters_other.html");
  // The name is cut where its field ends.
  EXPECT_NE(other.find("&lt;b&gt;Evil &amp; Co&lt;/b&gt; &lt;a href=&quot;/x&quot;&gt;</a>"), std::string::npos);
  EXPECT_EQ(other.find("<b>Evil"), std::string::npos);
  EXPECT_EQ(other.find("href=\"/"), std::string::npos);
  EXPECT_NE(other.find("Claw &lt;i&gt;"), std::string::npos);
  EXPECT_NE(other.find("1d4&amp;&lt;&gt;1d4&amp;"), std::string::npos);
  EXPECT_NE(other.find("<b>Size</b> -; <b>Alignment</b> -; <b>Environment</b> -"), std::string::npos);
  EXPECT_NE(other.find("<b>Damage reduction</b> 5/-;"), std::string::npos);
  EXPECT_FALSE(fileExists(dir + "/srd/monsters_q.html"));
  EXPECT_FALSE(fileExists(dir + "/srd/monsters_a.html"));
  // The index links the one group there is, and keeps the rest of the page.
  std::string index = page("index.html");
  EXPECT_NE(index.find("<a href=\"monsters_other.html\">Other</a>"), std::string::npos);
  EXPECT_EQ(index.find("monsters_a.html"), std::string::npos);
  EXPECT_NE(index.find("<a href=\"combat.html\">Combat quick reference</a>"), std::string::npos);
  EXPECT_NE(page("weapons.html").find("Bastard sword"), std::string::npos);
}

TEST_F(SrdPages, WithoutItsInputsTheGeneratorWritesNothing) {
  EXPECT_EQ(generate(dir), 1);  // no data files
  EXPECT_TRUE(htmlFiles(dir + "/srd").empty());

  copyShipped("qkmonst.dat", "qkmonst.dat");
  copyShipped("weapon.dat", "weapon.dat");
  EXPECT_EQ(generate(dir), 1);  // no index
  EXPECT_TRUE(htmlFiles(dir + "/srd").empty());

  // An index without the marker lines is left as it is.
  const std::string own = "<html><body><p>My own index</p></body></html>\n";
  writeBytes(dir + "/srd/index.html", own.data(), own.size());
  EXPECT_EQ(generate(dir), 1);
  EXPECT_EQ(page("index.html"), own);
  EXPECT_EQ(htmlFiles(dir + "/srd").size(), 1u);

  // Wrong use: a usage message and status 2.
  int status = system(("'" + GENERATOR + "' >/dev/null 2>&1").c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
}
