#pragma once
// An SDK that is told the consent decision (main thread).
#include "monetization/consent/ConsentInfo.h"

namespace qv {

class IConsentSettingsService {
 public:
  virtual ~IConsentSettingsService() = default;
  virtual void ApplySettings(const ConsentInfo& consentInfo) = 0;
};

}  // namespace qv
