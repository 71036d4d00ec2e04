#include "game/ads/DestroyableRewardedAdCaller_ZK.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/physics/Collider2D.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdPlacements.h"
#include "game/studio/GeneralScript.h"
#include "game/state/Ledger.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/logger/MobileToast.h"

namespace qv {
namespace {
constexpr std::string_view kCallerLogTag = "DestroyableRewardedAdCaller_ZK";

// Runs one of the overlay's handlers; an exception it throws is logged and handed to the game's
// exception reporter, and goes no further.
template <class Handler>
void guarded(Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    Log::error(kCallerLogTag, std::string(e.what()) + " function not set");
    GeneralScript::ReportException(e.what(), "function not set");
  }
}
}  // namespace

void DestroyableRewardedAdCaller_ZK::describe(OpTable<DestroyableRewardedAdCaller_ZK>& ops) {
  ops.add("CallRewardedVideo", &DestroyableRewardedAdCaller_ZK::CallRewardedVideo);
  ops.add("RewardedVideoFailed", &DestroyableRewardedAdCaller_ZK::RewardedVideoFailed);
}

void DestroyableRewardedAdCaller_ZK::remapRefs(const CloneMap& map) {
  confirmationPopup.remap(map);
  textToShowCount.remap(map);
}

// The object's name is the storage key, so renaming an overlay loses its progress and overlays
// with equal names share one count.
int DestroyableRewardedAdCaller_ZK::StoredCount() const { return Prefs::getInt(gameObject().name(), 0); }

void DestroyableRewardedAdCaller_ZK::ShowCount(int count) {
  if (ui::Text* label = textToShowCount.get()) label->text = std::to_string(count) + "/" + std::to_string(unLockOnVideoCount);
}

void DestroyableRewardedAdCaller_ZK::onEnable() {
  guarded([this] {
    const int count = StoredCount();
    ShowCount(count);
    if (count != 0 && (rewardedVideoType != RewardedVideoType::VideoCountUnlock || count >= unLockOnVideoCount)) {
      Unlock();
      HidePopup();
      return;
    }
    SetParentInteraction(false);
  });
}

void DestroyableRewardedAdCaller_ZK::CallRewardedVideo() {
  guarded([this] {
    if (Application::internetReachability() == NetworkReachability::NotReachable) {
      MobileToast::Show("No network available", true);
      return;
    }
    Ref<DestroyableRewardedAdCaller_ZK> self(*this);
    AdsManager::ShowRewarded(placements::SubGridItemUnlock, [self] {
      if (auto* caller = self.get()) caller->OnRewarded();
    });
  });
}

void DestroyableRewardedAdCaller_ZK::OnRewarded() {
  guarded([this] {
    if (rewardedVideoType == RewardedVideoType::VideoCountUnlock) {
      const int count = Ledger::count(gameObject().name(), "unlock video");
      if (count >= unLockOnVideoCount) {
        Unlock();
      } else {
        ShowCount(count);
      }
    } else {
      Unlock();
    }
    HidePopup();
  });
}

void DestroyableRewardedAdCaller_ZK::RewardedVideoFailed() {
  guarded([] {
    MobileToast::Show("Rewarded Video Ad Failed", true);
    Log::error(kCallerLogTag, "Rewarded Video Failed");
  });
}

void DestroyableRewardedAdCaller_ZK::SetParentInteraction(bool on) {
  Transform* parent = gameObject().transform().parent();
  if (!parent) return;
  GameObject& item = parent->gameObject();
  // The collider takes precedence: if the parent has both, its button is left untouched.
  if (auto* collider = item.getComponent<Collider2D>()) {
    collider->enabled = on;
  } else if (auto* button = item.getComponent<ui::Button>()) {
    button->setInteractable(on);
  }
}

void DestroyableRewardedAdCaller_ZK::Unlock() {
  // The parent is reached through this overlay, so it is enabled before the overlay is destroyed.
  SetParentInteraction(true);
  world().destroy(gameObject());
}

void DestroyableRewardedAdCaller_ZK::HidePopup() {
  if (!showPopup) return;
  if (GameObject* popup = confirmationPopup.get()) popup->setActive(false);
}

}  // namespace qv
