/*
 * Deals nine cards to shuffled slots in two tweened moves, gather and deal.
 */
#include "game/flow/DemoPosition.h"

#include <numeric>
#include <utility>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace qv {

void DemoPosition::start() {
  std::iota(Cards_Numbers.begin(), Cards_Numbers.end(), 0);
  // Swapping entries from the top down keeps the numbers a permutation, so no two cards share a
  // slot.
  for (int i = kCards - 1; i > 0; --i) std::swap(Cards_Numbers[i], Cards_Numbers[Random::range(0, i + 1)]);
  startRoutine(Shuffle());
}

Routine DemoPosition::Shuffle() {
  co_await WaitSeconds{kGatherDelay};
  for (auto& card : Cards_Array) {
    if (GameObject* c = card.get()) Tweens::moveLocal(*c, kGather, kMoveSeconds);
  }
  // Counted from the start of the 1 s gather, leaving the cards about 0.8 s together.
  co_await WaitSeconds{kDealDelay};
  for (int i = 0; i < kCards; ++i) {
    if (GameObject* c = Cards_Array[i].get()) {
      Tweens::moveLocal(*c, Position_Card_Array[static_cast<size_t>(Cards_Numbers[i])], kMoveSeconds);
    }
  }
}

}  // namespace qv
