#include "MomentScript.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

using qv::kill::MomentScript;

// The "#!" lines prepare the run; a line out of form is skipped with a log line naming it.
TEST(MomentScript, ReadsThePreparationOfARun) {
  qv::Log::clearHistory();
  const MomentScript m = MomentScript::parse("moments/coin-event.scn",
                                             "# a comment\n"
                                             "#! delete FormalModeLock\n"
                                             "#! at-least TotalCoins 500\n"
                                             "#! set AppRate 1\n"
                                             "#! unledgered TimeStart\n"
                                             "#! set AppRate one\n"
                                             "#! delete A B\n"
                                             "#! raise TotalCoins 5\n"
                                             "#!\n"
                                             "tap Next\n");
  EXPECT_EQ(m.name, "coin-event");
  EXPECT_EQ(m.remove, std::vector<std::string>{"FormalModeLock"});
  EXPECT_EQ(m.unledgered, std::vector<std::string>{"TimeStart"});
  using Settings = std::vector<std::pair<std::string, std::int64_t>>;
  EXPECT_EQ(m.settings({{"TotalCoins", 20}}), (Settings{{"AppRate", 1}, {"TotalCoins", 500}}));
  EXPECT_EQ(m.settings({{"TotalCoins", 900}}), (Settings{{"AppRate", 1}}));
  for (int line : {6, 7, 8, 9}) {
    EXPECT_TRUE(qv::Log::contains("moments/coin-event.scn:" + std::to_string(line) + ": skipped")) << line;
  }
}

}  // namespace
