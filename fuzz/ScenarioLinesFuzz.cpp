// Scenario files: splitting into lines and words, and checking every line against the steps.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/harness/ScenarioParser.h"
#include "engine/harness/ScenarioSteps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const qv::ScenarioSteps steps = qv::ScenarioSteps::builtins();
  for (const qv::ScenarioLine& line : qv::ScenarioParser::parse(std::string_view(reinterpret_cast<const char*>(data), size))) {
    (void)steps.check(line);
    (void)qv::ScenarioParser::format(line);
  }
  return 0;
}
