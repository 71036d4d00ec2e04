#include "LedgerAudit.h"

#include <gtest/gtest.h>

namespace {

using qv::kill::LedgerAudit;
using qv::kill::LedgerLine;
using qv::kill::LedgerRun;
using qv::kill::StoreValues;

std::vector<LedgerLine> lines(std::initializer_list<const char*> texts) {
  std::vector<LedgerLine> out;
  for (const char* text : texts) {
    std::string problem;
    out.push_back(*LedgerLine::parse(std::string("I [Ledger] ") + text, problem));
  }
  return out;
}

// One run each, from a fresh audit: the violations found, as the start of each text ("" for none).
TEST(LedgerAudit, FindsWhatAKillOrTheGameGotWrong) {
  const StoreValues before{{"TotalCoins", 100}, {"FormalModeLock", 0}, {"GiftBoxReward", 1}};
  const struct {
    const char* name;
    std::vector<LedgerLine> lines;
    StoreValues after;
    bool killed;
    std::vector<std::string> found;
  } cases[] = {
      {"every line committed", lines({"prize: TotalCoins 100 -> 150", "buys FormalModeLock: TotalCoins 150 -> 90, FormalModeLock 0 -> 1"}),
       {{"TotalCoins", 90}, {"FormalModeLock", 1}, {"GiftBoxReward", 1}}, false, {}},
      {"killed before the last commit: all its keys at their before",
       lines({"prize: TotalCoins 100 -> 150", "buys FormalModeLock: TotalCoins 150 -> 90, FormalModeLock 0 -> 1"}),
       {{"TotalCoins", 150}, {"GiftBoxReward", 1}}, true, {}},
      {"an exit that lost its last commit",
       lines({"prize: TotalCoins 100 -> 150"}), before, false, {"TotalCoins holds 100 in the store, the lines end it at 150"}},
      {"half of the last line committed",
       lines({"buys FormalModeLock: TotalCoins 100 -> 40, FormalModeLock 0 -> 1"}),
       {{"TotalCoins", 40}, {"FormalModeLock", 0}, {"GiftBoxReward", 1}}, true, {"half committed: "}},
      {"a line before the last lost", lines({"prize: TotalCoins 100 -> 150", "star: TotalCoins 150 -> 160"}),
       before, true, {"TotalCoins holds 100 in the store, the lines end it at 160"}},
      {"coins without a line", {}, {{"TotalCoins", 130}, {"GiftBoxReward", 1}}, true,
       {"TotalCoins changed without a [Ledger] line: 100 -> 130"}},
      {"a balance read before the run and written back",
       lines({"prize: TotalCoins 100 -> 150", "wheel: TotalCoins 100 -> 200"}),
       {{"TotalCoins", 200}, {"GiftBoxReward", 1}}, false, {"chain broken: \"wheel: TotalCoins 100 -> 200\" starts TotalCoins at 100, but it holds 150"}},
      {"a charge without its item", lines({"buys FormalModeLock: TotalCoins 100 -> 40"}),
       {{"TotalCoins", 40}, {"GiftBoxReward", 1}}, false, {"charge without its item: "}},
      {"an item without its charge", lines({"buys FormalModeLock: FormalModeLock 0 -> 1"}),
       {{"TotalCoins", 100}, {"FormalModeLock", 1}, {"GiftBoxReward", 1}}, false, {"item without its charge: "}},
      {"a spend that buys nothing", lines({"extra time: TotalCoins 100 -> 40"}),
       {{"TotalCoins", 40}, {"GiftBoxReward", 1}}, false, {"a spend that buys nothing: "}},
      {"a refusal as the balance says", lines({"buys EgyptionModeLock: refused, TotalCoins holds 100, below 800"}), before,
       false, {}},
      {"a refusal of another balance", lines({"buys EgyptionModeLock: refused, TotalCoins holds 90, below 800"}), before,
       false, {"refusal names 90 but TotalCoins holds 100"}},
      {"a refusal the balance covers", lines({"buys X: refused, TotalCoins holds 100, below 100"}), before, false,
       {"refused a spend the balance covers"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LedgerAudit audit;
    const auto found = audit.check({.before = before, .lines = c.lines, .after = c.after, .killed = c.killed});
    ASSERT_EQ(found.size(), c.found.size()) << (found.empty() ? "" : found.front());
    for (size_t i = 0; i < found.size(); ++i) EXPECT_TRUE(found[i].starts_with(c.found[i])) << found[i];
  }
}

// A guard a reason spent in one run stays spent: a second payment of that reason while it holds
// the spent value is found in a later run; once the game sets the guard again, it pays again.
TEST(LedgerAudit, AGuardSpentInOneRunIsNotPaidAgainInTheNext) {
  LedgerAudit audit({"TimeStart"});
  const auto first = lines({"gift box: TotalCoins 90 -> 140, GiftBoxReward 1 -> 0, TimeStart 1 -> 0"});
  // The game's timer writes TimeStart on its own after the line: not followed.
  EXPECT_EQ(audit.check({.before = {{"TotalCoins", 90}, {"GiftBoxReward", 1}, {"TimeStart", 1}},
                         .lines = first,
                         .after = {{"TotalCoins", 140}, {"TimeStart", 1}}}),
            std::vector<std::string>{});
  const auto again = lines({"gift box: TotalCoins 140 -> 190"});
  const auto found = audit.check({.before = {{"TotalCoins", 140}}, .lines = again, .after = {{"TotalCoins", 190}}});
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], "paid twice: \"gift box: TotalCoins 140 -> 190\" while GiftBoxReward holds 0");
  const auto rearmed = lines({"gift box: TotalCoins 190 -> 240, GiftBoxReward 1 -> 0"});
  EXPECT_EQ(audit.check({.before = {{"TotalCoins", 190}, {"GiftBoxReward", 1}},
                         .lines = rearmed,
                         .after = {{"TotalCoins", 240}}}),
            std::vector<std::string>{});
  // A killed run whose guard line was not committed spent nothing.
  audit.forget();
  EXPECT_EQ(audit.check({.before = {{"TotalCoins", 90}, {"GiftBoxReward", 1}},
                         .lines = lines({"gift box: TotalCoins 90 -> 140, GiftBoxReward 1 -> 0"}),
                         .after = {{"TotalCoins", 90}, {"GiftBoxReward", 1}},
                         .killed = true}),
            std::vector<std::string>{});
  EXPECT_TRUE(audit.lastLineUncommitted());
  EXPECT_EQ(audit.check({.before = {{"TotalCoins", 90}, {"GiftBoxReward", 1}},
                         .lines = lines({"gift box: TotalCoins 90 -> 140, GiftBoxReward 1 -> 0"}),
                         .after = {{"TotalCoins", 140}}}),
            std::vector<std::string>{});
}

}  // namespace
