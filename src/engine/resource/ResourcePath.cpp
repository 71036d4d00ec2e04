/*
 * Splits a raw path at '/', rebuilds it without its "." segments, and stops at the first rule
 * broken, so a ResourcePath made here holds a normalized relative path.
 */
#include "engine/resource/ResourcePath.h"

namespace qv {

std::optional<ResourcePath> ResourcePath::parse(std::string_view raw, std::string* reason) {
  auto refuse = [reason](const char* why) -> std::optional<ResourcePath> {
    if (reason) *reason = why;
    return std::nullopt;
  };
  if (raw.empty()) return refuse("empty path");
  if (raw.front() == '/') return refuse("absolute path");
  for (char c : raw) {
    if (c == '\\') return refuse("backslash");
    if (c == '\0') return refuse("NUL character");
    // Without the cast, UTF-8 bytes above 0x7f would be negative where char is signed and be
    // refused as control characters.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return refuse("control character");
  }
  std::string out;
  out.reserve(raw.size());
  size_t begin = 0;
  while (true) {
    const size_t slash = raw.find('/', begin);
    const std::string_view segment =
        raw.substr(begin, slash == std::string_view::npos ? std::string_view::npos : slash - begin);
    // A trailing '/' ends up here too: for "a/" begin becomes 2, the length, and substr gives an
    // empty segment.
    if (segment.empty()) return refuse("empty segment");
    if (segment == "..") return refuse("\"..\" segment");
    if (segment != ".") {
      if (!out.empty()) out += '/';
      out += segment;
    }
    if (slash == std::string_view::npos) break;
    begin = slash + 1;
  }
  if (out.empty()) return refuse("names no file");
  return ResourcePath(std::move(out));
}

}  // namespace qv
