/*
 * Sets up the shared benchmark world once: the real window, a temporary game directory seeded with
 * the shipped data files, and the real start-up. The fill helpers then overwrite the tables in
 * place, so benchSetUp comes first; otherwise its start-up would load the data files over them. At
 * exit, pending saves finish and the log closes before the directory is deleted.
 */
#include "bench/benchutil.h"

#include <ftw.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/startup.h"
#include "records/savequeue.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "ui/vornnew.h"

namespace {
std::string gameDir;
int removeEntry(const char *path, const struct stat *, int, struct FTW *) { return remove(path); }
// The game directory goes when the run ends.
void removeGameDir() {
  // Saves still being written and the open log would otherwise keep putting files into the
  // directory while it is removed.
  waitForSaves();
  closeLog();
  // Leaving the directory first means the process is not inside what it deletes. With no directory
  // name, or if chdir fails, nothing is removed.
  if (gameDir.empty() || chdir("/") != 0) return;
  // FTW_DEPTH empties each directory before remove reaches it, and FTW_PHYS removes links without
  // following them.
  nftw(gameDir.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}
}  // namespace

Fl_Double_Window *benchSetUp() {
  // Later calls return the same window, with no second directory or start-up.
  static Fl_Double_Window *main = nullptr;
  if (main) return main;
  main = make_window();
  char tmpl[] = "/tmp/vornbench.XXXXXX";
  if (!mkdtemp(tmpl) || chdir(tmpl) != 0) abort();
  gameDir = tmpl;
  atexit(removeGameDir);
  // The trailing "/." copies the data directory's contents, hidden files included; a failed copy
  // only prints a warning.
  std::string copy = std::string("cp -r ") + VORN_SOURCE_DIR + "/data/. . 2>/dev/null";
  if (system(copy.c_str()) != 0) fprintf(stderr, "no shipped data copied\n");
  initialiseSystem(0, nullptr);
  return main;
}

const std::string &benchGameDir() { return gameDir; }

void benchFillCreatures(int hitPoints) {
  for (int s = 0; s < NUM_CREATURES; s++) {
    VORNplayer &p = players[s];
    memset(&p, 0, sizeof p);
    char name[32];
    snprintf(name, sizeof name, "Creature %d", s);
    setCreatureName(p, s, name);
    p.i_hp[HP_MAX] = hitPoints;
    // For example, 40 gives 30 current hit points.
    p.i_hp[HP_CUR] = hitPoints * 3 / 4;
    p.i_noAttacks = 2;
    p.i_initiative[1] = s % 20;
    p.i_unconciousAt = -1;
    copyText(p.w_weapons[0].c_description, "Longsword");
    copyText(p.w_weapons[0].c_damage, "1d8+2");
    copyText(p.w_weapons[0].c_critical, "19-20/x2");
    p.w_weapons[0].i_noAttacks = 1;
    p.w_weapons[0].i_attackBonus[0] = 5;
  }
}

void benchFillAdjustments(int rounds) {
  for (int i = 0; i < 20; i++) {
    VORNmodifiers &m = config.action_mods[i];
    memset(&m, 0, sizeof m);
    snprintf(m.c_message, sizeof m.c_message, "Effect %d", i);
    m.i_noRounds = rounds;
    m.i_idFollows = NO_CREATURE;
    int n = 0;  // 51 creatures by name: all but one
    // Since i runs from 0 to 19, creature i itself is skipped.
    for (int s = 0; s < NUM_CREATURES && n < 51; s++)
      if (s != i) m.i_whom[n++] = s;
    m.i_whom[n] = NO_CREATURE;
    for (int k = 0; k < 5; k++) {
      m.i_data[k][0] = (i + k) % 4 + 1;
      m.i_data[k][1] = k + 1;           // to hit, armour class, saves, damage, initiative
      m.i_data[k][2] = (i + k) % 9 + 1; // every effect type
    }
  }
}

void benchFillEffects(int rounds, const char *damage, int receivers, bool fromCreatures) {
  for (int i = 0; i < 10; i++) {
    VORNtriggers &t = config.action_msgs[i];
    snprintf(t.c_message, sizeof t.c_message, "Reinforcements %d", i);
    t.i_noRounds = rounds;
    t.i_display = 0;
    VORNdamage &d = config.auto_damage[i];
    memset(&d, 0, sizeof d);
    snprintf(d.c_description, sizeof d.c_description, "Burning oil %d", i);
    d.i_initiatorID = fromCreatures ? i : -1;
    int n = 0;
    // For example, damage 1 reaches slots 1, 6, 11 and so on, so up to 52 receivers are all
    // distinct.
    for (; n < receivers && n < NUM_CREATURES; n++) d.i_whom[n] = (n * 5 + i) % NUM_CREATURES;  // 5 and 52 share no factor
    d.i_whom[n] = -1;
    copyText(d.c_damage, damage);
    d.i_noRounds = rounds;
    d.flags.f_flag3 = -1;  // a roll for each receiver
  }
}
