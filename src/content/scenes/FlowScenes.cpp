#include "content/scenes/FlowScenes.h"

#include "content/scenes/LoadingScenes.h"
#include "content/scenes/PlaceholderScenes.h"
#include "engine/SceneManager.h"
#include "game/flow/CrossPromotionImages.h"

namespace qv {

void registerFlowScenes(SceneManager& scenes) {
  CrossPromotionImages::num = 0;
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
