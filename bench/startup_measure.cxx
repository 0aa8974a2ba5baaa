// Runs the two start-up programs alternately, many times, and prints the
// median wall time and the median peak memory of each, and their ratios.
//   startup_measure VORN-PROGRAM BARE-PROGRAM GAME-DIR [RUNS]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
struct Run {
  double ms;
  long maxrssKb;
};

Run runOnce(const char *program, const char *dir) {
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir) != 0) _exit(127);
    if (!freopen("/dev/null", "w", stdout)) _exit(127);
    execl(program, program, static_cast<char *>(nullptr));
    _exit(127);
  }
  int status = 0;
  struct rusage ru;
  wait4(pid, &status, 0, &ru);
  auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    fprintf(stderr, "%s failed (status %d)\n", program, status);
    exit(1);
  }
  return {std::chrono::duration<double, std::milli>(end - start).count(), ru.ru_maxrss};
}

template <class T>
T median(std::vector<T> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}
}  // namespace

int main(int argc, char **argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: startup_measure VORN-PROGRAM BARE-PROGRAM GAME-DIR [RUNS]\n");
    return 2;
  }
  int runs = argc > 4 ? atoi(argv[4]) : 30;
  std::vector<double> vt, bt;
  std::vector<long> vm, bm;
  runOnce(argv[1], argv[3]);  // warm the file cache for both
  runOnce(argv[2], argv[3]);
  for (int i = 0; i < runs; i++) {
    Run v = runOnce(argv[1], argv[3]);
    Run b = runOnce(argv[2], argv[3]);
    vt.push_back(v.ms);
    vm.push_back(v.maxrssKb);
    bt.push_back(b.ms);
    bm.push_back(b.maxrssKb);
  }
  double mvt = median(vt), mbt = median(bt);
  long mvm = median(vm), mbm = median(bm);
  printf("start-up to the first drawn window, median of %d runs\n", runs);
  printf("  VORN        %8.1f ms  %8ld KiB peak\n", mvt, mvm);
  printf("  bare window %8.1f ms  %8ld KiB peak\n", mbt, mbm);
  printf("  ratio       %8.2f x   %8.2f x\n", mvt / mbt, static_cast<double>(mvm) / mbm);
  return 0;
}
