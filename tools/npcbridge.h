// The bridge to the external NPC generator `npc`: the "NPC Generator" tab
// builds its command line, runs it with the output sent to npc.txt and shows
// that file, breaking the long skill and spell lines into shorter ones.
#ifndef VORN_NPCBRIDGE_H
#define VORN_NPCBRIDGE_H

#include <cstddef>
#include <string>
#include <vector>

// 0 generates a character from the tab's class, race, alignment and level
// (the generator draws each one not chosen, anew on every run); any other
// action does nothing.
void npc_action(int action);

// The command line run for a level, a race, a class and an alignment (the
// menu texts); an empty one is left out, for the generator to draw.
void npcCommandLine(char *out, size_t size, int level, const char *race, const char *cls, const char *alignment);

// The list lines one line of npc.txt becomes (its line end included in
// the text): none for a line of ten characters or fewer; a skills or spells
// line split at every ";", each later piece holding "--" split once more
// around it; any other line whole. The line end is not shown.
std::vector<std::string> npcListLines(const char *line);

#endif
