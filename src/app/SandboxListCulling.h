#pragma once
// Hides the entries of a scroll view's list that do not lie wholly inside its viewport. A RectMask
// keeps hidden entries from being pressed, but the renderer draws them wherever they are, so the
// sandbox's list would spill over its panel without this.
//
// Put it on the object of the ScrollRect, after the ScrollRect, so that it sees the content where
// the scroll view left it this frame. Entries are the content's direct children (unscaled).
#include "engine/core/Behaviour.h"

namespace qv::app {

class SandboxListCulling : public Script<SandboxListCulling> {
 public:
  void start() override { cull(); }
  void lateUpdate() override { cull(); }
  // Sets each entry active when its rect lies inside the viewport's.
  void cull();
};

}  // namespace qv::app
