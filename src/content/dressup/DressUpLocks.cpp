#include "content/dressup/DressUpLocks.h"

#include <algorithm>
#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneAuthoring.h"
#include "game/ads/DestroyableRewardedAdCaller_ZK.h"
#include "game/ads/unlockLoading.h"
#include "game/flow/ComponentOff.h"
#include "game/studio/Locking5.h"
#include "game/studio/UnlockPanelOpen.h"

namespace qv::dressup {
namespace {

using namespace scenes;

constexpr float kCover = 136;
constexpr Color kVeil = Color::rgb(0x2A0A3C, 0.55f);
constexpr Color kLockGold = Color::rgb(0xFFD54F);
constexpr Color kLockPlate = Color::rgb(0x2A0A3C);  // under the price and the count: 8:1 for the gold, 16:1 for white

// The dark plate that carries an overlay's price or count, so its text reads over any item picture.
void plate(World& world, GameObject& overlay) {
  box(world, overlay, {.name = "Plate", .position = {0, -42}, .size = {124, 46}, .color = kLockPlate, .raycastTarget = false});
}

bool notRestoredAtStart(WardrobeCategory c) { return !Locking5::groupOf(c).atStart; }

void coinOverlay(World& world, GameObject& item, GameObject& controller, GameObject& needMoreCoins, const ItemLock& lock) {
  ui::Button& o = button(world, item, {.name = lock.name, .size = {kCover, kCover}, .color = kVeil});
  box(world, o.gameObject(), {.name = "Lock", .position = {0, 22}, .size = {72, 72}, .sprite = "UI/Lock", .raycastTarget = false});
  plate(world, o.gameObject());
  box(world, o.gameObject(), {.name = "Coin", .position = {-34, -42}, .size = {40, 40}, .sprite = "UI/Coin", .raycastTarget = false});
  label(world, o.gameObject(), {.name = "Price", .position = {16, -42}, .size = {90, 44}, .text = std::to_string(lock.value / 2),
                                .fontSize = 32, .color = kLockGold, .bold = true});
  o.onClick.addBinding(controller, "Locking5", "LockedItems", lock.value);
  o.onClick.addBinding(needMoreCoins, "UnlockPanelOpen", "TimeStop");  // only when the purchase was refused
}

void videoOverlay(World& world, GameObject& item, const ItemLock& lock) {
  ui::Button& o = button(world, item, {.name = lock.name, .size = {kCover, kCover}, .color = kVeil});
  box(world, o.gameObject(), {.name = "Video", .position = {0, 18}, .size = {80, 80}, .sprite = "UI/Icon/Video", .raycastTarget = false});
  plate(world, o.gameObject());
  auto& caller = o.gameObject().addComponent<DestroyableRewardedAdCaller_ZK>();
  // Coin locks go to coinOverlay in placeItemLocks, so the last branch is reached for CountedVideo
  // alone.
  caller.rewardedVideoType = lock.kind == LockKind::TempVideo        ? RewardedVideoType::TempUnlock
                             : lock.kind == LockKind::PermanentVideo ? RewardedVideoType::PremanentUnlock
                                                                     : RewardedVideoType::VideoCountUnlock;
  // Temporary and permanent locks open after a single video whatever their value says, so their
  // counter starts at "0/1"; a counted lock of 3 starts at "0/3".
  caller.unLockOnVideoCount = lock.kind == LockKind::CountedVideo ? lock.value : 1;
  caller.textToShowCount = &label(world, o.gameObject(),
                                  {.name = "Count", .position = {0, -42}, .size = {124, 44},
                                   .text = "0/" + std::to_string(caller.unLockOnVideoCount), .fontSize = 32,
                                   .color = Color::white(), .bold = true});
  o.onClick.addBinding(o.gameObject(), "DestroyableRewardedAdCaller_ZK", "CallRewardedVideo");
}

}  // namespace

// An index outside the categories throws from at() instead of reading past the end.
std::vector<ItemLock> locksOf(const DressUpThemeTable& t, size_t categoryIndex) {
  const OfferedCategory& c = t.categories.at(categoryIndex);
  const std::string prefix = std::string(t.name) + std::string(categoryRow(c.category).name) + "Lock";
  std::vector<ItemLock> out;
  // n is the 1-based place within the category: a count of 12 locks places 4, 7 and 10, and a
  // count below 4 gives an empty list.
  for (int n = 4; n <= c.count; n += 3) {
    const int item = c.firstNumber + n - 1;
    // The list's length before the push sets the price: the first lock gets 100, the sixth (place
    // 19) gets 600, and later ones stay at 600.
    out.push_back({item, LockKind::Coins, std::min(600, 100 * int(out.size() + 1)), prefix + std::to_string(item)});
  }
  const bool allVideo = notRestoredAtStart(c.category);
  for (size_t k = 0; k < out.size(); ++k) {
    // Only the kind and value change; the item and the name are carried over, since the name is
    // the stored key.
    if (allVideo) out[k] = {out[k].item, LockKind::CountedVideo, 2, out[k].name};
  }
  // A category with a single lock, a count of 4 to 6, keeps it as a coin lock.
  if (!allVideo && out.size() >= 2) {
    ItemLock& last = out.back();
    switch (categoryIndex % 3) {
      case 0: last.kind = LockKind::CountedVideo; last.value = categoryIndex == 0 ? 3 : 2; break;
      case 1: last.kind = LockKind::TempVideo; last.value = 1; break;
      default: last.kind = LockKind::PermanentVideo; last.value = 1; break;
    }
  }
  return out;
}

void placeItemLocks(World& world, GameObject& canvas, GameObject& controller, GameObject& grids,
                    const DressUpThemeTable& t) {
  auto& locking = controller.addComponent<Locking5>();
  GameObject& panel = popup(world, canvas, {.name = "NeedMoreCoinsPanel", .size = {820, 620}, .window = Color::rgb(0xFFF3F8)});
  GameObject& window = panel.transform().find("Window")->gameObject();
  GameObject& coin = box(world, window, {.name = "Coin", .position = {0, 160}, .size = {150, 150}, .sprite = "UI/Coin", .raycastTarget = false}).gameObject();
  // The coin bounces in at the panel's first opening of a visit, on the real clock (game time
  // stands still by then); its effect then switches the animator off (unlockLoading).
  constexpr float kBounce = 0.4f;
  auto bounce = std::make_shared<AnimationClip>("Bounce", kBounce);
  bounce->addScale("", {{0, {0.4f, 0.4f, 1}}, {0.25f, {1.2f, 1.2f, 1}}, {kBounce, Vec3::one()}});
  bounce->addEvent(kBounce, "Adeffect");
  auto& coinAnimator = coin.addComponent<Animator>();
  coinAnimator.addState("Bounce", bounce);
  coinAnimator.setUpdateMode(Animator::UpdateMode::UnscaledTime);
  coin.addComponent<unlockLoading>();
  label(world, window, {.name = "Title", .position = {0, 20}, .size = {740, 90}, .text = "Not enough coins",
                        .fontSize = 60, .color = Color::rgb(0x4A148C), .bold = true});
  label(world, window, {.name = "Text", .position = {0, -70}, .size = {740, 70},
                        .text = "Win rounds to earn more coins!", .fontSize = 38, .color = Color::rgb(0x4A148C)});
  panel.addComponent<ComponentOff>().Obj = panel;
  panel.addComponent<UnlockPanelOpen>();  // game time stands still while it is open
  button(world, window, {.name = "Ok", .position = {0, -200}, .size = {340, 130}, .sprite = "UI/Button/Pink",
                         .caption = "OK", .fontSize = 50})
      .onClick.addBinding(panel, "ComponentOff", "LowDeviceCheck");
  locking.NeedMoreCoinsPanel = panel;

  for (size_t i = 0; i < t.categories.size(); ++i) {
    const OfferedCategory& c = t.categories[i];
    const std::string grid = std::string(categoryRow(c.category).name) + "Grid";
    const Locking5::Group& group = Locking5::groupOf(c.category);
    for (const ItemLock& lock : locksOf(t, i)) {
      Transform* at = grids.transform().find(grid + "/Item" + std::to_string(lock.item));
      if (!at) continue;
      GameObject& item = at->gameObject();
      ui::Button* itemButton = item.getComponent<ui::Button>();
      itemButton->setInteractable(false);
      if (lock.kind == LockKind::Coins) {
        coinOverlay(world, item, controller, panel, lock);
      } else {
        videoOverlay(world, item, lock);
      }
      // The restore pass opens coin purchases; a video lock keeps its own count, so only the
      // groups that are never restored at start list them.
      if (lock.kind == LockKind::Coins || !group.atStart) {
        (locking.*group.items).emplace_back(*itemButton);
        (locking.*group.overlays).emplace_back(item.transform().find(lock.name)->gameObject());
      }
    }
  }
}

}  // namespace qv::dressup
