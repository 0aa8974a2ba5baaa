// Start-up, load all / save all, the party and monster files, the settings
// fields and the exit dialog: the operations of the System page and of the
// program's start and end. It reaches into the pages and operations; the
// file service (records/vornfiles.h) stays below them.
#ifndef VORNSTARTUP_H
#define VORNSTARTUP_H

// Prepares every page after make_window: the system directory, the data
// files, the lists, the text buffers and the help.
void initialiseSystem(int argc, char **argv);

// Waits for the saves still being written, then reads every data file.
void loadAllData();
// Saves the system record, the party, the monsters and the notes, and waits
// until they are on disk: returns the number of files that could not be
// saved (0 = all saved), this save's and those of earlier saves still being
// written, each failure shown.
int saveAllData();
// The same save, written by the save worker: the tables are copied now and
// the call returns at once; a failure is shown when the worker reports it.
void saveAllDataLater();
// Waits for every save still being written and shows its failures;
// returns their number.
int finishSaves();
void loadPlayerFile();
void loadMonsterFile();
void saveMonsterFile();

// The exit dialog: "Yes, Exit", "Save && Exit" or "Cancel".
void doSystemExit();

// The program's end: exit(status) by default; tests replace it.
extern void (*vornExit)(int status);
// The file chooser: fl_file_chooser by default (absolute paths, NULL on
// cancel); tests replace it.
extern const char *(*vornFileChooser)(const char *title, const char *pattern, const char *start);

#endif
