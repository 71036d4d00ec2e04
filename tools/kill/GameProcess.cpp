#include "GameProcess.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "LedgerLine.h"

extern char** environ;

namespace qv::kill {

GameRun GameProcess::run(const std::vector<std::string>& argv, const KillPlan& plan) {
  GameRun out;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    out.problem = std::string("pipe: ") + std::strerror(errno);
    return out;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const auto start = std::chrono::steady_clock::now();
  const int spawned = ::posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (spawned != 0) {
    ::close(fds[0]);
    out.problem = "cannot start " + argv[0] + ": " + std::strerror(spawned);
    return out;
  }
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  bool sent = false;
  auto killNow = [&](bool byPlan) {
    if (sent) return;
    ::kill(pid, SIGKILL);
    sent = true;
    out.killed = byPlan;
    out.hung = !byPlan;
  };
  std::string pending;
  int ledgerLines = 0;
  char buffer[8192];
  while (true) {
    double wait = plan.timeoutSeconds - elapsed();
    if (!sent && plan.afterSeconds >= 0) wait = std::min(wait, plan.afterSeconds - elapsed());
    if (!sent && wait <= 0) {
      killNow(plan.afterSeconds >= 0 && plan.afterSeconds <= plan.timeoutSeconds);
      continue;
    }
    pollfd p{fds[0], POLLIN, 0};
    const int ready = ::poll(&p, 1, sent ? 1000 : static_cast<int>(wait * 1000) + 1);
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) continue;
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // every writer is gone: the game ended
    pending.append(buffer, static_cast<size_t>(n));
    size_t from = 0;
    for (size_t nl; (nl = pending.find('\n', from)) != std::string::npos; from = nl + 1) {
      out.lines.emplace_back(pending, from, nl - from);
      const std::string& line = out.lines.back();
      bool mark = false;
      if (line.find(LedgerLine::kTag) != std::string::npos) {
        out.ledgerTimes.push_back(elapsed());
        mark = plan.onLedgerLine > 0 && ++ledgerLines == plan.onLedgerLine;
      }
      for (const std::string& aim : plan.aims) {
        if (line.find(aim) == std::string::npos) continue;
        ++out.aimLines;
        mark = mark || out.aimLines == plan.onAimLine;
        break;
      }
      if (!sent && mark) {
        if (plan.delayMicros > 0) std::this_thread::sleep_for(std::chrono::microseconds(plan.delayMicros));
        killNow(true);
      }
    }
    pending.erase(0, from);
  }
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  out.seconds = elapsed();
  if (WIFEXITED(status)) {
    out.exitCode = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    out.exitCode = 128 + WTERMSIG(status);
  }
  // A kill that came after the game had ended on its own did not cut it.
  if (out.killed && !(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) out.killed = false;
  return out;
}

}  // namespace qv::kill
