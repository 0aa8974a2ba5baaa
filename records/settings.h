// The settings flags kept in the system record, by their line in the System
// page's flag list (lines from 1). Needs no widget.
#ifndef VORNSETTINGS_H
#define VORNSETTINGS_H

const int SETTING_FLAG_LINES = 8;

// The flag list's text of a line; "" outside 1..SETTING_FLAG_LINES.
const char *settingFlagName(int line);
// Whether the flag of a line is set in config; false outside the lines.
bool settingFlag(int line);
// Sets or clears the flag of a line in config; nothing outside the lines.
void setSettingFlag(int line, bool on);

#endif
