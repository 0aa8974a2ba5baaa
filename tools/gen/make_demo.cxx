// Writes a small demonstration game for the screenshots of the README:
//
//     vorn_demo GAME_DIR
//
// GAME_DIR must already hold the shipped data (data/ copied in). The program
// builds the real window, starts up in GAME_DIR as VORN does (a fresh system
// when there is no system.dat), adds a party of four and a library encounter
// (an ogre and three orcs) in the middle of round 2, a trigger, Bless on the
// party, a burning-oil automatic damage and a few notes, and saves it all
// with VORN's own save. Run it again on a fresh copy of the data for the same
// game: only the dice of the monsters' pre-rolled d20s differ.
//
// It then prints, one per line, "click NAME X Y": where in the main window
// scripts/screenshots clicks (the tabs, list lines and buttons), measured on
// this program's copy of the window, which the same code built and the same
// files filled. It needs an X display (the script's private Xvfb).
#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Browser_.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Browser.H>
#include <FL/Fl_Counter.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Tile.H>
#include <FL/x.H>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "app/startup.h"
#include "combat/initiative.h"
#include "combat/lists.h"
#include "combat/specialactions.h"
#include "editing/maintenance.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "ui/adjust_page.h"
#include "ui/combat_page.h"
#include "ui/edit_elcalc.h"
#include "ui/edit_library.h"
#include "ui/edit_page.h"
#include "ui/npc_page.h"
#include "ui/registry.h"
#include "ui/status_page.h"
#include "ui/system_page.h"
#include "ui/textbuffers.h"
#include "ui/treasure_page.h"
#include "ui/triggers_page.h"
#include "ui/vornnew.h"
#include "ui/windows.h"

namespace {
// ---------------------------------------------------------------- records
int findWeapon(const char *name) {
  for (int i = 0; i < MAX_STDWEAPONS; i++)
    if (strncmp(stdweapons[i].c_description, name, sizeof stdweapons[i].c_description) == 0) return i;
  fprintf(stderr, "vorn_demo: no standard weapon \"%s\"\n", name);
  return -1;
}

// A standard weapon in slot w with the wielder's attack bonus and damage.
void arm(VORNplayer &p, int w, const char *weapon, int bonus, const char *damage) {
  int s = findWeapon(weapon);
  if (s < 0) return;
  VORNweapon &v = p.w_weapons[w];
  v = stdweapons[s];
  v.c_available = 1;
  memset(v.i_attackBonus, 0, sizeof v.i_attackBonus);
  v.i_attackBonus[0] = static_cast<signed char>(bonus);
  v.i_noAttacks = 1;
  v.i_doneAttacks = 0;
  if (damage) copyText(v.c_damage, damage);
}

struct Hero {
  const char *name;
  int race, cls, alignment, hp;
  int ac[3];            // normal, touch, flat-footed
  int acSplit[6];       // dex, size, deflection, natural, armour, shield
  int melee, ranged;    // first base attack with the bonuses of strength or dexterity
  int initBonus, speed;
  int saves[3];         // Fortitude, Reflex, Will
  int stats[6];         // Str Dex Con Int Wis Cha
};

// A caster of the party: four, three and two spells of levels 0 to 2, none
// cast yet, the spell DCs of levels 0 and 1 and the Concentration skill.
void caster(VORNplayer &p, int dc, int concentration) {
  const int slots[3] = {4, 3, 2};
  for (int l = 0; l < 3; l++) {
    setSpellMax(p.spellsAvailable, l, slots[l]);
    setSpellCur(p.spellsAvailable, l, slots[l]);
  }
  p.i_spellDC[0] = dc;
  p.i_spellDC[1] = dc + 1;
  p.i_skills[SKILL_CONCENTRATION] = concentration;
}

VORNplayer &makeHero(int slot, const Hero &h) {
  VORNplayer &p = players[slot];
  memset(&p, 0, sizeof p);
  setCreatureName(p, slot, h.name);
  p.i_race = h.race;
  p.i_classes[0] = h.cls;
  p.i_levels[0] = 3;
  p.i_alignment = h.alignment;
  p.i_size = 3;  // Medium; the halfling sets Small
  p.i_hp[HP_MAX] = p.i_hp[HP_CUR] = h.hp;
  p.i_disabledAt = 0;
  p.i_unconciousAt = -1;
  p.i_inGroup = -1;
  for (int i = 0; i < 3; i++) p.i_armorClass[i] = h.ac[i];
  for (int i = 0; i < 6; i++) p.i_armorClassSplit[i] = h.acSplit[i];
  p.i_bab[BAB_MELEE][0] = static_cast<signed char>(h.melee);
  p.i_bab[BAB_RANGED][0] = static_cast<signed char>(h.ranged);
  p.i_bab[BAB_GRAPPLE][0] = static_cast<signed char>(h.melee);
  p.i_initiative[0] = h.initBonus;
  p.i_speed = h.speed;
  for (int i = 0; i < 3; i++) p.i_savingThrows[i] = h.saves[i];
  for (int i = 0; i < 6; i++) p.i_abilityStats[0][i] = h.stats[i];
  p.i_xp[0] = 3500;
  p.i_noAttacks = 1;
  for (auto &a : p.i_whomAttacked) a[0] = a[1] = -1;
  static const int rolls[9] = {14, 7, 19, 3, 11, 16, 9, 12, 5};
  for (int i = 0; i < 9; i++) p.i_d20Rolls[i] = rolls[(i + slot) % 9];
  return p;
}

void makeParty() {
  // Race 1 Human, 2 Elf, 5 Halfling, 6 Dwarf; class 2 Cleric, 5 Fighter,
  // 9 Rogue, 11 Wizard; alignment 1 LG, 4 NG, 7 CG, 8 CN.
  VORNplayer &aldric = makeHero(0, {"Aldric", 1, 5, 1, 28, {18, 11, 17}, {1, 0, 0, 0, 5, 2}, 6, 4, 1, 20,
                                    {5, 2, 2}, {16, 13, 14, 10, 12, 8}});
  arm(aldric, 0, "Longsword", 6, "1d8+3");
  arm(aldric, 6, "Light crossbow", 4, nullptr);
  aldric.i_skills[SKILL_SPOT] = 2;
  aldric.i_skills[SKILL_LISTEN] = 2;

  VORNplayer &mira = makeHero(1, {"Mira", 6, 2, 4, 24, {17, 10, 17}, {0, 0, 0, 0, 5, 2}, 3, 2, 0, 20,
                                  {4, 1, 5}, {13, 10, 14, 10, 15, 12}});
  arm(mira, 0, "Heavy mace", 3, "1d8+1");
  caster(mira, 13, 8);

  VORNplayer &tamsin = makeHero(2, {"Tamsin", 2, 11, 7, 14, {13, 13, 10}, {3, 0, 0, 0, 0, 0}, 1, 4, 3, 30,
                                    {2, 4, 4}, {8, 16, 12, 17, 12, 10}});
  arm(tamsin, 0, "Quarterstaff", 1, "1d6-1");
  arm(tamsin, 6, "Light crossbow", 4, nullptr);
  caster(tamsin, 14, 7);
  tamsin.i_skills[SKILL_SEARCH] = 5;

  VORNplayer &kell = makeHero(3, {"Kell", 5, 9, 8, 18, {17, 15, 13}, {4, 1, 0, 0, 2, 0}, 3, 7, 4, 20,
                                  {2, 7, 2}, {10, 18, 12, 13, 10, 12}});
  kell.i_size = 2;
  arm(kell, 0, "Short sword", 3, "1d4");
  arm(kell, 6, "Shortbow", 7, "1d4");
  kell.i_skills[SKILL_HIDE] = 12;
  kell.i_skills[SKILL_MOVESILENTLY] = 10;
  kell.i_skills[SKILL_OPENLOCKS] = 9;
  kell.i_skills[SKILL_SEARCH] = 7;
  kell.i_skills[SKILL_SPOT] = 6;
  kell.i_skills[SKILL_LISTEN] = 6;
  kell.i_skills[SKILL_SOH] = 9;

  setSpellCur(tamsin.spellsAvailable, 1, 2);  // one spell cast in round 1
}

// Copies of a library entry into the free monster slots, as "Add them" does.
bool addFromLibrary(const char *name, int count) {
  for (int i = 0; i < QKMONSTERS_IN_FILE; i++) {
    if (strncmp(qkmonsters[i].c_name, name, sizeof qkmonsters[i].c_name) != 0) continue;
    players[SCRATCH_SLOT] = qkmonsters[i];
    duplicatePlayer(SCRATCH_SLOT, count);
    memset(&players[SCRATCH_SLOT], 0, sizeof players[SCRATCH_SLOT]);
    return true;
  }
  fprintf(stderr, "vorn_demo: no library monster \"%s\"\n", name);
  return false;
}

// Round 2 of the fight: Kell has acted, the first orc is hurt and stunned,
// Aldric hit the ogre with his longsword last round.
void setTheScene() {
  const int order[][2] = {{3, 21}, {0, 17}, {11, 14}, {2, 12}, {10, 9}, {1, 8}, {12, 6}, {13, 3}};
  for (const auto &o : order) players[o[0]].i_initiative[1] = o[1];
  players[3].i_doneAttacks = 1;
  players[3].w_weapons[0].i_doneAttacks = 1;
  players[3].i_whomAttacked[0][0] = 11;
  players[3].i_whomAttacked[0][1] = 0;
  players[11].i_hp[HP_CUR] = players[11].i_hp[HP_MAX] / 2;
  players[11].i_stun = 1;
  players[0].i_whomAttacked[0][0] = 10;
  players[0].i_whomAttacked[0][1] = 0;
  players[10].i_hp[HP_CUR] = players[10].i_hp[HP_MAX] - 9;
  config.i_roundCount = 2;
  config.i_roundsSave = 1;
  config.flags.f_logfile = -1;
  config.flags.f_oneMissTwentyHits = -1;

  VORNtriggers &t = config.action_msgs[0];
  copyText(t.c_message, "Reinforcements from the gatehouse");
  t.i_noRounds = 3;
  t.i_display = 1;

  // Bless, laid by Mira in round 1 from the predefined adjustments.
  for (const VORNmodifiers &m : config.system_mods) {
    if (strncmp(m.c_message, "Bless", 5) != 0) continue;
    VORNmodifiers &a = config.action_mods[0];
    a = m;
    a.i_noRounds = 29;
    a.i_idFollows = NO_CREATURE;
    for (int &w : a.i_whom) w = NO_CREATURE;
    a.i_whom[0] = -1;  // all players
    break;
  }

  VORNdamage &d = config.auto_damage[0];
  copyText(d.c_description, "Burning oil");
  d.i_initiatorID = 3;
  for (int &w : d.i_whom) w = -1;
  d.i_whom[0] = 12;
  copyText(d.c_damage, "1d6");
  d.i_noRounds = 2;
  d.i_type = 0;

  if (notes_buffer)
    notes_buffer->text(
        "The Old Mill, session 4\n"
        "\n"
        "- The gatehouse guards (3 orcs) come in round 5 unless the bell is silenced.\n"
        "- Grukk the ogre carries the key to the cellar and 40 gp.\n"
        "- Mira owes the temple of Pelor a favour.\n"
        "- Kell found a secret door behind the millstone (Search DC 20).\n");
}

// ---------------------------------------------------------------- positions
// The toolkit keeps the item walk of a browser to itself.
struct BrowserPeek : Fl_Browser_ {
  static void *first(Fl_Browser_ *b) { return (b->*(&BrowserPeek::item_first))(); }
  static void *next(Fl_Browser_ *b, void *it) { return (b->*(&BrowserPeek::item_next))(it); }
  static void *at(Fl_Browser_ *b, int y) { return (b->*(&BrowserPeek::find_item))(y); }
};

void printPoint(const char *name, int x, int y) {
  if (x < 0) {
    fprintf(stderr, "vorn_demo: %s is not on show\n", name);
    return;
  }
  printf("click %s %d %d\n", name, x, y);
}

// The middle of line `line` (from 1) of a list.
void printLine(const char *name, Fl_Browser_ *b, int line) {
  void *item = BrowserPeek::first(b);
  for (int i = 1; i < line && item; i++) item = BrowserPeek::next(b, item);
  int first = -1, last = -1;
  if (item) {
    int top = b->y() + Fl::box_dy(b->box()), bottom = b->y() + b->h() - Fl::box_dh(b->box());
    for (int y = top; y < bottom; y++) {
      if (BrowserPeek::at(b, y) != item) continue;
      if (first < 0) first = y;
      last = y;
    }
  }
  printPoint(name, first < 0 ? -1 : b->x() + Fl::box_dx(b->box()) + 30, (first + last) / 2);
}

// The middle of the tab of `page` in its tab group.
void printTab(const char *name, Fl_Tabs *tabs, Fl_Widget *page) {
  int y = tabs->y() + (page->y() - tabs->y()) / 2, from = -1, to = -1;
  for (int x = tabs->x(); x < tabs->x() + tabs->w(); x++)
    if (tabs->which(x, y) == page) {
      if (from < 0) from = x;
      to = x;
    }
  printPoint(name, from < 0 ? -1 : (from + to) / 2, y);
}

void printMiddle(const char *name, Fl_Widget *w) { printPoint(name, w->x() + w->w() / 2, w->y() + w->h() / 2); }

// The arrow of a counter that adds one step: the inner right arrow of a
// normal counter, the right arrow of a simple one (as the toolkit draws them).
void printCounterUp(const char *name, Fl_Counter *c) {
  int x = c->type() == FL_SIMPLE_COUNTER ? c->x() + c->w() - c->w() * 20 / 100 / 2
                                          : c->x() + c->w() - c->w() * 15 / 100 * 3 / 2;
  printPoint(name, x, c->y() + c->h() / 2);
}

void printPositions() {
  for (const PageSpec &p : pageRegistry()) printTab(p.name, p.parent ? a_OTabs : a_TMain, p.tile);
  // A line of a list (line > 0), the middle of a widget (0) or a counter's
  // step up (-1).
  const int MIDDLE = 0, COUNTER_UP = -1;
  const struct {
    const char *name;
    Fl_Widget *widget;
    int line;
  } points[] = {{"initiator.2", a_CBInitiators, 2},      {"actiontype.1", a_CBActionType, 1},
                {"roll", a_CTMeleeRoll, MIDDLE},         {"calc", a_CTCalc1, MIDDLE},
                {"damage", a_CTMeleeDamage, MIDDLE},     {"endofround", a_CTEndOfRound, MIDDLE},
                {"players.2", aEdit_players, 2},         {"qkmonst.search", a_EdtQkMonstSearch, MIDDLE},
                {"elcalc.up", aELC_ELLevel, COUNTER_UP}, {"trigger.1", a_OTTriggerList, 1},
                {"adjust.1", a_OTAdjustList, 1},         {"treasure.up", aRT_ELLevel, COUNTER_UP},
                {"treasure.generate", aRT_Generate, MIDDLE}, {"npc.generate", a_NPCGenerate, MIDDLE},
                {"status.refresh", a_OStatusRefresh, MIDDLE}, {"flags.darkscreen", aSys_flags, 8}};
  for (const auto &p : points) {
    if (p.line > 0) printLine(p.name, static_cast<Fl_Browser_ *>(p.widget), p.line);
    else if (p.line == MIDDLE) printMiddle(p.name, p.widget);
    else printCounterUp(p.name, static_cast<Fl_Counter *>(p.widget));
  }
}
}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: vorn_demo GAME_DIR\n");
    return 2;
  }
  if (chdir(argv[1]) != 0) {
    perror(argv[1]);
    return 1;
  }
  make_window();
  fl_open_display();
  // The start-up prints the system directory; only the positions go out.
  fflush(stdout);
  int out = dup(STDOUT_FILENO), null = open("/dev/null", O_WRONLY);
  if (out < 0 || null < 0 || dup2(null, STDOUT_FILENO) < 0) return 1;
  initialiseSystem(argc, argv);
  if (readFileInto("weapon.dat", stdweapons, WEAPON_FILE_BYTES) != static_cast<long>(WEAPON_FILE_BYTES)) {
    fprintf(stderr, "vorn_demo: %s holds no weapon.dat\n", argv[1]);
    return 1;
  }

  makeParty();
  if (!addFromLibrary("Ogre", 1) || !addFromLibrary("Orc, 1st-Level Warrior", 3)) return 1;
  for (int s = 11; s <= 13; s++) setCreatureName(players[s], s, "Orc Warrior");  // shorter in the lists
  setTheScene();
  doInitiativeAction(IA_REFRESH);
  doInitiativeAction(IA_ACCEPT);
  reloadNames(RN_EDIT_LISTS);
  reloadNames(RN_EFFECT_LISTS);
  doOtherAction(OA_REFRESH_STATUS);
  int failed = saveAllData();
  fflush(stdout);
  if (dup2(out, STDOUT_FILENO) < 0) return 1;
  if (failed) {
    fprintf(stderr, "vorn_demo: %d files could not be saved in %s\n", failed, argv[1]);
    return 1;
  }
  printPositions();
  return 0;
}
