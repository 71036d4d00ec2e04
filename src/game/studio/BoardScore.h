#pragma once
// On the reveal board: its flip animation's event AfterFlip scores the section whose tag is
// showing (DressUp::ScoringTypesCall) and then switches the board's own animator off.
#include "engine/core/Behaviour.h"

namespace qv {

class BoardScore : public Script<BoardScore> {
 public:
  static void describe(OpTable<BoardScore>& ops) { ops.add("AfterFlip", &BoardScore::AfterFlip); }

  void AfterFlip();
};

}  // namespace qv
