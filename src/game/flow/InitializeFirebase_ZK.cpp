#include "game/flow/InitializeFirebase_ZK.h"

#include <exception>

#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "monetization/services/MonetizationServices.h"
#include "sdk/firebase/FirebaseAnalytics.h"
#include "sdk/firebase/FirebaseApp.h"

namespace qv {

Routine InitializeFirebase_ZK::StartWhenOnline() {
  while (Application::internetReachability() == NetworkReachability::NotReachable) {
    co_await WaitRealtime{kRetrySeconds};
  }
  try {
    // The check completes on a Firebase thread; the log line and the switch follow on the main one.
    firebase::FirebaseApp::CheckAndFixDependenciesAsync([](firebase::DependencyStatus) {
      MonetizationServices::Dispatcher::Add([] {
        Log::write(LogLevel::Info, "Enabling firebase Analytics");
        firebase::FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
      });
    });
  } catch (const std::exception& e) {
    Log::write(LogLevel::Info, e.what());
  }
}

}  // namespace qv
