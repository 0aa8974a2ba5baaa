// The file service: the system directory and the paths in it, binary reads,
// atomic writes, the text and note files and the log. Below every page and
// operation: it includes none of them.
#include "records/vornfiles.h"

#include <FL/Fl_Text_Buffer.H>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "records/backups.h"
#include "records/journal.h"
#include "records/vornrecords.h"

char systemDir[4100] = "./";
Fl_Text_Buffer *notes_buffer = nullptr;
Fl_Text_Buffer *edit_notes_buffer = nullptr;
Fl_Text_Buffer *initiator_details_buffer = nullptr;
Fl_Text_Buffer *defender_details_buffer = nullptr;

static void alertOnStandardError(const char *message) { fprintf(stderr, "%s\n", message); }
void (*vornFileAlert)(const char *) = alertOnStandardError;

static FILE *logStream = nullptr;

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
bool writeFileAtomic(const char *path, const void *data, size_t size) {
  std::string tmp = std::string(path) + ".tmp";
  FILE *f = fopen(tmp.c_str(), "wb");
  if (!f) return false;
  bool ok = fwrite(data, 1, size, f) == size;
  ok = (fflush(f) == 0) && ok;
  ok = (fsync(fileno(f)) == 0) && ok;
  ok = (fclose(f) == 0) && ok;
  if (ok) ok = rename(tmp.c_str(), path) == 0;
  if (!ok) remove(tmp.c_str());
  return ok;
}

std::vector<std::string> writeSaveImages(const std::vector<SaveImage> &images) {
  std::vector<std::string> failures;
  const std::string generation = newBackupGeneration();  // one for the files of this save
  for (const SaveImage &image : images) {
    keepBackup(image.path, generation);  // never stops the save; takeBackupWarning tells
    if (!writeFileAtomic(image.path.c_str(), image.bytes.data(), image.bytes.size())) failures.push_back(image.failure);
  }
  return failures;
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

// The whole content of a file; false when it cannot be read.
static bool readWhole(const char *path, std::string &out) {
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

std::string keepDamagedFile(const char *path) {
  std::string bytes;
  if (!readWhole(path, bytes)) return "";
  for (int n = 1; n <= 99; n++) {
    std::string kept = std::string(path) + ".damaged";
    if (n > 1) kept += "." + std::to_string(n);
    struct stat st;
    if (lstat(kept.c_str(), &st) != 0) return writeFileAtomic(kept.c_str(), bytes.data(), bytes.size()) ? kept : "";
    std::string there;
    if (S_ISREG(st.st_mode) && readWhole(kept.c_str(), there) && there == bytes) return kept;
  }
  return "";
}

void loadTextFile(Fl_Text_Buffer *buffer, const char *path) {
  buffer->text("");
  FILE *f = fopen(path, "rb");
  if (!f) return;
  std::string text;
  char chunk[131072];
  size_t n;
  while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, n);
  fclose(f);
  setBufferText(buffer, text);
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

void setBufferText(Fl_Text_Buffer *buffer, const std::string &text) {
  if (buffer) buffer->text(validUtf8(text).c_str());
}

bool saveTextBuffer(Fl_Text_Buffer *buffer, const char *path) {
  char *text = buffer->text();
  bool ok = writeFileAtomic(path, text, strlen(text));
  free(text);
  return ok;
}

// ---------------------------------------------------------------- log
static bool logHeld = false;
static std::vector<std::string> heldLines;

void holdLog() { logHeld = true; }

void releaseLog(bool write) {
  logHeld = false;
  std::vector<std::string> lines;
  lines.swap(heldLines);
  if (write)
    for (const std::string &l : lines) writeLog(l.c_str());
}

void writeLog(const char *text) {
  if (logHeld) {
    heldLines.push_back(text ? text : "");
    return;
  }
  journalNoteLogLine(text);  // the journal names the change by its log lines, log file or not
  if (!config.flags.f_logfile) return;
  if (!logStream) {
    char path[sizeof systemDir + 16];
    systemPath(path, sizeof path, "logfile.txt");
    logStream = fopen(path, "a");
    if (!logStream) {
      vornFileAlert("Unable to open the logfile.txt .... !!!");
      return;
    }
  }
  if (fprintf(logStream, "%s\n", text ? text : "") < 0 || fflush(logStream) != 0)
    vornFileAlert("Unable to log the logfile.txt .... !!!");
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
  if (logStream) fclose(logStream);
  logStream = nullptr;
}
