#include "game/state/Ledger.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/store/Prefs.h"

namespace qv {
namespace {

constexpr std::string_view kLedgerTag = "Ledger";

}  // namespace

std::int32_t Ledger::credit(std::string_view key, std::int32_t amount, std::string_view reason) {
  Change change{std::string(reason)};
  change.add(key, amount).commit();
  return change.valueOf(key);
}

std::int32_t Ledger::count(std::string_view key, std::string_view reason) { return credit(key, 1, reason); }

bool Ledger::spend(std::string_view key, std::int32_t amount, std::string_view reason) {
  return Change{std::string(reason)}.take(key, amount).commit();
}

Ledger::Change::Change(std::string reason) : reason_(std::move(reason)) {}

void Ledger::Change::refuse(const std::string& why, bool warn) {
  refused_ = true;
  const std::string line = reason_ + ": refused, " + why;
  if (warn) Log::warning(kLedgerTag, line);
  else Log::info(kLedgerTag, line);
}

Ledger::Change::Entry* Ledger::Change::entryFor(std::string_view key, std::int32_t amount, bool isAmount) {
  if (refused_ || committed_) return nullptr;
  if (isAmount && amount < 0) {
    refuse("the amount " + std::to_string(amount) + " for " + std::string(key) + " is below zero", true);
    return nullptr;
  }
  for (Entry& e : entries_) {
    if (e.key == key) return &e;
  }
  const std::int32_t stored = Prefs::getInt(std::string(key), 0);
  return &entries_.emplace_back(Entry{std::string(key), stored, stored});
}

Ledger::Change& Ledger::Change::add(std::string_view key, std::int32_t amount) {
  if (Entry* e = entryFor(key, amount, true)) e->after = saturatingAdd(e->after, amount);
  return *this;
}

Ledger::Change& Ledger::Change::take(std::string_view key, std::int32_t amount) {
  Entry* e = entryFor(key, amount, true);
  if (!e) return *this;
  if (e->after < amount) {
    refuse(e->key + " holds " + std::to_string(e->after) + ", below " + std::to_string(amount), false);
  } else {
    e->after -= amount;  // after >= amount >= 0: no overflow
  }
  return *this;
}

Ledger::Change& Ledger::Change::set(std::string_view key, std::int32_t value) {
  if (Entry* e = entryFor(key, 0, false)) e->after = value;
  return *this;
}

std::int32_t Ledger::Change::valueOf(std::string_view key) {
  for (const Entry& e : entries_) {
    if (refused_) break;
    if (e.key == key) return e.after;
  }
  return Prefs::getInt(std::string(key), 0);
}

bool Ledger::Change::commit() {
  if (committed_) {
    Log::warning(kLedgerTag, reason_ + ": this change was already committed; nothing changes again");
    return false;
  }
  committed_ = true;
  if (refused_) return false;
  if (entries_.empty()) return true;
  // The line goes out before the save: a crash between the two leaves the keys at their old values.
  std::string line = reason_ + ":";
  for (const Entry& e : entries_) {
    line += (&e == &entries_.front() ? " " : ", ") + e.key + " " + std::to_string(e.before) + " -> " + std::to_string(e.after);
  }
  Log::info(kLedgerTag, line);
  for (const Entry& e : entries_) Prefs::setInt(e.key, e.after);
  Prefs::save();
  return true;
}

}  // namespace qv
