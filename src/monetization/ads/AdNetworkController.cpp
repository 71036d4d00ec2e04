/*
 * Brings one ad network up in two steps: the SDK service is started with the app key, and its
 * completion is moved to the main thread, where the configured ids are handed to the units. Each
 * unit is judged by itself, so a missing or bad id does not hold back the others. The ready flag
 * is raised after the last unit has been handled.
 */
#include "monetization/ads/AdNetworkController.h"

#include "monetization/dispatcher/ThreadDispatcher.h"
#include "monetization/logger/Message.h"

namespace qv {

AdNetworkController::AdNetworkController(std::string networkName, std::vector<std::unique_ptr<AdUnit>> units,
                                         std::unique_ptr<IAdNetworkService> service, AdNetworkInfo info)
    : name(std::move(networkName)), adUnits(std::move(units)), adNetwork(std::move(service)), adUnitInfo(std::move(info)) {}

void AdNetworkController::Initialize() {
  // The outer lambda may run on an SDK thread, so it does nothing but queue the inner one; the
  // units are touched on the main thread.
  adNetwork->Initialize(adUnitInfo.AppKey, [this] { ThreadDispatcher::Enqueue([this] { OnInitializedOnMainThread(); }); });
}

bool AdNetworkController::IsWellFormedId(const std::string& id) {
  if (id.empty() || id.size() > 128) return false;
  // Bytes are read as unsigned: where char is signed, a byte of 0x80 or more would be negative,
  // and the reason for its refusal would depend on the platform.
  for (unsigned char c : id) {
    // Refuses control characters, the blank (0x20), DEL (0x7f) and all non-ASCII bytes, so an id
    // pasted with a trailing blank or line break fails.
    if (c <= ' ' || c >= 0x7f) return false;
  }
  return true;
}

void AdNetworkController::OnInitializedOnMainThread() {
  for (const auto& unit : adUnits) {
    AdUnitIdInfo info;
    // A format that is not configured for this network is passed over without a log line, unlike
    // an empty or malformed id below.
    if (!adUnitInfo.TryGetAdUnitInfo(unit->AdType(), info)) continue;
    const std::string format(AdFormatNames()[static_cast<size_t>(unit->AdType())]);
    if (info.AdUnitId.empty()) {
      Message::LogWarning(Tag::SDK, name + " " + format + ": the ad-unit id is empty; the unit stays empty");
      continue;
    }
    if (!IsWellFormedId(info.AdUnitId)) {
      Message::LogError(Tag::SDK, name + " " + format + ": the ad-unit id is malformed; the unit stays empty");
      continue;
    }
    unit->Initialize(info.AdUnitId);
  }
  // Raised last, so a reader that sees true finds the units already started. It turns true even if
  // no unit received an id.
  isInitialized.store(true);
}

}  // namespace qv
