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
                                             "#! aim 0 170 tap PanelForCapture/Share\n"
                                             "#! aim 90 40 tap Next\n"
                                             "#! aim 0 10\n"
                                             "tap Next\n");
  EXPECT_EQ(m.name, "coin-event");
  EXPECT_EQ(m.remove, std::vector<std::string>{"FormalModeLock"});
  EXPECT_EQ(m.unledgered, std::vector<std::string>{"TimeStart"});
  using Settings = std::vector<std::pair<std::string, std::int64_t>>;
  EXPECT_EQ(m.settings({{"TotalCoins", 20}}), (Settings{{"AppRate", 1}, {"TotalCoins", 500}}));
  EXPECT_EQ(m.settings({{"TotalCoins", 900}}), (Settings{{"AppRate", 1}}));
  ASSERT_EQ(m.aims.size(), 1u);
  EXPECT_EQ(m.aims[0].fromMs, 0);
  EXPECT_EQ(m.aims[0].toMs, 170);
  EXPECT_EQ(m.aims[0].text, "tap PanelForCapture/Share");
  for (int line : {6, 7, 8, 9, 11, 12}) {
    EXPECT_TRUE(qv::Log::contains("moments/coin-event.scn:" + std::to_string(line) + ": skipped")) << line;
  }
}

}  // namespace
