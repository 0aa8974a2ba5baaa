// Runs the two start-up programs alternately, many times, and prints for
// each the median time from launch to its first window's pixels on the X
// server and its peak memory at that moment (what the program reports on
// file descriptor 3, bench/drawnreport.h), the time to the process's exit,
// the processor time it used (which the load of other programs on the
// machine does not change), and the ratios.
//   startup_measure VORN-PROGRAM BARE-PROGRAM GAME-DIR [RUNS]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {
struct Run {
  double drawnMs, exitMs, cpuMs;
  long drawnPeakKb, exitPeakKb;
};

long long nowNs() {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

Run runOnce(const char *program, const char *dir) {
  int report[2];
  if (pipe(report) != 0) exit(1);
  long long start = nowNs();
  pid_t pid = fork();
  if (pid == 0) {
    close(report[0]);
    if (chdir(dir) != 0 || dup2(report[1], 3) < 0) _exit(127);
    if (report[1] != 3) close(report[1]);
    if (!freopen("/dev/null", "w", stdout)) _exit(127);
    execl(program, program, static_cast<char *>(nullptr));
    _exit(127);
  }
  close(report[1]);
  std::string text;
  char chunk[256];
  ssize_t n;
  while ((n = read(report[0], chunk, sizeof chunk)) > 0) text.append(chunk, static_cast<size_t>(n));
  close(report[0]);
  int status = 0;
  struct rusage ru;
  wait4(pid, &status, 0, &ru);
  long long end = nowNs();
  long long drawnAt = 0;
  long drawnPeak = 0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || sscanf(text.c_str(), "%lld %ld", &drawnAt, &drawnPeak) != 2) {
    fprintf(stderr, "%s failed (status %d) or reported no drawn window\n", program, status);
    exit(1);
  }
  double cpu = (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
  return {(drawnAt - start) / 1e6, (end - start) / 1e6, cpu, drawnPeak, ru.ru_maxrss};
}

template <class T>
T median(std::vector<T> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}
template <class T>
T p90(std::vector<T> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() * 9 / 10];
}
}  // namespace

int main(int argc, char **argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: startup_measure VORN-PROGRAM BARE-PROGRAM GAME-DIR [RUNS]\n");
    return 2;
  }
  int runs = argc > 4 ? atoi(argv[4]) : 30;
  std::vector<double> vd, bd, ve, be, vc, bc;
  std::vector<long> vm, bm, vx, bx;
  runOnce(argv[1], argv[3]);  // warm the file cache for both
  runOnce(argv[2], argv[3]);
  for (int i = 0; i < runs; i++) {
    Run v = runOnce(argv[1], argv[3]);
    Run b = runOnce(argv[2], argv[3]);
    vd.push_back(v.drawnMs);
    vc.push_back(v.cpuMs);
    bc.push_back(b.cpuMs);
    ve.push_back(v.exitMs);
    vm.push_back(v.drawnPeakKb);
    vx.push_back(v.exitPeakKb);
    bd.push_back(b.drawnMs);
    be.push_back(b.exitMs);
    bm.push_back(b.drawnPeakKb);
    bx.push_back(b.exitPeakKb);
  }
  printf("start-up, %d alternate runs each: median (90th percentile)\n", runs);
  printf("              to drawn pixels     peak memory    to exit     processor time (user + system)\n");
  printf("  VORN        %6.1f ms (%6.1f)  %7ld KiB    %6.1f ms   %6.1f ms\n", median(vd), p90(vd), median(vm), median(ve),
         median(vc));
  printf("  bare window %6.1f ms (%6.1f)  %7ld KiB    %6.1f ms   %6.1f ms\n", median(bd), p90(bd), median(bm), median(be),
         median(bc));
  printf("  ratio       %6.2f x             %7.2f x      %6.2f x    %6.2f x\n", median(vd) / median(bd),
         static_cast<double>(median(vm)) / median(bm), median(ve) / median(be), median(vc) / median(bc));
  printf("  (peak memory at exit: VORN %ld KiB, bare %ld KiB)\n", median(vx), median(bx));
  return 0;
}
