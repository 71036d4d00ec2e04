#pragma once
// Starts one ad network's SDK.
#include <functional>
#include <string>

namespace qv {

class IAdNetworkService {
 public:
  virtual ~IAdNetworkService() = default;
  // Starts the SDK; `onInitialized` runs (on any thread) once the SDK reports it is ready.
  virtual void Initialize(const std::string& appID, std::function<void()> onInitialized) = 0;
};

}  // namespace qv
