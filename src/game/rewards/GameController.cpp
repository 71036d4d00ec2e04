#include "game/rewards/GameController.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Prefs.h"
#include "game/flow/SceneNames.h"
#include "engine/core/Saturating.h"
#include "game/rewards/PieceObject.h"
#include "game/state/Ledger.h"
#include "game/state/StoredKeys.h"

namespace qv {

namespace {

constexpr const char* kNoReward = "There is no reward for this angle, please check angles";

void showNumber(Ref<ui::Text>& text, int value) {
  if (ui::Text* t = text.get()) t->text = std::to_string(value);
}

}  // namespace

void GameController::describe(OpTable<GameController>& ops) {
  ops.add("TurnWheel", &GameController::TurnWheel);
  ops.add("ClaimReward", &GameController::ClaimReward);
  ops.add("DoubleReward", &GameController::DoubleReward);
  ops.add("CallRewardedAd", &GameController::CallRewardedAd);
  ops.add("ClaimTurnCost", &GameController::ClaimTurnCost);
  ops.add("GoToHome", &GameController::GoToHome);
}

void GameController::remapRefs(const CloneMap& map) {
  for (auto* r : {&wheelParent, &pieceTemplate, &popupPanel, &Spinlockbtn}) r->remap(map);
  for (auto* r : {&rewardTextHeader, &rewardTextPopup, &turnCostText, &totalGoldText, &CoinBarCoinText}) r->remap(map);
  rewardImageHeader.remap(map);
  rewardImagePopup.remap(map);
  turnButton.remap(map);
  confetiEffect.remap(map);
  Wheelsound.remap(map);
  Celebrationsound.remap(map);
}

void GameController::awake() {
  ins.claimIfFree(*this);
}

void GameController::start() {
  totalGold = previousGold = Prefs::getInt(keys::TotalCoins, 0);
  showNumber(CoinBarCoinText, totalGold);
  showNumber(totalGoldText, totalGold);
  showNumber(turnCostText, turnCost);

  GameObject* wheel = wheelParent.get();
  GameObject* original = pieceTemplate.get();
  if (wheel && original) {
    for (int i = 0; i < static_cast<int>(PiecesOfWheel.size()); ++i) {
      GameObject& piece = World::current().instantiate(*original, wheel);
      piece.setActive(true);
      piece.setName("Piece " + std::to_string(i + 1));
      piece.transform().setLocalPosition({0, 0, 0});
      piece.transform().setLocalRotation(45.f * static_cast<float>(i));
      if (auto* values = piece.getComponent<PieceObject>()) values->SetValues(i);
    }
  }

  const bool spunBefore = Prefs::getInt(keys::FirstTimeCheck, 0) != 0;
  if (GameObject* lock = Spinlockbtn.get()) lock->setActive(spunBefore);
  if (ui::Button* b = turnButton.get()) b->setInteractable(!spunBefore);
}

bool GameController::TakeTurnCost(bool spin) {
  const int balance = Prefs::getInt(keys::TotalCoins, 0);
  if (turnCost > balance) {
    Log::write(LogLevel::Warning, "A turn costs " + std::to_string(turnCost) + " coins and the balance is " +
                                      std::to_string(balance) + "; the turn is refused");
    return false;
  }
  Ledger::Change change(spin ? "lucky wheel turn" : "lucky wheel turn cost");
  change.take(keys::TotalCoins, turnCost);
  if (spin) change.set(keys::FirstTimeCheck, 1);
  if (!change.commit()) return false;
  CountTo(balance, change.valueOf(keys::TotalCoins));
  return true;
}

void GameController::CountTo(int from, int stored) {
  previousGold = from;
  totalGold = stored;
  stopRoutine(count_);
  count_ = startRoutine(CountCoins());
}

Routine GameController::CountCoins() {
  float elapsed = 0;
  while (elapsed < kCountSeconds) {
    co_await EndOfFrame{};
    elapsed += Time::deltaTime();
    const double share = std::min(2.0 * elapsed, 1.0);
    showNumber(totalGoldText, static_cast<int>(std::floor(previousGold + (double(totalGold) - previousGold) * share)));
  }
  previousGold = totalGold;
  showNumber(totalGoldText, totalGold);
  showNumber(CoinBarCoinText, totalGold);
}

void GameController::TurnWheel() {
  if (isStarted) return;
  if (!TakeTurnCost(true)) return;
  if (ui::Button* b = turnButton.get()) b->setInteractable(false);

  if (AudioSource* s = Wheelsound.get()) s->play();
  randomChange = Random::range(0, 3);
  currentLerpRotationTime = 0;
  if (firstSpin && PiecesOfWheel.size() > 6) {
    if (ui::Image* icon = rewardImageHeader.get()) icon->sprite = PiecesOfWheel[6].rewardIcon;
    showNumber(rewardTextHeader, PiecesOfWheel[6].rewardAmount);
  }
  firstSpin = false;

  const int turns = Random::range(5, 8);
  const int sector = controlResultReward ? GetRewardIndex(Random::range(0, 100)) : Random::range(0, kSectors);
  finalAngle = sectorsAngles[sector] - 360.f * static_cast<float>(turns);
  isStarted = true;
}

// The chances act as rising thresholds, not as separate weights: with 10, 30 and 100 a draw of 25
// passes the first and takes index 1. An entry no larger than one before it is never drawn.
int GameController::GetRewardIndex(int r) {
  rewardSelected = false;
  for (int i = 0; i < static_cast<int>(PiecesOfWheel.size()); ++i) {
    if (PiecesOfWheel[i].rewardChance >= r) {
      selectedRewardIndex = i;
      rewardSelected = true;
      break;
    }
  }
  return selectedRewardIndex;
}

void GameController::fixedUpdate() {
  if (!isStarted) return;
  const float t = currentLerpRotationTime / maxLerpRotationTime;
  // Smootherstep starts and ends gently, while out-quad starts fast and slows down: at t = 0.5 the
  // first gives 0.5 and the second 0.75.
  const float eased = randomChange == 1 || randomChange == 2 ? t * t * t * (t * (6 * t - 15) + 10) : 1 - (1 - t) * (1 - t);
  const float e = std::clamp(eased, 0.f, 1.f);
  if (GameObject* wheel = wheelParent.get()) wheel->transform().setLocalRotation(startAngle + (finalAngle - startAngle) * e);
  currentLerpRotationTime += Time::fixedDeltaTime();
  if (AudioSource* s = Wheelsound.get()) s->pitch = e;
  if (currentLerpRotationTime <= maxLerpRotationTime) return;
  currentLerpRotationTime = maxLerpRotationTime;
  isStarted = false;
  // Time advances after the wheel is set, so the last eased step can fall short of the target; the
  // exact angle is written here.
  if (GameObject* wheel = wheelParent.get()) wheel->transform().setLocalRotation(finalAngle);
  // fmod keeps the sign, so the next turn starts from the same visible position: -1890 becomes
  // -90, and sector 6 with 5 turns, -2160, becomes 0. SectorForAngle relies on this reduced range.
  startAngle = std::fmod(finalAngle, 360.f);
  GiveAwardByAngle();
}

// The inverse of sectorsAngles: a change to one table needs the matching change in the other, or
// the wheel stops on one prize and pays another.
std::optional<int> GameController::SectorForAngle(float angle) {
  switch (static_cast<int>(angle)) {
    case -90: return 0;
    case -135: return 1;
    case -180: return 2;
    case -225: return 3;
    case -270: return 4;
    case -315: return 5;
    case -360:
    case 0: return 6;
    case -45: return 7;
    default: return std::nullopt;
  }
}

void GameController::GiveAwardByAngle() {
  if (AudioSource* s = Wheelsound.get()) s->stop();
  if (AudioSource* s = Celebrationsound.get()) s->play();
  const std::optional<int> sector = SectorForAngle(startAngle);
  // A known sector can still lack a prize when PiecesOfWheel has fewer than eight entries. Both
  // cases leave before rewardIndex changes.
  if (!sector || *sector >= static_cast<int>(PiecesOfWheel.size())) {
    Log::write(LogLevel::Warning, kNoReward);
    if (ui::Button* b = turnButton.get()) b->setInteractable(true);
    return;
  }
  rewardIndex = *sector;
  startRoutine(ShowPrize());
}

Routine GameController::ShowPrize() {
  co_await WaitSeconds{kPopupDelay};
  const PieceFeatures& piece = PiecesOfWheel[rewardIndex];
  if (ui::Image* icon = rewardImagePopup.get()) icon->sprite = piece.rewardIcon;
  showNumber(rewardTextPopup, piece.rewardAmount);
  if (GameObject* popup = popupPanel.get()) popup->setActive(true);
}

void GameController::ClaimReward() {
  if (rewardIndex < 0 || rewardIndex >= static_cast<int>(PiecesOfWheel.size())) return;
  const PieceFeatures& piece = PiecesOfWheel[rewardIndex];
  if (ParticleSystem* confetti = confetiEffect.get()) {
    if (piece.confetiIcon) confetti->sprite = piece.confetiIcon;
    confetti->play();
  }
  if (GameObject* popup = popupPanel.get()) popup->setActive(false);
  const int before = Prefs::getInt(keys::TotalCoins, 0);
  if (piece.rewardCategory != RewardEnum::None) {
    const int prize = saturatingMul(piece.rewardAmount, rewardMultiplier);
    CountTo(before, Ledger::credit(keys::TotalCoins, prize, rewardMultiplier == 2 ? "lucky wheel prize doubled" : "lucky wheel prize"));
  } else {
    Log::write(LogLevel::Warning, kNoReward);
    CountTo(before, before);
  }
  rewardMultiplier = 1;
  if (ui::Button* b = turnButton.get()) b->setInteractable(true);
  if (GameObject* lock = Spinlockbtn.get()) lock->setActive(true);
}

// The multiplier has to be set before ClaimReward, which both uses it and resets it.
void GameController::DoubleReward() {
  rewardMultiplier = 2;
  Log::write(LogLevel::Info, "Rewards multiplier setted as " + std::to_string(rewardMultiplier));
  ClaimReward();
}

void GameController::CallRewardedAd() {
  Log::write(LogLevel::Warning,
             "Here you should call your show rewarded ad function and when rewarded ad completed call DoubleReward() "
             "function as result.");
}

void GameController::ClaimTurnCost() { TakeTurnCost(false); }

void GameController::GoToHome() { SceneManager::current().loadScene(sceneNames::MainSelectionAB1); }

}  // namespace qv
