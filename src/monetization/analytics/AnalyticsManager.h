#pragma once
// The analytics manager: fans events and paid ad impressions out to the analytics networks.
//
//   Initialize        once, after the policy is accepted and the internet is reachable: makes the
//                     networks, starts Firebase then Adjust, and from then on delivers.
//   SendEvent         to the events networks, in order: AppMetrica, Firebase.
//   SendAppMetricaEvent  to AppMetrica only.
//   ReportAdRevenue   to the revenue networks, in order: Firebase, the Vuvizu campaign, Adjust,
//                     AppMetrica (any thread).
//
// Before Initialize every send and report is dropped without a trace. Events come from the main
// thread, revenue from the ad SDKs' threads; the networks are fixed once made.
#include <memory>
#include <string>
#include <vector>

#include "monetization/ads/AdRevenueInfo.h"
#include "monetization/analytics/EventParameters.h"
#include "monetization/analytics/IAnalyticsAdRevenueService.h"
#include "monetization/analytics/IAnalyticsEventsService.h"
#include "monetization/analytics/IAnalyticsInitialization.h"

namespace qv {

class AnalyticsManager {
 public:
  AnalyticsManager() = delete;

  static void Initialize();
  static bool Initialized();

  static void SendEvent(const std::string& eventName);
  static void SendEvent(const std::string& eventName, const EventParameters& parameters);
  static void SendAppMetricaEvent(const std::string& eventName, const std::vector<std::string>& parameters);
  static void SendAppMetricaEvent(const std::string& eventName, const std::string& json);
  // Hands one paid impression to every revenue network (any thread).
  static void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo);

  // The first initializable network of type T, or nullptr (also before Initialize).
  template <class T>
  static T* GetAnalyticsService() {
    if (!Initialized()) return nullptr;
    for (IAnalyticsInitialization* network : InitializableNetworks()) {
      if (auto* t = dynamic_cast<T*>(network)) return t;
    }
    return nullptr;
  }
  // That network's IsInitialized; false when there is none.
  template <class T>
  static bool IsNetworkInitialized() {
    T* network = GetAnalyticsService<T>();
    return network && network->IsInitialized();
  }

  // Back to not initialized, the networks gone (a new launch; no report may be in flight).
  static void ResetForLaunch();

 private:
  static const std::vector<IAnalyticsInitialization*>& InitializableNetworks();
};

}  // namespace qv
