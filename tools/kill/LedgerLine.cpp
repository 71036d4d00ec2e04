#include "LedgerLine.h"

#include <charconv>

namespace qv::kill {
namespace {

bool wholeNumber(std::string_view text, std::int64_t& out) {
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// "<key> <before> -> <after>"
bool parseChange(std::string_view text, LedgerChange& change, std::string& problem) {
  const size_t arrow = text.find(" -> ");
  if (arrow == std::string_view::npos) return problem = "no \" -> \" in \"" + std::string(text) + "\"", false;
  const std::string_view left = text.substr(0, arrow);
  const size_t space = left.rfind(' ');
  if (space == std::string_view::npos || space == 0) {
    return problem = "no key before the value in \"" + std::string(text) + "\"", false;
  }
  change.key = std::string(left.substr(0, space));
  if (!wholeNumber(left.substr(space + 1), change.before) || !wholeNumber(text.substr(arrow + 4), change.after)) {
    return problem = "values of \"" + change.key + "\" are not whole numbers in \"" + std::string(text) + "\"", false;
  }
  return true;
}

// "<key> holds <value>, below <price>"
bool parseRefusal(std::string_view text, LedgerLine& line, std::string& problem) {
  const size_t holds = text.rfind(" holds ");
  const size_t below = text.rfind(", below ");
  if (holds == std::string_view::npos || below == std::string_view::npos || below < holds || holds == 0) {
    return problem = "a refusal without \"<key> holds <value>, below <price>\"", false;
  }
  line.refusedKey = std::string(text.substr(0, holds));
  if (!wholeNumber(text.substr(holds + 7, below - holds - 7), line.held) ||
      !wholeNumber(text.substr(below + 8), line.price)) {
    return problem = "a refusal whose value or price is not a whole number", false;
  }
  return true;
}

}  // namespace

std::optional<LedgerLine> LedgerLine::parse(std::string_view text, std::string& problem) {
  problem.clear();
  const size_t tag = text.find(kTag);
  if (tag == std::string_view::npos) return std::nullopt;
  std::string_view rest = text.substr(tag + kTag.size());
  auto fail = [&](const std::string& why) {
    problem = "bad ledger line \"" + std::string(text) + "\": " + why;
    return std::nullopt;
  };
  const size_t colon = rest.find(": ");
  if (colon == std::string_view::npos || colon == 0) return fail("no \"<reason>: \"");
  LedgerLine line;
  line.reason = std::string(rest.substr(0, colon));
  rest = rest.substr(colon + 2);
  std::string why;
  if (rest == "this change was already committed; nothing changes again") {
    line.repeated = true;
    return line;
  }
  if (rest.starts_with("refused, the amount ")) {
    const std::string_view tail = rest.substr(20);
    const size_t forKey = tail.find(" for ");
    if (forKey == std::string_view::npos || !tail.ends_with(" is below zero") ||
        !wholeNumber(tail.substr(0, forKey), line.price)) {
      return fail("a refusal of an amount without \"<n> for <key> is below zero\"");
    }
    line.refused = line.negativeAmount = true;
    line.refusedKey = std::string(tail.substr(forKey + 5, tail.size() - forKey - 5 - 14));
    return line;
  }
  if (rest.starts_with("refused, ")) {
    line.refused = true;
    if (!parseRefusal(rest.substr(9), line, why)) return fail(why);
    return line;
  }
  while (true) {
    const size_t comma = rest.find(", ");
    LedgerChange change;
    if (!parseChange(rest.substr(0, comma), change, why)) return fail(why);
    for (const LedgerChange& earlier : line.changes) {
      if (earlier.key == change.key) return fail("\"" + change.key + "\" changes twice");
    }
    line.changes.push_back(std::move(change));
    if (comma == std::string_view::npos) break;
    rest = rest.substr(comma + 2);
  }
  return line;
}

const LedgerChange* LedgerLine::find(std::string_view key) const {
  for (const LedgerChange& c : changes) {
    if (c.key == key) return &c;
  }
  return nullptr;
}

}  // namespace qv::kill
