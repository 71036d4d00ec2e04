/*
 * Reads reachability from the platform, counting each state other than NotReachable as available,
 * and leaves the panel decision to InternetPanelManager.
 */
#include "monetization/services/MonetizationServicesInternet.h"

#include "engine/device/Application.h"
#include "monetization/internet/InternetPanelManager.h"

namespace qv {

bool MonetizationServices::Internet::IsAvaialble() {
  return Application::internetReachability() != NetworkReachability::NotReachable;
}

void MonetizationServices::Internet::ShowPanelIfRequired() { InternetPanelManager::ShowIfNoInternetAvailable(); }

}  // namespace qv
