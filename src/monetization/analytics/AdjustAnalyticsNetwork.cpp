/*
 * Translates the runtime's own records into Adjust's types, once for the start and then for each
 * paid impression. Initialize fills the config from the stored record, starts the SDK and raises
 * initialized_. ReportAdRevenue drops whatever arrives before that flag is up.
 */
#include "monetization/analytics/AdjustAnalyticsNetwork.h"

#include "monetization/configurations/AdjustConfiguration.h"
#include "monetization/configurations/ConfigurationLoader.h"
#include "monetization/configurations/MonetizationConfigurationsPath.h"
#include "monetization/logger/Message.h"
#include "sdk/adjust/Adjust.h"
#include "sdk/appmetrica/AppMetrica.h"

namespace qv {

void AdjustAnalyticsNetwork::Initialize() {
  Message::Log(Tag::Adjust, "Initiazling...");
  const auto record = ConfigurationLoader::Load<AdjustConfiguration>(MonetizationConfigurationsPath::Adjust);
  adjust::AdjustConfig config;
  config.appToken = record.AppToken;
  // Only an explicit Production selects production; any other value of the record falls to
  // Sandbox.
  config.environment = record.Environment == AdjustEnvironment::Production ? adjust::AdjustEnvironment::Production
                                                                             : adjust::AdjustEnvironment::Sandbox;
  // The level is carried over by number, so both enums must keep the same values in step.
  config.logLevel = static_cast<adjust::AdjustLogLevel>(static_cast<int>(record.LogLevel));
  // Part of the config, so it has to be set before InitSdk receives it. It captures nothing and
  // therefore does not depend on this object's lifetime.
  config.attributionChangedDelegate = [](const adjust::AdjustAttribution& attribution) {
    appmetrica::AppMetrica::ReportExternalAttribution({appmetrica::AttributionSource::Adjust, attribution.ToJsonText()});
  };
  adjust::Adjust::InitSdk(config);
  initialized_ = true;
}

void AdjustAnalyticsNetwork::ReportAdRevenue(const AdRevenueInfo& info) {
  if (!IsInitialized()) return;
  std::string source;
  // The comparison is exact and case-sensitive. A platform that matches neither name is still
  // reported, with an empty source.
  if (info.Platform == "AppLovin") {
    source = "applovin_max_sdk";
  } else if (info.Platform == "Admob") {
    source = "admob_sdk";
  }
  adjust::AdjustAdRevenue revenue(source);
  revenue.SetRevenue(info.Revenue, info.Currency);
  revenue.adRevenueNetwork = info.AdSource;
  revenue.adRevenueUnit = info.AdUnitName;
  revenue.adRevenuePlacement = info.AdPlacement;
  adjust::Adjust::TrackAdRevenue(revenue);
}

}  // namespace qv
