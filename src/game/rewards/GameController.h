#pragma once
// The lucky wheel ("LuckyWheel"): eight sectors built from PiecesOfWheel, a 5 s turn of five to
// seven full turns to the drawn sector's angle, the prize popup and its (doubled) claim.
//
//   start          ins; the balance on the counters; the sectors "Piece 1".."Piece 8" at 45 degree
//                  steps; the lock over the spin button shown once "FirstTimeCheck" is set (the
//                  first spin on a device is free), the spin button usable only before that
//   TurnWheel      refused (one log line) when turnCost exceeds the balance; else the spin button
//                  stops, the cost and "FirstTimeCheck" = 1 are stored at once, the sector is drawn
//                  (GetRewardIndex, or uniform) and the turn starts
//   turn           per fixed step: t = time / 5 s, eased (smootherstep, or out-quad when
//                  randomChange is 0); at the end the sector under the pointer is read from the
//                  angle (SectorForAngle) and its prize shown in the popup 0.1 s later; an angle
//                  that matches no sector logs "There is no reward for this angle, please check
//                  angles" and gives the spin button back
//   ClaimReward    the prize x rewardMultiplier into the balance, stored at once; the counter
//                  counts up over 0.5 s; the spin button back under its lock
//   DoubleReward   the claim with rewardMultiplier 2 (after the scene's rewarded video)
//   ClaimTurnCost  takes turnCost as a spin does, without spinning; GoToHome loads the hub
// The stored balance is always whole: every change is a ledger commit on the balance as it is
// stored at that moment (prize cards on this screen pay into it too); what the counter shows
// catches up, the store never waits.
#include <optional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rewards/RewardEnum.h"

namespace qv {

class GameController : public Script<GameController> {
 public:
  static void describe(OpTable<GameController>& ops);

  static inline Singleton<GameController> ins;

  static constexpr int kSectors = 8;
  static constexpr float kCountSeconds = 0.5f;
  static constexpr float kPopupDelay = 0.1f;

  std::vector<PieceFeatures> PiecesOfWheel;
  Ref<GameObject> wheelParent;
  Ref<GameObject> pieceTemplate;  // carries a PieceObject
  std::vector<SpritePtr> CustomBackgrounds;
  std::vector<CategoryIcons> categoryIcons;
  int turnCost = 0;
  bool controlResultReward = true;
  bool useCustomBackgrounds = false;
  Ref<GameObject> popupPanel;
  Ref<ui::Button> turnButton;
  Ref<ui::Image> rewardImageHeader;
  Ref<ui::Text> rewardTextHeader;
  Ref<ui::Image> rewardImagePopup;
  Ref<ui::Text> rewardTextPopup;
  Ref<ui::Text> turnCostText;
  Ref<ui::Text> totalGoldText;
  Ref<ui::Text> CoinBarCoinText;
  Ref<ParticleSystem> confetiEffect;
  Ref<GameObject> Spinlockbtn;
  Ref<AudioSource> Wheelsound;
  Ref<AudioSource> Celebrationsound;

  float sectorsAngles[kSectors] = {-90, -135, -180, -225, -270, -315, -360, -45};
  float startAngle = 0;
  float finalAngle = 0;
  float currentLerpRotationTime = 0;
  float maxLerpRotationTime = 5;
  int totalGold = 0;
  int previousGold = 0;
  int rewardIndex = 0;
  int randomChange = 0;
  int rewardMultiplier = 1;
  int selectedRewardIndex = 0;
  bool isStarted = false;
  bool firstSpin = true;
  bool rewardSelected = false;

  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void remapRefs(const CloneMap& map) override;

  void TurnWheel();
  void ClaimReward();
  void DoubleReward();
  void CallRewardedAd();
  void ClaimTurnCost();
  void GoToHome();
  void GiveAwardByAngle();

  // The controlled draw for a draw r in 0..99: the first sector whose chance is at least r, else
  // the previous draw's sector.
  int GetRewardIndex(int r);
  // The sector under the pointer at a final angle (truncated to whole degrees), if any.
  static std::optional<int> SectorForAngle(float angle);

 private:
  // Takes turnCost in one ledger commit (with "FirstTimeCheck" = 1 for a spin).
  bool TakeTurnCost(bool spin);
  // The counters count from the balance before a change to the stored one after it.
  void CountTo(int from, int stored);
  Routine CountCoins();
  Routine ShowPrize();
  RoutineHandle count_;
};

}  // namespace qv
