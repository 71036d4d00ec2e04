#pragma once
// A moment the kill tool aims at: a scenario file that drives the game to the moment and through
// it, with the tool's preparation of each run in comment lines of its own:
//
//   #! set KEY N        the key holds N when the run starts
//   #! at-least KEY N   the key holds at least N (raised to N when lower)
//   #! delete KEY       the key is missing when the run starts
//   #! unledgered KEY   the game also writes the key outside the ledger (a timer's start, say),
//                       so the audit follows neither its chain nor its stored value
//   #! aim FROM TO TEXT some kills land FROM to TO milliseconds after a log line holding TEXT
//                       (a scenario step's trace, say), where a ledger line gives no mark: the
//                       writing of a picture
//
// The scenario runner reads these as comments. A "#!" line that does not follow the form is
// skipped with one log line naming the file and line.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "LedgerAudit.h"

namespace qv::kill {

struct MomentScript {
  std::string name;  // the file's stem
  std::string path;
  std::vector<std::pair<std::string, std::int64_t>> set;
  std::vector<std::pair<std::string, std::int64_t>> atLeast;
  std::vector<std::string> remove;
  std::vector<std::string> unledgered;
  struct Aim {
    int fromMs = 0, toMs = 0;
    std::string text;
  };
  std::vector<Aim> aims;

  // Reads the file; false with `problem` when it cannot be read.
  static bool load(const std::string& path, MomentScript& out, std::string& problem);
  // Directives from a file's text (`path` names it in log lines).
  static MomentScript parse(const std::string& path, const std::string& text);
  // The keys to set, given the store's values now: `set` and the `atLeast` keys that are lower.
  std::vector<std::pair<std::string, std::int64_t>> settings(const StoreValues& now) const;
};

}  // namespace qv::kill
