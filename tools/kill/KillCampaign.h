#pragma once
// Kills the game thousands of times in the moments that move coins, purchases and pictures, and
// audits what each kill left behind.
//
// Each worker owns one data folder that its runs keep reusing, so kills compound: a run starts from
// whatever the last kill left. A worker's folder starts fresh (the game's own --fresh, through
// the fresh-start scenario) at its first run and now and then after. One round of a worker:
//   1. the moment's preparation ("#!" lines) is written to the store; its keys then are "before";
//   2. the moment's scenario runs and is killed as planned: a uniform time within the moment's
//      measured length (half of the kills within the part after its first [Ledger] line), or
//      right after one of its ledger lines (at once or up to 2 ms later), or within the window
//      after one of the moment's aim lines (MomentScript's "#! aim");
//   3. the store must open; the run's ledger lines and the store pass LedgerAudit; every PNG in
//      the folder is whole (PictureCheck);
//   4. the check scenario relaunches the game on the folder: it must reach the hub, and its own
//      ledger lines pass the audit too.
// Before the kills, every moment runs once uncut on a fresh folder of its own: that measures its
// length and the times of its ledger lines, and it must pass (a moment that no longer reaches
// its moment aims at nothing).
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "MomentScript.h"

namespace qv::kill {

struct CampaignOptions {
  std::string game;          // the game's executable
  std::vector<MomentScript> moments;
  std::string freshScript;   // boots a fresh folder to the hub (the game runs it with --fresh)
  std::string checkScript;   // boots a used folder to the hub
  std::string workDir;       // the workers' folders and the logs of violations
  int kills = 2000;
  int jobs = 4;
  std::uint32_t seed = 1;
  int freshEvery = 40;       // about one fresh start in this many rounds
};

struct MomentCount {
  int kills = 0;
  int onLine = 0;            // kills aimed at a ledger line or an aim line
  int inMoment = 0;          // kills after the run's first ledger line
  int uncommitted = 0;       // kills that found the last ledger line not committed yet
  int ranThrough = 0;        // runs that ended before their kill
  int failed = 0;            // ... of them, those whose scenario failed (the last kept in failed-<moment>.log)
  int violations = 0;
  double measuredSeconds = 0;
};

class KillCampaign {
 public:
  explicit KillCampaign(CampaignOptions options);
  // Measures, kills and audits; returns the process exit code: 0 without violations, 1 with, 2
  // when a moment fails uncut or the game cannot run.
  int run();

  const std::map<std::string, MomentCount>& counts() const { return counts_; }
  const std::vector<std::string>& violations() const { return violations_; }

 private:
  struct Measure {
    double seconds = 0;
    std::vector<double> ledgerTimes;
    int aimLines = 0;
    std::vector<size_t> aimOrder;  // for each aim line of the measured run, the aim it held
  };
  class Worker;

  bool measure();
  void report(double seconds) const;
  // Records a violation with the run's log kept beside it; thread-safe.
  void violation(const std::string& moment, const std::string& what, const std::vector<std::string>& log);
  void count(const std::string& moment, const MomentCount& add);

  CampaignOptions o_;
  std::map<std::string, Measure> measures_;
  std::map<std::string, MomentCount> counts_;
  std::vector<std::string> violations_;
  std::atomic<int> killsDone_{0};
  std::atomic<int> roundsStarted_{0};
  mutable std::mutex mutex_;
};

}  // namespace qv::kill
