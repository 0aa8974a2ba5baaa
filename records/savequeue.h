// Saving off the click: the files of a save are written, synced and renamed
// by one worker thread, so that a click that saves returns at once. The
// caller copies the tables into the images (SaveImage) on the main thread;
// the worker only ever sees those copies. Saves are written in the order
// they were queued, one after the other, so a later save is never
// overtaken by an earlier one. A file whose bytes are those the worker last
// wrote to it, and that is still the file it wrote, is not written again.
// Nothing here touches a widget: failures are handed back as messages for
// the main thread to show.
#ifndef VORNSAVEQUEUE_H
#define VORNSAVEQUEUE_H

#include <string>
#include <vector>

#include "records/vornfiles.h"

// Queues the files of one save; returns at once. The worker runs only when
// the program's own thread leaves the processor free.
void queueSave(std::vector<SaveImage> images);
// Has the worker sync a file (or a folder) to the disk, through a
// descriptor of its own (the caller may close `fd` at once); false when
// none could be made, and the caller syncs itself. A sync is never waited
// for.
bool queueSync(int fd);
// Waits until every queued save has been written (or has failed), writing
// those the worker has not begun itself, then returns the failure messages
// not yet handed out, in the order the files were saved.
std::vector<std::string> waitForSaves();
// The failure messages of the saves finished since the last hand-out, in
// order; never waits.
std::vector<std::string> takeSaveFailures();
// True while a queued save is not finished, or a failure not handed out.
bool savesPending();
// How many files the worker has written since the program started; files
// left alone because they did not change are not counted.
long filesWrittenBySaves();

#endif
