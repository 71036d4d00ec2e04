#pragma once
// Runs the game as a child process, reads its standard error line by line as it comes, and kills
// it with SIGKILL as a plan says: a while after the start, or right after (or a little after) it
// wrote a given [Ledger] line or another line the plan aims at. The game writes a ledger line before the change it describes is
// committed, so a kill on the line lands in the commit or just before it.
//
// Standard output goes to /dev/null. A game that outlives the plan's time-out is killed too and
// reported as hung. Lines are whole: a last piece without its newline is dropped.
#include <string>
#include <vector>

namespace qv::kill {

struct KillPlan {
  double afterSeconds = -1;     // kill this long after the start; negative: not by time
  int onLedgerLine = 0;         // kill once this many ledger lines came (1 = the first); 0: not
  std::vector<std::string> aims;  // lines holding one of these are aim lines
  int onAimLine = 0;            // kill once this many aim lines came; 0: not
  int delayMicros = 0;          // ... this long after that line
  double timeoutSeconds = 120;  // the longest a run may take
};

struct GameRun {
  std::vector<std::string> lines;    // standard error
  std::vector<double> ledgerTimes;   // seconds from the start at which each ledger line came
  int aimLines = 0;                  // lines that held one of the plan's aims
  bool killed = false;               // by the plan
  bool hung = false;                 // killed at the time-out
  int exitCode = -1;                 // when it ended on its own (a signal: 128 + its number)
  double seconds = 0;                // from the start to its end
  std::string problem;               // why it could not be started, else ""
};

class GameProcess {
 public:
  static GameRun run(const std::vector<std::string>& argv, const KillPlan& plan);
};

}  // namespace qv::kill
