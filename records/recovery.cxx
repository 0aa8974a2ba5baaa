// journal.dat: the journal's entries on disk as they are recorded.
#include "records/recovery.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "records/journal.h"
#include "records/operation.h"
#include "records/savequeue.h"
#include "records/vornfiles.h"
#include "records/vornrecords.h"

namespace {
const char MAGIC[8] = {'V', 'O', 'R', 'N', 'J', 'R', 'N', '1'};
const size_t HEADER_BYTES = 8 + 8 + 4 + 4;
const size_t ENTRY_HEADER = 4 + 8 + 4 + 4;  // the journal's own entry header
// No change of the tables comes near this: a larger length is damage.
const uint32_t MAX_ENTRY = 64u << 20;

int fd = -1;
bool started = false;  // since start-up, until stopped
std::vector<uint64_t> written;  // the ids in force as the file has them
int syncedRound = 0;
// The frames written since a save copied the tables, kept until that save
// is on disk and the file starts again from it.
bool capturing = false;
std::string sinceMark;

uint32_t get32(const std::string &s, size_t at) {
  uint32_t v;
  memcpy(&v, s.data() + at, 4);
  return v;
}
void put32(std::string &s, uint32_t v) { s.append(reinterpret_cast<const char *>(&v), 4); }

// Whether an entry's ranges fit the table space and fill it exactly.
bool entryWellFormed(const std::string &e) {
  if (e.size() < ENTRY_HEADER) return false;
  const size_t total = journalTableOffset(JT_TABLES);
  size_t at = ENTRY_HEADER + static_cast<size_t>(get32(e, 12));
  uint32_t count = get32(e, 16);
  for (uint32_t r = 0; r < count; r++) {
    if (at > e.size() || e.size() - at < 8) return false;
    uint32_t offset = get32(e, at), length = get32(e, at + 4);
    if (offset > total || length > total - offset || (e.size() - at - 8) / 2 < length) return false;
    at += 8 + 2 * static_cast<size_t>(length);
  }
  return at == e.size();
}

template <class F> void eachRange(const std::string &e, F f) {
  size_t at = ENTRY_HEADER + static_cast<size_t>(get32(e, 12));
  uint32_t count = get32(e, 16);
  for (uint32_t r = 0; r < count; r++) {
    uint32_t offset = get32(e, at), length = get32(e, at + 4);
    f(offset, length, at + 8);
    at += 8 + 2 * static_cast<size_t>(length);
  }
}

bool writeAll(int to, const std::string &bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(to, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

std::vector<uint64_t> idsInForce() {
  std::vector<uint64_t> ids;
  for (size_t i = 0; i < journalApplied(); i++) ids.push_back(journalEntryId(i));
  return ids;
}

long indexOf(uint64_t id) {
  for (size_t i = journalSize(); i-- > 0;)
    if (journalEntryId(i) == id) return static_cast<long>(i);
  return -1;
}

void appendHook() { appendJournalFile(); }

// Syncs a file on the save worker: a sync can take longer than a frame.
void syncSoon(int file) {
  if (!queueSync(file)) fsync(file);
}

}  // namespace

uint32_t crc32Of(const void *data, size_t n) {
  static uint32_t table[256];
  static bool made = false;
  if (!made) {
    for (uint32_t i = 0; i < 256; i++) {
      uint32_t c = i;
      for (int k = 0; k < 8; k++) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      table[i] = c;
    }
    made = true;
  }
  uint32_t c = 0xffffffffu;
  const unsigned char *p = static_cast<const unsigned char *>(data);
  for (size_t i = 0; i < n; i++) c = table[(c ^ p[i]) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

std::string journalFileHeader(int round, int64_t time) {
  std::string h(MAGIC, sizeof MAGIC);
  h.append(reinterpret_cast<const char *>(&time), 8);
  int32_t r = round;
  h.append(reinterpret_cast<const char *>(&r), 4);
  put32(h, crc32Of(h.data(), h.size()));
  return h;
}

std::string journalFileFrame(const std::string &entry) {
  std::string f;
  f.reserve(entry.size() + 8);
  put32(f, static_cast<uint32_t>(entry.size()));
  put32(f, crc32Of(entry.data(), entry.size()));
  f += entry;
  return f;
}

JournalFile readJournalFile(const char *path) {
  JournalFile j;
  std::string bytes;
  readWholeFile(path, bytes);  // what could be read is judged below; nothing is no journal
  if (bytes.size() < HEADER_BYTES || memcmp(bytes.data(), MAGIC, sizeof MAGIC) != 0 ||
      get32(bytes, 20) != crc32Of(bytes.data(), 20)) {
    j.damagedEnd = !bytes.empty();
    return j;
  }
  j.header = true;
  memcpy(&j.time, bytes.data() + 8, 8);
  int32_t round;
  memcpy(&round, bytes.data() + 16, 4);
  j.round = round;
  size_t at = HEADER_BYTES;
  while (at < bytes.size()) {
    if (bytes.size() - at < 8) break;
    uint32_t length = get32(bytes, at), crc = get32(bytes, at + 4);
    if (length > MAX_ENTRY || bytes.size() - at - 8 < length) break;
    if (crc32Of(bytes.data() + at + 8, length) != crc) break;
    std::string e = bytes.substr(at + 8, length);
    if (!entryWellFormed(e)) break;
    j.entries.push_back(std::move(e));
    at += 8 + length;
  }
  j.damagedEnd = at < bytes.size();
  return j;
}

std::string inverseEntry(const std::string &entry, int64_t now) {
  if (!entryWellFormed(entry)) return "";
  uint32_t descLength = get32(entry, 12);
  std::string text = "Undone: " + entry.substr(ENTRY_HEADER, descLength);
  std::string e = entry.substr(0, 4);
  e.append(reinterpret_cast<const char *>(&now), 8);
  put32(e, static_cast<uint32_t>(text.size()));
  e.append(entry, 16, 4);
  e += text;
  eachRange(entry, [&](uint32_t offset, uint32_t length, size_t old) {
    put32(e, offset);
    put32(e, length);
    e.append(entry, old + length, length);
    e.append(entry, old, length);
  });
  return e;
}

bool entriesChangeTables(const std::vector<std::string> &entries) {
  // The bytes as they stand now, then each range's newest bytes over them.
  const size_t total = journalTableOffset(JT_TABLES);
  std::string now(total, '\0');
  auto copyTables = [&](std::string &into) {
    memcpy(&into[journalTableOffset(JT_PLAYERS)], players, sizeof players);
    memcpy(&into[journalTableOffset(JT_CONFIG)], &config, sizeof config);
    memcpy(&into[journalTableOffset(JT_QKMONSTERS)], qkmonsters, sizeof qkmonsters);
  };
  copyTables(now);
  std::string after = now;
  for (const std::string &e : entries)
    if (entryWellFormed(e))
      eachRange(e, [&](uint32_t offset, uint32_t length, size_t old) { after.replace(offset, length, e, old + length, length); });
  return after != now;
}

std::string journalFilePath() {
  char path[sizeof systemDir + 16];
  systemPath(path, sizeof path, "journal.dat");
  return path;
}

std::string refusedJournalPath() { return journalFilePath() + ".old"; }

// The frames that take the file from the entries `base` (in force as the
// file has them) to those in force now: undone ones as their inverses,
// newest first, then the new ones; `base` becomes the ids now in force.
static std::string framesSince(std::vector<uint64_t> &base) {
  std::vector<uint64_t> now = idsInForce();
  if (!base.empty() && indexOf(base.back()) < 0) {
    // The journal started again (its entries are gone): the file follows
    // from here.
    base = now;
    return "";
  }
  // Entries dropped as the oldest are no longer in either list.
  uint64_t oldest = journalSize() > 0 ? journalEntryId(0) : 0;
  size_t drop = 0;
  while (drop < base.size() && base[drop] < oldest) drop++;
  base.erase(base.begin(), base.begin() + static_cast<long>(drop));
  size_t same = 0;
  while (same < base.size() && same < now.size() && base[same] == now[same]) same++;

  std::string frames;
  int64_t clock = static_cast<int64_t>(::time(nullptr));
  for (size_t i = base.size(); i-- > same;) {
    long at = indexOf(base[i]);
    if (at >= 0) frames += journalFileFrame(inverseEntry(journalEntryBytes(static_cast<size_t>(at)), clock));
  }
  for (size_t i = same; i < now.size(); i++) frames += journalFileFrame(journalEntryBytes(static_cast<size_t>(indexOf(now[i]))));
  base = now;
  return frames;
}

// Starts the file afresh: the header (round and time of the save it
// follows), then `frames`, written whole beside it and renamed over it.
static bool writeJournalFile(int round, int64_t time, const std::string &frames) {
  stopJournalFile();
  started = true;
  written = idsInForce();
  syncedRound = config.i_roundCount;
  const std::string bytes = journalFileHeader(round, time) + frames;
  // A save's end or a load waits for no disk: the new file and its name
  // are synced by the save worker.
  std::string path = journalFilePath();
  fd = replaceFileUnsynced(path.c_str(), bytes.data(), bytes.size());
  if (fd < 0) return false;
  syncSoon(fd);
  int folder = open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    syncSoon(folder);
    close(folder);
  }
  return true;
}

bool startJournalFile(int round, int64_t time, bool withEntriesInForce) {
  std::vector<uint64_t> none;
  return writeJournalFile(round, time, withEntriesInForce ? framesSince(none) : "");
}

void stopJournalFile() {
  if (fd >= 0) close(fd);
  fd = -1;
  started = false;
  written.clear();
  capturing = false;
  sinceMark.clear();
}

bool restartJournalFile() {
  if (!started) return true;
  return startJournalFile(config.i_roundCount, static_cast<int64_t>(::time(nullptr)), false);
}

bool setJournalAside() {
  if (!started) return true;
  const std::string path = journalFilePath();
  stopJournalFile();
  rename(path.c_str(), refusedJournalPath().c_str());
  return startJournalFile(config.i_roundCount, static_cast<int64_t>(::time(nullptr)), false);
}

JournalMark journalMark() {
  capturing = true;
  sinceMark.clear();
  JournalMark m;
  m.round = config.i_roundCount;
  m.time = static_cast<int64_t>(::time(nullptr));
  return m;
}

bool restartJournalFile(const JournalMark &saved) {
  if (!started) return true;
  // The frames written since the mark are exactly the changes the save's
  // copy does not hold (an undo among them as its inverse).
  std::string frames;
  frames.swap(sinceMark);
  frames += framesSince(written);  // any not appended yet come last
  return writeJournalFile(saved.round, saved.time, frames);
}

void appendJournalFile() {
  if (fd < 0 && !capturing) return;
  // Most operations (a click that selects) change nothing in the journal.
  static unsigned long seen = 0;
  if (journalVersion() == seen && config.i_roundCount == syncedRound) return;
  seen = journalVersion();
  std::string frames = framesSince(written);
  if (capturing) sinceMark += frames;
  if (fd < 0) return;
  if (!frames.empty() && !writeAll(fd, frames)) {
    // A full disk: the file is no use from here on; the next save starts it
    // again.
    close(fd);
    fd = -1;
    return;
  }
  if (config.i_roundCount != syncedRound) {
    syncSoon(fd);
    syncedRound = config.i_roundCount;
  }
}

void recoveryInstall() { onOperationEnd(appendHook); }
