#pragma once
// What the AdMob stand-in's interstitial, rewarded and app-open ads share: one loaded ad that can
// be shown once, its full-screen events and its paid event. Events come on the SDK's thread.
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "sdk/adsim/AdProfile.h"
#include "sdk/adsim/SdkEvent.h"
#include "sdk/admob/AdRequest.h"
#include "sdk/admob/MobileAds.h"

namespace qv::admob {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  virtual ~FullScreenAd() = default;

  // True from load until shown or destroyed (an app-open ad also stops after four hours).
  bool CanShowAd() const;
  void Destroy();
  const std::string& AdUnitId() const { return adUnitId_; }

  sdk::SdkEvent<AdValue> OnAdPaid;
  sdk::SdkEvent<> OnAdFullScreenContentOpened;
  sdk::SdkEvent<> OnAdFullScreenContentClosed;
  sdk::SdkEvent<AdError> OnAdFullScreenContentFailed;
  sdk::SdkEvent<> OnAdClicked;

 protected:
  FullScreenAd(sdk::AdKind kind, std::string adUnitId) : kind_(kind), adUnitId_(std::move(adUnitId)) {}
  // Loads an ad of `kind`; `done` runs on the SDK's thread with the ad or the error.
  static void LoadAd(sdk::AdKind kind, const std::string& adUnitId, const AdRequest& request,
                     std::function<std::shared_ptr<FullScreenAd>(const std::string&)> make,
                     std::function<void(std::shared_ptr<FullScreenAd>, const LoadAdError*)> done);
  // Puts the ad on screen; `onReward` (rewarded ads) runs for each reward event.
  void Present(std::function<void(Reward)> onReward);

 private:
  sdk::AdKind kind_;
  std::string adUnitId_;
  std::atomic<double> loadedAt_{0};
  std::atomic<bool> used_{false};
  std::atomic<bool> destroyed_{false};
};

}  // namespace qv::admob
