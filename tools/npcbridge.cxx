// The NPC generator bridge.
#include "tools/npcbridge.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Counter.H>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "records/rules.h"
#include "records/vornrecords.h"
#include "ui/npc_page.h"

void npcCommandLine(char *out, size_t size, int level, const char *race, const char *cls, const char *alignment) {
  std::string line = "npc -o acibklfpS -l " + std::to_string(level);
  // An empty choice is left to the generator, which draws it anew each run.
  if (race && race[0]) line += std::string(" -r ") + race;
  if (cls && cls[0]) line += std::string(" -c ") + cls;
  if (alignment && alignment[0]) line += std::string(" -a ") + alignment;
  line += " > npc.txt 2>&1";
  snprintf(out, size, "%s", line.c_str());
}

namespace {
bool startsWith(const std::string &s, const char *prefix) { return s.compare(0, strlen(prefix), prefix) == 0; }

// A list line is shown literally: a leading "@" would otherwise be read as
// the browser's format code and eaten.
void addLine(std::vector<std::string> &out, const std::string &text) {
  out.push_back(plainLine(text));
}
}  // namespace

std::vector<std::string> npcListLines(const char *line) {
  std::vector<std::string> out;
  if (!line || strlen(line) <= 10) return out;  // the line end counts
  std::string s = line;
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();

  if (!(startsWith(s, ", ") || startsWith(s, "Skills") || startsWith(s, "Wizard") || startsWith(s, "Sorcerer") ||
        startsWith(s, "Bard"))) {
    addLine(out, s);
    return out;
  }
  size_t start = 0;
  for (bool first = true;; first = false) {
    size_t end = s.find(';', start);
    std::string piece = s.substr(start, end == std::string::npos ? std::string::npos : end - start);
    size_t dash = first ? std::string::npos : piece.find("--");
    if (dash != std::string::npos && dash >= 5) {
      // The character five places before the "--" is dropped: what stands
      // before it and what follows it become two lines.
      addLine(out, piece.substr(0, dash - 5));
      addLine(out, piece.substr(dash - 4));
    } else {
      addLine(out, piece);
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

namespace {
// The text of a menu item by index, empty when out of range.
const char *menuText(const char *const *names, int count, int index) {
  return index >= 0 && index < count ? names[index] : "";
}
}  // namespace

void npc_action(int action) {
  if (action != 0) return;
  a_NPCText->clear();
  // The choices stay as the game master left them: an empty one is drawn
  // by the generator on every run (a race other than "Other", a class that
  // may have the alignment chosen).
  int level = static_cast<int>(a_NPCLevel->value());
  int alignment = a_NPCAlignment ? a_NPCAlignment->value() : 0;
  char command[160];
  npcCommandLine(command, sizeof command, level, menuText(raceNames, 8, a_NPCRace->value()),
                 menuText(classNames, 12, a_NPCClass->value()), menuText(alignmentNames, 10, alignment));
  if (config.flags.f_debug) printf("NPC: %s\n", command);
  int status = system(command);
  (void)status;  // whatever happened is in npc.txt

  a_NPCText->clear();
  FILE *f = fopen("npc.txt", "r");
  if (!f) return;
  char line[2048];
  while (fgets(line, sizeof line, f))
    for (const std::string &text : npcListLines(line)) a_NPCText->add(text.c_str());
  fclose(f);
}
