// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program once and prints the CPU time it used (user + system, in
// seconds, to the microsecond) and its peak resident memory (KiB), as the
// kernel counted them for the child:  masoara PROGRAM [ARGUMENTS...]
// The child's own output goes to /dev/null; its exit status becomes ours.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: masoara PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  const pid_t pid = fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    const int iNul = open("/dev/null", O_WRONLY);
    if (iNul >= 0) dup2(iNul, STDOUT_FILENO);
    execvp(argv[1], argv + 1);
    std::perror(argv[1]);
    _exit(127);
  }
  int iStare = 0;
  rusage uz{};
  if (wait4(pid, &iStare, 0, &uz) != pid) return 2;
  const double dCpu = static_cast<double>(uz.ru_utime.tv_sec + uz.ru_stime.tv_sec) +
                      static_cast<double>(uz.ru_utime.tv_usec + uz.ru_stime.tv_usec) / 1e6;
  std::printf("%.6f %ld\n", dCpu, uz.ru_maxrss);
  if (WIFEXITED(iStare)) return WEXITSTATUS(iStare);
  return 1;
}
