// The quick-monster library: searching it, adding copies of an entry to the
// encounter, editing an entry and writing the library file back.
#ifndef VORNQKMONSTERS_H
#define VORNQKMONSTERS_H

// The list shows at most this many lines (row 4 of the list maps). When a
// search finds more entries, the last line says how many more matched and
// stands for no entry.
const int QKMONSTER_LIST_LINES = 53;

enum {
  QKM_ADD = 0,          // "Add them": copies of the selected entry
  QKM_EDIT = 1,         // "Edit them": the entry into slot 53 and the form
  QKM_STORE = 2,        // Accept of slot 53: back into the entry, file written
  QKM_WILD_SEARCH = 3,  // "Advanced Search": names containing the text
};

// Lists the entries whose names begin with name (case-insensitive) that
// pass the challenge-rating and environment filters.
void searchQkMonsters(const char *name);
// A line of the list was clicked: a line that stands for no entry is not
// kept selected.
void qkMonsterLineChosen();
// Runs one of the actions above; unknown codes do nothing.
void actionQkMonsters(int action);
// Turns a string to lower case in place.
void mytolower(char *string);

// Writes entries 0-662 to qkmonst.dat in the system directory without ever
// destroying the previous file; a failure is told to the user. Returns true
// when the whole library is on disk.
bool saveQkMonsters();

// The highest whole challenge rating of the library's entries (0 for an
// empty library).
int highestLibraryCR();
// Lets "CR Only" go up to the highest whole rating of the library; called
// whenever the library is loaded or an entry is stored.
void setLibraryCRRange();

// The library entry behind a line (from 1) of the list, or -1 when the line
// stands for none.
int qkMonsterAtLine(int line);

#endif
