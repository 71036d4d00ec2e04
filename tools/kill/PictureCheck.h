#pragma once
// Finds pictures that are not whole: every "*.png" under a folder must be a complete PNG (the
// signature, chunks whose checksums hold, the end chunk as the file's last bytes) that the
// engine's PngCodec decodes. Files checked before and unchanged since (same size and time) are
// not read again.
#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace qv::kill {

class PictureCheck {
 public:
  // One text per broken picture: "<path>: <what is wrong>".
  std::vector<std::string> brokenUnder(const std::filesystem::path& folder);
  // What is wrong with the bytes of one PNG file; "" when it is whole.
  static std::string fault(std::span<const std::uint8_t> bytes, const std::string& what);
  // How many pictures the last brokenUnder() looked at.
  int lastSeen() const { return lastSeen_; }

 private:
  std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> whole_;
  int lastSeen_ = 0;
};

}  // namespace qv::kill
