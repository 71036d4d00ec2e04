#pragma once
// One ad network: its units (one per format), its configured ids and its SDK service.
//
//   Initialize   starts the SDK; when it reports ready (any thread) the completion is queued on
//                the main thread, where every unit with a configured, well-formed id is
//                initialized, and then IsInitialized turns true. A unit without an id stays empty;
//                an empty or malformed id is logged once and leaves only that unit empty.
// Lookups ignore IsInitialized.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "monetization/ads/AdUnit.h"
#include "monetization/ads/IAdNetworkService.h"
#include "monetization/configurations/AdNetworkInfo.h"

namespace qv {

class AdNetworkController {
 public:
  AdNetworkController(std::string name, std::vector<std::unique_ptr<AdUnit>> units,
                      std::unique_ptr<IAdNetworkService> service, AdNetworkInfo info);

  void Initialize();
  bool IsInitialized() const { return isInitialized.load(); }
  const std::string& Name() const { return name; }

  // The first unit that is a T, or null.
  template <class T>
  T* GetAdType() const {
    for (const auto& unit : adUnits) {
      if (auto* typed = dynamic_cast<T*>(unit.get())) return typed;
    }
    return nullptr;
  }
  template <class T>
  bool TryGetAdType(T*& unit) const {
    unit = GetAdType<T>();
    return unit != nullptr;
  }

  // True when `id` can be an ad-unit id: 1 to 128 printable characters without blanks.
  static bool IsWellFormedId(const std::string& id);

 private:
  void OnInitializedOnMainThread();

  std::string name;
  std::vector<std::unique_ptr<AdUnit>> adUnits;
  std::unique_ptr<IAdNetworkService> adNetwork;
  AdNetworkInfo adUnitInfo;
  std::atomic<bool> isInitialized{false};
};

}  // namespace qv
