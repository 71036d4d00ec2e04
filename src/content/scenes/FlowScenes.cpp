#include "content/scenes/FlowScenes.h"

#include "content/scenes/LoadingScenes.h"
#include "content/scenes/PlaceholderScenes.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/CrossPromotionImages.h"
#include "game/flow/InAppReview.h"
#include "game/flow/MainMenu.h"
#include "game/flow/PlayAnimAfter.h"
#include "game/flow/PopupHandler_ZK.h"
#include "sdk/playreview/ReviewManager.h"

namespace qv {

void registerFlowScenes(SceneManager& scenes) {
  // Run-wide values start fresh, as in a new process; the singletons of a world that is gone
  // (a quit without its objects' destroy hooks) must not be reached.
  CrossPromotionImages::num = 0;
  MainMenu::instance = nullptr;
  PopupHandler_ZK::instance = nullptr;
  PlayAnimAfter::instance = nullptr;
  InAppReview::Instance = nullptr;
  playreview::ReviewManager::reset();
  scenes.registerScene("MainSelection", buildMainSelectionScene);
  scenes.registerScene("EventSelection-AB1", buildEventSelectionAB1Scene);
  scenes.registerScene("EventSelection", buildEventSelectionScene);
  scenes.registerScene("SelectionFreeMode", buildSelectionFreeModeScene);
  scenes.registerScene("SelectionMultiEvents", buildSelectionMultiEventsScene);
  scenes.registerScene("Loading", buildCrossPromotionLoadingScene);
  scenes.registerScene("Loading2", buildLoading2Scene);
  scenes.registerScene("LuckyWheel", buildLuckyWheelScene);
  scenes.registerScene("AdsTest", buildAdsTestScene);
}

}  // namespace qv
