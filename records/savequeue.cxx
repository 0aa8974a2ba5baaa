// The save worker: one thread, a queue of saves, and what it last wrote.
#include "records/savequeue.h"

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace {
// The file the worker last wrote at a path: its bytes, and the identity of
// the file it made, so that a file replaced or changed by anyone else since
// is written again.
struct Written {
  std::string bytes;
  struct stat st;
};

bool sameFile(const struct stat &a, const struct stat &b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// Shared by the main thread and the worker, under `lock`. Never destroyed:
// the worker may still be waiting on it when the program ends.
struct Queue {
  std::mutex lock;
  std::condition_variable changed;
  std::deque<std::vector<SaveImage>> saves;
  std::deque<int> syncs;  // descriptors of files to sync, the worker's own
  bool writing = false;  // a save taken off the queue is being written
  std::vector<std::string> failures;
  long written = 0;
  bool started = false;
  // Touched only by the one thread writing a save: what was last written, by path.
  std::map<std::string, Written> lastWritten;
};
Queue &queue() {
  static Queue *q = new Queue;
  return *q;
}

// Writes the files of one save that differ from what is on disk by the
// worker's own knowledge; returns the failure messages.
std::vector<std::string> writeSave(const std::vector<SaveImage> &save, long &count) {
  std::map<std::string, Written> &lastWritten = queue().lastWritten;
  std::vector<SaveImage> changed;
  for (const SaveImage &image : save) {
    auto known = lastWritten.find(image.path);
    struct stat st;
    if (known != lastWritten.end() && known->second.bytes == image.bytes && stat(image.path.c_str(), &st) == 0 &&
        sameFile(st, known->second.st))
      continue;
    changed.push_back(image);
  }
  if (changed.empty()) return {};
  std::vector<std::string> failures = writeSaveImages(changed);
  for (SaveImage &image : changed) {
    bool failed = std::find(failures.begin(), failures.end(), image.failure) != failures.end();
    struct stat st;
    if (failed || stat(image.path.c_str(), &st) != 0) {
      lastWritten.erase(image.path);
      continue;
    }
    count++;
    Written &w = lastWritten[image.path];
    w.bytes = std::move(image.bytes);
    w.st = st;
  }
  return failures;
}

// Takes the next save off the queue and writes it; the caller holds `hold`
// and sees that no save is being written. One writer at a time, in order.
void writeNext(Queue &q, std::unique_lock<std::mutex> &hold) {
  std::vector<SaveImage> save = std::move(q.saves.front());
  q.saves.pop_front();
  q.writing = true;
  hold.unlock();
  long count = 0;
  std::vector<std::string> failures = writeSave(save, count);
  hold.lock();
  q.written += count;
  q.failures.insert(q.failures.end(), failures.begin(), failures.end());
  q.writing = false;
  q.changed.notify_all();
}

// Syncs the files handed over and closes their descriptors; the caller
// holds `hold`.
void syncNext(Queue &q, std::unique_lock<std::mutex> &hold) {
  std::deque<int> syncs;
  syncs.swap(q.syncs);
  hold.unlock();
  for (int fd : syncs) {
    fsync(fd);
    close(fd);
  }
  hold.lock();
}

void work() {
  // The worker takes the processor only when the program's own thread does
  // not want it: a save is never urgent, a click always is. On a second
  // core it runs at once.
  struct sched_param idle = {};
  pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
  Queue &q = queue();
  std::unique_lock<std::mutex> hold(q.lock);
  for (;;) {
    q.changed.wait(hold, [&] { return !q.syncs.empty() || (!q.saves.empty() && !q.writing); });
    if (!q.syncs.empty()) syncNext(q, hold);
    else writeNext(q, hold);
  }
}
}  // namespace

namespace {
void startWorker(Queue &q) {
  if (q.started) return;
  std::thread(work).detach();  // lives as long as the program
  q.started = true;
}
}  // namespace

void queueSave(std::vector<SaveImage> images) {
  Queue &q = queue();
  std::lock_guard<std::mutex> hold(q.lock);
  startWorker(q);
  q.saves.push_back(std::move(images));
  q.changed.notify_all();
}

bool queueSync(int fd) {
  int own = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (own < 0) return false;
  Queue &q = queue();
  std::lock_guard<std::mutex> hold(q.lock);
  startWorker(q);
  q.syncs.push_back(own);
  q.changed.notify_all();
  return true;
}

std::vector<std::string> waitForSaves() {
  Queue &q = queue();
  std::unique_lock<std::mutex> hold(q.lock);
  // The waiting thread writes the saves the worker has not begun, so that a
  // wait never depends on the worker getting the processor.
  for (;;) {
    if (!q.saves.empty() && !q.writing) writeNext(q, hold);
    else if (q.saves.empty() && !q.writing) break;
    else q.changed.wait(hold);
  }
  std::vector<std::string> failures;
  failures.swap(q.failures);
  return failures;
}

std::vector<std::string> takeSaveFailures() {
  Queue &q = queue();
  std::lock_guard<std::mutex> hold(q.lock);
  std::vector<std::string> failures;
  failures.swap(q.failures);
  return failures;
}

bool savesPending() {
  Queue &q = queue();
  std::lock_guard<std::mutex> hold(q.lock);
  return !q.saves.empty() || q.writing || !q.failures.empty();
}

long filesWrittenBySaves() {
  Queue &q = queue();
  std::lock_guard<std::mutex> hold(q.lock);
  return q.written;
}
