#pragma once
// Stand-in for the AdMob appopen ad class: an app-open ad (not showable four hours after its load).
//
//   AppOpenAd::Load(id, request, [](std::shared_ptr<AppOpenAd> ad, const LoadAdError* error) { ... });
#include <functional>
#include <memory>

#include "sdk/admob/FullScreenAd.h"

namespace qv::admob {

class AppOpenAd : public FullScreenAd {
 public:
  explicit AppOpenAd(std::string adUnitId) : FullScreenAd(sdk::AdKind::AppOpen, std::move(adUnitId)) {}
  // `done` runs on the SDK's thread with the ad, or null and the error.
  static void Load(const std::string& adUnitId, const AdRequest& request,
                   std::function<void(std::shared_ptr<AppOpenAd>, const LoadAdError*)> done) {
    LoadAd(sdk::AdKind::AppOpen, adUnitId, request,
           [](const std::string& id) -> std::shared_ptr<FullScreenAd> { return std::make_shared<AppOpenAd>(id); },
           [done = std::move(done)](std::shared_ptr<FullScreenAd> ad, const LoadAdError* error) {
             done(std::static_pointer_cast<AppOpenAd>(ad), error);
           });
  }
  void Show() { Present(nullptr); }
};

}  // namespace qv::admob
