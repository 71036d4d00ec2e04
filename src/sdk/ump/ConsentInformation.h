#pragma once
// Stand-in for Google UMP's consent information and forms.
//
//   Update(parameters, done)   the consent information update: after 0.2 s of engine time
//                              (sdk/SdkClock.h) `done` runs on a UMP thread. Offline: an error.
//                              The region is the device's (SetDeviceRegion, not regulated unless
//                              told) or, when the parameters carry debug settings whose test
//                              devices include this device's hashed id ("SIMULATOR" on the
//                              desktop), their debug geography. Regulated: Required until a form
//                              was answered on this device, then Obtained; privacy options
//                              Required. Elsewhere, or tagged under the age of consent:
//                              NotRequired, no privacy options.
//   LoadAndShowConsentFormIfRequired(done)  when Required, the form is loaded (0.3 s) and shown
//                              by the platform overlay: the app loses focus while it is up. Else
//                              `done` at once (on a UMP thread) with no error.
//   ShowPrivacyOptionsForm(done)  the same form again; an error when privacy options are not
//                              required.
//   Answer(purposes)           what the player chose on the form on screen: the overlay's buttons
//                              (consent, do not consent, manage options) or the scenario runner.
//                              Writes "IABTCF_PurposeConsents" (one '0'/'1' per purpose) and
//                              "IABTCF_gdprApplies" to the device's application preferences (the
//                              settings store), restores focus, then `done` with no error.
//
// Every update and answer is reported to the outbox of the service "ump". Status reads are safe
// from any thread; Update, the forms and Answer are main-thread calls.
#include <string>

#include "sdk/ump/UmpTypes.h"

namespace qv::ump {

enum class DeviceRegion { Regulated, Other };

class ConsentInformation {
 public:
  ConsentInformation() = delete;

  static constexpr double kUpdateSeconds = 0.2;
  static constexpr double kFormLoadSeconds = 0.3;
  static constexpr const char* kAcceptAll = "11111111111";
  static constexpr const char* kRejectAll = "00000000000";
  // "Manage options" as the stand-in answers it: purposes 1 to 4, 7, 9 and 10.
  static constexpr const char* kManaged = "11110010110";

  static void Update(const ConsentRequestParameters& parameters, ErrorCallback done);
  static bool CanRequestAds();
  static ConsentStatus GetConsentStatus();
  static PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus();

  static void LoadAndShowConsentFormIfRequired(ErrorCallback done);
  static void ShowPrivacyOptionsForm(ErrorCallback done);

  static bool FormShowing();
  // A string of '0' and '1'; false (nothing changes) when no form is up or it is not such a text.
  static bool Answer(const std::string& purposes);
  // Forms shown since the last Reset.
  static int FormsShown();

  static void SetDeviceRegion(DeviceRegion region);
  static const char* DeviceHashedId() { return "SIMULATOR"; }
  // No update yet, no form, the device not regulated. Stored answers stay (they are the device's).
  static void Reset();
};

}  // namespace qv::ump
