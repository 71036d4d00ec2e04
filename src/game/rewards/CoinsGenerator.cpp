/*
 * Spawns the burst from a coroutine begun in start, while update handles a generator that has no
 * template. The flags are static, so the generators share them and a new scene does not clear
 * them; reset does.
 */
#include "game/rewards/CoinsGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace qv {

void CoinsGenerator::reset() { isCoins = isCoins1 = isDiamonds = isDiamonds1 = IsDiamondsHavetoMove = false; }

void CoinsGenerator::remapRefs(const CloneMap& map) {
  coin.remap(map);
  parent.remap(map);
}

void CoinsGenerator::start() {
  IsDiamondsHavetoMove = false;
  startRoutine(Generate());
}

Routine CoinsGenerator::Generate() {
  for (int i = 0; i < totalNumOfCoins; ++i) {
    co_await WaitSeconds{waitInGenerate};
    GameObject* original = coin.get();
    // A missing template skips the copy but not the wait: ten rounds of 0.125 s still take 1.25 s
    // before the flag is set.
    if (!original) continue;
    GameObject& copy = World::current().instantiate(*original, parent.get());
    copy.setActive(true);
    const float x = Random::range(startingPosition.x - 50.f, startingPosition.x + 50.f);
    const float y = Random::range(startingPosition.y - 100.f, startingPosition.y - 50.f);
    Tweens::moveLocal(copy, {x, y, 0}, 0.3f);
    Tweens::scale(copy, {1.5f, 1.5f, 1.5f}, 0.2f).setEase(Ease::OutBack);
  }
  IsDiamondsHavetoMove = true;
}

void CoinsGenerator::update() {
  if (coin.get()) return;
  const std::string& name = gameObject().name();
  // Other names get no flag, so such a generator stays active even without a coin.
  bool* hidden = name == "CoinsGenerator" ? &isCoins : name == "DiamondGenerator" ? &isDiamonds : nullptr;
  if (!hidden || *hidden) return;
  *hidden = true;
  gameObject().setActive(false);
}

}  // namespace qv
