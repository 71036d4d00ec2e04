#pragma once
// A coin balance label: every frame CoinsAre shows "TotalCoins" with at least two digits.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace qv {

class CoinUpdate : public Script<CoinUpdate> {
 public:
  Ref<ui::Text> CoinsAre;

  void update() override;
  void remapRefs(const CloneMap& map) override { CoinsAre.remap(map); }
};

}  // namespace qv
