#pragma once
// An app-open unit as the ads manager sees it.
#include <atomic>

#include "monetization/ads/AdUnit.h"

namespace qv {

class AppOpenAdUnit : public AdUnit {
 public:
  AdFormat AdType() const override { return AdFormat::AppOpen; }
  virtual void LoadAppOpen() = 0;
  virtual void ShowAppOpen(const std::string& placementName) = 0;
  // Whether one can be shown; when not and `doRequest`, the unit may start a load.
  virtual bool HasAppOpen(bool doRequest) = 0;
  // Arms or disarms showing the ad as soon as one has loaded.
  void ShowAppopenOnLoad(bool value) { showAppOpenOnLoad.store(value); }
  bool ShowsOnLoad() const { return showAppOpenOnLoad.load(); }
  bool IsAppOpenVisible() const { return isAppOpenVisible.load(); }

 protected:
  SharedValue<std::string> placementName;
  std::atomic<bool> isAppOpenVisible{false};
  std::atomic<bool> showAppOpenOnLoad{false};
};

}  // namespace qv
