#include "MomentScript.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/Log.h"

namespace qv::kill {
namespace {

constexpr const char* kTag = "Kill";

bool isWholeNumber(const std::string& text, std::int64_t& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

MomentScript MomentScript::parse(const std::string& path, const std::string& text) {
  MomentScript m;
  m.path = path;
  m.name = std::filesystem::path(path).stem().string();
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!line.starts_with("#!")) continue;
    std::istringstream words(line.substr(2));
    std::string verb, key, value, extra;
    words >> verb >> key >> value;
    if (verb == "aim") {
      std::int64_t from = 0, to = 0;
      std::getline(words >> std::ws, extra);
      if (!isWholeNumber(key, from) || !isWholeNumber(value, to) || from < 0 || to < from || extra.empty()) {
        Log::warning(kTag, path + ":" + std::to_string(number) + ": skipped \"" + line +
                               "\": an aim is \"#! aim FROM TO TEXT\", milliseconds FROM <= TO");
        continue;
      }
      m.aims.push_back({int(from), int(to), extra});
      continue;
    }
    words >> extra;
    std::int64_t n = 0;
    const bool withValue = verb == "set" || verb == "at-least";
    if (key.empty() || !extra.empty() || ((verb == "delete" || verb == "unledgered") && !value.empty()) ||
        (withValue && !isWholeNumber(value, n)) || (!withValue && verb != "delete" && verb != "unledgered")) {
      Log::warning(kTag, path + ":" + std::to_string(number) + ": skipped \"" + line +
                             "\": a preparation is \"#! set KEY N\", \"#! at-least KEY N\", \"#! delete KEY\" or \"#! unledgered KEY\"");
      continue;
    }
    if (verb == "set") m.set.emplace_back(key, n);
    else if (verb == "at-least") m.atLeast.emplace_back(key, n);
    else if (verb == "delete") m.remove.push_back(key);
    else m.unledgered.push_back(key);
  }
  return m;
}

bool MomentScript::load(const std::string& path, MomentScript& out, std::string& problem) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return problem = "cannot read " + path, false;
  out = parse(path, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  return true;
}

std::vector<std::pair<std::string, std::int64_t>> MomentScript::settings(const StoreValues& now) const {
  auto out = set;
  for (const auto& [key, least] : atLeast) {
    const auto it = now.find(key);
    if (it == now.end() || it->second < least) out.emplace_back(key, least);
  }
  return out;
}

}  // namespace qv::kill
