#pragma once
// Stand-in for the AppLovin MAX SDK: start-up, privacy flags, test devices, interstitial, rewarded,
// app-open, banner and MRec calls, with the events of MaxSdkCallbacks.
//
// Behaves as the real SDK: every event comes on the SDK's own worker thread (sdk/adsim/SdkWorker.h)
// unless SetInvokeEventsOnUnityMainThread(true), a latency after the call; loads fill or fail as
// the "max" ad profile says (sdk/adsim/AdProfile.h) with MAX's codes; every impression pays its
// revenue in USD (a banner's or MRec's only once it is on screen, sdk/adsim/AdViews.h); full-screen
// ads are shown by the platform (sdk/adsim/FullScreenAdScreen.h), a rewarded ad raises its reward
// (as often as the profile's rewardEvents) only when its countdown completes, before or after its
// hidden event or not at all as the profile's rewardOrder says; an app-open ad loaded more than
// four hours ago is not ready; banners (320x50, or the full width with the extra parameter
// "adaptive_banner") and MRecs (300x250) are drawn by the ad overlay and refresh while auto
// refresh is on. Calls before the SDK has started are ignored
// with one log line. Calls from the main thread.
#include <string>
#include <vector>

namespace qv::max {

// MAX's error codes.
namespace ErrorCode {
constexpr int NoFill = 204;
constexpr int NetworkTimeout = -1001;
constexpr int NoNetwork = -1009;
constexpr int FullscreenAdAlreadyShowing = -23;
constexpr int FullscreenAdNotReady = -24;
}  // namespace ErrorCode

struct AdInfo {
  std::string AdUnitIdentifier;
  std::string AdFormat;     // "INTER", "REWARDED", "APPOPEN", "BANNER", "MREC"
  std::string NetworkName;  // the network that served the ad
  std::string Placement;
  double Revenue = 0;       // USD
  std::string RevenuePrecision = "exact";
};

struct ErrorInfo {
  int Code = 0;
  std::string Message;
};

struct Reward {
  std::string Label = "coins";
  int Amount = 1;
};

struct SdkConfiguration {
  bool IsSuccessfullyInitialized = false;
  std::string CountryCode;
};

enum class AdViewPosition { TopLeft, TopCenter, TopRight, CenterLeft, Centered, CenterRight, BottomLeft, BottomCenter, BottomRight };

class MaxSdk {
 public:
  MaxSdk() = delete;

  static void InitializeSdk();
  static bool IsInitialized();
  static void SetVerboseLogging(bool enabled);
  static void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids);
  static std::vector<std::string> TestDeviceAdvertisingIdentifiers();
  static void SetInvokeEventsOnUnityMainThread(bool onMainThread);
  static void SetHasUserConsent(bool consent);
  static void SetDoNotSell(bool doNotSell);
  static bool HasUserConsent();

  static void LoadInterstitial(const std::string& adUnitId);
  static bool IsInterstitialReady(const std::string& adUnitId);
  static void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "");
  static void LoadRewardedAd(const std::string& adUnitId);
  static bool IsRewardedAdReady(const std::string& adUnitId);
  static void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "");
  static void LoadAppOpenAd(const std::string& adUnitId);
  static bool IsAppOpenAdReady(const std::string& adUnitId);
  static void ShowAppOpenAd(const std::string& adUnitId, const std::string& placement = "");

  // The banner loads by itself once created.
  static void CreateBanner(const std::string& adUnitId, AdViewPosition position);
  static void SetBannerWidth(const std::string& adUnitId, float widthDp);
  static void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);
  static void StartBannerAutoRefresh(const std::string& adUnitId);
  static void StopBannerAutoRefresh(const std::string& adUnitId);
  static void LoadBanner(const std::string& adUnitId);
  static void ShowBanner(const std::string& adUnitId);
  static void HideBanner(const std::string& adUnitId);
  static void DestroyBanner(const std::string& adUnitId);

  // The MRec loads by itself once created; (x, y) in dp from the top-left.
  static void CreateMRec(const std::string& adUnitId, AdViewPosition position);
  static void CreateMRec(const std::string& adUnitId, float x, float y);
  static void StartMRecAutoRefresh(const std::string& adUnitId);
  static void StopMRecAutoRefresh(const std::string& adUnitId);
  static void ShowMRec(const std::string& adUnitId);
  static void HideMRec(const std::string& adUnitId);
  static void DestroyMRec(const std::string& adUnitId);

  // A tap on the banner or MRec of `adUnitId` (tests): its clicked event.
  static void ClickAdView(const std::string& adUnitId);
  // Back to not started: ad state, flags, views, handlers and waiting work dropped (a new launch, tests).
  static void Reset();
};

}  // namespace qv::max
