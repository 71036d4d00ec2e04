#include "LedgerLine.h"

#include <gtest/gtest.h>

namespace {

using qv::kill::LedgerChange;
using qv::kill::LedgerLine;

// Lines as the game echoes them on standard error, read back into their parts.
TEST(LedgerLine, ReadsChangesAndRefusals) {
  const struct {
    const char* text;
    const char* reason;
    std::vector<LedgerChange> changes;
    bool refused;
    const char* refusedKey;
    std::int64_t held, price;
  } cases[] = {
      {"I [Ledger] prize card: TotalCoins 40 -> 90", "prize card", {{"TotalCoins", 40, 90}}, false, "", 0, 0},
      {"I [Ledger] buys FormalModeLock: TotalCoins 100 -> 40, FormalModeLock 0 -> 1", "buys FormalModeLock",
       {{"TotalCoins", 100, 40}, {"FormalModeLock", 0, 1}}, false, "", 0, 0},
      // Keys with spaces and '-', and values below zero.
      {"[Ledger] versus win: Multi-HighSchool Played 0 -> 1, Odd Key -3 -> -12", "versus win",
       {{"Multi-HighSchool Played", 0, 1}, {"Odd Key", -3, -12}}, false, "", 0, 0},
      {"I [Ledger] extra time: refused, TotalCoins holds 30, below 60", "extra time", {}, true, "TotalCoins", 30, 60},
      {"W [Ledger] gift: refused, Coin Pot holds -1, below 0", "gift", {}, true, "Coin Pot", -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string problem;
    const auto line = LedgerLine::parse(c.text, problem);
    ASSERT_TRUE(line.has_value()) << problem;
    EXPECT_EQ(problem, "");
    EXPECT_EQ(line->reason, c.reason);
    EXPECT_EQ(line->changes, c.changes);
    EXPECT_EQ(line->refused, c.refused);
    EXPECT_EQ(line->refusedKey, c.refusedKey);
    EXPECT_EQ(line->held, c.held);
    EXPECT_EQ(line->price, c.price);
  }
  std::string problem;
  const auto negative = LedgerLine::parse("W [Ledger] star: refused, the amount -5 for TotalCoins is below zero", problem);
  ASSERT_TRUE(negative.has_value()) << problem;
  EXPECT_TRUE(negative->negativeAmount);
  EXPECT_EQ(negative->refusedKey, "TotalCoins");
  const auto again = LedgerLine::parse("W [Ledger] star: this change was already committed; nothing changes again", problem);
  ASSERT_TRUE(again.has_value()) << problem;
  EXPECT_TRUE(again->repeated);
  EXPECT_TRUE(again->changes.empty());
}

// Other lines are no ledger lines; a ledger line out of form is refused with the reason.
TEST(LedgerLine, RefusesLinesOutOfForm) {
  std::string problem;
  EXPECT_FALSE(LedgerLine::parse("I [Store] flushed 3 keys", problem).has_value());
  EXPECT_EQ(problem, "");
  const struct {
    const char* text;
    const char* why;
  } cases[] = {
      {"I [Ledger] no colon here", "no \"<reason>: \""},
      {"I [Ledger] : TotalCoins 1 -> 2", "no \"<reason>: \""},
      {"I [Ledger] prize: TotalCoins 40 90", "no \" -> \""},
      {"I [Ledger] prize: 40 -> 90", "no key before the value"},
      {"I [Ledger] prize: TotalCoins forty -> 90", "not whole numbers"},
      {"I [Ledger] prize: TotalCoins 40 -> 9x", "not whole numbers"},
      {"I [Ledger] prize: TotalCoins 40 -> 90, ", "no \" -> \""},
      {"I [Ledger] prize: TotalCoins 40 -> 90, TotalCoins 90 -> 95", "changes twice"},
      {"I [Ledger] prize: refused, TotalCoins 30, below 60", "a refusal without"},
      {"I [Ledger] prize: refused, TotalCoins holds 3O, below 60", "not a whole number"},
      {"I [Ledger] prize: refused, the amount -5 for TotalCoins", "a refusal of an amount"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_FALSE(LedgerLine::parse(c.text, problem).has_value());
    EXPECT_TRUE(problem.starts_with("bad ledger line \"" + std::string(c.text) + "\": ")) << problem;
    EXPECT_NE(problem.find(c.why), std::string::npos) << problem;
  }
}

}  // namespace
