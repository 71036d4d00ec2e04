#pragma once
// Starts the Google Mobile Ads SDK: request configuration (not child-directed, not under the age
// of consent), pausing on background, events off the main thread, "Initializing...", and on
// completion (SDK thread) "Successfully initialized" and the callback. The application id is part
// of the build settings: appID is not used.
#include "monetization/ads/IAdNetworkService.h"
#include "monetization/ads/SharedValue.h"

namespace qv {

class AdNetworkAdmob : public IAdNetworkService {
 public:
  void Initialize(const std::string& appID, std::function<void()> onInitialized) override;

 private:
  SharedValue<std::function<void()>> callback;
};

}  // namespace qv
