#include "game/flow/CardsShuffle.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "game/flow/MainSelection.h"
#include "game/state/GameManager.h"
#include "game/state/StoredKeys.h"

namespace qv {

void CardsShuffle::describe(OpTable<CardsShuffle>& ops) {
  ops.add("ShufflingComplete", &CardsShuffle::ShufflingComplete);
  ops.add("Changebtnpresed", &CardsShuffle::Changebtnpresed);
  ops.add("GiveRewardOfScene", &CardsShuffle::GiveRewardOfScene);
  ops.add("PickDealtEvent", &CardsShuffle::PickDealtEvent);
}

void CardsShuffle::remapRefs(const CloneMap& map) {
  LastCard.remap(map);
  Startbtn.remap(map);
  CardBtn.remap(map);
  ChangeBtn.remap(map);
}

void CardsShuffle::start() {
  // Until FirstCheck is 1 the pick is always index 0, so there is nothing to change to and the
  // button stays hidden.
  if (GameObject* change = ChangeBtn.get()) change->setActive(Prefs::getInt(keys::FirstCheck, 0) == 1);
}

void CardsShuffle::ShufflingComplete() {
  if (static_cast<int>(LevelsNameToBeAssigned.size()) < kRotation || static_cast<int>(Cards.size()) < kRotation) {
    Log::write(LogLevel::Warning, "CardsShuffle: needs " + std::to_string(kRotation) + " events and cards, has " +
                                      std::to_string(LevelsNameToBeAssigned.size()) + " and " +
                                      std::to_string(Cards.size()));
    return;
  }
  GameManager& session = GameManager::Instance();
  int pick = 0;
  if (Prefs::getInt(keys::FirstCheck, 0) == 1) {
    session.SceneSeq += 1;
    if (session.SceneSeq >= kRotation || session.SceneSeq < 0) session.SceneSeq = 0;
    pick = session.SceneSeq;
    if (GameObject* change = ChangeBtn.get()) {
      if (auto* b = change->getComponent<ui::Button>()) b->setInteractable(true);
    }
  }
  dealt_ = pick;
  session.EventSelected = LevelsNameToBeAssigned[static_cast<size_t>(pick)];
  const SpritePtr& card = Cards[static_cast<size_t>(pick)];
  if (ui::Image* last = LastCard.get()) last->sprite = card;
  if (GameObject* cardButton = CardBtn.get()) {
    if (auto* image = cardButton->getComponent<ui::Image>()) image->sprite = card;
    cardButton->setActive(true);
  }
  if (MainSelection::Instance) {
    if (GameObject* hubStart = MainSelection::Instance->StartBtn.get()) hubStart->setActive(true);
  }
  if (GameObject* start = Startbtn.get()) start->setActive(true);
}

void CardsShuffle::Changebtnpresed() {
  if (GameObject* change = ChangeBtn.get()) {
    // Prevents a second press before ShufflingComplete has dealt the card.
    if (auto* b = change->getComponent<ui::Button>()) b->setInteractable(false);
  }
}

void CardsShuffle::GiveRewardOfScene() {
  auto* animator = gameObject().getComponent<Animator>();
  if (!animator) return;
  // The animator may have been switched off since the last shuffle, so it is enabled before the
  // state is played.
  animator->setEnabled(true);
  animator->rebind();
  animator->play(kShuffleState);
}

void CardsShuffle::PickDealtEvent() {
  if (dealt_ < 0 || dealt_ >= static_cast<int>(LevelsNameToBeAssigned.size())) return;
  GameManager::Instance().EventSelected = LevelsNameToBeAssigned[static_cast<size_t>(dealt_)];
}

}  // namespace qv
