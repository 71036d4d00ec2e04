#pragma once
// The whole-number keys of a data folder's settings store, read with the engine's store.
//
// read() opens the file (which must open as a settings store: a fallback to memory, or a file
// set aside as "<name>.corrupt-..." on the way, is a failure, with `problem` saying which), copies
// every key that holds a whole number, and closes it again.
#include <string>

#include "LedgerAudit.h"

namespace qv::kill {

class StoreSnapshot {
 public:
  static bool read(const std::string& storePath, StoreValues& out, std::string& problem);
  // Sets or removes keys and flushes them (the tool's preparation of a run, outside its audit).
  static bool write(const std::string& storePath, const std::vector<std::pair<std::string, std::int64_t>>& set,
                    const std::vector<std::string>& remove, std::string& problem);
};

}  // namespace qv::kill
