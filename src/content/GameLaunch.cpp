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
#include "engine/store/Prefs.h"
#include "engine/store/SettingsStore.h"
#include "game/flow/CrossPromotionImages.h"
#include "game/flow/InAppReview.h"
#include "game/flow/InitializeFirebase_ZK.h"
#include "game/flow/MainMenu.h"
#include "game/flow/PerformanceHandler.h"
#include "game/flow/PersistAcrossScenes.h"
#include "game/flow/PlayAnimAfter.h"
#include "game/flow/PopupHandler_ZK.h"
#include "game/flow/Splashoading.h"
#include "game/profile/GetImage_Id.h"
#include "game/profile/PictureSelection.h"
#include "game/rewards/AddCoinsAsReward.h"
#include "game/rewards/Claimed_Controller1.h"
#include "game/rewards/CoinsGenerator.h"
#include "game/rewards/GameController.h"
#include "game/rewards/GiftBoxScript.h"
#include "game/rewards/TimeControlerAppFlyer.h"
#include "game/rewards/flying_star.h"
#include "game/rewards/star_gotopos.h"
#include "game/state/GameConstants.h"
#include "game/state/GameManager.h"
#include "game/studio/DressUp.h"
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
  // Singletons of the game's scenes.
  Splashoading::intance = nullptr;
  PersistAcrossScenes::instance = nullptr;
  PerformanceHandler::instant = nullptr;
  PerformanceHandler::resFlag = false;
  InitializeFirebase_ZK::_Instance = nullptr;
  MainMenu::instance = nullptr;
  PopupHandler_ZK::instance = nullptr;
  PlayAnimAfter::instance = nullptr;
  InAppReview::Instance = nullptr;
  DressUp::instance = nullptr;
  AddCoinsAsReward::instance = nullptr;
  CoinsGenerator::reset();
  GameController::ins = nullptr;
  Claimed_Controller1::instance = nullptr;
  TimeControlerAppFlyer::instance = nullptr;
  PictureSelection::Instance = nullptr;
  GetImage_Id::instance = nullptr;
  GiftBoxScript::instance = nullptr;
  star_gotopos::counter = -1;
  star_gotopos::chk = false;
  flying_star::instance = nullptr;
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
}

}  // namespace qv
