/*
 * Runs one pick of a prize card each time the panel is shown. onEnable resets the cards and the
 * video button, and PrizeGet records the chosen amount as the pending prize, then opens the way to
 * the video. The coins are not paid here. The card lists are matched by index, and the children of
 * each button by position.
 */
#include "game/rewards/WinPrizes.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/effects/ScaleObject.h"
#include "game/rewards/AddCoinsAsReward.h"
#include "game/rewards/FlipCards.h"
#include "game/state/StoredKeys.h"

namespace qv {

namespace {

// Gives null when the button has too few children, which callers treat as nothing to change.
GameObject* childOf(ui::Button& b, int index) {
  Transform& t = b.transform();
  return index < t.childCount() ? &t.child(index)->gameObject() : nullptr;
}

ui::Text* amountOf(ui::Button& b) {
  GameObject* o = childOf(b, 1);
  return o ? o->getComponent<ui::Text>() : nullptr;
}

}  // namespace

void WinPrizes::describe(OpTable<WinPrizes>& ops) { ops.add("PrizeGet", &WinPrizes::PrizeGet); }

void WinPrizes::remapRefs(const CloneMap& map) {
  for (auto& r : GlowArray) r.remap(map);
  for (auto& r : FlipCards) r.remap(map);
  watchvidoebtn.remap(map);
  MyPic.remap(map);
}

void WinPrizes::onEnable() {
  if (ui::Image* pic = MyPic.get(); pic && !Photos.empty()) {
    // Avatar numbers start at 1: number 3 shows Photos[2], while 0 or a number past the end shows
    // Photos[0].
    const int n = Prefs::getInt(keys::PicTrue, 0) == 1 ? Prefs::getInt(keys::PicNo, 0) : 1;
    pic->sprite = Photos[n >= 1 && n <= static_cast<int>(Photos.size()) ? n - 1 : 0];
  }
  if (shuffleAmounts) {
    std::vector<ui::Text*> amounts;
    for (auto& r : GlowArray)
      if (ui::Button* b = r.get())
        if (ui::Text* t = amountOf(*b)) amounts.push_back(t);
    // A shuffle from the end: slot i swaps with one of 0 to i, itself included. Only texts move,
    // so the set of amounts stays the same and the buttons keep their places.
    for (int i = static_cast<int>(amounts.size()) - 1; i > 0; --i) std::swap(amounts[i]->text, amounts[Random::range(0, i + 1)]->text);
  }
  SetVideoButton(false);
  for (auto& r : GlowArray)
    if (ui::Button* b = r.get()) {
      b->setInteractable(true);
      if (GameObject* glow = childOf(*b, 0)) glow->setActive(false);
    }
}

void WinPrizes::SetVideoButton(bool usable) {
  ui::Button* video = watchvidoebtn.get();
  if (!video) return;
  video->setInteractable(usable);
  if (GameObject* child = childOf(*video, 0))
    if (auto* image = child->getComponent<ui::Image>()) image->color.a = usable ? 1.f : 0.5f;
  // The check keeps repeated unlocking from adding a second ScaleObject.
  if (usable && !video->gameObject().getComponent<ScaleObject>()) video->gameObject().addComponent<ScaleObject>();
}

void WinPrizes::PrizeGet(int card) {
  if (card < 0 || card >= static_cast<int>(GlowArray.size())) {
    Log::write(LogLevel::Warning, "PrizeGet: no card " + std::to_string(card));
    return;
  }
  // Sets every glow, not just the picked one, so at most one card is lit.
  for (size_t i = 0; i < GlowArray.size(); ++i)
    if (ui::Button* b = GlowArray[i].get())
      if (GameObject* glow = childOf(*b, 0)) glow->setActive(static_cast<int>(i) == card);
  ui::Button* picked = GlowArray[card].get();
  ui::Text* amount = picked ? amountOf(*picked) : nullptr;
  const auto value = amount ? AddCoinsAsReward::WholeAmount(amount->text) : std::nullopt;
  // An unreadable amount stores 0, so a prize left from an earlier pick cannot stay pending.
  if (AddCoinsAsReward* rewards = AddCoinsAsReward::instance) rewards->PrizeAmnt = value.value_or(0);
  if (!value) Log::write(LogLevel::Warning, "PrizeGet: card " + std::to_string(card) + " holds no amount; it grants nothing");
  SetVideoButton(true);
  if (card < static_cast<int>(FlipCards.size()))
    if (GameObject* flip = FlipCards[card].get())
      if (auto* f = flip->getComponent<qv::FlipCards>()) f->CardOpen();
  // Locks every card until the next onEnable, which allows one pick per showing.
  for (auto& r : GlowArray)
    if (ui::Button* b = r.get()) b->setInteractable(false);
}

}  // namespace qv
