#include "engine/device/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "engine/device/Application.h"
#include "engine/core/Log.h"

extern char** environ;

namespace qv {
namespace {

struct UrlState {
  std::vector<std::string> opened;
  std::string program = "xdg-open";
};

UrlState& urlState() {
  static UrlState s;
  return s;
}

void start(const std::string& program, const std::string& url) {
  // argv wants writable char pointers, hence the copies; they only have to live until posix_spawnp
  // returns.
  std::string arg0 = program, arg1 = url;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  pid_t pid = 0;
  const int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  // posix_spawnp returns the error number itself, so rc and not errno goes to strerror.
  if (rc != 0) {
    Log::error(LogTag::Application, "cannot start " + program + " for " + url + ": " + std::strerror(rc));
    return;
  }
  // Reap the child without blocking the frame.
  std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
}

}  // namespace

std::string UrlOpener::refusal(std::string_view url) {
  if (url.empty()) return "empty URL";
  if (url.size() > kMaxLength) return "longer than " + std::to_string(kMaxLength) + " characters";
  for (char c : url) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8 text
    // would be refused as control characters.
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return "whitespace or control character";
  }
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos) return "no scheme";
  std::string scheme(url.substr(0, colon));
  for (char& c : scheme) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (scheme != "http" && scheme != "https" && scheme != "market") return "scheme \"" + scheme + "\" is not allowed";
  if (colon + 1 == url.size()) return "nothing after the scheme";
  // "https:example" stops here, while "market:" may be followed by anything.
  if (scheme != "market" && url.substr(colon, 3) != "://") return "no \"//\" after the scheme";
  return {};
}

bool UrlOpener::open(std::string_view url) {
  if (std::string why = refusal(url); !why.empty()) {
    std::string shown(url.substr(0, 200));
    for (char& c : shown) if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    Log::error(LogTag::Application, "refused to open URL \"" + shown + "\": " + why);
    return false;
  }
  UrlState& s = urlState();
  s.opened.emplace_back(url);
  Log::info(LogTag::Application, "open URL " + s.opened.back());
  if (!Application::headless()) start(s.program, s.opened.back());
  return true;
}

const std::vector<std::string>& UrlOpener::opened() { return urlState().opened; }

bool UrlOpener::wasOpened(std::string_view text) {
  for (const auto& u : urlState().opened) if (u.find(text) != std::string::npos) return true;
  return false;
}

void UrlOpener::clearRecord() { urlState().opened.clear(); }
void UrlOpener::setProgram(std::string program) { urlState().program = std::move(program); }
void UrlOpener::reset() { urlState() = UrlState{}; }

}  // namespace qv
