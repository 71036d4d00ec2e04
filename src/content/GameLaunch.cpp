#include "content/GameLaunch.h"

#include <filesystem>

#include "content/ContentLogTag.h"
#include "content/GameAssets.h"
#include "content/GameScenes.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/resource/FileLocations.h"
#include "engine/core/StartupHooks.h"
#include "engine/resource/Resources.h"
#include "engine/scene/BoundNamesCheck.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Prefs.h"
#include "engine/store/SettingsStore.h"
#include "game/flow/CrossPromotionImages.h"
#include "game/flow/PerformanceHandler.h"
#include "game/rewards/CoinsGenerator.h"
#include "game/rewards/star_gotopos.h"
#include "game/state/GameConstants.h"
#include "game/state/GameManager.h"
#include "monetization/core/MonetizationInitializeOnLoad.h"
#include "sdk/Outbox.h"
#include "sdk/SdkEnvironment.h"
#include "sdk/adsim/AdOverlayLayer.h"
#include "sdk/adsim/AdProfile.h"
#include "sdk/android/DeviceInfo.h"
#include "sdk/android/PlatformOverlay.h"
#include "sdk/android/ToastOverlayLayer.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"
#include "sdk/playreview/ReviewManager.h"

namespace qv {

void resetForLaunch() {
  // Session state.
  GameManager::ResetForLaunch();
  GameConstants::ResetForLaunch();
  CrossPromotionImages::num = 0;
  // Statics of the game's scenes. Their singletons (Singleton.h) end with the world, as every
  // launch makes a world of its own.
  PerformanceHandler::resFlag = false;
  CoinsGenerator::reset();
  star_gotopos::counter = -1;
  star_gotopos::chk = false;
  // The runtime and the SDK stand-ins.
  MonetizationInitializeOnLoad::ResetForLaunch();
  playreview::ReviewManager::reset();
  sdk::Outbox::clear();
  android::PlatformOverlay::clear();
  android::DeviceInfo::forget();
  sdk::AdProfiles::reset();
}

void launchGame(SceneManager& scenes) {
  if (Resources::dataRoots().empty()) Resources::setDataRoots({FileLocations::current().data().string()});

  // The device's folder is the one the settings store lives in; a store in memory keeps the
  // stand-ins in memory too.
  const SettingsStore* store = Prefs::store();
  sdk::SdkEnvironment::setDataFolder(store && store->isPersistent()
                                         ? std::filesystem::path(store->path()).parent_path().string()
                                         : std::string());

  resetForLaunch();
  // The remote configuration serves the values the game ships with, unless the device's folder
  // holds values of its own.
  firebase::FirebaseRemoteConfig::SetShippedServerFile(Resources::locate("RemoteConfigValues", ".json").value_or(""));
  registerGameAssets();
  // The trigger overlaps of the scenes' colliders (the wheel's pointer and pegs, the promotion
  // strip's cursor and pictures).
  if (!Physics2D::of(scenes.world())) Physics2D::install(scenes.world());
  android::ToastOverlayLayer::install();
  sdk::AdOverlayLayer::install();
  if (auto profile = Resources::text("AdSdkProfiles")) {
    std::string error;
    if (!sdk::AdProfiles::loadText(*profile, error)) {
      Log::error(LogTag::AdSdk, "AdSdkProfiles refused (" + error + "); every ad fills");
    }
  }

  StartupHooks::clear();
  StartupHooks::add(StartupStage::BeforeFirstScene, MonetizationInitializeOnLoad::Activate);
  StartupHooks::add(StartupStage::AfterFirstScene, MonetizationInitializeOnLoad::OnGameInitialized);
  StartupHooks::install(scenes);

  registerGameScenes(scenes);
  // Every name a loaded scene binds reaches an operation, or a line says which one does not.
  scenes.onSceneLoaded([&scenes](const std::string& name, int) { BoundNamesCheck::log(scenes.world(), name); });
}

}  // namespace qv
