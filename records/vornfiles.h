// The file service: the system directory and the paths in it, binary reads,
// atomic writes, the text and note files and the log. Start-up and the
// operations on whole data files are in app/startup.h.
#ifndef VORNFILES_H
#define VORNFILES_H

#include <cstddef>
#include <string>
#include <vector>

// The system directory: the working directory at start-up with "/"
// appended. Held whole, however long the path.
extern char systemDir[4100];

// The text as valid UTF-8: bytes that do not form a UTF-8 character are
// read as Latin-1. The toolkit's text display must only ever get valid
// UTF-8: it reads past its buffer on anything else.
std::string validUtf8(const std::string &text);
// The text of a file's bytes, as valid UTF-8 that is never cut: UTF-16
// with a byte-order mark is read as such; any other NUL byte becomes a
// replacement character (U+FFFD); the rest as validUtf8.
std::string textFromFile(const std::string &bytes);
// Whether bytes are plain UTF-8 text: valid, without NUL bytes.
bool plainUtf8(const std::string &bytes);

// Image sizes of the data files.
const size_t SYSTEM_FILE_BYTES = 22272;
const size_t PARTY_FILE_BYTES = 19440;
const size_t MONSTER_FILE_BYTES = 81648;
const size_t QKMONST_FILE_BYTES = 1288872;
const size_t WEAPON_FILE_BYTES = 7392;

// Appends a line to logfile.txt in the system directory when the log is
// switched on; a log that cannot be opened or written is reported. During an
// operation (operation.h) the lines wait for its end and are then written
// with one write call; outside one they are written at once.
void writeLog(const char *text);
// The log is rotated when it grows over this: logfile.txt becomes
// logfile.1.txt (replacing the older one) and a new logfile.txt starts.
const long LOG_MOST_BYTES = 5L * 1024 * 1024;
// Rotates the log file at path when it is larger than `most` bytes:
// "logfile.txt" becomes "logfile.1.txt". True when it was rotated.
bool rotateLog(const char *path, long most);
void writeLogf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Writes the lines waiting for the end of the operation and closes the file.
void closeLog();
// Lines logged while the log is held wait; releasing it writes them, or
// drops them when what they tell was taken back.
void holdLog();
void releaseLog(bool write);

// Sets systemDir from the working directory.
void setSystemDir();
// The path of a data file in the system directory: systemDir + name.
void systemPath(char *out, size_t size, const char *name);
// The path of the party or monster file from its stored name: a name that
// already begins with the system directory (compared case-insensitively), or
// an absolute path, is used as it stands; any other is relative to it.
void dataFilePath(char *out, size_t size, const char *stored);
// Whether a data file path leads outside the directory dir (both taken as
// written: "." and ".." resolved, links not followed). A relative path is
// taken from dir.
bool leadsOutside(const char *path, const char *dir);
// The name to store for a picked file (the chooser gives absolute paths):
// relative to the system directory when it lies inside it, otherwise the
// picked path as it stands. The whole name, however long.
const char *nameToStore(const char *picked);
// The name to store, cut to the 43 characters the record holds.
void pickedFileName(char out[44], const char *picked);

// Writes size bytes to path without ever destroying the previous file: a
// temporary file beside it (a unique name of this program's making) is
// written, every count and the close checked, flushed, then renamed over it
// and the folder flushed. A symbolic link is written through, to the file it
// names (the temporary beside that file); the file's permission bits are
// kept; anything but a regular file is refused. Returns true when the whole
// image is on disk. No UI, no shared state: safe on any thread.
bool writeFileAtomic(const char *path, const void *data, size_t size);
// The same; "" when done, else why not in the system's words (or "it is
// not a regular file").
std::string writeFileAtomicWhy(const char *path, const void *data, size_t size);
// Replaces path with the bytes as writeFileAtomic does (a whole new file,
// renamed over it) but without waiting for the disk: returns a descriptor
// of the new file, open for appending, which the caller has synced (with
// the folder) when it can; -1 when it could not be written, and the file
// is as it was.
int replaceFileUnsynced(const char *path, const void *data, size_t size);
// At start, with the game directory held: completes a save cut between the
// renames of its files (its marker names them) and removes the temporary
// files of this program's making left by a save cut before. Returns the
// number of files the cut save put in place.
int recoverInterruptedSave(const char *dir);
// One file of a save: where it goes, the bytes it gets (copied from the
// tables when the save was made) and the message shown when it cannot be
// written ("Party File Save Failed (/games/party.dat)").
struct SaveImage {
  std::string path;
  std::string bytes;
  std::string failure;
  // A text file: one that is not plain UTF-8 is kept as path + ".orig"
  // before it is replaced (keepOriginalText).
  bool text = false;
};
// Writes the files of one save, each as writeFileAtomic does, but all
// temporary files first and then every rename under a marker beside the
// first file, so that a save cut short leaves the previous save or, at the
// next start (recoverInterruptedSave), this one: never a mix. Returns the
// messages of the files that are not on disk, in order; none when the whole
// save is. No UI, no shared state: safe on a worker thread.
std::vector<std::string> writeSaveImages(const std::vector<SaveImage> &images);
// The whole content of a file into out; false when it cannot be opened or
// a read failed (out then holds what was read before).
bool readWholeFile(const char *path, std::string &out);
// The folder of a path: "." for a bare name.
std::string directoryOf(const std::string &path);
// Reads at most size bytes of path into data; returns the count read, or -1
// when the file cannot be opened.
long readFileInto(const char *path, void *data, size_t size);
// What a read of a data file made of fixed-size records took.
struct RecordsRead {
  long fileBytes = -1;  // the size of the file; -1 when it cannot be opened
  long taken = 0;       // the bytes copied into the table: whole records only
  // The bytes at the end of the file that were not taken: part of a record,
  // or records beyond the table.
  long ignored() const { return fileBytes > taken ? fileBytes - taken : 0; }
};
// Reads the whole records of path that fit in size bytes into data; a part
// record at the end is not data and is not copied, and the table beyond
// what was taken keeps its content. A read error takes nothing and counts
// as a file that cannot be opened.
RecordsRead readRecordsInto(const char *path, void *data, size_t record, size_t size);
// Keeps a copy of a damaged data file beside it before a save replaces it:
// path + ".damaged", or ".damaged.2", ".damaged.3" ... when that name holds
// other bytes; a copy already kept with the same bytes is not made again.
// Returns the name of the copy, "" when none could be made.
std::string keepDamagedFile(const char *path);
// Files that exist but could not be read when they were loaded: what the
// program holds for them is not their content, so no save may replace them
// until a load of the file succeeds (another file picked has another path).
void noteUnreadFile(const char *path, bool unread);
bool unreadAtLoad(const char *path);
// What the game master is told about such a file at a save.
std::string notSavedReport(const char *path);
// After a failed open or read of path: whether something is there all the
// same (no permission, an I/O error, a folder), as opposed to nothing.
bool existsButUnreadable(const char *path);
// A text file about to be replaced by a save that is not plain UTF-8 (it
// was shown converted) is kept first beside it as path + ".orig" (".orig.2"
// ... when that holds other bytes). False when it could not be kept; true
// when there was nothing to keep. No UI, no shared state.
bool keepOriginalText(const char *path);
// Writes a text file (as writeFileAtomic), keeping the original first as
// keepOriginalText does; true when it is on disk.
bool saveTextFile(const char *path, const std::string &text);

// Holds the game directory dir (ending in "/") for this program: a lock on
// dir + "vorn.lock" that the system releases when the process ends. Returns
// 0 when held (or when the folder cannot take the lock file), else the pid
// of the program that holds it (-1 when unknown). Holding another directory
// lets the previous one go.
long holdGameDirectory(const char *dir);
// Lets the held game directory go, as the end of the program does.
void releaseGameDirectory();

// How the file service reports a failure to the user: start-up sets the
// program's alert dialog; until then the message goes to standard error.
// The message is plain text, never a format.
extern void (*vornFileAlert)(const char *message);

#endif
