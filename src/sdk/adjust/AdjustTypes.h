#pragma once
// What the Adjust SDK takes: its configuration, ad revenue, third-party sharing and the
// attribution it reports back.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qv::adjust {

enum class AdjustEnvironment { Sandbox, Production };
enum class AdjustLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

struct AdjustAttribution {
  std::string trackerToken;
  std::string trackerName;
  std::string network;
  std::string campaign;
  std::string adgroup;
  std::string creative;
  std::string clickLabel;

  // {"trackerToken": ..., "trackerName": ..., ...}
  std::string ToJsonText() const;
};

struct AdjustConfig {
  std::string appToken;  // never reported
  AdjustEnvironment environment = AdjustEnvironment::Sandbox;
  AdjustLogLevel logLevel = AdjustLogLevel::Info;
  // Called on an Adjust thread whenever the attribution changes.
  std::function<void(const AdjustAttribution&)> attributionChangedDelegate;
};

struct AdjustAdRevenue {
  explicit AdjustAdRevenue(std::string adSource) : source(std::move(adSource)) {}
  void SetRevenue(double amount, std::string inCurrency) {
    revenue = amount;
    currency = std::move(inCurrency);
  }

  std::string source;  // "applovin_max_sdk", "admob_sdk", ...
  double revenue = 0;
  std::string currency;
  std::string adRevenueNetwork;
  std::string adRevenueUnit;
  std::string adRevenuePlacement;
};

struct AdjustThirdPartySharing {
  struct GranularOption {
    std::string partner, key, value;
  };
  // nullopt leaves the overall sharing switch as it is.
  explicit AdjustThirdPartySharing(std::optional<bool> isEnabled) : enabled(isEnabled) {}
  void AddGranularOption(std::string partner, std::string key, std::string value) {
    granularOptions.push_back({std::move(partner), std::move(key), std::move(value)});
  }

  std::optional<bool> enabled;
  std::vector<GranularOption> granularOptions;
};

const char* environmentName(AdjustEnvironment environment);
const char* logLevelName(AdjustLogLevel level);

}  // namespace qv::adjust
