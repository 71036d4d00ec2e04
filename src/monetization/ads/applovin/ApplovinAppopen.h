#pragma once
// The MAX app-open unit. A load while the on-load rule is armed disarms it everywhere, pushes the
// app-open timer and shows the ad ("on_first_load"). Showing hides banner and MRec ("Appopen
// Showed: " and the placement); closing ("Appopen Closed") brings them back and loads the next.
// Failed loads are not retried here. Revenue: format AppOpen, the placement of the last show.
#include "monetization/ads/AppOpenAdUnit.h"

namespace qv {

class ApplovinAppopen : public AppOpenAdUnit {
 public:
  void Initialize(const std::string& id) override;
  void LoadAppOpen() override;
  void ShowAppOpen(const std::string& placementName) override;
  bool HasAppOpen(bool doRequest) override;
};

}  // namespace qv
