#pragma once
// Opens web and store pages in the system's browser: `Application::openURL` lands here.
//
// Only "http:", "https:" and "market:" URLs are accepted; anything else (file:, javascript:, a
// bare word, whitespace or control characters) is refused with one "[Application]" line. Every
// accepted URL is recorded (tests and "expect-url" read them); unless the application is headless
// it is handed to `xdg-open` as one argument of a posix_spawnp call: no shell ever sees it.
// Process-wide, main thread only.
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class UrlOpener {
 public:
  UrlOpener() = delete;

  // True when the URL was accepted (recorded, and started unless headless).
  static bool open(std::string_view url);
  // Why a URL is refused, or "" when it is acceptable.
  static std::string refusal(std::string_view url);

  // Accepted URLs, oldest first, and whether one contains `text`.
  static const std::vector<std::string>& opened();
  static bool wasOpened(std::string_view text);
  static void clearRecord();

  // The program started with the URL; "xdg-open" by default (tests use a harmless one).
  static void setProgram(std::string program);

  static constexpr size_t kMaxLength = 8192;

  static void reset();
};

}  // namespace qv
