#pragma once
// One paid ad impression as AppMetrica takes it.
#include <map>
#include <string>

namespace qv::appmetrica {

enum class AdType { Native, Banner, Rewarded, Interstitial, Mrec, Other };

struct AdRevenue {
  double adRevenue = 0;      // amount in `currency`
  std::string currency;      // ISO 4217, for example "USD"
  AdType adType = AdType::Other;
  std::string adNetwork;
  std::string adUnitId;
  std::string adPlacementName;
  std::string precision;
  std::map<std::string, std::string> payload;
};

const char* adTypeName(AdType type);

}  // namespace qv::appmetrica
