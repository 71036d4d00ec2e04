#pragma once
// The gift box of the congratulation panel after a round: the round's coins fly into the coin bar,
// the experience bar fills, a rewarded video doubles the coins, and every second box offers the next
// one or two avatars for a video. The round's figures come from the dress-up controller
// (DressUp::instance: Score1, already credited, XPValue, LevelUp). The coin card's reveal
// animation drives the steps through CoinCard.
//
//   created            instance; the loading-ad count for "LevelEnd_Ad" and the ad timer stopped;
//                      the avatar, the bar and the level; "TotalNoLevels_Avatar" + 1. The balance
//                      label shows the balance less the reward until the coins arrive (the stored
//                      balance itself stays whole)
//   GiveRewardAsScore  the amount shown, the coin animation (its coins arrive 1 s in), a 50 ms
//                      vibration, "FirstTimePlayed" = 1
//   XpFnCall ...       the experience shown (with the level reached, when it rose), the bar filled
//                      in 0.3 s, the double-reward button 1 s later, the continue button 2 s later
//   DoubleRewardFun    (after the video) the reward once more into the balance, twice it shown
//   Continue           the review prompt; every second box an avatar offer while avatars remain,
//                      else back to the lists through "Loading2" (the hub after a versus round)
//   ShowAvatarPanel    c = "UnlockAvatar_Counter": AvatarImgs[c + 1], or also [c + 2] when two
//                      are due ("UnlockAvatar_RandomNumber" 2) and left; no-thanks after 3 s
//   ApplyAvatarImg     (after AddCoinsAsReward.Unlock_Avartar_VideoWatch) the new avatar chosen,
//                      back to the lists after 1 s
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/resource/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qv {

class GiftBoxScript : public Script<GiftBoxScript> {
 public:
  static void describe(OpTable<GiftBoxScript>& ops);

  static inline Singleton<GiftBoxScript> instance;

  static constexpr float kCoinsArrive = 1.f;
  static constexpr float kXpAfterCoins = 2.8f;
  static constexpr float kBoxReturns = 3.f;
  static constexpr float kAvatarOfferDelay = 0.5f;
  static constexpr float kNoThanksDelay = 3.f;

  // Reward
  int AddCoinsAsReward = 0;  // the amount shown
  bool isDoubleReward = false;
  int XPValue = 0;
  bool isLevelUp = false;
  int rand = 1;  // avatars in the current offer
  // Box and coins
  Ref<GameObject> Box;  // animator with "BoxReturn"
  Ref<ui::Text> PanleCoinsText;
  Ref<ui::Text> CoinBarCoinText;
  Ref<GameObject> CoinsGenraterCanvace, CoinsGenrateOb, CoinsGenraterCanvace1, CoinsGenrateOb1;
  Ref<GameObject> CoinCard;
  Ref<GameObject> Congratulation_Banner;
  // Experience
  Ref<ui::Image> fillbar;
  Ref<ui::Text> LevelNo, XPValueText, LevelUpTextAnimated;
  // Buttons
  Ref<ui::Button> DoubleRewardBtn;
  Ref<GameObject> NothanksBtn;
  SpritePtr ContinueBtnSprite;
  // Avatars
  Ref<ui::Image> profileImge;
  std::vector<SpritePtr> profilePics;  // avatar n is [n - 1]
  std::vector<SpritePtr> AvatarImgs;   // indexed as profilePics
  Ref<GameObject> AvatarPanel, AvatarImg1, AvatarImg2, AvatarNoThanks;

  void awake() override { instance.claim(*this); }
  void start() override;
  void update() override;
  void remapRefs(const CloneMap& map) override;

  void GiveRewardAsScore();
  void ShowGiftBoxAnimation();
  void ShowCoinsAddup();
  void XpFnCall();
  void XpValueFunc();
  void StartScoring();
  void ShowBarStatus();
  void AddXpAmount();
  void ShowDoubleRewardBtn();
  void ShowContinoueBtn();
  void DoubleRewardFun();
  void StopTween();
  void Continue();
  void GoBackToSelection();
  void ShowAvatarPanel();
  void AvatarNothanksBtnTrue();
  void ApplyAvatarImg();
  void HideCongratulationPanle();
  void CoinCardActive();

  // An avatar offer is due (every second box) and avatars are left.
  bool AvatarOfferPossible() const;
  // Coins of the reward not yet shown on the balance label.
  int pendingCoins() const { return pending_; }

 private:
  int RoundScore() const;
  void ShowAvatar();
  void ShowLevelAndBar();
  Routine CoinAnimation();
  Routine DoubledCoins();
  int pending_ = 0;
};

}  // namespace qv
