#include "game/rewards/AddCoinsAsReward.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/effects/ScaleObject.h"
#include "game/rewards/Claimed_Controller1.h"
#include "game/rewards/GiftBoxScript.h"
#include "game/state/Ledger.h"
#include "game/state/StoredKeys.h"

namespace qv {

std::optional<int> AddCoinsAsReward::WholeAmount(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be digits: "250" passes, while "", "12a", " 5" and "-5" do not. Beyond the
  // limit nothing is returned either, which keeps the doubled amount at 2,000,000,000 or less,
  // within int range.
  if (text.empty() || ec != std::errc() || ptr != end || value < 0 || value > kMaxAmount) return std::nullopt;
  return value;
}

void AddCoinsAsReward::describe(OpTable<AddCoinsAsReward>& ops) {
  ops.add("AddCoinsReward", &AddCoinsAsReward::AddCoinsReward);
  ops.add("DoubleREward", &AddCoinsAsReward::DoubleREward);
  ops.add("AddSpinWheelMove", &AddCoinsAsReward::AddSpinWheelMove);
  ops.add("AddPrizesReward", &AddCoinsAsReward::AddPrizesReward);
  ops.add("Unlock_Avartar_VideoWatch", &AddCoinsAsReward::Unlock_Avartar_VideoWatch);
  ops.add("Give500CoinsOnYoutubeClick", &AddCoinsAsReward::Give500CoinsOnYoutubeClick);
}

void AddCoinsAsReward::remapRefs(const CloneMap& map) {
  CoinsP.remap(map);
  CoinSound.remap(map);
  txt.remap(map);
  DoubleRewardbtn.remap(map);
  SpinLockedbtn.remap(map);
}

void AddCoinsAsReward::onEnable() { reclaim_ = startRoutine(Reclaim()); }
void AddCoinsAsReward::onDisable() { stopRoutine(reclaim_); }

Routine AddCoinsAsReward::Reclaim() {
  for (;;) {
    // Real time keeps the loop going even when game time is paused.
    co_await WaitRealtime{kReclaimSeconds};
    SceneManager::current().unloadUnusedAssets();
  }
}

void AddCoinsAsReward::Credit(int coins, const char* reason) { Ledger::credit(keys::TotalCoins, coins, reason); }

void AddCoinsAsReward::Celebrate() {
  if (ParticleSystem* p = CoinsP.get()) p->play();
  if (AudioSource* s = CoinSound.get()) s->play();
}

void AddCoinsAsReward::AddCoinsReward() {
  Credit(kCoinsReward, "coins video");
  Celebrate();
}

void AddCoinsAsReward::DoubleREward() {
  ui::Text* shown = txt.get();
  if (!shown) return;
  const auto amount = WholeAmount(shown->text);
  if (!amount) {
    Log::write(LogLevel::Warning, "DoubleREward: the amount \"" + shown->text + "\" is not a number; nothing granted");
    return;
  }
  DoubledValue = *amount;
  const int doubled = saturatingMul(DoubledValue, 2);
  Credit(doubled, "double reward video");
  shown->text = std::to_string(doubled);
  if (ui::Button* b = DoubleRewardbtn.get()) {
    b->setInteractable(false);
    if (auto* pulse = b->gameObject().getComponent<ScaleObject>()) pulse->setEnabled(false);
    Tweens::cancel(b->gameObject());
    b->transform().setLocalScale({kStoppedButtonScale, kStoppedButtonScale, kStoppedButtonScale});
  }
  Celebrate();
}

void AddCoinsAsReward::AddSpinWheelMove() {
  if (GameObject* lock = SpinLockedbtn.get()) {
    lock->setActive(false);
    // The spin button is the lock's parent, so it is reached through the lock rather than a
    // reference of its own.
    if (Transform* p = lock->transform().parent())
      if (auto* b = p->gameObject().getComponent<ui::Button>()) b->setInteractable(true);
  }
  Log::write(LogLevel::Info, "REward Given as Spin move");
}

void AddCoinsAsReward::AddPrizesReward() {
  // The prize and the gift's flags are one commit: a prize paid is never offered again.
  Ledger::Change("prize gift")
      .add(keys::TotalCoins, PrizeAmnt)
      .set(keys::GiftBoxReward, 0)
      .set(keys::TimeStart, 0)
      .set(keys::Start2, 0)
      .commit();
  PrizeAmnt = 0;
  Celebrate();
  if (Claimed_Controller1* gift = Claimed_Controller1::instance) gift->StartTimerAgain();
}

void AddCoinsAsReward::Unlock_Avartar_VideoWatch() {
  const int offered = GiftBoxScript::instance ? GiftBoxScript::instance->rand : 1;
  Ledger::Change change("avatar video");
  change.set(keys::UnlockAvatarRandomNumber, change.valueOf(keys::UnlockAvatarRandomNumber) == 1 ? 2 : 1)
      .add(keys::UnlockAvatarCounter, offered == 2 ? 2 : 1)
      .commit();
}

}  // namespace qv
