// Names and texts of any content (%, @, quotes, path separators, 200
// characters) flowing through the edit form into the record, the creature
// lists, the combat target lists, the log and the per-creature note files.
#include <FL/Fl_Input.H>
#include <FL/Fl_Text_Buffer.H>

#include <cstdint>
#include <cstring>
#include <string>

#include "app/startup.h"
#include "combat/lists.h"
#include "editing/editform.h"
#include "fuzz/fuzzutil.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"
#include "ui/edit_page.h"
#include "ui/textbuffers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzzSetUp();
  static bool started = false;
  if (!started) {
    started = true;
    initialiseSystem(0, nullptr);
    config.flags.f_logfile = -1;
  }
  // The input holds a name and a note, split at the first newline.
  std::string all(reinterpret_cast<const char *>(data), size);
  size_t nl = all.find('\n');
  std::string name = fuzzText(reinterpret_cast<const uint8_t *>(all.data()), nl == std::string::npos ? size : nl);
  std::string note = nl == std::string::npos ? "" : fuzzText(data + nl + 1, size - nl - 1);

  memset(players, 0, sizeof players);
  reloadNames(RN_EDIT_LISTS);
  for (int slot : {0, 11, 53}) {
    if (slot == 0) editPlayer(0);       // "New Player"
    else if (slot == 11) editPlayer(11);  // "New Monster"
    else editPlayer(53);
    aEdit_Name->value(name.c_str());
    aEdit_HPMax->value("12");
    aEdit_HPCurrent->value("7");
    setBufferText(edit_notes_buffer, note);  // as a note file would bring it
    savePlayer(config.i_editID);
  }
  reloadNames(RN_EDIT_LISTS);
  for (int i = 0; i < NUM_CREATURES; i++) config.i_idList[IDL_INITIATORS][i] = i < 12 ? i : -1;
  reloadNames(RN_INITIATORS);
  config.i_actionInitID = 0;
  buildCombatTargets();
  writeLogf("Fuzz: %s", players[0].c_name);
  return 0;
}
