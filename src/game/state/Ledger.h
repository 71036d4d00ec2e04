#pragma once
// Every change of a stored balance or counter ("TotalCoins", experience, levels, the counters the
// profile shows, and the keys a purchase or a one-shot reward sets with them) goes through here:
// the stored value is read, changed and written at the moment of the change, and the change is
// saved at once as one commit. No caller keeps a copy of a balance to write back later; a label
// may count towards the stored value, the store never waits for it.
//
//   Ledger::credit(keys::TotalCoins, 50, "prize card");         // +50
//   Ledger::count(keys::LevelPlayed, "free round");             // +1
//   if (Ledger::spend(keys::TotalCoins, 60, "extra time")) ...  // false, nothing changed, below 60
//
//   // Several keys in one commit: after a crash, all of them are on disk or none.
//   Ledger::Change("buys FormalModeLock").take(keys::TotalCoins, 60).set("FormalModeLock", 1).commit();
//
// Each commit writes one log line before it is saved, naming every key it changes, in the order
// first named:
//   "[Ledger] buys FormalModeLock: TotalCoins 100 -> 40, FormalModeLock 0 -> 1"
// A take the value does not cover refuses the whole change, which writes nothing:
//   "[Ledger] extra time: refused, TotalCoins holds 30, below 60"
// Sums saturate at the int's limits, so a credit never lowers a value and a take never raises
// one. A negative amount is refused (one warning). A missing key reads 0.
//
// Threads: main thread only, like the store.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Ledger {
 public:
  class Change;

  Ledger() = delete;

  // Adds `amount` (0 or more) to the key; returns the stored value after the change.
  static std::int32_t credit(std::string_view key, std::int32_t amount, std::string_view reason);
  // Adds 1; returns the stored value after the change.
  static std::int32_t count(std::string_view key, std::string_view reason);
  // Takes `amount` (0 or more) when the key holds at least that much; false changes nothing.
  static bool spend(std::string_view key, std::int32_t amount, std::string_view reason);
};

// One commit of several keys. Each step reads the key from the store the first time it is named
// and works on the value the step before it left; nothing is written before commit(), which the
// caller makes in the same call, so no other code runs between the reads and the write. A step
// after a refusal does nothing.
class Ledger::Change {
 public:
  explicit Change(std::string reason);

  Change& add(std::string_view key, std::int32_t amount);
  Change& take(std::string_view key, std::int32_t amount);
  Change& set(std::string_view key, std::int32_t value);

  // The value the key holds after the steps so far (the stored value after a refusal).
  std::int32_t valueOf(std::string_view key);
  // False once a take was not covered or an amount was negative.
  bool accepted() const { return !refused_; }

  // Logs, writes and saves every key the steps changed; false (nothing written) after a refusal.
  // A change commits once; a second commit() is refused.
  bool commit();

 private:
  struct Entry {
    std::string key;
    std::int32_t before;
    std::int32_t after;
  };

  Entry* entryFor(std::string_view key, std::int32_t amount, bool isAmount);
  void refuse(const std::string& why, bool warn);

  std::string reason_;
  std::vector<Entry> entries_;
  bool refused_ = false;
  bool committed_ = false;
};

}  // namespace qv
