// JSON text from outside the program: never throws, never recurses past the depth limit.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/resource/JsonText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string failure;
  std::vector<std::string> duplicates;
  nlohmann::json plain;
  if (qv::JsonText::parse(text, plain, failure, duplicates)) (void)plain.dump();
  nlohmann::ordered_json ordered;
  duplicates.clear();
  if (qv::JsonText::parse(text, ordered, failure, duplicates)) (void)ordered.dump();
  return 0;
}
