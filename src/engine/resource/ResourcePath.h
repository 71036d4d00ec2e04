#pragma once
// A checked resource path: names a file below the data folders and can never leave them.
//
//   "bag/On", "Configurations/SDKConfiguration", "Charcters/3"
//
// Segments are separated by '/'. "." segments are dropped; everything that could climb out of a
// data folder or confuse the file system is refused: an empty path, a leading '/', "..", an empty
// segment ("a//b", "a/"), a backslash, a NUL or other control character. Refusals name the reason,
// so callers can log one line and fall back.
#include <optional>
#include <string>
#include <string_view>

namespace qv {

class ResourcePath {
 public:
  // The normalized path, or nullopt with `reason` set (for example "\"..\" segment").
  static std::optional<ResourcePath> parse(std::string_view raw, std::string* reason = nullptr);

  const std::string& str() const { return path_; }
  // The same path with a file extension appended: "bag/On" -> "bag/On.png".
  std::string withExtension(std::string_view ext) const { return path_ + std::string(ext); }

  friend bool operator==(const ResourcePath&, const ResourcePath&) = default;

 private:
  explicit ResourcePath(std::string path) : path_(std::move(path)) {}
  std::string path_;
};

}  // namespace qv
