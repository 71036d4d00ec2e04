#pragma once
// Consent gathering through Google's User Messaging Platform.
//
//   Initialize   keeps the settings; every completion runs the caller's handler, then stores
//                HasUserConsent = true. Subscribes to the runtime's focus event. Asks UMP to
//                update the consent information (debug geography and test devices when the
//                settings name one); then completes with "UpdateError : <message>",
//                "CanRequestAds" (stored flags untouched), "ShowError : <message>", or, after the
//                form and the purpose check, "Obtained Successfully".
//   While the form is up (focus lost while it is being shown): time scale 0 and audio paused (as
//   the settings say), "TimeScale : 0", the app-open ad held back; both restored after the
//   completion handlers ("TimeScale : <value>").
//   ShowPrivacyOptionsForm  UMP's privacy-options form; on success the purpose check runs.
//
// UMP answers on its own threads; every answer continues on the main thread (dispatcher) before
// it touches the settings store, the time scale or a handler.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "monetization/configurations/ConsentConfiguration.h"
#include "monetization/consent/IUserMessagingPlatformService.h"

namespace qv {

class AdmobConsentManagement : public IUserMessagingPlatformService {
 public:
  ~AdmobConsentManagement() override;

  void Initialize(const ConsentConfiguration& settings, std::function<void(const std::string&)> onComplete) override;
  void ShowPrivacyOptionsForm(std::function<void(const std::optional<std::string>&)> onComplete) override;
  bool PrivacyOptionsRequired() const override;

  // Reads "IABTCF_PurposeConsents" and "IABTCF_gdprApplies" ("PurposeConsents = P, gdprApplies =
  // G"), stores ConsentEuropeanArea (gdprApplies is 1) and PersonalizedAds (PersonalizedFor).
  static void CheckPurposeConsent();
  // True when the TCF purposes 1, 2, 3, 4, 7, 9 and 10 are all "1"; false for a text shorter
  // than 10 characters. Other positions do not matter.
  static bool PersonalizedFor(const std::string& purposeConsents);

  void FreezeTimeScaleOnConsentShow(bool hasFocus);

 private:
  void Complete(const std::string& message);
  // Runs `step` on the main thread while the service `alive` belongs to still exists.
  static void OnMain(const std::weak_ptr<int>& alive, std::function<void()> step);

  ConsentConfiguration consentSettings;
  std::vector<std::function<void(const std::string&)>> m_OnComplete;
  bool tryingToLoadAndShowConsent = false;
  float lastTimeScale = 1;
  int focusSubscription = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace qv
