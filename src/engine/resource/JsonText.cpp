/*
 * Parses JSON text after two checks that need no parser, one for NUL bytes and one for nesting
 * depth, and notes repeated keys along the way. Both parse() overloads share one template, which
 * differs only in the JSON type it fills.
 */
#include "engine/resource/JsonText.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

namespace qv {
namespace {

// Names are appended to `duplicates`, which is not cleared here.
template <class Json>
bool parseInto(std::string_view text, Json& out, std::string& failure, std::vector<std::string>& duplicates) {
  if (auto nul = text.find('\0'); nul != std::string_view::npos) {
    failure = "not JSON (a NUL byte at byte " + std::to_string(nul) + ")";
    return false;
  }
  if (JsonText::nestingDepth(text) > JsonText::kMaxDepth) {
    failure = "nested deeper than " + std::to_string(JsonText::kMaxDepth) + " levels";
    return false;
  }
  // The keys seen so far in each object being read, innermost last.
  std::vector<std::set<std::string>> open;
  // Each open object has its own set of keys, so {"a":{"b":1},"b":2} reports nothing. Returning
  // true tells the parser to keep the value.
  auto watch = [&](int, typename Json::parse_event_t event, Json& parsed) {
    using Event = typename Json::parse_event_t;
    if (event == Event::object_start) {
      open.emplace_back();
    } else if (event == Event::object_end && !open.empty()) {
      open.pop_back();
    } else if (event == Event::key && !open.empty()) {
      const auto& key = parsed.template get_ref<const std::string&>();
      // A failed insert means the key was already seen in this object; the search stops a third
      // occurrence from listing it again.
      if (!open.back().insert(key).second && std::find(duplicates.begin(), duplicates.end(), key) == duplicates.end()) {
        duplicates.push_back(key);
      }
    }
    return true;
  };
  try {
    out = Json::parse(text.begin(), text.end(), watch);
  } catch (const nlohmann::json::parse_error& e) {
    // parse_error derives from the general exception type, so its handler must come first.
    failure = "not JSON (parse error at byte " + std::to_string(e.byte) + ")";
    return false;
  } catch (const nlohmann::json::exception&) {
    // The parser's own message would quote the number.
    failure = "not JSON (a number out of range)";
    return false;
  }
  return true;
}

}  // namespace

bool JsonText::parse(std::string_view text, nlohmann::json& out, std::string& failure,
                     std::vector<std::string>& duplicates) {
  return parseInto(text, out, failure, duplicates);
}

bool JsonText::parse(std::string_view text, nlohmann::ordered_json& out, std::string& failure,
                     std::vector<std::string>& duplicates) {
  return parseInto(text, out, failure, duplicates);
}

// Counts brackets without matching their kinds, leaving syntax to the parser. Brackets inside
// strings are skipped: {"a":[1,"[["]} has depth 2.
int JsonText::nestingDepth(std::string_view text, int limit) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') {
      // Stops at limit + 1, so a limit of 128 gives at most 129, enough for the caller's
      // comparison to refuse the text.
      if (++depth > deepest && (deepest = depth) > limit) break;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

}  // namespace qv
