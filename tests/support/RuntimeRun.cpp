/*
 * Sets up the monetization runtime on a fresh harness and temporary data folder, and clears the
 * shared state again at the end. Tests call serveRemote before startAnalytics, because the remote
 * fetch happens during the second that startAnalytics steps.
 */
#include "support/RuntimeRun.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Reachability.h"
#include "engine/resource/FileLocations.h"
#include "engine/resource/Resources.h"
#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/analytics/AppMetricaAnalyticsNetwork.h"
#include "monetization/core/MonetizationInitializeOnLoad.h"
#include "monetization/core/MonetizationRunner.h"
#include "sdk/Outbox.h"
#include "sdk/SdkEnvironment.h"
#include "sdk/android/PlatformOverlay.h"

namespace qv::test {

RuntimeRun::RuntimeRun() {
  Resources::setDataRoots({FileLocations::current().data().string()});
  sdk::SdkEnvironment::setDataFolder(dir_.path().string());
  MonetizationInitializeOnLoad::ResetForLaunch();
  sdk::Outbox::clear();
  android::PlatformOverlay::clear();
  Reachability::clearOverride();
  Log::clearHistory();
  harness_ = std::make_unique<Harness>();
  Application::setFocus(true);
  harness_->world().create("MonetizationObject").addComponent<MonetizationRunner>();
  harness_->stepFrames(1);
}

// The harness goes first, so its world and runner are gone before the services they use are reset.
// The temporary folder is a member and is deleted only after this body has finished.
RuntimeRun::~RuntimeRun() {
  harness_.reset();
  MonetizationInitializeOnLoad::ResetForLaunch();
  sdk::Outbox::clear();
  sdk::SdkEnvironment::setDataFolder("");
  Reachability::clearOverride();
  Resources::reset();
}

void RuntimeRun::serveRemote(const std::string& json) {
  std::filesystem::create_directories(dir_.path() / "firebase");
  std::ofstream(dir_.file("firebase/remote_config.json")) << json;
}

// The defaults are registered before the manager starts, so a lookup made before activation
// already has a value.
void RuntimeRun::startAnalytics() {
  AppMetricaAnalyticsNetwork::Activate();
  MonetizationInitializeOnLoad::SetDefaultRemoteValues();
  AnalyticsManager::Initialize();
  step(1.0);
}

}  // namespace qv::test
