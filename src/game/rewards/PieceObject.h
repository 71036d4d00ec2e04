#pragma once
// One sector of the lucky wheel, made from the wheel's template: SetValues(i) takes sector i's
// description from the running wheel (GameController::ins): background (the custom picture with a
// white tint, or the piece's colour and picture), kind, amount text, and the kind's icon.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rewards/RewardEnum.h"

namespace qv {

class PieceObject : public Script<PieceObject> {
 public:
  Ref<ui::Image> backgroundImage;
  Ref<ui::Image> rewardIcon;
  Ref<ui::Text> rewardAmount;
  RewardEnum rewardCategory = RewardEnum::None;
  int index = 0;

  void SetValues(int pieceNo);
  void remapRefs(const CloneMap& map) override;
};

}  // namespace qv
