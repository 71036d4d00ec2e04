#include "content/GameLaunch.h"

#include <filesystem>

#include "engine/store/Prefs.h"
#include "engine/resource/FileLocations.h"
#include "engine/resource/Resources.h"
#include "engine/store/SettingsStore.h"
#include "engine/core/StartupHooks.h"
#include "game/flow/InitializeFirebase_ZK.h"
#include "game/flow/PerformanceHandler.h"
#include "game/flow/PersistAcrossScenes.h"
#include "game/flow/Splashoading.h"
#include "sdk/firebase/FirebaseApp.h"
#include "game/state/GameConstants.h"
#include "game/state/GameManager.h"
#include "monetization/core/MonetizationInitializeOnLoad.h"
#include "sdk/Outbox.h"
#include "sdk/SdkEnvironment.h"
#include "sdk/android/DeviceInfo.h"
#include "sdk/android/PlatformOverlay.h"
#include "sdk/android/ToastOverlayLayer.h"
#include "sdk/appmetrica/AppMetrica.h"

namespace qv {

void prepareGameLaunch(SceneManager& scenes) {
  if (Resources::dataRoots().empty()) Resources::setDataRoots({FileLocations::current().data().string()});

  // The device's folder is the one the settings store lives in; a store in memory keeps the
  // stand-ins in memory too.
  const SettingsStore* store = Prefs::store();
  sdk::SdkEnvironment::setDataFolder(store && store->isPersistent()
                                         ? std::filesystem::path(store->path()).parent_path().string()
                                         : std::string());

  GameManager::ResetForLaunch();
  GameConstants::ResetForLaunch();
  Splashoading::intance = nullptr;
  PersistAcrossScenes::instance = nullptr;
  PerformanceHandler::instant = nullptr;
  PerformanceHandler::resFlag = false;
  InitializeFirebase_ZK::_Instance = nullptr;
  firebase::FirebaseApp::JoinWorkers();
  MonetizationInitializeOnLoad::ResetForLaunch();
  sdk::Outbox::clear();
  android::PlatformOverlay::clear();
  android::DeviceInfo::forget();
  android::ToastOverlayLayer::install();

  StartupHooks::clear();
  StartupHooks::add(StartupStage::BeforeFirstScene, MonetizationInitializeOnLoad::Activate);
  StartupHooks::add(StartupStage::AfterFirstScene, MonetizationInitializeOnLoad::OnGameInitialized);
  StartupHooks::install(scenes);
}

}  // namespace qv
