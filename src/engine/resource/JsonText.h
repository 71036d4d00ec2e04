#pragma once
// Reads JSON text that comes from outside the program (data files, remote values, parameters).
//
//   nlohmann::json value;
//   std::string failure;
//   std::vector<std::string> duplicates;
//   if (!JsonText::parse(text, value, failure, duplicates)) log(file + ": " + failure);
//
// Refused, never thrown: text holding a NUL byte (the parser would stop there and read the rest
// as absent), nesting deeper than kMaxDepth (the parser recurses), bad syntax, and numbers beyond
// the range of a double. Failures name a byte offset and never quote the text, which may hold
// keys and tokens. A key given twice in one object keeps the last value, as JSON parsers do; each
// such key is listed once in `duplicates` so that the caller can name it.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace qv {

class JsonText {
 public:
  JsonText() = delete;

  // Deepest nesting of arrays and objects accepted.
  static constexpr int kMaxDepth = 128;

  // True with `out` set; false with `failure` set ("nested deeper than 128 levels").
  static bool parse(std::string_view text, nlohmann::json& out, std::string& failure,
                    std::vector<std::string>& duplicates);
  static bool parse(std::string_view text, nlohmann::ordered_json& out, std::string& failure,
                    std::vector<std::string>& duplicates);
  // Deepest nesting of arrays and objects in `text` outside strings; stops counting past `limit`.
  static int nestingDepth(std::string_view text, int limit = kMaxDepth);
};

}  // namespace qv
