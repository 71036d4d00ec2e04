#pragma once
// The wheel's counters: when it starts, for each sector of the running wheel the counter of that
// sector's kind is shown; a sector without a kind hides the counter at its own position.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/rewards/RewardEnum.h"

namespace qv {

class UIProfileController : public Script<UIProfileController> {
 public:
  struct Element {
    RewardEnum rewardType = RewardEnum::None;
    Ref<GameObject> UIElement;
  };
  std::vector<Element> UIProfileElements;

  void start() override;
  void remapRefs(const CloneMap& map) override {
    for (Element& e : UIProfileElements) e.UIElement.remap(map);
  }
};

}  // namespace qv
