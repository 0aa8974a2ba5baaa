// The file service: the system directory and the paths in it, binary reads,
// atomic writes, the text and note files and the log. Start-up and the
// operations on whole data files are in startup.h.
#ifndef VORNFILES_H
#define VORNFILES_H

#include <cstddef>
#include <string>
#include <vector>

class Fl_Text_Buffer;

// The system directory: the working directory at start-up with "/"
// appended. Held whole, however long the path.
extern char systemDir[4100];

// The four text buffers created at start-up.
extern Fl_Text_Buffer *notes_buffer;
extern Fl_Text_Buffer *edit_notes_buffer;
extern Fl_Text_Buffer *initiator_details_buffer;
extern Fl_Text_Buffer *defender_details_buffer;

// The text as valid UTF-8: bytes that do not form a UTF-8 character are
// read as Latin-1. The toolkit's text display must only ever get valid
// UTF-8: it reads past its buffer on anything else.
std::string validUtf8(const std::string &text);
// Puts text read from a file into a text buffer, made valid UTF-8.
void setBufferText(Fl_Text_Buffer *buffer, const std::string &text);

// Image sizes of the data files.
const size_t SYSTEM_FILE_BYTES = 22272;
const size_t PARTY_FILE_BYTES = 19440;
const size_t MONSTER_FILE_BYTES = 81648;
const size_t QKMONST_FILE_BYTES = 1288872;
const size_t WEAPON_FILE_BYTES = 7392;

// Appends a line to logfile.txt in the system directory when the log is
// switched on; a log that cannot be opened or written is reported.
void writeLog(const char *text);
void writeLogf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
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
// The name to store for a picked file (the chooser gives absolute paths):
// relative to the system directory when it lies inside it, otherwise the
// picked path as it stands. The whole name, however long.
const char *nameToStore(const char *picked);
// The name to store, cut to the 43 characters the record holds.
void pickedFileName(char out[44], const char *picked);

// Writes size bytes to path without ever destroying the previous file: a
// temporary file beside it is written, every count and the close checked,
// then renamed over it. Returns true when the whole image is on disk.
bool writeFileAtomic(const char *path, const void *data, size_t size);
// One file of a save: where it goes, the bytes it gets (copied from the
// tables when the save was made) and the message shown when it cannot be
// written ("Party File Save Failed (/games/party.dat)").
struct SaveImage {
  std::string path;
  std::string bytes;
  std::string failure;
};
// Writes the files of one save in order, each as writeFileAtomic does.
// Returns the messages of the files that are not on disk, in order; none
// when the whole save is.
std::vector<std::string> writeSaveImages(const std::vector<SaveImage> &images);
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
// Loads a whole text file into a buffer; a missing file leaves it empty.
// False when the file exists but could not be read (the buffer is empty).
bool loadTextFile(Fl_Text_Buffer *buffer, const char *path);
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
// Writes a whole buffer to path (as writeFileAtomic); true when it is on disk.
bool saveTextBuffer(Fl_Text_Buffer *buffer, const char *path);

// How the file service reports a failure to the user: start-up sets the
// program's alert dialog; until then the message goes to standard error.
// The message is plain text, never a format.
extern void (*vornFileAlert)(const char *message);

#endif
