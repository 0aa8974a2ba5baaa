// A whole session from one input: the three campaign files, help.txt,
// notes.txt and a rules page are cut from it; the program starts on them,
// every tab is drawn, the creatures in the order of action attack, the
// round ends and everything is saved. Nothing in the files may crash it.
#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Tile.H>
#include <FL/Fl_Tabs.H>
#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "app/startup.h"
#include "combat/endofround.h"
#include "dice/vorndice.h"
#include "fuzz/fuzzutil.h"
#include "records/vornrecords.h"
#include "ui/combat_page.h"
#include "ui/vornnew.h"
#include "ui/windows.h"

namespace {
// The next file of the input: three bytes of length (taken modulo what is
// left), then that many bytes.
std::string nextFile(const uint8_t *&data, size_t &size) {
  if (size < 3) {
    size = 0;
    return "";
  }
  size_t length = data[0] | (data[1] << 8) | (data[2] << 16);
  data += 3;
  size -= 3;
  length %= size + 1;
  std::string file(reinterpret_cast<const char *>(data), length);
  data += length;
  size -= length;
  return file;
}

void put(const char *name, const std::string &bytes) {
  fuzzWriteFile(name, reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
}

// Selects a line of a list and runs its callback, as a click does.
void click(Fl_Browser *b, int line) {
  if (!b || line < 1 || line > b->size() || !b->active_r()) return;
  b->value(line);
  b->do_callback();
}

void press(Fl_Button *b) {
  if (b && b->active_r()) b->do_callback();
}

// Shows every page of a tab group in turn and draws it.
void drawEveryPage(Fl_Tabs *tabs) {
  if (!tabs) return;
  for (int i = 0; i < tabs->children(); i++) {
    tabs->value(tabs->child(i));
    Fl::flush();
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzzSetUp();
  vornNoFacesWarning = [](const char *) {};
  static bool started = false;
  if (!started) {
    started = true;
    mkdir("srd", 0755);
  }
  put("system.dat", nextFile(data, size));
  put("player.dat", nextFile(data, size));
  put("monst.dat", nextFile(data, size));
  put("help.txt", nextFile(data, size));
  put("notes.txt", nextFile(data, size));
  put("srd/index.html", nextFile(data, size));

  memset(players, 0, sizeof players);
  resetConfig();
  initialiseSystem(0, nullptr);
  if (a_TMain && a_TMain->window()) a_TMain->window()->show();
  drawEveryPage(a_TMain);
  drawEveryPage(a_OTabs);
  if (a_HelpWindow) {
    a_HelpWindow->show();
    Fl::flush();
    a_HelpWindow->hide();
  }

  // Each creature of the order of action attacks the first target it is
  // offered with its first weapon.
  seed1 = seed2 = seed3 = 1;
  a_TMain->value(a_TCombat);
  for (int line = 1; line <= 12 && a_CBInitiators && line <= a_CBInitiators->size(); line++) {
    click(a_CBInitiators, line);
    click(a_CBActionType, 1);
    click(a_CTWeaponUsed, 1);
    click(a_CTDefender, 1);
    press(a_CTCalc1);
    press(a_CTthisAttack);
    Fl::flush();
  }
  endOfRound();
  Fl::flush();
  saveAllData();
  return 0;
}
