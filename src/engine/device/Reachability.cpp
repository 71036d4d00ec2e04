/*
 * Answers whether the machine has a way out to the internet by looking for a default route, unless
 * an override is set. The kernel's table is read whole, split into lines and then into string
 * views of columns, and a local network wins over a carrier one. The parser takes plain text and
 * touches no shared state, so it can be run on a made-up table.
 */
#include "engine/device/Reachability.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace qv {
namespace {

std::optional<NetworkReachability>& overrideValue() {
  static std::optional<NetworkReachability> v;
  return v;
}

// The views point into the caller's text and are valid only as long as it is. Runs of blanks count
// as one separator, so no field is empty.
std::vector<std::string_view> fields(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// Eight digits fit an unsigned long of 32 bits. The whole field must be used up: "0x1" fails
// because parsing stops at the 'x'.
bool hex(std::string_view text, unsigned long& out) {
  if (text.empty() || text.size() > 8) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, 16);
  return ec == std::errc{} && end == text.data() + text.size();
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

NetworkReachability Reachability::fromRouteTable(std::string_view table) {
  constexpr unsigned long kRouteUp = 0x1;
  NetworkReachability best = NetworkReachability::NotReachable;
  size_t pos = 0;
  bool header = true;
  while (pos < table.size()) {
    size_t end = table.find('\n', pos);
    if (end == std::string_view::npos) end = table.size();
    const std::string_view line = table.substr(pos, end - pos);
    pos = end + 1;
    if (header) {  // "Iface Destination Gateway Flags ..."
      header = false;
      continue;
    }
    const auto f = fields(line);
    unsigned long destination = 1, flags = 0, mask = 1;
    // The mask is the eighth column, so a shorter line is skipped.
    if (f.size() < 8 || !hex(f[1], destination) || !hex(f[3], flags) || !hex(f[7], mask)) continue;
    // For example "eth0 00000000 0100A8C0 0003 0 0 100 00000000" passes: destination and mask are
    // 0 and flags 3 has the up bit.
    if (destination != 0 || mask != 0 || !(flags & kRouteUp) || f[0] == "lo") continue;
    const bool carrier = startsWith(f[0], "wwan") || startsWith(f[0], "rmnet") || startsWith(f[0], "ppp");
    if (!carrier) return NetworkReachability::ViaLocalAreaNetwork;
    // Only remembered, not returned, since a later line may still show a local network.
    best = NetworkReachability::ViaCarrierDataNetwork;
  }
  return best;
}

NetworkReachability Reachability::internetReachability() {
  if (overrideValue()) return *overrideValue();
  std::ifstream in("/proc/net/route");
  if (!in) return NetworkReachability::NotReachable;
  std::ostringstream text;
  text << in.rdbuf();
  return fromRouteTable(text.str());
}

void Reachability::setOverride(NetworkReachability value) { overrideValue() = value; }
void Reachability::clearOverride() { overrideValue().reset(); }
std::optional<NetworkReachability> Reachability::currentOverride() { return overrideValue(); }

const char* toString(NetworkReachability value) {
  switch (value) {
    case NetworkReachability::NotReachable: return "NotReachable";
    case NetworkReachability::ViaCarrierDataNetwork: return "ViaCarrierDataNetwork";
    case NetworkReachability::ViaLocalAreaNetwork: return "ViaLocalAreaNetwork";
  }
  return "NotReachable";
}

}  // namespace qv
