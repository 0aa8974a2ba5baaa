// The scripted fight of the crash tests.
#include "tests/tools/fightscript.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "app/undo.h"
#include "combat/endofround.h"
#include "records/journal.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"

namespace {
// Slots 0, 1 and 2 take the party and 10 and 11 the two ogres; step k changes slot FIGHTERS[k %
// 5].
const int FIGHTERS[] = {0, 1, 2, 10, 11};

// 64-bit FNV-1a; passing the previous hash as h chains several blocks into one value.
uint64_t fnv(const void *data, size_t n, uint64_t h = 1469598103934665603ull) {
  const unsigned char *p = static_cast<const unsigned char *>(data);
  for (size_t i = 0; i < n; i++) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}
std::string hex(uint64_t v) {
  char text[24];
  snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}
}  // namespace

void fightSetUp() {
  const char *names[] = {"Aric", "Mira", "Tor", "Ogre", "Ogre"};
  for (int i = 0; i < 5; i++) {
    VORNplayer &p = players[FIGHTERS[i]];
    memset(&p, 0, sizeof p);
    setCreatureName(p, FIGHTERS[i], names[i]);
    p.i_hp[HP_MAX] = 200;
    p.i_hp[HP_CUR] = 200;
    p.i_unconciousAt = -1;
    p.i_noAttacks = 1;
    for (auto &pair : p.i_whomAttacked) pair[0] = -1;
  }
  config.i_roundCount = 1;
  config.i_roundsSave = 1;
}

// Steps 9, 18, 27 and so on end a round, and with a save every round each of them saves.
bool fightStepSaves(int k) { return k % 9 == 0; }

// Each step's action comes from k % 9: 0 ends the round, 4 undoes, 6 redoes, and any other value
// changes hit points.
void fightStep(int k) {
  if (fightStepSaves(k)) {
    endOfRound();
    return;
  }
  if (k % 9 == 4) {
    doUndoAction(UA_UNDO);
    return;
  }
  if (k % 9 == 6) {
    doUndoAction(UA_REDO);
    return;
  }
  // A blow or a heal: hit points, a note of whom it was, the log line.
  VORNplayer &p = players[FIGHTERS[k % 5]];
  // For k = 5: (35 % 11) + 1 = 3, and 5 % 3 is not 0, so slot 0 loses 3.
  int amount = (k * 7) % 11 + 1;
  p.i_hp[HP_CUR] += (k % 3 == 0) ? amount : -amount;
  if (p.i_hp[HP_CUR] < 50) p.i_hp[HP_CUR] = 150;  // nobody falls
  p.i_whomAttacked[0][1] = k;
  writeLogf("Step %d: %d hit points", k, p.i_hp[HP_CUR]);
}

std::string tablesFingerprint() {
  std::string view = journalViewState();
  // The view state is zeroed at its own length while hashing and then put back, so what is only
  // selected leaves the fingerprint unchanged.
  journalSetViewState(std::string(view.size(), '\0'));
  uint64_t h = fnv(players, sizeof players);
  h = fnv(&config, sizeof config, h);
  h = fnv(qkmonsters, sizeof qkmonsters, h);
  journalSetViewState(view);
  return hex(h);
}

std::string fileFingerprint(const std::string &path) {
  std::string bytes;
  // "none" is returned only when the read fails with nothing read; otherwise the hash is followed
  // by the byte count.
  if (!readWholeFile(path.c_str(), bytes) && bytes.empty()) return "none";
  return hex(fnv(bytes.data(), bytes.size())) + ":" + std::to_string(bytes.size());
}

std::string fightFingerprints() {
  return tablesFingerprint() + " " + fileFingerprint(std::string(systemDir) + "system.dat") + " " +
         fileFingerprint(std::string(systemDir) + "player.dat") + " " +
         fileFingerprint(std::string(systemDir) + "monst.dat");
}
