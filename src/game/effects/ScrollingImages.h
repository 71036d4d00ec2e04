#pragma once
// OtherImageOn (bound to a button): hides the object.
#include "engine/core/Behaviour.h"

namespace qv {

class ScrollingImages : public Script<ScrollingImages> {
 public:
  static void describe(OpTable<ScrollingImages>& ops) { ops.add("OtherImageOn", &ScrollingImages::OtherImageOn); }
  void OtherImageOn();
};

}  // namespace qv
