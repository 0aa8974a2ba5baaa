// The list of pages and what is read from it.
#include "ui/registry.h"

#include <FL/Fl_Tile.H>

#include <cstring>

#include "combat/combattab.h"
#include "combat/initiative.h"
#include "combat/lists.h"
#include "combat/specialactions.h"
#include "editing/maintenance.h"
#include "effects/massskill.h"
#include "ui/pages.h"
#include "ui/system_page.h"
#include "ui/vornpage.h"
#include "ui/windows.h"

namespace {
// A single pointer serves as the Other tab's label and as the parent of its pages, so sameParent
// matches them by address before comparing text.
const char *const OTHER = "Other";

// In tab order: the main window's tabs, the pages of the "Other" tab where
// that tab stands.
std::vector<PageSpec> standardPages() {
  // Each entry gives the label, tool name, parent label, builder, refresh and global pointer. Only
  // Dis/Enable and Mass Skill Check add MAP_SAVED. The pages whose parent is OTHER follow that
  // tab, and the entries after them are again tabs of the main window.
  return {
      {"Combat", "combat", nullptr, build_combat_page, showCombatFromTables, &a_TCombat},
      {"Initiatives", "initiatives", nullptr, build_initiative_page, [] { doInitiativeAction(IA_REFRESH); },
       &a_TInitiatives},
      {"Edit/Add", "edit", nullptr, build_edit_page, [] { reloadNames(RN_EDIT_LISTS); }, &a_TEdit},
      {OTHER, "other", nullptr, build_other_tab_page, nullptr, &a_TOther},
      {"Triggers", "other.triggers", OTHER, build_triggers_page, [] { reloadNames(RN_TRIGGERS); }, &a_OTTriggers},
      {"Adjustments", "other.adjustments", OTHER, build_adjust_page, [] { reloadNames(RN_ADJUSTMENTS); },
       &a_OTAdjustments},
      {"Special Actions", "other.special", OTHER, build_special_page, nullptr, &a_OTOther},
      {"XP Calc", "other.xp", OTHER, build_xpcalc_page, nullptr, &a_OTXPCalc},
      {"Dis/Enable", "other.disable", OTHER, build_disable_page, reloadDisableList, &a_OTDisable, MAP_SAVED},
      {"Auto Damage", "other.autodamage", OTHER, build_autodamage_page, [] { reloadNames(RN_AUTO_DAMAGES); },
       &a_OTAutoDamage},
      {"Name Generator", "other.names", OTHER, build_names_page, nullptr, &aNG_Name},
      {"Rnd Treasure", "other.treasure", OTHER, build_treasure_page, nullptr, &a_TRndTreasure},
      {"Mass Skill Check", "other.massskill", OTHER, build_massskill_page, [] { doMassSkillCheck(MSC_REFRESH_LIST); },
       &a_TMassSkillCheck, MAP_SAVED},
      // The History page follows the journal at the end of every operation.
      {"History", "other.history", OTHER, build_history_page, nullptr, &a_OTHistory},
      {"System", "system", nullptr, build_system_page,
       [] {
         // Shows the stored settings, then rebuilds the flags list from the system record (type 0
         // of setSystemFlag).
         showSettings();
         setSystemFlag(0);
       },
       &a_TSystem},
      {"Notes", "notes", nullptr, build_notes_page, nullptr, &a_TNotes},
      {"Dice Roller", "dice", nullptr, build_dice_page, nullptr, &a_OTDiceRoller},
      {"Status", "status", nullptr, build_status_page, [] { doOtherAction(OA_REFRESH_STATUS); }, &a_OTStatus},
      {"NPC Generator", "npc", nullptr, build_npc_page, nullptr, &a_TNPC},
      {"SRD Text", "srd", nullptr, build_srd_page, nullptr, &a_TSRD},
  };
}

// A function-local static built on first use, so registerPage can add to the list from any file
// before the window is built without relying on the order of static initialisation.
std::vector<PageSpec> &pages() {
  static std::vector<PageSpec> all = standardPages();
  return all;
}

// Two null parents match, since both mean a main-window tab. A null and a non-null parent do not
// match. Otherwise the labels are compared as text.
bool sameParent(const char *a, const char *b) { return a == b || (a && b && strcmp(a, b) == 0); }
}  // namespace

const std::vector<PageSpec> &pageRegistry() { return pages(); }

// Stops at the first page whose label equals before. With before null or unmatched, the scan
// reaches the end and the page is appended. A label already present is not rejected, so it is
// added a second time.
void registerPage(const PageSpec &page, const char *before) {
  std::vector<PageSpec> &all = pages();
  auto at = all.begin();
  while (at != all.end() && !(before && strcmp(at->label, before) == 0)) ++at;
  all.insert(at, page);
}

// For each page of this parent, creates its VornPage, sets the global pointer to it, runs the
// builder while that page is the current group, then ends the page so the next one is not built
// inside it. Pages of other parents are skipped, so the Other tab's pages need their own call with
// its label.
void buildPages(const char *parent, int x, int y, int w, int h) {
  for (PageSpec &p : pages()) {
    if (!sameParent(p.parent, parent)) continue;
    p.tile = new VornPage(x, y, w, h, p.label);
    if (p.global) *p.global = p.tile;
    if (p.build) p.build(x, y, w, h);
    p.tile->end();
  }
}

// On a load, pages marked mapSaved are skipped. Every other page with a refresh runs, in registry
// order, and pages without one are passed over.
void refreshPages(bool loaded) {
  for (const PageSpec &p : pages())
    if (p.refresh && !(loaded && p.mapSaved)) p.refresh();
}

// Counts only main-window tabs, in order: the 1st gets '1', the 9th '9' and the 10th '0'. The 11th
// and later get 0, and so does a page with a parent unless a main-window tab has the same label. A
// page is recognised by its address or by an equal label.
char pageAltDigit(const PageSpec &page) {
  int n = 0;
  for (const PageSpec &p : pages()) {
    if (p.parent) continue;
    if (++n > 10) return 0;
    if (&p == &page || strcmp(p.label, page.label) == 0) return n == 10 ? '0' : static_cast<char>('0' + n);
  }
  return 0;
}

// Returns the first main-window tab whose digit from pageAltDigit matches. A digit of 0 matches
// nothing, since 0 is the answer for pages without a key.
const PageSpec *pageOfAltDigit(char digit) {
  for (const PageSpec &p : pages())
    if (!p.parent && digit != 0 && pageAltDigit(p) == digit) return &p;
  return nullptr;
}

std::string pageHelpHeading(const PageSpec &page) {
  std::string heading = std::string("== The \"") + page.label + "\" ";
  if (page.parent) heading += std::string("page (on the \"") + page.parent + "\" tab)";
  else heading += "tab";
  return heading + " ==";
}

std::vector<std::string> pagesWithoutHelp(const std::vector<std::string> &helpLines) {
  std::vector<std::string> missing;
  for (const PageSpec &p : pages()) {
    const std::string heading = pageHelpHeading(p);
    bool found = false;
    // rfind from position 0 is a prefix test: a line counts only if it begins with the heading,
    // and text after the heading on that line is allowed.
    for (const std::string &line : helpLines) found = found || line.rfind(heading, 0) == 0;
    if (!found) missing.push_back(p.label);
  }
  return missing;
}
