#pragma once
// Stand-in for the Google Mobile Ads SDK (AdMob), as the engine plugin offers it: start-up,
// request configuration, the main-thread event switch, and the values its ads report.
//
// Behaves as the real SDK: start-up completes and every ad event comes on the SDK's own worker
// thread (sdk/adsim/SdkWorker.h) after a latency, unless RaiseAdEventsOnUnityMainThread(true);
// loads fill or fail as the "admob" ad profile says (sdk/adsim/AdProfile.h) with Android's codes;
// an impression pays its value in micros with a currency. Ads: InterstitialAd.h, RewardedAd.h,
// AppOpenAd.h, BannerView.h; the application-state notifier: AppStateEventNotifier.h.
// Calls from the main thread.
#include <cstdint>
#include <functional>
#include <string>

namespace qv::admob {

// Android's load and show error codes.
namespace ErrorCode {
constexpr int InternalError = 0;
constexpr int InvalidRequest = 1;
constexpr int NetworkError = 2;
constexpr int NoFill = 3;
constexpr int AdReused = 1;  // show
constexpr int NotReady = 2;  // show
}  // namespace ErrorCode

struct AdValue {
  int64_t Value = 0;  // micros: 1,000,000 = one currency unit
  std::string CurrencyCode = "USD";
  int Precision = 3;  // precise
};

struct AdError {
  int Code = 0;
  std::string Message;
  std::string Domain = "com.google.android.gms.ads";
  int GetCode() const { return Code; }
  const std::string& GetMessage() const { return Message; }
};
using LoadAdError = AdError;

struct Reward {
  std::string Type = "coins";
  double Amount = 1;
};

struct RequestConfiguration {
  bool TagForChildDirectedTreatment = false;
  bool TagForUnderAgeOfConsent = false;
};

struct InitializationStatus {};

class MobileAds {
 public:
  MobileAds() = delete;

  static void Initialize(std::function<void(InitializationStatus)> onComplete);
  static bool IsInitialized();
  static void SetRequestConfiguration(const RequestConfiguration& configuration);
  static RequestConfiguration GetRequestConfiguration();
  static void SetiOSAppPauseOnBackground(bool pause);
  static void RaiseAdEventsOnUnityMainThread(bool onMainThread);
  // Back to not started (a new launch, tests): flags, views and waiting work dropped.
  static void Reset();
};

}  // namespace qv::admob
