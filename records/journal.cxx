// The journal of accepted changes: the shadow image, the comparison at the
// end of an operation and the flat entries.
#include "records/journal.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <utility>
#include <vector>

#include "records/operation.h"
#include "records/vornrecords.h"

namespace {
struct Table {
  unsigned char *base;
  size_t size;
};
Table tables[JT_TABLES] = {{reinterpret_cast<unsigned char *>(players), sizeof players},
                           {reinterpret_cast<unsigned char *>(&config), sizeof config},
                           {reinterpret_cast<unsigned char *>(qkmonsters), sizeof qkmonsters}};

size_t tableStart(int t) {
  size_t at = 0;
  for (int i = 0; i < t; i++) at += tables[i].size;
  return at;
}
const size_t TOTAL = sizeof players + sizeof config + sizeof qkmonsters;
unsigned char *liveAt(size_t offset) {
  for (const Table &t : tables) {
    if (offset < t.size) return t.base + offset;
    offset -= t.size;
  }
  return nullptr;
}

// View state: which slot the form edits, the action being prepared, the
// maps of the lists to the slots they show, the scratch slots the form and
// the library work in. Selecting changes these; only with a real change do
// they go into an entry.
struct Range {
  size_t from, to;
};
std::vector<Range> viewRanges() {
  std::vector<Range> v;
  const size_t c = tableStart(JT_CONFIG);
  v.push_back({offsetof(VORNsystem, i_editID) + c, offsetof(VORNsystem, i_roundsSave) + c});
  for (int row = 0; row < ID_ROWS; row++) {
    if (row == IDL_INITIATORS) continue;  // the order of action is game state
    size_t at = c + offsetof(VORNsystem, i_idList) + row * sizeof config.i_idList[0];
    v.push_back({at, at + sizeof config.i_idList[0]});
  }
  v.push_back({sizeof(VORNplayer) * NUM_CREATURES, sizeof players});
  // Neighbours join: a changed range may run from one row into the next.
  std::vector<Range> joined;
  for (const Range &r : v) {
    if (!joined.empty() && joined.back().to == r.from) joined.back().to = r.to;
    else joined.push_back(r);
  }
  return joined;
}
const std::vector<Range> views = viewRanges();

bool viewOnly(size_t from, size_t to) {
  for (const Range &r : views)
    if (from >= r.from && to <= r.to) return true;
  return false;
}

std::vector<unsigned char> shadow;
std::deque<std::string> entries;
std::deque<uint64_t> ids;  // one per entry, rising, never reused
uint64_t lastId = 0;
size_t applied = 0;
size_t totalBytes = 0;
unsigned long version = 0;

// What the running operation is called.
std::string named;
std::string firstLogLine;
int logLines = 0;

std::string defaultFallback() { return "Change"; }

// Differing bytes closer than this join one range: a range costs 8 bytes
// of header.
const size_t JOIN_GAP = 8;
const size_t BLOCK = 4096;
const size_t SMALL = 64;

// The ranges where a differs from b (n bytes), from offset base on.
void compare(const unsigned char *a, const unsigned char *b, size_t n, size_t base, std::vector<Range> &out) {
  size_t i = 0;
  while (i < n) {
    size_t block = n - i < BLOCK ? n - i : BLOCK;
    if (memcmp(a + i, b + i, block) == 0) {
      i += block;
      continue;
    }
    size_t end = i + block;
    while (i < end) {
      if (end - i >= SMALL && memcmp(a + i, b + i, SMALL) == 0) {
        i += SMALL;
        continue;
      }
      if (a[i] == b[i]) {
        i++;
        continue;
      }
      size_t start = i, last = i;
      for (size_t j = i + 1; j < n && j - last <= JOIN_GAP; j++)
        if (a[j] != b[j]) last = j;
      out.push_back({base + start, base + last + 1});
      i = last + 1;  // past the block when the range ran on: the outer loop goes on
    }
  }
}

void put32(std::string &s, uint32_t v) { s.append(reinterpret_cast<const char *>(&v), sizeof v); }
uint32_t get32(const std::string &s, size_t at) {
  uint32_t v;
  memcpy(&v, s.data() + at, sizeof v);
  return v;
}
const size_t HEADER = 4 + 8 + 4 + 4;

std::string description() {
  if (!named.empty()) return named;
  if (!firstLogLine.empty()) return logLines > 1 ? firstLogLine + " ..." : firstLogLine;
  return journalFallbackName ? journalFallbackName() : defaultFallback();
}

void forgetOperation() {
  named.clear();
  firstLogLine.clear();
  logLines = 0;
}

// Calls f(offset, length, position of the old bytes) for every range.
template <class F> void eachRange(const std::string &e, F f) {
  uint32_t descLength = get32(e, 12), count = get32(e, 16);
  size_t at = HEADER + descLength;
  for (uint32_t r = 0; r < count; r++) {
    uint32_t offset = get32(e, at), length = get32(e, at + 4);
    f(offset, length, at + 8);
    at += 8 + 2 * static_cast<size_t>(length);
  }
}

// Writes the old (or new) bytes of an entry into the tables and the shadow.
void apply(const std::string &e, bool newBytes) {
  // The view state as of the last entry first: the tables become exactly
  // what they were at an entry, selection and list maps included.
  for (const Range &r : views) memcpy(liveAt(r.from), &shadow[r.from], r.to - r.from);
  eachRange(e, [&](uint32_t offset, uint32_t length, size_t old) {
    const char *bytes = e.data() + old + (newBytes ? length : 0);
    memcpy(&shadow[offset], bytes, length);
    // A range never crosses from one table into the next: the comparison
    // runs table by table.
    memcpy(liveAt(offset), bytes, length);
  });
}

void dropOldest() {
  while (entries.size() > JOURNAL_MAX_ENTRIES || (totalBytes > JOURNAL_MAX_BYTES && entries.size() > 1)) {
    totalBytes -= entries.front().size();
    entries.pop_front();
    ids.pop_front();
    if (applied > 0) applied--;
  }
}

void recordHook() { journalRecord(); }
}  // namespace

std::string (*journalFallbackName)() = defaultFallback;

size_t journalTableOffset(int table) { return table >= 0 && table < JT_TABLES ? tableStart(table) : TOTAL; }
size_t journalTableSize(int table) { return table >= 0 && table < JT_TABLES ? tables[table].size : 0; }

void journalStart() {
  shadow.resize(TOTAL);
  for (int t = 0; t < JT_TABLES; t++) memcpy(&shadow[tableStart(t)], tables[t].base, tables[t].size);
  entries.clear();
  ids.clear();
  applied = 0;
  totalBytes = 0;
  version++;
  forgetOperation();
}

void journalInstall() { onOperationEnd(recordHook); }

void journalName(const char *text) {
  if (inOperation() && text) named = text;
}

void journalNamef(const char *fmt, ...) {
  char text[256];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(text, sizeof text, fmt, ap);
  va_end(ap);
  journalName(text);
}

void journalNoteLogLine(const char *line) {
  if (!inOperation() || !line) return;
  while (*line == ' ') line++;
  if (!*line) return;
  if (logLines++ == 0) firstLogLine.assign(line, strnlen(line, 200));
}

bool journalRecord() {
  if (shadow.size() != TOTAL) {
    forgetOperation();
    return false;
  }
  static std::vector<Range> changed;
  changed.clear();
  for (int t = 0; t < JT_TABLES; t++) {
    size_t at = tableStart(t);
    compare(tables[t].base, &shadow[at], tables[t].size, at, changed);
  }
  bool real = false;
  for (const Range &r : changed)
    if (!viewOnly(r.from, r.to)) real = true;
  if (!real) {
    forgetOperation();
    return false;
  }

  int32_t round;
  memcpy(&round, &shadow[tableStart(JT_CONFIG) + offsetof(VORNsystem, i_roundCount)], sizeof round);
  int64_t now = static_cast<int64_t>(time(nullptr));
  std::string text = description();
  forgetOperation();

  size_t size = HEADER + text.size();
  for (const Range &r : changed) size += 8 + 2 * (r.to - r.from);
  std::string e;
  e.reserve(size);
  e.append(reinterpret_cast<const char *>(&round), 4);
  e.append(reinterpret_cast<const char *>(&now), 8);
  put32(e, static_cast<uint32_t>(text.size()));
  put32(e, static_cast<uint32_t>(changed.size()));
  e += text;
  for (const Range &r : changed) {
    size_t n = r.to - r.from;
    put32(e, static_cast<uint32_t>(r.from));
    put32(e, static_cast<uint32_t>(n));
    e.append(reinterpret_cast<const char *>(&shadow[r.from]), n);
    const unsigned char *live = liveAt(r.from);
    e.append(reinterpret_cast<const char *>(live), n);
    memcpy(&shadow[r.from], live, n);
  }

  // A new change after an undo: the undone entries can no longer be redone.
  while (entries.size() > applied) {
    totalBytes -= entries.back().size();
    entries.pop_back();
    ids.pop_back();
  }
  totalBytes += e.size();
  entries.push_back(std::move(e));
  ids.push_back(++lastId);
  applied = entries.size();
  dropOldest();
  version++;
  return true;
}

std::string journalViewState() {
  std::string view;
  for (const Range &r : views) view.append(reinterpret_cast<const char *>(liveAt(r.from)), r.to - r.from);
  return view;
}

void journalSetViewState(const std::string &view) {
  size_t at = 0;
  for (const Range &r : views) {
    if (at + (r.to - r.from) > view.size()) return;
    memcpy(liveAt(r.from), view.data() + at, r.to - r.from);
    at += r.to - r.from;
  }
}

unsigned long journalVersion() { return version; }

size_t journalSize() { return entries.size(); }
size_t journalApplied() { return applied; }
size_t journalBytes() { return totalBytes; }

JournalEntryView journalEntry(size_t index) {
  JournalEntryView v;
  if (index >= entries.size()) return v;
  const std::string &e = entries[index];
  int32_t round;
  memcpy(&round, e.data(), 4);
  memcpy(&v.time, e.data() + 4, 8);
  v.round = round;
  uint32_t descLength = get32(e, 12);
  v.description.assign(e, HEADER, descLength);
  eachRange(e, [&](uint32_t offset, uint32_t, size_t) {
    v.ranges++;
    for (int t = JT_TABLES - 1; t >= 0; t--)
      if (offset >= tableStart(t)) {
        v.tables[t] = true;
        break;
      }
  });
  return v;
}

const std::string &journalEntryBytes(size_t index) {
  static const std::string none;
  return index < entries.size() ? entries[index] : none;
}

uint64_t journalEntryId(size_t index) { return index < ids.size() ? ids[index] : 0; }

uint64_t journalTopId() { return applied > 0 ? ids[applied - 1] : 0; }

bool journalAdopt(const std::string &entry) {
  // The same checks a replay needs: every range inside the table space and
  // the entry exactly as long as its ranges say.
  if (entry.size() < HEADER || shadow.size() != TOTAL) return false;
  uint32_t descLength = get32(entry, 12), count = get32(entry, 16);
  size_t at = HEADER + static_cast<size_t>(descLength);
  for (uint32_t r = 0; r < count; r++) {
    if (at > entry.size() || entry.size() - at < 8) return false;
    uint32_t offset = get32(entry, at), length = get32(entry, at + 4);
    if (offset > TOTAL || length > TOTAL - offset || (entry.size() - at - 8) / 2 < length) return false;
    at += 8 + 2 * static_cast<size_t>(length);
  }
  if (at != entry.size()) return false;
  totalBytes += entry.size();
  entries.push_back(entry);
  ids.push_back(++lastId);
  version++;
  return true;
}

bool journalEntryTouches(size_t index, size_t offset, size_t length) {
  if (index >= entries.size()) return false;
  bool touched = false;
  eachRange(entries[index], [&](uint32_t from, uint32_t n, size_t) {
    if (from < offset + length && offset < from + static_cast<size_t>(n)) touched = true;
  });
  return touched;
}

bool journalUndo() {
  if (applied == 0 || shadow.size() != TOTAL) return false;
  apply(entries[--applied], false);
  version++;
  return true;
}

bool journalRedo() {
  if (applied >= entries.size() || shadow.size() != TOTAL) return false;
  apply(entries[applied++], true);
  version++;
  return true;
}

void journalGoTo(long index) {
  if (index < -1) index = -1;
  size_t target = static_cast<size_t>(index + 1);
  if (target > entries.size()) target = entries.size();
  while (applied > target && journalUndo()) {
  }
  while (applied < target && journalRedo()) {
  }
}
