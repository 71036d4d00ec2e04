#include "PictureCheck.h"

#include <array>
#include <fstream>
#include <iterator>

#include "engine/resource/PngCodec.h"

namespace qv::kill {
namespace {

std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::uint8_t b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t bigEndian(std::span<const std::uint8_t> b, size_t at) {
  return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

}  // namespace

std::string PictureCheck::fault(std::span<const std::uint8_t> bytes, const std::string& what) {
  if (!PngCodec::hasSignature(bytes)) return bytes.empty() ? "empty" : "no PNG signature";
  size_t at = 8;
  bool ended = false;
  while (!ended) {
    if (at + 12 > bytes.size()) return "cut short at byte " + std::to_string(bytes.size()) + " (no end chunk)";
    const std::uint32_t length = bigEndian(bytes, at);
    if (length > bytes.size() - at - 12) return "cut short inside a chunk at byte " + std::to_string(at);
    const auto typed = bytes.subspan(at + 4, 4 + length);
    if (bigEndian(bytes, at + 8 + length) != crc32(typed)) return "bad checksum of the chunk at byte " + std::to_string(at);
    ended = typed[0] == 'I' && typed[1] == 'E' && typed[2] == 'N' && typed[3] == 'D';
    at += 12 + length;
  }
  if (at != bytes.size()) return std::to_string(bytes.size() - at) + " bytes after the end chunk";
  if (PngCodec::decode(bytes, what).empty()) return "does not decode";
  return "";
}

std::vector<std::string> PictureCheck::brokenUnder(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> out;
  lastSeen_ = 0;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".png") continue;
    ++lastSeen_;
    const std::string path = it->path().string();
    const auto stamp = std::make_pair(it->file_size(ec), it->last_write_time(ec));
    if (auto known = whole_.find(path); known != whole_.end() && known->second == stamp) continue;
    std::ifstream in(it->path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (const std::string why = fault(bytes, path); !why.empty()) {
      out.push_back(path + ": " + why);
      whole_.erase(path);
    } else {
      whole_[path] = stamp;
    }
  }
  return out;
}

}  // namespace qv::kill
