#pragma once
// Moves a carousel's content: MoveContent tweens Content to Pos over 0.3 s (linear).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class ContentMoveButton : public Script<ContentMoveButton> {
 public:
  static void describe(OpTable<ContentMoveButton>& ops) { ops.add("MoveContent", &ContentMoveButton::MoveContent); }
  Vec3 Pos{};
  Ref<GameObject> Content;
  static constexpr float kSeconds = 0.3f;
  void MoveContent();
  void remapRefs(const CloneMap& map) override { Content.remap(map); }
};

}  // namespace qv
