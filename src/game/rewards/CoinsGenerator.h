#pragma once
// A coin (or diamond) burst: when created, totalNumOfCoins copies of `coin`, one every
// waitInGenerate seconds, under `parent`; each copy moves in 0.3 s to a random local point around
// startingPosition (x +- 50, y - 100 .. y - 50) and grows to 1.5 in 0.2 s (out-back). When all are
// made IsDiamondsHavetoMove is set. A generator named "CoinsGenerator" or "DiamondGenerator"
// without a coin hides itself, once per name in a run (isCoins, isDiamonds record it).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace qv {

class CoinsGenerator : public Script<CoinsGenerator> {
 public:
  Ref<GameObject> coin;    // the template of the copies
  Ref<GameObject> parent;  // where the copies are made
  Vec3 startingPosition{};
  int totalNumOfCoins = 10;
  float waitInGenerate = 0.125f;

  static inline bool isCoins = false;
  static inline bool isCoins1 = false;
  static inline bool isDiamonds = false;
  static inline bool isDiamonds1 = false;
  static inline bool IsDiamondsHavetoMove = false;

  // Back to the launch values.
  static void reset();

  void start() override;
  void update() override;
  void remapRefs(const CloneMap& map) override;

 private:
  Routine Generate();
};

}  // namespace qv
