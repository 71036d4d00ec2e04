#pragma once
// MonetizationServices::Ads: forwards to the ads manager (monetization/ads/AdsManager.h).
#include <functional>
#include <string>

#include "monetization/services/MonetizationServices.h"

namespace qv {

struct MonetizationServices::Ads {
  static void ShowBanner();
  static void HideBanner();
  static void DestroyBanner();
  static void ShowMRec();
  static void HideMRec();
  static void DestroyMRec();
  static bool HasInterstitial();
  static void ShowInterstitial(const std::string& placementName);
  // Pushes the next interstitial back by the configured delay.
  static void ExtendInterstitialTime();
  static bool HasRewarded();
  // `onRewarded` runs on the main thread only when the reward was earned; there is no failure call.
  static void ShowRewarded(std::function<void()> onRewarded, const std::string& placementName);
  // Pushes the next app-open ad back (for example before opening the browser).
  static void ExtendAppOpenTime();
};

}  // namespace qv
