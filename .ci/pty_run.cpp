// Runs a program on a fresh pseudo-terminal and answers its questions.
//
//   pty_run DIR PROGRAM [EXPECT ANSWER]...
//
// The program runs in DIR with the pseudo-terminal as its controlling
// terminal, stdin and stderr; its standard output goes to DIR/stdout.txt and
// every byte it writes on the terminal to DIR/terminal.txt. Each ANSWER (a
// line end is added) is typed once its EXPECT text has appeared on the
// terminal after the previous answer. Exits with the program's exit status,
// 128+N when signal N ended it, 124 when it ran longer than 600 s or an
// expected text did not appear within 120 s.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

double now_s() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

bool write_file(const std::string& path, const std::string& data) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || (argc - 3) % 2 != 0) {
    std::fprintf(stderr, "usage: pty_run DIR PROGRAM [EXPECT ANSWER]...\n");
    return 2;
  }
  const std::string dir = argv[1];
  const std::string out_path = dir + "/stdout.txt";

  // Canonical input with echo, no output processing: the transcript holds the
  // program's bytes as written, plus the echo of the answers.
  termios tio{};
  cfmakeraw(&tio);
  tio.c_iflag |= ICRNL;
  tio.c_lflag |= ICANON | ECHO | ISIG;
  tio.c_cc[VMIN] = 1;
  tio.c_cc[VTIME] = 0;
  tio.c_cc[VINTR] = 3;
  tio.c_cc[VEOF] = 4;
  winsize ws{};
  ws.ws_row = 24;
  ws.ws_col = 80;

  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, &tio, &ws);
  if (pid < 0) {
    std::perror("forkpty");
    return 2;
  }
  if (pid == 0) {
    const int fd = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || dup2(fd, 1) < 0) _exit(126);
    close(fd);
    if (chdir(dir.c_str()) != 0) _exit(126);
    char* const args[] = {argv[2], nullptr};  // the program takes no arguments
    execv(argv[2], args);
    _exit(127);
  }

  std::string transcript;
  size_t seen = 0;  // where the search for the next expected text starts
  int next = 3;     // index of the next EXPECT in argv
  const double start = now_s();
  double waiting_since = start;
  bool timed_out = false;
  for (;;) {
    const double t = now_s();
    if (t - start > 600.0 || (next < argc && t - waiting_since > 120.0)) {
      timed_out = true;
      kill(pid, SIGKILL);
      break;
    }
    pollfd p{master, POLLIN, 0};
    const int r = poll(&p, 1, 100);
    if (r < 0 && errno != EINTR) break;
    if (r > 0) {
      char buf[4096];
      const ssize_t n = read(master, buf, sizeof buf);
      if (n <= 0) {
        if (n < 0 && errno == EINTR) continue;
        break;  // EIO: the program has closed the terminal
      }
      transcript.append(buf, static_cast<size_t>(n));
    }
    while (next < argc && transcript.find(argv[next], seen) != std::string::npos) {
      seen = transcript.size();
      std::string answer = std::string(argv[next + 1]) + "\n";
      if (write(master, answer.data(), answer.size()) != static_cast<ssize_t>(answer.size())) break;
      next += 2;
      waiting_since = now_s();
    }
  }
  int status = 0;
  waitpid(pid, &status, 0);
  close(master);
  if (!write_file(dir + "/terminal.txt", transcript)) {
    std::fprintf(stderr, "pty_run: cannot write the transcript\n");
    return 2;
  }
  if (timed_out) {
    std::fprintf(stderr, "pty_run: timed out\n");
    return 124;
  }
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}
