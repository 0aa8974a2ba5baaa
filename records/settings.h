// The settings kept in the system record.
#ifndef VORNSETTINGS_H
#define VORNSETTINGS_H

// 0 fills the flag list from config.flags, 1 reads it back; others nothing.
void setSystemFlag(int type);

// Fills the settings fields from config: round, bleeding, save interval and
// the two file names.
void showSettings();

#endif
