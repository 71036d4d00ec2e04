#pragma once
// Stand-in for the AdMob rewarded ad class: a rewarded ad.
//
//   RewardedAd::Load(id, request, [](std::shared_ptr<RewardedAd> ad, const LoadAdError* error) { ... });
#include <functional>
#include <memory>

#include "sdk/admob/FullScreenAd.h"

namespace qv::admob {

class RewardedAd : public FullScreenAd {
 public:
  explicit RewardedAd(std::string adUnitId) : FullScreenAd(sdk::AdKind::Rewarded, std::move(adUnitId)) {}
  // `done` runs on the SDK's thread with the ad, or null and the error.
  static void Load(const std::string& adUnitId, const AdRequest& request,
                   std::function<void(std::shared_ptr<RewardedAd>, const LoadAdError*)> done) {
    LoadAd(sdk::AdKind::Rewarded, adUnitId, request,
           [](const std::string& id) -> std::shared_ptr<FullScreenAd> { return std::make_shared<RewardedAd>(id); },
           [done = std::move(done)](std::shared_ptr<FullScreenAd> ad, const LoadAdError* error) {
             done(std::static_pointer_cast<RewardedAd>(ad), error);
           });
  }
  // `onReward` runs on the SDK's thread for each reward event (after the countdown completed).
  void Show(std::function<void(Reward)> onReward) { Present(std::move(onReward)); }
};

}  // namespace qv::admob
