#pragma once
// The consent platform: gathers consent and reopens the privacy options.
#include <functional>
#include <optional>
#include <string>

#include "monetization/configurations/ConsentConfiguration.h"

namespace qv {

class IUserMessagingPlatformService {
 public:
  virtual ~IUserMessagingPlatformService() = default;
  // `onComplete(message)` once the flow has ended, whatever its outcome (main thread).
  virtual void Initialize(const ConsentConfiguration& settings, std::function<void(const std::string&)> onComplete) = 0;
  // `onComplete(error)`: nullopt on success (main thread).
  virtual void ShowPrivacyOptionsForm(std::function<void(const std::optional<std::string>&)> onComplete) = 0;
  virtual bool PrivacyOptionsRequired() const = 0;
};

}  // namespace qv
