#pragma once
// The parts of a '/'-separated path, as views into it: "a/b/c" -> {"a", "b", "c"}, "a//" ->
// {"a", "", ""}, "" -> {""}. Used for scene object paths and data folder paths alike.
#include <string_view>
#include <vector>

namespace qv {

inline std::vector<std::string_view> slashParts(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t from = 0;
  for (;;) {
    const size_t slash = path.find('/', from);
    parts.push_back(path.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from));
    if (slash == std::string_view::npos) return parts;
    from = slash + 1;
  }
}

}  // namespace qv
