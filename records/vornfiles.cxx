// The file service: the system directory and the paths in it, binary reads,
// atomic writes, the text and note files and the log. Below every page and
// operation: it includes none of them.
#include "records/vornfiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "records/backups.h"
#include "records/journal.h"
#include "records/operation.h"
#include "records/vornrecords.h"

char systemDir[4100] = "./";

static void alertOnStandardError(const char *message) { fprintf(stderr, "%s\n", message); }
void (*vornFileAlert)(const char *) = alertOnStandardError;

// ---------------------------------------------------------------- paths
void setSystemDir() {
  char cwd[sizeof systemDir - 2];
  if (!getcwd(cwd, sizeof cwd)) {
    // Unreadable or absurdly long: the relative current directory still
    // names the same place, since the program never changes it.
    snprintf(systemDir, sizeof systemDir, "./");
    return;
  }
  // Backslashes are legitimate file-name characters here, so the path is
  // kept as it is; only the separator is appended.
  snprintf(systemDir, sizeof systemDir, "%s/", cwd);
  if (strcmp(systemDir, "//") == 0) snprintf(systemDir, sizeof systemDir, "/");
}

void systemPath(char *out, size_t size, const char *name) { snprintf(out, size, "%s%s", systemDir, name); }

static size_t dirPrefixLength() {
  size_t n = strlen(systemDir);
  return n > 0 ? n - 1 : 0;
}

void dataFilePath(char *out, size_t size, const char *stored) {
  char name[44];
  copyText(name, stored);
  // A stored name outside the system directory is an absolute path, which
  // only makes sense as it stands.
  if (name[0] == '/' || strncasecmp(name, systemDir, dirPrefixLength()) == 0) snprintf(out, size, "%s", name);
  else snprintf(out, size, "%s%s", systemDir, name);
}

// The path with "." and ".." taken away and no double "/", without
// looking at the file system.
static std::string lexicalPath(const std::string &path) {
  std::vector<std::string> parts;
  size_t at = 0;
  while (at <= path.size()) {
    size_t end = path.find('/', at);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(at, end - at);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    at = end + 1;
  }
  std::string out;
  for (const std::string &p : parts) out += "/" + p;
  return out.empty() ? "/" : out;
}

bool leadsOutside(const char *path, const char *dir) {
  std::string inside = lexicalPath(dir);
  if (inside != "/") inside += "/";
  std::string target = lexicalPath(path[0] == '/' ? path : std::string(dir) + "/" + path);
  return target.compare(0, inside.size(), inside) != 0;
}

const char *nameToStore(const char *picked) {
  // Inside the game directory means the whole directory, its final "/"
  // included: "<game>2/party.dat" is a sibling folder, not a file in it.
  // The file system tells names apart by case, so the comparison does too.
  size_t n = strlen(systemDir);
  if (strncmp(picked, systemDir, n) == 0) return picked + n;
  return picked;
}

void pickedFileName(char out[44], const char *picked) { copyText(out, 44, nameToStore(picked)); }

// ---------------------------------------------------------------- files
// A save never writes the file it replaces: it writes a temporary file
// beside it, named after it with ".vorn-tmp." and six characters unique to
// this program run and write, and renames that over it. The names let the
// next start tell its own leftovers from the game master's files.
static const char TEMP_MARK[] = ".vorn-tmp.";
static const size_t TEMP_UNIQUE = 6;
// The marker of a save whose files are being renamed into place: the pairs
// of temporary and target names, so a save cut between its renames is
// completed at the next start.
static const char SAVE_MARKER[] = "vorn-save.journal";
static const char SAVE_MARKER_HEAD[] = "VORN save 1";
static const char NOT_REGULAR[] = "it is not a regular file";

static std::string systemMessage(int error) {
  char buffer[256];
  // The GNU strerror_r: thread-safe, returns the text (maybe not in buffer).
  return strerror_r(error, buffer, sizeof buffer);
}

std::string directoryOf(const std::string &path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Where a save of path really goes: through symbolic links to the file they
// name, so a file linked elsewhere stays linked. "" with the reason in why
// when that is not a regular file (a folder, a device) or cannot be found.
static std::string saveTarget(const char *path, std::string &why) {
  std::string at = path;
  for (int hops = 0; hops < 40; hops++) {
    struct stat st;
    if (lstat(at.c_str(), &st) != 0) {
      if (errno == ENOENT) return at;  // a new file
      why = systemMessage(errno);
      return "";
    }
    if (S_ISREG(st.st_mode)) return at;
    if (!S_ISLNK(st.st_mode)) {
      why = NOT_REGULAR;
      return "";
    }
    std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    ssize_t n = readlink(at.c_str(), &link[0], link.size());
    if (n < 0 || static_cast<size_t>(n) >= link.size()) {
      why = n < 0 ? systemMessage(errno) : "the link changed while it was read";
      return "";
    }
    link.resize(static_cast<size_t>(n));
    at = link[0] == '/' ? link : directoryOf(at) + "/" + link;
  }
  why = systemMessage(ELOOP);
  return "";
}

// A new, empty temporary file beside target, created by this call alone.
static int createTemporary(const std::string &target, std::string &name) {
  static std::atomic<unsigned long> made{0};
  static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; attempt++) {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    unsigned long mix = static_cast<unsigned long>(getpid()) * 2654435761UL ^ (made++ * 40503UL) ^
                        static_cast<unsigned long>(now.tv_nsec);
    name = target + TEMP_MARK;
    for (size_t i = 0; i < TEMP_UNIQUE; i++, mix /= 36) name += digits[mix % 36];
    int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// One file of a save written to its temporary file, not yet in place.
struct Staged {
  std::string temporary, target;
  size_t image = 0;  // which image of a save
};


// Writes the temporary file of path: every byte, the permission bits of the
// file it replaces, flushed to the disk. "" when done, else the reason.
static std::string stage(const char *path, const void *data, size_t size, Staged &out) {
  std::string why;
  out.target = saveTarget(path, why);
  if (out.target.empty()) return why.empty() ? "no file name" : why;
  int fd = createTemporary(out.target, out.temporary);
  if (fd < 0) return systemMessage(errno);
  struct stat old;
  int error = 0;
  if (stat(out.target.c_str(), &old) == 0) {
    if (fchmod(fd, old.st_mode & 07777) != 0) error = errno;
    if (geteuid() == 0 && fchown(fd, old.st_uid, old.st_gid) != 0 && !error) error = errno;
  }
  const char *bytes = static_cast<const char *>(data);
  for (size_t done = 0; done < size && !error;) {
    ssize_t n = write(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) error = n < 0 ? errno : ENOSPC;
    else done += static_cast<size_t>(n);
  }
  if (!error && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && !error) error = errno;
  if (!error) return "";
  unlink(out.temporary.c_str());
  return systemMessage(error);
}

// Makes the renames in a directory last: a crash after this keeps them.
static void syncDirectory(const std::string &dir) {
  int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

std::string writeFileAtomicWhy(const char *path, const void *data, size_t size) {
  Staged staged;
  std::string why = stage(path, data, size, staged);
  if (!why.empty()) return why;
  if (rename(staged.temporary.c_str(), staged.target.c_str()) != 0) {
    why = systemMessage(errno);
    unlink(staged.temporary.c_str());
    return why;
  }
  syncDirectory(directoryOf(staged.target));
  return "";
}

bool writeFileAtomic(const char *path, const void *data, size_t size) {
  return writeFileAtomicWhy(path, data, size).empty();
}

int replaceFileUnsynced(const char *path, const void *data, size_t size) {
  std::string why, temporary;
  const std::string target = saveTarget(path, why);
  if (target.empty()) return -1;
  int fd = createTemporary(target, temporary);
  if (fd < 0) return -1;
  const char *bytes = static_cast<const char *>(data);
  bool written = fcntl(fd, F_SETFL, O_APPEND) == 0;
  for (size_t done = 0; done < size && written;) {
    ssize_t n = write(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) written = false;
    else done += static_cast<size_t>(n);
  }
  if (written && rename(temporary.c_str(), target.c_str()) == 0) return fd;
  close(fd);
  unlink(temporary.c_str());
  return -1;
}

static std::string markerContent(const std::vector<Staged> &files) {
  std::string text(SAVE_MARKER_HEAD, sizeof SAVE_MARKER_HEAD);  // with its NUL
  for (const Staged &f : files) {
    text.append(f.temporary.c_str(), f.temporary.size() + 1);
    text.append(f.target.c_str(), f.target.size() + 1);
  }
  return text;
}

std::vector<std::string> writeSaveImages(const std::vector<SaveImage> &images) {
  std::vector<std::string> failures;
  std::vector<Staged> staged;
  const std::string generation = newBackupGeneration();  // one for the files of this save
  // Every file of the save is written before any is put in place; the file
  // each replaces is kept in backups/ first (never stopping the save:
  // takeBackupWarning tells).
  for (size_t i = 0; i < images.size(); i++) {
    const SaveImage &image = images[i];
    Staged s;
    s.image = i;
    keepBackup(image.path, generation);
    std::string why;
    if (image.text && !keepOriginalText(image.path.c_str())) why = "its original could not be kept";
    else why = stage(image.path.c_str(), image.bytes.data(), image.bytes.size(), s);
    if (why.empty()) staged.push_back(s);
    else failures.push_back(image.failure + (why == NOT_REGULAR ? std::string(": ") + NOT_REGULAR : ""));
  }
  if (staged.empty()) return failures;
  // Then all are renamed in one go under a marker: a save cut between the
  // renames is completed at the next start, so the files never hold two
  // different saves.
  const std::string marker = directoryOf(images.front().path) + "/" + SAVE_MARKER;
  std::string content = markerContent(staged);
  bool marked = staged.size() > 1 && writeFileAtomic(marker.c_str(), content.data(), content.size());
  std::vector<std::string> dirs;
  for (size_t i = 0; i < staged.size(); i++) {
    if (rename(staged[i].temporary.c_str(), staged[i].target.c_str()) != 0) {
      unlink(staged[i].temporary.c_str());
      failures.push_back(images[staged[i].image].failure);
    }
    std::string dir = directoryOf(staged[i].target);
    bool known = false;
    for (const std::string &d : dirs) known = known || d == dir;
    if (!known) dirs.push_back(dir);
  }
  for (const std::string &d : dirs) syncDirectory(d);
  if (marked) {
    unlink(marker.c_str());
    syncDirectory(directoryOf(marker));
  }
  return failures;
}

// A temporary file of a save: target + ".vorn-tmp." + six characters.
static bool temporaryName(const std::string &name) {
  size_t at = name.rfind(TEMP_MARK);
  return at != std::string::npos && at > 0 && name.size() == at + strlen(TEMP_MARK) + TEMP_UNIQUE;
}

int recoverInterruptedSave(const char *dir) {
  std::string folder = dir;
  if (folder.empty()) folder = ".";
  if (folder.back() == '/' && folder.size() > 1) folder.pop_back();
  int repaired = 0;
  const std::string marker = folder + "/" + SAVE_MARKER;
  std::string content;
  const std::string head(SAVE_MARKER_HEAD, sizeof SAVE_MARKER_HEAD);
  if (readWholeFile(marker.c_str(), content) && content.compare(0, head.size(), head) == 0) {
    // Each temporary still there was written whole before the marker: it
    // goes where the save was putting it. Only names of this program's
    // own making are renamed, each onto the file it is named after.
    size_t at = sizeof SAVE_MARKER_HEAD;
    while (at < content.size()) {
      size_t end1 = content.find('\0', at);
      if (end1 == std::string::npos) break;
      size_t end2 = content.find('\0', end1 + 1);
      if (end2 == std::string::npos) break;
      std::string temporary = content.substr(at, end1 - at), target = content.substr(end1 + 1, end2 - end1 - 1);
      at = end2 + 1;
      struct stat st;
      if (!temporaryName(temporary) || temporary.compare(0, target.size() + strlen(TEMP_MARK), target + TEMP_MARK) != 0)
        continue;
      if (lstat(temporary.c_str(), &st) == 0 && S_ISREG(st.st_mode) && rename(temporary.c_str(), target.c_str()) == 0) {
        syncDirectory(directoryOf(target));
        repaired++;
      }
    }
  }
  unlink(marker.c_str());
  // Whatever temporary files are left were never put in place: a save cut
  // before its renames, whose previous files are whole.
  if (DIR *d = opendir(folder.c_str())) {
    while (struct dirent *e = readdir(d)) {
      std::string name = e->d_name;
      struct stat st;
      std::string path = folder + "/" + name;
      if (temporaryName(name) && lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) unlink(path.c_str());
    }
    closedir(d);
  }
  syncDirectory(folder);
  return repaired;
}

long readFileInto(const char *path, void *data, size_t size) {
  FILE *f = fopen(path, "rb");
  if (!f) return -1;
  size_t n = fread(data, 1, size, f);
  fclose(f);
  return static_cast<long>(n);
}

RecordsRead readRecordsInto(const char *path, void *data, size_t record, size_t size) {
  RecordsRead r;
  FILE *f = fopen(path, "rb");
  if (!f) return r;
  std::string image(size, '\0');
  size_t n = fread(&image[0], 1, size, f);
  if (ferror(f)) {
    // An I/O error, a folder, a file the system cannot deliver: nothing of
    // it is data, and it counts as a file that could not be read.
    int error = errno;
    fclose(f);
    errno = error;
    return r;
  }
  struct stat st;
  // A folder or a device has no size of its own: what could be read counts.
  r.fileBytes = (fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= static_cast<off_t>(n))
                    ? static_cast<long>(st.st_size)
                    : static_cast<long>(n);
  fclose(f);
  size_t whole = record > 0 ? n - n % record : 0;
  memcpy(data, image.data(), whole);
  r.taken = static_cast<long>(whole);
  return r;
}

bool readWholeFile(const char *path, std::string &out) {
  out.clear();
  FILE *f = fopen(path, "rb");
  if (!f) return false;
  char chunk[65536];
  size_t n;
  while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) out.append(chunk, n);
  bool ok = !ferror(f);
  fclose(f);
  return ok;
}

static std::string keepCopy(const char *path, const std::string &bytes, const char *suffix);

std::string keepDamagedFile(const char *path) {
  std::string bytes;
  if (!readWholeFile(path, bytes)) return "";
  return keepCopy(path, bytes, ".damaged");
}

// Main thread only: the loads and the building of a save use it.
static std::vector<std::string> unreadFiles;

void noteUnreadFile(const char *path, bool unread) {
  for (size_t i = 0; i < unreadFiles.size(); i++)
    if (unreadFiles[i] == path) unreadFiles.erase(unreadFiles.begin() + i--);
  if (unread) unreadFiles.push_back(path);
}

bool unreadAtLoad(const char *path) {
  for (const std::string &p : unreadFiles)
    if (p == path) return true;
  return false;
}

std::string notSavedReport(const char *path) {
  return std::string(path) + " was not saved: it exists but could not be read at start-up; nothing was overwritten";
}

bool existsButUnreadable(const char *path) {
  struct stat st;
  return stat(path, &st) == 0 || errno != ENOENT;
}

std::string validUtf8(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  const unsigned char *s = reinterpret_cast<const unsigned char *>(text.data());
  size_t n = text.size();
  for (size_t i = 0; i < n;) {
    unsigned c = s[i];
    size_t len = 0;
    unsigned cp = 0;
    if (c < 0x80) len = 1, cp = c;
    else if (c >= 0xc2 && c <= 0xdf) len = 2, cp = c & 0x1f;
    else if (c >= 0xe0 && c <= 0xef) len = 3, cp = c & 0x0f;
    else if (c >= 0xf0 && c <= 0xf4) len = 4, cp = c & 0x07;
    bool ok = len > 0 && i + len <= n;
    for (size_t k = 1; ok && k < len; k++) {
      if ((s[i + k] & 0xc0) != 0x80) ok = false;
      else cp = (cp << 6) | (s[i + k] & 0x3f);
    }
    // No overlong forms, no surrogate halves, nothing beyond U+10FFFF.
    if (ok && ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10ffff)) ||
               (cp >= 0xd800 && cp <= 0xdfff)))
      ok = false;
    if (ok) {
      out.append(text, i, len);
      i += len;
    } else {
      out += static_cast<char>(0xc0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3f));
      i++;
    }
  }
  return out;
}

static void appendUtf8(std::string &out, unsigned cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xc0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xe0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  }
}

static const unsigned REPLACEMENT = 0xfffd;

// UTF-16 after its byte-order mark, little or big end first; a half of a
// pair without its other half, or an odd last byte, is a replacement.
static std::string fromUtf16(const std::string &bytes, bool little) {
  std::string out;
  const unsigned char *b = reinterpret_cast<const unsigned char *>(bytes.data());
  size_t n = bytes.size();
  auto unit = [&](size_t i) -> unsigned { return little ? b[i] | (b[i + 1] << 8) : (b[i] << 8) | b[i + 1]; };
  for (size_t i = 2; i < n; i += 2) {
    if (i + 1 >= n) {
      appendUtf8(out, REPLACEMENT);
      break;
    }
    unsigned u = unit(i);
    if (u >= 0xd800 && u <= 0xdbff && i + 3 < n && unit(i + 2) >= 0xdc00 && unit(i + 2) <= 0xdfff) {
      appendUtf8(out, 0x10000 + ((u - 0xd800) << 10) + (unit(i + 2) - 0xdc00));
      i += 2;
    } else if (u >= 0xd800 && u <= 0xdfff) {
      appendUtf8(out, REPLACEMENT);
    } else {
      appendUtf8(out, u == 0 ? REPLACEMENT : u);
    }
  }
  return out;
}

std::string textFromFile(const std::string &bytes) {
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xff && static_cast<unsigned char>(bytes[1]) == 0xfe)
    return fromUtf16(bytes, true);
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xfe && static_cast<unsigned char>(bytes[1]) == 0xff)
    return fromUtf16(bytes, false);
  std::string text;
  text.reserve(bytes.size());
  for (char c : bytes) {
    if (c == '\0') appendUtf8(text, REPLACEMENT);
    else text += c;
  }
  return validUtf8(text);
}

bool plainUtf8(const std::string &bytes) {
  return bytes.find('\0') == std::string::npos && validUtf8(bytes) == bytes;
}

// A file kept beside path under path + suffix, or suffix.2, .3 ... when that
// name holds other bytes; a copy already there with the same bytes is not
// made again. The name of the copy, "" when none could be made.
static std::string keepCopy(const char *path, const std::string &bytes, const char *suffix) {
  for (int n = 1; n <= 99; n++) {
    std::string kept = std::string(path) + suffix;
    if (n > 1) kept += "." + std::to_string(n);
    struct stat st;
    if (lstat(kept.c_str(), &st) != 0) return writeFileAtomic(kept.c_str(), bytes.data(), bytes.size()) ? kept : "";
    std::string there;
    if (S_ISREG(st.st_mode) && readWholeFile(kept.c_str(), there) && there == bytes) return kept;
  }
  return "";
}

bool keepOriginalText(const char *path) {
  std::string bytes;
  if (!readWholeFile(path, bytes) || plainUtf8(bytes)) return true;
  return !keepCopy(path, bytes, ".orig").empty();
}

bool saveTextFile(const char *path, const std::string &text) {
  if (!keepOriginalText(path)) return false;
  return writeFileAtomic(path, text.data(), text.size());
}

// ---------------------------------------------------------------- the game directory
// One program at a time per game directory: a write lock on its vorn.lock,
// which the system releases when the process ends, however it ends.
static int lockFile = -1;
static std::string lockedDir;

long holdGameDirectory(const char *dir) {
  if (lockFile >= 0 && lockedDir == dir) return 0;
  if (lockFile >= 0) close(lockFile);  // the lock of the previous directory goes with it
  lockFile = -1;
  lockedDir.clear();
  const std::string path = std::string(dir) + "vorn.lock";
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A folder that cannot take the lock file cannot take a save either:
  // there is nothing two programs could spoil in it.
  if (fd < 0) return 0;
  for (int attempt = 0; attempt < 3; attempt++) {
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (fcntl(fd, F_SETLK, &lock) == 0) {
      lockFile = fd;
      lockedDir = dir;
      std::string pid = std::to_string(static_cast<long>(getpid())) + "\n";
      if (ftruncate(fd, 0) == 0 && pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // The pid in the file is only for people; the lock is what counts.
      }
      return 0;
    }
    struct flock holder = {};
    holder.l_type = F_WRLCK;
    holder.l_whence = SEEK_SET;
    if (fcntl(fd, F_GETLK, &holder) == 0 && holder.l_type != F_UNLCK) {
      close(fd);
      return holder.l_pid > 0 ? holder.l_pid : -1;
    }
    // Released between the two calls: try again.
  }
  close(fd);
  return -1;
}

void releaseGameDirectory() {
  if (lockFile >= 0) close(lockFile);
  lockFile = -1;
  lockedDir.clear();
}

// ---------------------------------------------------------------- log
// The log file, opened for appending at its first line. The lines of one
// operation are collected and written with one write call when it ends, so
// that a round's hundreds of lines cost one system call and a crash loses at
// most the lines of the click in progress. Lines logged outside an
// operation (start-up, code run directly) are written at once.
static int logFd = -1;
static std::string operationLines;
static bool logHeld = false;
static std::vector<std::string> heldLines;

// Appends text to the file, one write call unless the system takes it in parts.
static void appendToLog(const std::string &text) {
  // A log grown over its size is rotated before the next lines go in.
  struct stat st;
  if (logFd >= 0 && fstat(logFd, &st) == 0 && st.st_size > LOG_MOST_BYTES) {
    close(logFd);
    logFd = -1;
  }
  if (logFd < 0) {
    char path[sizeof systemDir + 16];
    systemPath(path, sizeof path, "logfile.txt");
    rotateLog(path, LOG_MOST_BYTES);
    logFd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (logFd < 0) {
      vornFileAlert("Unable to open the logfile.txt .... !!!");
      return;
    }
  }
  const char *p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = write(logFd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      vornFileAlert("Unable to log the logfile.txt .... !!!");
      return;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
}

static void writeOperationLines() {
  if (operationLines.empty()) return;
  std::string text;
  text.swap(operationLines);  // a failure alert runs operations of its own
  appendToLog(text);
}

void holdLog() { logHeld = true; }

void releaseLog(bool write) {
  logHeld = false;
  std::vector<std::string> lines;
  lines.swap(heldLines);
  if (write)
    for (const std::string &l : lines) writeLog(l.c_str());
}

bool rotateLog(const char *path, long most) {
  struct stat st;
  if (stat(path, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= most) return false;
  // One old generation is kept: the one before it goes.
  std::string old = path;
  size_t dot = old.rfind('.');
  old = dot == std::string::npos || old.find('/', dot) != std::string::npos ? old + ".1" : old.insert(dot, ".1");
  return rename(path, old.c_str()) == 0;
}

void writeLog(const char *text) {
  if (logHeld) {
    heldLines.push_back(text ? text : "");
    return;
  }
  journalNoteLogLine(text);  // the journal names the change by its log lines, log file or not
  if (!config.flags.f_logfile) return;
  if (inOperation()) {
    static bool hooked = false;
    if (!hooked) onOperationEnd(writeOperationLines);
    hooked = true;
    operationLines += text ? text : "";
    operationLines += '\n';
    return;
  }
  std::string line = text ? text : "";
  line += '\n';
  appendToLog(line);
}

void writeLogf(const char *fmt, ...) {
  char text[1024];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(text, sizeof text, fmt, ap);
  va_end(ap);
  writeLog(text);
}

void closeLog() {
  writeOperationLines();
  if (logFd >= 0) close(logFd);
  logFd = -1;
}
