/*
 * Translates the consent decision into Firebase's four consent types and sets them in one call,
 * provided the analytics network is running.
 */
#include "monetization/consent/FirebaseConsentSettings.h"

#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/analytics/FirebaseAnalyticsNetwork.h"
#include "monetization/logger/Message.h"
#include "sdk/firebase/FirebaseAnalytics.h"

namespace qv {

void FirebaseConsentSettings::ApplySettings(const ConsentInfo& consentInfo) {
  // The decision is not kept for later: if analytics comes up afterwards, ApplySettings has to be
  // called again. Start-up initializes analytics before it gathers consent for this reason.
  if (!AnalyticsManager::IsNetworkInitialized<FirebaseAnalyticsNetwork>()) {
    Message::LogWarning(Tag::Firebase, "Failed to apply consent settings because analytics not initialized.");
    return;
  }
  using firebase::ConsentStatus;
  using firebase::ConsentType;
  const ConsentStatus status = consentInfo.IsPersonalized ? ConsentStatus::Granted : ConsentStatus::Denied;
  Message::Log(Tag::Firebase, std::string("Consent status is ") + (consentInfo.IsPersonalized ? "Granted" : "Denied"));
  // A refusal changes only the last two entries; both storage types stay granted either way.
  firebase::FirebaseAnalytics::SetConsent({{ConsentType::AnalyticsStorage, ConsentStatus::Granted},
                                           {ConsentType::AdStorage, ConsentStatus::Granted},
                                           {ConsentType::AdUserData, status},
                                           {ConsentType::AdPersonalization, status}});
}

}  // namespace qv
