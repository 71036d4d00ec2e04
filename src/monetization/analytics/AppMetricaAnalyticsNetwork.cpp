#include "monetization/analytics/AppMetricaAnalyticsNetwork.h"

#include "monetization/configurations/AppMetricaConfiguration.h"
#include "monetization/configurations/ConfigurationLoader.h"
#include "monetization/configurations/MonetizationConfigurationsPath.h"
#include "monetization/core/MonetizationPreferences.h"
#include "sdk/appmetrica/AppMetrica.h"

namespace qv {

void AppMetricaAnalyticsNetwork::Activate() {
  auto record = ConfigurationLoader::Load<AppMetricaConfiguration>(MonetizationConfigurationsPath::AppMetrica);
  if (!record) return;
  appmetrica::AppMetricaConfig config;
  config.apiKey = record->ApiKey;
  config.sessionsAutoTracking = record->SessionsAutoTracking;
  config.nativeCrashReporting = record->NativeCrashReporting;
  config.crashReporting = record->CrashReporting;
  config.sessionTimeout = record->SessionTimeout;
  config.logs = record->Logs;
  config.firstActivationAsUpdate = false;
  appmetrica::AppMetrica::Activate(config);
}

bool AppMetricaAnalyticsNetwork::IsFirstLaunch() { return MonetizationPreferences::SessionCount.Get() == 1; }

}  // namespace qv
