#include "content/dressup/DressUpAdPlacement.h"

#include "engine/scene/SceneAuthoring.h"
#include "game/ads/AdManager.h"
#include "game/ads/DestroyableRewardedAdCaller_ZK.h"

namespace qv::dressup {

void placeDressUpAds(World& world, GameObject& canvas, GameObject& lockedItem, const std::string& lockName) {
  using namespace scenes;
  auto& ads = world.create("AdManager").addComponent<AdManager>();
  ui::Image& backdrop = box(world, canvas, {.name = "LoadingAdBg", .size = {1080, 1920}, .color = Color::rgb(0x000000, 0.6f)});
  ui::Text& text = label(world, canvas,
                         {.name = "LoadingAdText",
                          .size = {900, 160},
                          .text = "Loading Ad in 3",
                          .fontSize = 72,
                          .color = Color::white()});
  ads.loadIngTextBg = backdrop.gameObject();
  ads.loadingAdText = text.gameObject();
  backdrop.gameObject().setActive(false);
  text.gameObject().setActive(false);

  // The lock covers the item; it is named for its stored count.
  ui::Button& lock = button(world, lockedItem, {.name = lockName, .size = {146, 146}, .color = Color::rgb(0x4a148c, 0.75f)});
  auto& caller = lock.gameObject().addComponent<DestroyableRewardedAdCaller_ZK>();
  caller.rewardedVideoType = RewardedVideoType::VideoCountUnlock;
  caller.unLockOnVideoCount = 3;
  caller.textToShowCount =
      &label(world, lock.gameObject(),
             {.name = "Count", .size = {140, 60}, .text = "0/3", .fontSize = 36, .color = Color::white()});
  lock.onClick.addBinding(lock.gameObject(), "DestroyableRewardedAdCaller_ZK", "CallRewardedVideo");
}

}  // namespace qv::dressup
