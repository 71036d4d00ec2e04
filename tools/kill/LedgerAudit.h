#pragma once
// Checks one run of the game against its [Ledger] lines and the settings store around it.
//
// A run is the store's whole-number keys before it, the ledger lines it wrote (in order), the
// store's keys after it, and whether it was killed. check() returns one text per violation:
//  - chain: each line's <before> of a key is the key's value before the run or the previous
//    line's <after> for it;
//  - commit: every key a line names, and every balance key, holds in the store after the run the
//    value the lines give it. A killed run's last line may not be committed yet: then ALL its keys
//    hold their <before>; some at <before> and some at <after> is a half-committed line. A balance
//    key that no line names holds its value from before the run (it never changes without a line);
//  - purchases: a line whose reason starts "buys " lowers TotalCoins and changes its item too; a
//    line that lowers TotalCoins changes something beside it; a refusal names the value its key
//    holds, and that value is below the price; an amount below zero is a fault of its caller;
//  - paid twice: once a line of some reason has flipped a 0/1 guard key (any key but a balance) to its spent value, a
//    later line of that reason while the key still holds the spent value is a second payment.
// A missing key reads as 0, as the game reads it. The audit remembers spent guards across runs
// (of one data folder); forget() starts over, for a fresh folder.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "LedgerLine.h"

namespace qv::kill {

using StoreValues = std::map<std::string, std::int64_t>;

struct LedgerRun {
  StoreValues before;
  std::vector<LedgerLine> lines;
  StoreValues after;
  bool killed = false;
};

class LedgerAudit {
 public:
  static constexpr const char* kCoins = "TotalCoins";

  // `unledgered`: keys the game also writes outside the ledger; their chain and stored value are
  // not followed (the other rules still hold for the lines that name them).
  explicit LedgerAudit(std::vector<std::string> unledgered = {},
                       std::vector<std::string> balanceKeys = {kCoins, "XpAmount", "XplevelNo", "EarnedCoins"});

  std::vector<std::string> check(const LedgerRun& run);
  void forget() { spent_.clear(); }
  // True when the last check() found the killed run's last line not yet committed.
  bool lastLineUncommitted() const { return lastUncommitted_; }

 private:
  std::vector<std::string> unledgered_;
  std::vector<std::string> balanceKeys_;
  // (reason, guard key) -> the value the reason's line left the key at.
  std::map<std::pair<std::string, std::string>, std::int64_t> spent_;
  bool lastUncommitted_ = false;
};

}  // namespace qv::kill
