#pragma once
// Stand-in for the AdMob interstitial ad class: an interstitial.
//
//   InterstitialAd::Load(id, request, [](std::shared_ptr<InterstitialAd> ad, const LoadAdError* error) { ... });
#include <functional>
#include <memory>

#include "sdk/admob/FullScreenAd.h"

namespace qv::admob {

class InterstitialAd : public FullScreenAd {
 public:
  explicit InterstitialAd(std::string adUnitId) : FullScreenAd(sdk::AdKind::Interstitial, std::move(adUnitId)) {}
  // `done` runs on the SDK's thread with the ad, or null and the error.
  static void Load(const std::string& adUnitId, const AdRequest& request,
                   std::function<void(std::shared_ptr<InterstitialAd>, const LoadAdError*)> done) {
    LoadAd(sdk::AdKind::Interstitial, adUnitId, request,
           [](const std::string& id) -> std::shared_ptr<FullScreenAd> { return std::make_shared<InterstitialAd>(id); },
           [done = std::move(done)](std::shared_ptr<FullScreenAd> ad, const LoadAdError* error) {
             done(std::static_pointer_cast<InterstitialAd>(ad), error);
           });
  }
  void Show() { Present(nullptr); }
};

}  // namespace qv::admob
