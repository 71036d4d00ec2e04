/*
 * Plain value types for the consent calls, with defaults that mean no debug override, no under-age
 * tag and error code 0.
 */
#pragma once
// What Google's User Messaging Platform takes and reports (Android and Unity numbering).
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qv::ump {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
// ConsentInformation treats EEA as regulated and the other values except Disabled as not
// regulated; Disabled leaves the decision to the device region.
enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2, RegulatedUSState = 3, Other = 4 };
enum class PrivacyOptionsRequirementStatus { Unknown = 0, NotRequired = 1, Required = 2 };

struct ConsentDebugSettings {
  DebugGeography Geography = DebugGeography::Disabled;
  // Has an effect only when Geography is not Disabled; an empty list matches no device.
  std::vector<std::string> TestDeviceHashedIds;
};

struct ConsentRequestParameters {
  bool TagForUnderAgeOfConsent = false;
  std::optional<ump::ConsentDebugSettings> DebugSettings;
};

struct FormError {
  int ErrorCode = 0;
  std::string Message;
};

// nullopt on success.
using ErrorCallback = std::function<void(std::optional<FormError>)>;

// Returns string literals, so the pointer stays valid and must not be freed.
const char* consentStatusName(ConsentStatus status);

}  // namespace qv::ump
