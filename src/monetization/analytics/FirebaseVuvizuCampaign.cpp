#include "monetization/analytics/FirebaseVuvizuCampaign.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/analytics/FirebaseAnalyticsNetwork.h"
#include "monetization/dispatcher/ThreadDispatcher.h"
#include "monetization/remote/RemoteConfigManager.h"
#include "sdk/firebase/FirebaseAnalytics.h"

namespace qv {
namespace {

constexpr const char* kEngineLogTag = "Vuvizu";

// ReportAdRevenue calls this with mutex_ held, so texts are queued in the order the sums were
// made.
void storeLater(std::string text) {
  ThreadDispatcher::Enqueue([text = std::move(text)] { Prefs::setString(FirebaseVuvizuCampaign::kRevenueKey, text); });
}

}  // namespace

FirebaseVuvizuCampaign::FirebaseVuvizuCampaign()
    : currentAccumulatedRevenue(ParseRevenue(Prefs::getString(kRevenueKey, "0"))) {}

double FirebaseVuvizuCampaign::ParseRevenue(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t\r\n\v\f");
  if (begin == std::string::npos) return 0;
  const size_t end = text.find_last_not_of(" \t\r\n\v\f") + 1;
  // from_chars rejects a leading plus, so it is skipped: "+1.5" reads as 1.5, while "+-1" keeps
  // its plus and gives 0.
  if (text[begin] == '+' && begin + 1 < end && text[begin + 1] != '-') ++begin;
  double value = 0;
  const char* first = text.data() + begin;
  const char* last = text.data() + end;
  auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  // The whole text must be used up: "1.5x" gives 0, and so do "1e999" (out of range) and "nan"
  // (parsed, but not finite).
  if (ec != std::errc() || ptr != last || !std::isfinite(value)) return 0;
  return value;
}

std::string FirebaseVuvizuCampaign::RevenueText(double value) {
  // The shortest text that reads back as the same double, written as the invariant culture writes
  // a round-trip double: plain decimals ("0.0004", "12.5") while the decimal exponent lies in
  // [-4, 15), else "1E-05" / "1.5E+15".
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  if (ec != std::errc()) return "0";
  std::string scientific(buffer, end);
  const size_t e = scientific.find('e');
  if (e == std::string::npos) return scientific;  // inf or nan never reach the store, but say what they are
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  if (exponent >= -4 && exponent < 15) {
    const auto fixed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return fixed.ec == std::errc() ? std::string(buffer, fixed.ptr) : std::string("0");
  }
  scientific[e] = 'E';
  return scientific;
}

void FirebaseVuvizuCampaign::ReportAdRevenue(const AdRevenueInfo& info) {
  std::unique_lock lock(mutex_);
  // Once seen true the answer is kept, and the manager is not asked again.
  if (!firebaseInitialized) {
    firebaseInitialized = AnalyticsManager::IsNetworkInitialized<FirebaseAnalyticsNetwork>();
    if (!firebaseInitialized) return;
  }
  if (!RemoteConfigManager::GetRemoteValue<bool>("Vuvizu_Enabled").Value) return;
  const float threshold = RemoteConfigManager::GetRemoteValue<float>("Vuvizu_MaxValue").Value;
  custom_revenue = info.Revenue;
  const double previous = currentAccumulatedRevenue;
  currentAccumulatedRevenue = previous + custom_revenue;
  Log::info(kEngineLogTag, "RevenueAds: " + RevenueText(previous) + " + " + RevenueText(custom_revenue) + " = " +
                               RevenueText(currentAccumulatedRevenue));
  // With a threshold of 0.5, a sum of 0.25 is only stored; adding 0.375 makes 0.625, which is sent
  // whole before the sum restarts at 0.
  if (currentAccumulatedRevenue >= static_cast<double>(threshold)) {
    const double reached = currentAccumulatedRevenue;
    currentAccumulatedRevenue = 0;
    storeLater("0");
    Log::info(kEngineLogTag, "RevenueAds!: " + RevenueText(reached) + " >= " + RevenueText(threshold));
    // Released before the SDK and manager calls so other threads can go on adding; `reached` holds
    // the sum because the member is already reset.
    lock.unlock();
    firebase::FirebaseAnalytics::LogEvent("custom_ad_impression", {{"value", reached}, {"currency", std::string("USD")}});
    EventParameters parameters = EventParameters::object();
    parameters["custom_ad_impression"] = RevenueText(reached);
    AnalyticsManager::SendEvent("Monetization", parameters);
    return;
  }
  storeLater(RevenueText(currentAccumulatedRevenue));
}

}  // namespace qv
