// The record dump: creature records printed to standard output as source
// assignment lines (an array p addressed through an index i), ready to be
// pasted into a header and compiled into a built-in table.
#ifndef VORNDUMP_H
#define VORNDUMP_H

// Dumps slots 10 to 24, used or not.
void dump_player_details();
// Dumps the record of slot pid (0-53); any other slot prints nothing.
void dump_player_data(int pid);

#endif
