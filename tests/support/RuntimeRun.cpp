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

RuntimeRun::RuntimeRun(Store store) {
  Resources::setDataRoots({FileLocations::current().data().string()});
  sdk::SdkEnvironment::setDataFolder(dir_.path().string());
  Reachability::clearOverride();
  Log::clearHistory();
  HarnessDef def;
  if (store == Store::OnDisk) def.dataDir = (dir_.path() / "device").string();
  def.onLaunch = [](Harness& harness) { launchRuntime(harness); };
  harness_ = std::make_unique<Harness>(std::move(def));
  harness_->stepFrames(1);
}

void RuntimeRun::launchRuntime(Harness& harness) {
  MonetizationInitializeOnLoad::ResetForLaunch();
  sdk::Outbox::clear();
  android::PlatformOverlay::clear();
  Application::setFocus(true);
  harness.world().create("MonetizationObject").addComponent<MonetizationRunner>();
}

void RuntimeRun::restart() {
  harness_->restart();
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
