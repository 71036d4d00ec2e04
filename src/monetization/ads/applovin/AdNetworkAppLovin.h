#pragma once
// Starts the AppLovin MAX SDK.
//
//   Initialize   with the remote DisableMaxOn2GBDevices on a device of 2048 MB or less: the
//                warning "Failed to initialize MAX because 2GB devices are disabled via remote
//                config!" and nothing more (the callback never runs, AdMob serves alone).
//                Otherwise "Initializing..."; with TestAds the device's advertising id as the only
//                test device; the consent flags; events off the main thread; verbose logging as
//                the runtime's logs; start. Once started (SDK thread): the callback,
//                "Successfully Initialized", CountryFound, and the AppMetrica event "Monetization"
//                {"Applovin": {"Initialized": ..., "CountryFound": ...}}.
// The SDK key is part of the build settings: appID is not passed on.
#include <atomic>

#include "monetization/ads/IAdNetworkService.h"
#include "monetization/ads/SharedValue.h"

namespace qv {

class AdNetworkAppLovin : public IAdNetworkService {
 public:
  void Initialize(const std::string& appID, std::function<void()> onInitialized) override;
  bool CountryFound() const { return countryFound.load(); }

  static constexpr int kLowMemoryMb = 2048;

 private:
  // The consent flags MAX needs before it starts. Today they follow the stored PersonalizedAds
  // preference; the consent flow sets them again once the player has decided.
  static void ApplyConsentFlags();

  SharedValue<std::function<void()>> callback;
  std::atomic<bool> countryFound{false};
};

}  // namespace qv
