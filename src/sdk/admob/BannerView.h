#pragma once
// Stand-in for the AdMob banner view: created at an anchor with a size, loaded with a request,
// shown when it first loads and refreshed by the SDK every profile refreshSeconds; drawn by the ad
// overlay. Each loaded ad pays once, when it is first on screen (sdk/adsim/AdViews.h): after the
// loaded handlers unless they hid it, else when Show() brings it back. Events come on the SDK's
// thread.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "sdk/adsim/SdkEvent.h"
#include "sdk/admob/AdRequest.h"
#include "sdk/admob/MobileAds.h"

namespace qv::admob {

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct AdSize {
  static constexpr int FullWidth = -1;
  int Width = 320;   // dp; FullWidth for the screen's width
  int Height = 50;   // dp
  static AdSize Banner() { return {320, 50}; }
  static AdSize MediumRectangle() { return {300, 250}; }
  // The anchored adaptive banner of the current orientation at `width` dp (FullWidth: the screen).
  static AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) { return {width, 60}; }
};

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  static std::shared_ptr<BannerView> Create(const std::string& adUnitId, AdSize size, AdPosition position);
  ~BannerView();

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();
  bool Visible() const;

  sdk::SdkEvent<> OnBannerAdLoaded;
  sdk::SdkEvent<LoadAdError> OnBannerAdLoadFailed;
  sdk::SdkEvent<AdValue> OnAdPaid;
  sdk::SdkEvent<> OnAdClicked;

  // A tap on the banner (tests): its clicked event.
  void Click();

 private:
  BannerView() = default;
  void ScheduleRefresh();
  std::string adUnitId_;
  std::atomic<int> viewId_{0};
  std::atomic<bool> loading_{false};
  std::atomic<bool> shownOnLoad_{false};  // a new view shows itself at its first load only
  std::atomic<uint64_t> generation_{0};
  std::atomic<int64_t> valueMicros_{0};  // what the loaded ad pays
};

}  // namespace qv::admob
