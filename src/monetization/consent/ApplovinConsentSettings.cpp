#include "monetization/consent/ApplovinConsentSettings.h"

#include "engine/device/SystemInfo.h"
#include "monetization/consent/ConsentManager.h"
#include "monetization/logger/Message.h"
#include "monetization/remote/RemoteConfigManager.h"

namespace qv {

bool ApplovinConsentSettings::ApplovinSkipped() {
  // The limit is inclusive: with the remote switch on, a device reporting 2048 is skipped and one
  // reporting 2049 is not. With the switch off, memory plays no part.
  return RemoteConfigManager::Configuration().DisableMaxOn2GBDevices && SystemInfo::systemMemorySize() <= 2048;
}

void ApplovinConsentSettings::ApplySettings(const ConsentInfo& consentInfo) {
  if (ApplovinSkipped()) return;
  const bool doNotSell = !consentInfo.IsPersonalized;
  const bool hasUserConsent = consentInfo.IsPersonalized;
  if (IConsentAdsTarget* target = ConsentManager::AdsTarget()) {
    target->SetApplovinConsent(hasUserConsent, doNotSell);
  } else {
    Message::LogWarning(Tag::Applovin, "No AppLovin network to take the consent flags");
  }
  Message::Log(Tag::Applovin, std::string("DoNotSell : ") + Message::Bool(doNotSell));
  Message::Log(Tag::Applovin, std::string("HasUserConsent : ") + Message::Bool(hasUserConsent));
}

}  // namespace qv
