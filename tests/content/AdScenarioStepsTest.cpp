// The advertising scenario steps refuse lines that name an unknown network, format or outcome
// before anything runs.
#include "content/AdScenarioSteps.h"
#include "engine/harness/ScenarioParser.h"
#include "engine/harness/ScenarioSteps.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

TEST(AdScenarioSteps, BadLinesAreRefusedWithOneClearMessage) {
  // The advertising steps are added to the built-in ones before any line is checked. check()
  // judges a parsed line and returns its complaint, or an empty string when the line is accepted.
  ScenarioSteps steps = ScenarioSteps::builtins();
  addAdScenarioSteps(steps);
  const struct {
    const char* line;
    const char* error;  // "" when the line is accepted
  } cases[] = {
      {"ads max Rewarded fail -1009", ""},
      {"ads admob banner nofill", ""},
      {"ads unity Rewarded fill", "unknown ad network \"unity\" (max, admob)"},
      {"ads max Popup fill", "unknown ad format \"Popup\""},
      {"ads max Banner sometimes", "unknown outcome \"sometimes\" (fill, nofill, fail)"},
      {"ads max Banner fail often", "CODE"},
      {"expect-ad Banner", "unknown full-screen ad format \"Banner\""},
      {"expect-ad AppOpen", ""},
      {"expect-banner visible", "expected shown or hidden, got visible"},
      {"expect-mrec hidden", ""},
  };
  for (const auto& c : cases) {
    const std::string error = steps.check(ScenarioParser::parseLine(c.line, 1));
    // Accepted lines need their own branch: find("") succeeds in any string, so a substring test
    // would let every error through. Refused lines match on a part of the message, which is why
    // "CODE" is enough for the bad failure code.
    if (*c.error == '\0') {
      EXPECT_EQ(error, "") << c.line;
    } else {
      EXPECT_NE(error.find(c.error), std::string::npos) << c.line << " -> " << error;
    }
  }
}

}  // namespace
