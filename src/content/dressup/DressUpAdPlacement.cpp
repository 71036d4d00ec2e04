#include "content/dressup/DressUpAdPlacement.h"

#include "content/scenes/FlowSceneBits.h"
#include "game/ads/AdManager.h"
#include "game/ads/DestroyableRewardedAdCaller_ZK.h"

namespace qv::dressup {

void placeDressUpAds(World& world, GameObject& canvas, GameObject& lockedItem, const std::string& lockName) {
  using namespace scenes;
  auto& ads = world.create("AdManager").addComponent<AdManager>();
  ui::Image& backdrop = box(world, canvas, "LoadingAdBg", {0, 0}, {1080, 1920}, Color::rgb(0x000000, 0.6f));
  ui::Text& text = label(world, canvas, "LoadingAdText", {0, 0}, {900, 160}, "Loading Ad in 3", 72);
  ads.loadIngTextBg = backdrop.gameObject();
  ads.loadingAdText = text.gameObject();
  backdrop.gameObject().setActive(false);
  text.gameObject().setActive(false);

  // The lock covers the item; it is named for its stored count.
  ui::Button& lock = button(world, lockedItem, lockName.c_str(), {0, 0}, {146, 146}, Color::rgb(0x4a148c, 0.75f));
  auto& caller = lock.gameObject().addComponent<DestroyableRewardedAdCaller_ZK>();
  caller.rewardedVideoType = RewardedVideoType::VideoCountUnlock;
  caller.unLockOnVideoCount = 3;
  caller.textToShowCount = label(world, lock.gameObject(), "Count", {0, 0}, {140, 60}, "0/3", 36);
  bindOp(lock, lock.gameObject(), "DestroyableRewardedAdCaller_ZK", "CallRewardedVideo");
}

}  // namespace qv::dressup
