#include "LedgerAudit.h"

#include <algorithm>
#include <set>

namespace qv::kill {
namespace {

std::int64_t valueOf(const StoreValues& values, const std::string& key) {
  const auto it = values.find(key);
  return it == values.end() ? 0 : it->second;
}

std::string describe(const LedgerLine& line) {
  std::string text = line.reason + ":";
  for (const LedgerChange& c : line.changes) {
    text += " " + c.key + " " + std::to_string(c.before) + " -> " + std::to_string(c.after) + ",";
  }
  if (line.refused) text += " refused, " + line.refusedKey + " holds " + std::to_string(line.held) + ",";
  text.pop_back();
  return "\"" + text + "\"";
}

bool isGuardFlip(const LedgerChange& c) {
  return c.before != c.after && (c.before == 0 || c.before == 1) && (c.after == 0 || c.after == 1);
}

void checkPurchase(const LedgerLine& line, std::vector<std::string>& out) {
  const LedgerChange* coins = line.find(LedgerAudit::kCoins);
  const bool spends = coins && coins->after < coins->before;
  if (line.reason.starts_with("buys ")) {
    if (!spends) out.push_back("item without its charge: " + describe(line));
    else if (line.changes.size() < 2) out.push_back("charge without its item: " + describe(line));
  } else if (spends && line.changes.size() < 2) {
    out.push_back("a spend that buys nothing: " + describe(line));
  }
}

}  // namespace

LedgerAudit::LedgerAudit(std::vector<std::string> unledgered, std::vector<std::string> balanceKeys)
    : unledgered_(std::move(unledgered)), balanceKeys_(std::move(balanceKeys)) {}

std::vector<std::string> LedgerAudit::check(const LedgerRun& run) {
  std::vector<std::string> out;
  StoreValues now = run.before;  // what the lines say the keys hold, line by line
  StoreValues beforeLast;
  std::set<std::string> named;
  for (size_t i = 0; i < run.lines.size(); ++i) {
    const LedgerLine& line = run.lines[i];
    if (i + 1 == run.lines.size()) beforeLast = now;
    if (line.repeated) continue;
    if (!line.refused) checkPurchase(line, out);
    if (line.negativeAmount) {
      out.push_back("a change of a negative amount: " + describe(line));
      continue;
    }
    if (line.refused) {
      const std::int64_t held = valueOf(now, line.refusedKey);
      if (line.held != held) {
        out.push_back("refusal names " + std::to_string(line.held) + " but " + line.refusedKey + " holds " +
                      std::to_string(held) + ": " + describe(line));
      }
      if (line.held >= line.price) out.push_back("refused a spend the balance covers: " + describe(line));
      continue;
    }
    // A guard this reason spent before and that still holds its spent value: this is a second payment.
    for (const auto& [id, spentValue] : spent_) {
      if (id.first != line.reason) continue;
      const LedgerChange* guard = line.find(id.second);
      const std::int64_t held = valueOf(now, id.second);
      if (held == spentValue && (!guard || guard->after == spentValue)) {
        out.push_back("paid twice: " + describe(line) + " while " + id.second + " holds " + std::to_string(held));
      }
    }
    for (const LedgerChange& c : line.changes) {
      if (std::find(unledgered_.begin(), unledgered_.end(), c.key) != unledgered_.end()) continue;
      named.insert(c.key);
      const std::int64_t held = valueOf(now, c.key);
      if (c.before != held) {
        out.push_back("chain broken: " + describe(line) + " starts " + c.key + " at " + std::to_string(c.before) +
                      ", but it holds " + std::to_string(held));
      }
      now[c.key] = c.after;
    }
  }
  if (run.lines.empty()) beforeLast = now;

  std::set<std::string> checked = named;
  checked.insert(balanceKeys_.begin(), balanceKeys_.end());
  std::vector<std::string> offAll, offPrevious;  // keys not at the lines' end / not at the line before
  for (const std::string& key : checked) {
    const std::int64_t stored = valueOf(run.after, key);
    if (stored != valueOf(now, key)) offAll.push_back(key);
    if (stored != valueOf(beforeLast, key)) offPrevious.push_back(key);
  }
  const bool lastUncommitted = run.killed && !run.lines.empty() && !offAll.empty() && offPrevious.empty();
  lastUncommitted_ = lastUncommitted;
  if (!offAll.empty() && !lastUncommitted) {
    const LedgerLine* last = run.lines.empty() ? nullptr : &run.lines.back();
    // Half committed: the keys off are all the last line's, each at its before or its after, some of each.
    bool withinLast = run.killed && last && !offPrevious.empty();
    for (const std::string& key : offAll) withinLast = withinLast && last->find(key);
    for (const std::string& key : offPrevious) withinLast = withinLast && last->find(key);
    bool atBefore = false, atAfter = false;
    if (withinLast) {
      for (const LedgerChange& c : last->changes) {
        if (!named.count(c.key)) continue;
        const std::int64_t stored = valueOf(run.after, c.key);
        atBefore = atBefore || (stored == valueOf(beforeLast, c.key) && stored != c.after);
        atAfter = atAfter || (stored == c.after && stored != valueOf(beforeLast, c.key));
        withinLast = withinLast && (stored == c.after || stored == valueOf(beforeLast, c.key));
      }
    }
    if (withinLast && atBefore && atAfter) {
      std::string at = "half committed: " + describe(*last) + ", store holds";
      for (const LedgerChange& c : last->changes) {
        if (named.count(c.key)) at += " " + c.key + " " + std::to_string(valueOf(run.after, c.key));
      }
      out.push_back(at);
    } else {
      for (const std::string& key : offAll) {
        const std::string stored = std::to_string(valueOf(run.after, key));
        if (!named.count(key)) {
          out.push_back(key + " changed without a [Ledger] line: " + std::to_string(valueOf(run.before, key)) + " -> " +
                        stored);
        } else {
          out.push_back(key + " holds " + stored + " in the store, the lines end it at " +
                        std::to_string(valueOf(now, key)));
        }
      }
    }
  }

  // The guards the committed lines spent.
  const size_t committed = lastUncommitted ? run.lines.size() - 1 : run.lines.size();
  for (size_t i = 0; i < committed; ++i) {
    for (const LedgerChange& c : run.lines[i].changes) {
      const bool balance = std::find(balanceKeys_.begin(), balanceKeys_.end(), c.key) != balanceKeys_.end();
      const bool followed = std::find(unledgered_.begin(), unledgered_.end(), c.key) == unledgered_.end();
      if (!balance && followed && isGuardFlip(c)) spent_[{run.lines[i].reason, c.key}] = c.after;
    }
  }
  return out;
}

}  // namespace qv::kill
