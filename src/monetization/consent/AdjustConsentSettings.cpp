/*
 * Sends the consent decision to Adjust as one third-party sharing record, built afresh on every
 * call.
 */
#include "monetization/consent/AdjustConsentSettings.h"

#include "monetization/logger/Message.h"
#include "sdk/adjust/Adjust.h"

namespace qv {

void AdjustConsentSettings::ApplySettings(const ConsentInfo& consentInfo) {
  adjust::AdjustThirdPartySharing sharing(std::nullopt);
  sharing.AddGranularOption("google_dma", "eea", consentInfo.IsEuropeArea ? "1" : "0");
  // Both ad options follow the one personalisation flag: a European user who declined sends "eea"
  // 1 and the other two 0.
  sharing.AddGranularOption("google_dma", "ad_personalization", consentInfo.IsPersonalized ? "1" : "0");
  sharing.AddGranularOption("google_dma", "ad_user_data", consentInfo.IsPersonalized ? "1" : "0");
  adjust::Adjust::TrackThirdPartySharing(sharing);
  Message::Log(Tag::Adjust, "Consent Applied");
}

}  // namespace qv
