#include "monetization/services/MonetizationServicesInternet.h"

#include "engine/device/Application.h"

namespace qv {

bool MonetizationServices::Internet::IsAvaialble() {
  return Application::internetReachability() != NetworkReachability::NotReachable;
}

// No internet panel in the build yet: no target.
void MonetizationServices::Internet::ShowPanelIfRequired() {}

}  // namespace qv
