#pragma once
// The reward operations that buttons and rewarded-video completions call; one active instance.
//
//   AddCoinsReward       "TotalCoins" + 100; coin particle and sound
//   DoubleREward         reads the amount shown in txt: "TotalCoins" + twice it, txt shows twice it;
//                        DoubleRewardbtn stops (not interactable, no pulse, scale 0.7617201). An
//                        amount that is not a whole number grants nothing and logs one line
//   AddSpinWheelMove     hides SpinLockedbtn and enables the button of its parent (one more spin)
//   AddPrizesReward      (after the prize video) "TotalCoins" + PrizeAmnt; the prize gift's flags
//                        ("GiftBoxReward", "TimeStart", "Start2") back to 0 and its period anew
//   Unlock_Avartar_VideoWatch  (after the gift box's avatar video) "UnlockAvatar_Counter" + the
//                        avatars offered; "UnlockAvatar_RandomNumber" alternates 1, 2, 1, ...
//   Give500CoinsOnYoutubeClick  nothing
//   while enabled        every 5 s of real time the unused resources are freed
#include <optional>
#include <string>

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace qv {

class AddCoinsAsReward : public Script<AddCoinsAsReward> {
 public:
  static void describe(OpTable<AddCoinsAsReward>& ops);

  static inline Singleton<AddCoinsAsReward> instance;

  static constexpr int kCoinsReward = 100;
  static constexpr float kStoppedButtonScale = 0.7617201f;
  static constexpr float kReclaimSeconds = 5.f;

  Ref<ParticleSystem> CoinsP;
  Ref<AudioSource> CoinSound;
  Ref<ui::Text> txt;
  Ref<ui::Button> DoubleRewardbtn;
  int DoubledValue = 0;
  Ref<GameObject> SpinLockedbtn;
  int PrizeAmnt = 0;

  void awake() override { instance.claim(*this); }
  void onEnable() override;
  void onDisable() override;
  void remapRefs(const CloneMap& map) override;

  void AddCoinsReward();
  void DoubleREward();
  void AddSpinWheelMove();
  void AddPrizesReward();
  void Unlock_Avartar_VideoWatch();
  void Give500CoinsOnYoutubeClick() {}

  static constexpr int kMaxAmount = 1'000'000'000;  // doubled, still an int
  // An amount as shown on a label: decimal digits, 0..kMaxAmount; else nullopt.
  static std::optional<int> WholeAmount(const std::string& text);
  // Adds coins to the stored balance.
  static void Credit(int coins, const char* reason);

 private:
  void Celebrate();
  Routine Reclaim();
  RoutineHandle reclaim_;
};

}  // namespace qv
