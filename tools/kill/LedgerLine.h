#pragma once
// One "[Ledger]" log line of the game, parsed:
//
//   [Ledger] <reason>: <key> <before> -> <after>[, <key> <before> -> <after>]...
//   [Ledger] <reason>: refused, <key> holds <value>, below <price>
//   [Ledger] <reason>: refused, the amount <n> for <key> is below zero
//   [Ledger] <reason>: this change was already committed; nothing changes again
//
// Keys may hold spaces and '-', never ", " or " -> "; values are whole numbers. The tag may
// follow a level prefix ("I [Ledger] ..."), as the log echoes it on standard error.
//
// parse() is a parser of outside input: a line without the tag is no ledger line (nullopt, no
// problem); a line with the tag that does not follow the form gives nullopt and `problem` says
// what is wrong with it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::kill {

struct LedgerChange {
  std::string key;
  std::int64_t before = 0;
  std::int64_t after = 0;
  bool operator==(const LedgerChange&) const = default;
};

struct LedgerLine {
  std::string reason;
  std::vector<LedgerChange> changes;  // empty for a refusal
  bool refused = false;
  bool negativeAmount = false;  // a refusal of an amount below zero (no value or price)
  bool repeated = false;        // a second commit of one change, which changes nothing
  std::string refusedKey;
  std::int64_t held = 0;
  std::int64_t price = 0;

  static constexpr std::string_view kTag = "[Ledger] ";
  static std::optional<LedgerLine> parse(std::string_view line, std::string& problem);
  // The change of `key` in this line, or nullptr.
  const LedgerChange* find(std::string_view key) const;
};

}  // namespace qv::kill
