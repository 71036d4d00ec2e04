/*
 * Handles the star panel of the rating prompt. A star press records the rating, lights the stars
 * and opens the store page, while PostClick swaps the suggestion box for the thank-you text. Both
 * end in Thanks, which after a pause resets the stars, closes the panels and lets PlayAnimAfter
 * start the card animation.
 */
#include "game/flow/RateUsCheckObj.h"

#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/flow/GameLinks.h"
#include "game/flow/PlayAnimAfter.h"
#include "game/state/StoredKeys.h"

namespace qv {

void RateUsCheckObj::remapRefs(const CloneMap& map) {
  for (auto& s : SelectedStars_Img) s.remap(map);
  for (auto& b : All_StarsBtn) b.remap(map);
  SuggestionBox.remap(map);
  ThankYou_Text.remap(map);
  MainPanel.remap(map);
}

void RateUsCheckObj::start() {
  // The child is fetched by position, so a panel with too few children is left without this step.
  if (transform().childCount() <= kCloseChild) return;
  GameObject& close = transform().child(kCloseChild)->gameObject();
  // The close object grows to full size only after a three-second delay.
  Tweens::scale(close, Vec3::one(), 0.3f).setEase(Ease::Linear).setDelay(3.f);
}

void RateUsCheckObj::setStarsInteractable(bool on) {
  for (auto& star : All_StarsBtn) {
    if (ui::Button* b = star.get()) b->setInteractable(on);
  }
}

void RateUsCheckObj::StarClick(int index) {
  Prefs::setInt(keys::AppRate, 1);
  // Stars stay disabled until Thanks turns them back on, so a second press cannot open the page
  // again or start a second routine.
  setStarsInteractable(false);
  // The index counts from 0 and is included: index 3 lights four stars. The size check stops the
  // loop at the end of a shorter array.
  for (int i = 0; i <= index && i < static_cast<int>(SelectedStars_Img.size()); ++i) {
    if (GameObject* lit = SelectedStars_Img[i].get()) lit->setActive(true);
  }
  Log::write(LogLevel::Info, "RatesUs Link");
  Application::openURL(GameLinks::get(GameLinks::StorePage));
  startRoutine(Thanks());
}

void RateUsCheckObj::PostClick() {
  if (GameObject* box = SuggestionBox.get()) {
    box->setActive(false);
    Tweens::scale(*box, Vec3{0, 0, 0}, 0.2f).setDelay(0.3f);
  }
  if (GameObject* thanks = ThankYou_Text.get()) {
    thanks->setActive(true);
    Tweens::scale(*thanks, Vec3::one(), 0.2f).setDelay(0.2f);
  }
  startRoutine(Thanks());
}

Routine RateUsCheckObj::Thanks() {
  co_await WaitSeconds{kThanksSeconds};
  // The stars are reset before the panel is hidden, so the next showing starts with unlit,
  // pressable stars.
  setStarsInteractable(true);
  for (auto& star : SelectedStars_Img) {
    if (GameObject* lit = star.get()) lit->setActive(false);
  }
  gameObject().setActive(false);
  if (GameObject* panel = MainPanel.get()) panel->setActive(false);
  // Comes last, once the panels are hidden, because PlayAnimAfter::Wait may have held the cards
  // back while the prompt was showing.
  if (PlayAnimAfter::instance) PlayAnimAfter::instance->PlayAfterPanel();
}

}  // namespace qv
