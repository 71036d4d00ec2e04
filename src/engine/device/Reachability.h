#pragma once
// Internet reachability as the device reports it. The real check looks for a default route in
// /proc/net/route (a mobile-data interface, "wwan*", "rmnet*" or "ppp*", counts as the carrier
// network); tests and the scenario runner ("set-internet on|off") override it.
// Process-wide, main thread only.
#include <optional>
#include <string_view>

namespace qv {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class Reachability {
 public:
  Reachability() = delete;

  // The override when set, else the real check (reads /proc/net/route on every call).
  static NetworkReachability internetReachability();
  static bool reachable() { return internetReachability() != NetworkReachability::NotReachable; }
  static void setOverride(NetworkReachability value);
  static void clearOverride();
  static std::optional<NetworkReachability> currentOverride();

  // The reachability a /proc/net/route text shows: a line that is up, with destination and mask
  // 00000000, on an interface other than "lo". Malformed lines are skipped.
  static NetworkReachability fromRouteTable(std::string_view table);
};

const char* toString(NetworkReachability value);

}  // namespace qv
