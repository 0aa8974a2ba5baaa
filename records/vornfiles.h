// Start-up, the data files, the log and the exit dialog.
#ifndef VORNFILES_H
#define VORNFILES_H

#include <cstddef>

class Fl_Text_Buffer;

// The system directory: the working directory at start-up with "/"
// appended. Held whole, however long the path.
extern char systemDir[4100];

// The four text buffers created at start-up.
extern Fl_Text_Buffer *notes_buffer;
extern Fl_Text_Buffer *edit_notes_buffer;
extern Fl_Text_Buffer *initiator_details_buffer;
extern Fl_Text_Buffer *defender_details_buffer;

// Image sizes of the data files.
const size_t SYSTEM_FILE_BYTES = 22272;
const size_t PARTY_FILE_BYTES = 19440;
const size_t MONSTER_FILE_BYTES = 81648;
const size_t QKMONST_FILE_BYTES = 1288872;
const size_t WEAPON_FILE_BYTES = 7392;

void initialiseSystem(int argc, char **argv);
void loadAllData();
// Returns the number of files that could not be saved (0 = all saved).
int saveAllData();
void loadPlayerFile();
void loadMonsterFile();
void saveMonsterFile();
void writeLog(const char *text);
void writeLogf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void doSystemExit();
void closeLog();

// Sets systemDir from the working directory.
void setSystemDir();
// The path of a data file in the system directory: systemDir + name.
void systemPath(char *out, size_t size, const char *name);
// The path of the party or monster file from its stored name: a name that
// already begins with the system directory (compared case-insensitively), or
// an absolute path, is used as it stands; any other is relative to it.
void dataFilePath(char *out, size_t size, const char *stored);
// The name to store for a picked file: relative to the system directory when
// it lies inside it, otherwise the part after the last backslash (or the
// whole path); at most 43 characters.
void pickedFileName(char out[44], const char *picked);

// Writes size bytes to path without ever destroying the previous file: a
// temporary file beside it is written, every count and the close checked,
// then renamed over it. Returns true when the whole image is on disk.
bool writeFileAtomic(const char *path, const void *data, size_t size);
// Reads at most size bytes of path into data; returns the count read, or -1
// when the file cannot be opened.
long readFileInto(const char *path, void *data, size_t size);
// Loads a whole text file into a buffer; a missing file leaves it empty.
void loadTextFile(Fl_Text_Buffer *buffer, const char *path);
// Writes a whole buffer to path (as writeFileAtomic); true when it is on disk.
bool saveTextBuffer(Fl_Text_Buffer *buffer, const char *path);

// The program's end: exit(status) by default; tests replace it.
extern void (*vornExit)(int status);
// The file chooser: fl_file_chooser by default (absolute paths, NULL on
// cancel); tests replace it.
extern const char *(*vornFileChooser)(const char *title, const char *pattern, const char *start);

#endif
