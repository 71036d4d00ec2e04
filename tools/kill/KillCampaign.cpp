#include "KillCampaign.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "GameProcess.h"
#include "LedgerAudit.h"
#include "PictureCheck.h"
#include "StoreSnapshot.h"

namespace qv::kill {
namespace fs = std::filesystem;
namespace {

constexpr const char* kStoreFile = "settings.db";

std::vector<LedgerLine> ledgerLines(const GameRun& run, std::vector<std::string>& problems) {
  std::vector<LedgerLine> lines;
  std::string problem;
  for (const std::string& text : run.lines) {
    if (auto line = LedgerLine::parse(text, problem)) lines.push_back(std::move(*line));
    else if (!problem.empty()) problems.push_back(problem);
  }
  return lines;
}

std::vector<std::string> gameArgs(const std::string& game, const std::string& script, const std::string& dir,
                                  std::uint32_t seed, bool fresh) {
  std::vector<std::string> args{game, "--headless", "--scenario", script, "--data-dir", dir, "--verbose", "--seed",
                                std::to_string(seed)};
  if (fresh) args.push_back("--fresh");
  return args;
}

// The last lines of a log, for a violation's message.
std::string tail(const std::vector<std::string>& lines, size_t n) {
  std::string out;
  for (size_t i = lines.size() > n ? lines.size() - n : 0; i < lines.size(); ++i) out += "\n    " + lines[i];
  return out;
}

}  // namespace

KillCampaign::KillCampaign(CampaignOptions options) : o_(std::move(options)) {
  for (const MomentScript& m : o_.moments) counts_[m.name];
}

void KillCampaign::violation(const std::string& moment, const std::string& what, const std::vector<std::string>& log) {
  std::lock_guard lock(mutex_);
  const fs::path folder = fs::path(o_.workDir) / "violations";
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path file = folder / (std::to_string(violations_.size() + 1) + "-" + moment + ".log");
  std::ofstream out(file);
  out << what << "\n\n";
  for (const std::string& line : log) out << line << "\n";
  violations_.push_back(moment + ": " + what + " (log: " + file.string() + ")");
  counts_[moment].violations++;
  std::fprintf(stderr, "VIOLATION %s: %s\n", moment.c_str(), what.c_str());
}

void KillCampaign::count(const std::string& moment, const MomentCount& add) {
  std::lock_guard lock(mutex_);
  MomentCount& c = counts_[moment];
  c.kills += add.kills;
  c.onLine += add.onLine;
  c.inMoment += add.inMoment;
  c.uncommitted += add.uncommitted;
  c.ranThrough += add.ranThrough;
  c.failed += add.failed;
}

// One worker: its data folder, its random draws, its audit (the guards its folder's runs spent).
class KillCampaign::Worker {
 public:
  Worker(KillCampaign& campaign, int index)
      : c_(campaign), dir_((fs::path(campaign.o_.workDir) / ("game-" + std::to_string(index))).string()),
        store_((fs::path(dir_) / kStoreFile).string()), rng_(campaign.o_.seed * 7919u + std::uint32_t(index)),
        audit_(unledgered(campaign.o_.moments)) {}

  static std::vector<std::string> unledgered(const std::vector<MomentScript>& moments) {
    std::vector<std::string> keys;
    for (const MomentScript& m : moments) keys.insert(keys.end(), m.unledgered.begin(), m.unledgered.end());
    return keys;
  }

  void loop() {
    bool fresh = true;
    while (c_.killsDone_.load() < c_.o_.kills) {
      if (fresh && !freshStart()) return;
      const int round = c_.roundsStarted_++;
      const MomentScript& m = c_.o_.moments[size_t(round) % c_.o_.moments.size()];
      fresh = !roundOf(m) || std::uniform_int_distribution<int>(1, std::max(1, c_.o_.freshEvery))(rng_) == 1;
    }
  }

 private:
  // The game's own --fresh empties the folder; the scenario accepts the privacy policy and reaches the hub.
  bool freshStart() {
    audit_.forget();
    pictures_ = PictureCheck();
    const GameRun run = GameProcess::run(gameArgs(c_.o_.game, c_.o_.freshScript, dir_, rng_(), true), {});
    if (!run.problem.empty() || run.exitCode != 0) {
      c_.violation("fresh-start", "the fresh start did not reach the hub (exit " + std::to_string(run.exitCode) + ")" +
                                      run.problem + tail(run.lines, 6), run.lines);
      return false;
    }
    return audited("fresh-start", {}, run);
  }

  // Audits a run's ledger lines against `before` and the store now; false when the store did not open.
  bool audited(const std::string& moment, const StoreValues& before, const GameRun& run, bool* uncommitted = nullptr) {
    std::vector<std::string> problems;
    LedgerRun ledger{.before = before, .lines = ledgerLines(run, problems), .after = {}, .killed = run.killed};
    for (const std::string& p : problems) c_.violation(moment, p, run.lines);
    std::string problem;
    if (!StoreSnapshot::read(store_, ledger.after, problem)) {
      c_.violation(moment, problem, run.lines);
      return false;
    }
    for (const std::string& v : audit_.check(ledger)) c_.violation(moment, v, run.lines);
    if (uncommitted) *uncommitted = audit_.lastLineUncommitted();
    after_ = std::move(ledger.after);
    return true;
  }

  KillPlan plan(const MomentScript& moment, const Measure& m, MomentCount& counted) {
    std::uniform_real_distribution<double> unit(0, 1);
    KillPlan p;
    p.timeoutSeconds = std::max(60.0, 20 * m.seconds);
    // A share of the kills goes to the aim lines and to the ledger lines, the rest is timed.
    const double draw = unit(rng_);
    const bool aims = m.aimLines > 0, ledger = !m.ledgerTimes.empty();
    const double toAims = aims ? (ledger ? 0.3 : 0.5) : 0, toLedger = ledger ? 0.4 : 0;
    if (draw < toAims) {
      // Aim lines name their texts in order of the file; the k-th matching line is the mark.
      for (const MomentScript::Aim& aim : moment.aims) p.aims.push_back(aim.text);
      p.onAimLine = std::uniform_int_distribution<int>(1, m.aimLines)(rng_);
      const MomentScript::Aim& window = aimOf(moment, p.onAimLine, m);
      p.delayMicros = std::uniform_int_distribution<int>(window.fromMs * 1000, window.toMs * 1000)(rng_);
      p.afterSeconds = m.seconds;
      counted.onLine = 1;
      return p;
    }
    if (draw < toAims + toLedger) {
      p.onLedgerLine = std::uniform_int_distribution<int>(1, int(m.ledgerTimes.size()))(rng_);
      p.delayMicros = unit(rng_) < 0.5 ? 0 : std::uniform_int_distribution<int>(0, 2000)(rng_);
      counted.onLine = 1;
      // The run may write fewer lines than measured: it is then killed at its measured end.
      p.afterSeconds = m.seconds;
      return p;
    }
    const double end = m.seconds;
    const double starts = m.ledgerTimes.empty() ? 0.3 * m.seconds : std::max(0.0, m.ledgerTimes.front() - 0.1 * m.seconds);
    p.afterSeconds = unit(rng_) < 0.5 ? std::uniform_real_distribution<double>(0, end)(rng_)
                                      : std::uniform_real_distribution<double>(starts, end)(rng_);
    return p;
  }

  // The aim whose text the k-th aim line of the measured run held.
  static const MomentScript::Aim& aimOf(const MomentScript& moment, int k, const Measure& m) {
    const size_t i = size_t(k - 1) < m.aimOrder.size() ? m.aimOrder[size_t(k - 1)] : 0;
    return moment.aims[std::min(i, moment.aims.size() - 1)];
  }

  bool roundOf(const MomentScript& m) {
    std::string problem;
    StoreValues now;
    if (!StoreSnapshot::read(store_, now, problem) ||
        !StoreSnapshot::write(store_, m.settings(now), m.remove, problem) ||
        !StoreSnapshot::read(store_, now, problem)) {
      c_.violation(m.name, "before the run: " + problem, {});
      return false;
    }
    MomentCount counted;
    Measure measured;
    {
      std::lock_guard lock(c_.mutex_);
      measured = c_.measures_.at(m.name);
    }
    const KillPlan p = plan(m, measured, counted);
    const GameRun run = GameProcess::run(gameArgs(c_.o_.game, m.path, dir_, rng_(), false), p);
    if (!run.problem.empty()) {
      c_.violation(m.name, run.problem, {});
      return false;
    }
    if (run.hung) c_.violation(m.name, "the run did not end within " + std::to_string(p.timeoutSeconds) + " s", run.lines);
    bool uncommitted = false;
    const bool opened = audited(m.name, now, run, &uncommitted);
    for (const std::string& broken : pictures_.brokenUnder(dir_)) c_.violation(m.name, "half a picture: " + broken, run.lines);
    if (run.killed) {
      counted.kills = 1;
      counted.inMoment = run.ledgerTimes.empty() ? 0 : 1;
      counted.uncommitted = uncommitted ? 1 : 0;
      c_.killsDone_++;
    } else {
      counted.onLine = 0;
      counted.ranThrough = 1;
      if (run.exitCode == 0) {
        // The moment ran faster than measured (the machine is less busy now): aim at its new length.
        std::lock_guard lock(c_.mutex_);
        double& length = c_.measures_.at(m.name).seconds;
        length = 0.7 * length + 0.3 * run.seconds;
      } else {
        counted.failed = 1;
        std::ofstream log(fs::path(c_.o_.workDir) / ("failed-" + m.name + ".log"));
        for (const std::string& line : run.lines) log << line << "\n";
      }
    }
    c_.count(m.name, counted);
    if (!opened) return false;

    const StoreValues killedLeft = after_;
    const GameRun check = GameProcess::run(gameArgs(c_.o_.game, c_.o_.checkScript, dir_, rng_(), false), {});
    if (!check.problem.empty() || check.exitCode != 0) {
      c_.violation(m.name, "the relaunch did not reach the hub (exit " + std::to_string(check.exitCode) + ")" +
                               check.problem + tail(check.lines, 6), check.lines);
      return false;
    }
    return audited(m.name + " (relaunch)", killedLeft, check);
  }

  KillCampaign& c_;
  std::string dir_, store_;
  std::mt19937 rng_;
  LedgerAudit audit_;
  PictureCheck pictures_;
  StoreValues after_;
};

bool KillCampaign::measure() {
  std::vector<std::thread> threads;
  std::atomic<size_t> next{0};
  std::atomic<bool> ok{true};
  for (int t = 0; t < std::max(1, o_.jobs); ++t) {
    threads.emplace_back([&] {
      for (size_t i; (i = next++) < o_.moments.size();) {
        const MomentScript& m = o_.moments[i];
        const std::string dir = (fs::path(o_.workDir) / ("measure-" + m.name)).string();
        const std::string store = (fs::path(dir) / kStoreFile).string();
        GameRun fresh = GameProcess::run(gameArgs(o_.game, o_.freshScript, dir, o_.seed, true), {});
        std::string problem;
        StoreValues now;
        if (fresh.exitCode != 0 || !StoreSnapshot::read(store, now, problem) ||
            !StoreSnapshot::write(store, m.settings(now), m.remove, problem)) {
          std::fprintf(stderr, "kill: %s: the fresh start failed (exit %d) %s%s\n", m.name.c_str(), fresh.exitCode,
                       problem.c_str(), tail(fresh.lines, 8).c_str());
          ok = false;
          continue;
        }
        KillPlan uncut;
        for (const MomentScript::Aim& aim : m.aims) uncut.aims.push_back(aim.text);
        const GameRun run = GameProcess::run(gameArgs(o_.game, m.path, dir, o_.seed, false), uncut);
        if (run.exitCode != 0) {
          std::fprintf(stderr, "kill: %s: the moment's scenario fails uncut (exit %d):%s\n", m.name.c_str(),
                       run.exitCode, tail(run.lines, 8).c_str());
          ok = false;
          continue;
        }
        std::lock_guard lock(mutex_);
        Measure& measured = measures_[m.name];
        measured = {run.seconds, run.ledgerTimes, run.aimLines, {}};
        for (const std::string& line : run.lines) {
          for (size_t a = 0; a < m.aims.size(); ++a) {
            if (line.find(m.aims[a].text) == std::string::npos) continue;
            measured.aimOrder.push_back(a);
            break;
          }
        }
        counts_[m.name].measuredSeconds = run.seconds;
      }
    });
  }
  for (std::thread& t : threads) t.join();
  return ok;
}

int KillCampaign::run() {
  std::error_code ec;
  fs::create_directories(o_.workDir, ec);
  fs::remove_all(fs::path(o_.workDir) / "violations", ec);
  const auto start = std::chrono::steady_clock::now();
  if (o_.moments.empty() || !measure()) return 2;
  std::vector<std::thread> threads;
  for (int w = 0; w < std::max(1, o_.jobs); ++w) {
    threads.emplace_back([this, w] { Worker(*this, w).loop(); });
  }
  for (std::thread& t : threads) t.join();
  report(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  if (killsDone_.load() < o_.kills && violations_.empty()) {
    std::fprintf(stderr, "kill: the workers stopped after %d of %d kills\n", killsDone_.load(), o_.kills);
    return 2;
  }
  return violations_.empty() ? 0 : 1;
}

void KillCampaign::report(double seconds) const {
  std::printf("%-22s %8s %6s %8s %7s %11s %8s %7s %10s\n", "moment", "measured", "kills", "on-line", "in-moment",
              "uncommitted", "through", "failed", "violations");
  MomentCount total;
  for (const auto& [name, c] : counts_) {
    std::printf("%-22s %7.2fs %6d %8d %9d %11d %8d %7d %10d\n", name.c_str(), c.measuredSeconds, c.kills, c.onLine,
                c.inMoment, c.uncommitted, c.ranThrough, c.failed, c.violations);
    total.kills += c.kills;
    total.uncommitted += c.uncommitted;
    total.ranThrough += c.ranThrough;
  }
  int all = int(violations_.size());
  for (const std::string& v : violations_) std::printf("  %s\n", v.c_str());
  std::printf("kill: %d kills over %zu moments (%d found the last ledger line uncommitted, %d runs ended before their "
              "kill), %d violations, %.0f s with %d jobs\n",
              total.kills, counts_.size(), total.uncommitted, total.ranThrough, all, seconds, o_.jobs);
}

}  // namespace qv::kill
