// Backup generations in backups/ of the game directory.
#include "records/backups.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>

#include "records/vornfiles.h"
#include "records/vornrecords.h"

namespace {
std::mutex lock;
std::string lastGeneration;
int sameSecond = 0;
std::string warning;       // waiting for the main thread
std::string lastWarned;    // given already; cleared when a backup works

const size_t STAMP = 19;  // "2026-12-16_20-14-05"

// Whether text is a generation name: the stamp, perhaps "-N" after it.
bool isGeneration(const std::string &text) {
  if (text.size() < STAMP) return false;
  static const char form[] = "dddd-dd-dd_dd-dd-dd";
  for (size_t i = 0; i < STAMP; i++)
    if (form[i] == 'd' ? !(text[i] >= '0' && text[i] <= '9') : text[i] != form[i]) return false;
  if (text.size() == STAMP) return true;
  if (text[STAMP] != '-' || text.size() == STAMP + 1) return false;
  for (size_t i = STAMP + 1; i < text.size(); i++)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

// Generations in time order: the stamp, then the number after it.
bool older(const std::string &a, const std::string &b) {
  int c = a.compare(0, STAMP, b, 0, STAMP);
  if (c != 0) return c < 0;
  long na = a.size() > STAMP ? atol(a.c_str() + STAMP + 1) : 1, nb = b.size() > STAMP ? atol(b.c_str() + STAMP + 1) : 1;
  return na < nb;
}

std::vector<std::string> folderNames() {
  std::vector<std::string> names;
  DIR *d = opendir(backupDir().c_str());
  if (!d) return names;
  while (struct dirent *e = readdir(d)) names.push_back(e->d_name);
  closedir(d);
  return names;
}

void fail(const std::string &what) {
  std::lock_guard<std::mutex> hold(lock);
  if (what != lastWarned && warning.empty()) warning = what;
}

// Tells why no backup of `name` could be kept, from errno; false.
bool cannotKeep(const std::string &name) {
  const std::string why = strerror(errno);
  fail("No backup of " + name + " could be kept in " + backupDir() + " (" + why + ")");
  return false;
}

void worked() {
  std::lock_guard<std::mutex> hold(lock);
  lastWarned.clear();
}

bool makeFolder() {
  std::string dir = backupDir();
  if (mkdir(dir.c_str(), 0755) == 0) return true;
  struct stat st;
  return errno == EEXIST && stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Removes the oldest copies of `name` beyond the limit.
void trim(const std::string &name) {
  std::vector<std::string> kept;
  const std::string prefix = name + ".";
  for (const std::string &n : folderNames())
    if (n.compare(0, prefix.size(), prefix) == 0 && isGeneration(n.substr(prefix.size())))
      kept.push_back(n.substr(prefix.size()));
  std::sort(kept.begin(), kept.end(), older);
  for (size_t i = 0; i + BACKUP_GENERATIONS < kept.size(); i++) remove(backupPath(name, kept[i]).c_str());
}

}  // namespace

std::string backupDir() { return std::string(systemDir) + "backups/"; }

std::string backupName(const std::string &path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string backupPath(const std::string &name, const std::string &generation) {
  return backupDir() + name + "." + generation;
}

std::string newBackupGeneration() {
  time_t now = time(nullptr);
  struct tm local;
  char stamp[32] = "0000-00-00_00-00-00";
  if (localtime_r(&now, &local)) strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
  std::lock_guard<std::mutex> hold(lock);
  std::string generation = stamp;
  if (lastGeneration.compare(0, STAMP, generation) == 0) generation += "-" + std::to_string(++sameSecond);
  else sameSecond = 1;
  lastGeneration = generation;
  return generation;
}

bool keepBackup(const std::string &path, const std::string &generation) {
  struct stat st;
  // Only a file is replaced by a save; nothing there (or a folder, which
  // the save reports itself) leaves nothing to keep.
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
  if (lstat(path.c_str(), &st) != 0) return true;
  const std::string name = backupName(path);
  if (!makeFolder()) {
    const std::string why = strerror(errno);
    fail("No backup could be kept: " + backupDir() + " is not a folder that can be written (" + why + ")");
    return false;
  }
  const std::string to = backupPath(name, generation);
  // The save renames a new file over the old one: a second name for the old
  // file keeps it whole, without a copy. A link, or a folder on another
  // device, is copied.
  bool kept = S_ISREG(st.st_mode) && link(path.c_str(), to.c_str()) == 0;
  if (!kept) {
    std::string bytes;
    kept = readWholeFile(path.c_str(), bytes) && writeFileAtomic(to.c_str(), bytes.data(), bytes.size());
    if (kept && stat(path.c_str(), &st) == 0) {
      struct timespec times[2] = {st.st_atim, st.st_mtim};
      utimensat(AT_FDCWD, to.c_str(), times, 0);
    }
  }
  if (!kept) return cannotKeep(path);
  worked();
  trim(name);
  return true;
}

bool storeBackup(const std::string &name, const std::string &bytes, const std::string &generation) {
  if (!makeFolder() || !writeFileAtomic(backupPath(name, generation).c_str(), bytes.data(), bytes.size()))
    return cannotKeep(name);
  worked();
  trim(name);
  return true;
}

std::string takeBackupWarning() {
  std::lock_guard<std::mutex> hold(lock);
  std::string w;
  w.swap(warning);
  if (!w.empty()) lastWarned = w;
  return w;
}

std::vector<BackupGeneration> listBackups() {
  std::map<std::string, BackupGeneration> found;
  const std::string system = "system.dat.";
  std::vector<std::string> names = folderNames();
  for (const std::string &n : names)
    if (n.compare(0, system.size(), system) == 0 && isGeneration(n.substr(system.size()))) {
      BackupGeneration g;
      g.name = n.substr(system.size());
      g.system = true;
      static VORNsystem read;
      memset(&read, 0, sizeof read);
      std::string path = backupPath("system.dat", g.name);
      long got = readFileInto(path.c_str(), &read, sizeof read);
      if (got == static_cast<long>(sizeof read)) {
        g.round = read.i_roundCount;
        char name[sizeof read.c_partyFilename];
        copyText(name, read.c_partyFilename);
        g.party = name;
        copyText(name, read.c_monstFilename);
        g.monsters = name;
      }
      struct stat st;
      if (stat(path.c_str(), &st) == 0) g.saved = static_cast<int64_t>(st.st_mtime);
      found[g.name] = g;
    }
  for (const std::string &n : names) {
    size_t dot = std::string::npos;
    // The generation is the part after the first dot that begins a stamp.
    for (size_t at = n.find('.'); at != std::string::npos; at = n.find('.', at + 1))
      if (isGeneration(n.substr(at + 1))) {
        dot = at;
        break;
      }
    if (dot == std::string::npos) continue;
    auto g = found.find(n.substr(dot + 1));
    if (g != found.end()) g->second.files.push_back(n.substr(0, dot));
  }
  std::vector<BackupGeneration> list;
  for (auto &kv : found) list.push_back(kv.second);
  std::sort(list.begin(), list.end(),
            [](const BackupGeneration &a, const BackupGeneration &b) { return older(b.name, a.name); });
  for (BackupGeneration &g : list) std::sort(g.files.begin(), g.files.end());
  return list;
}
