#pragma once
// The chest box of the A/B hub: ChestBoxopenPaly (asked by the curtains' CutainsMove once they have
// opened) enables the box's animator, which plays its opening.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace qv {

class ChestBoxAB1 : public Script<ChestBoxAB1> {
 public:
  static inline Singleton<ChestBoxAB1> instance;  // set when it starts
  static void describe(OpTable<ChestBoxAB1>& ops) { ops.add("ChestBoxopenPaly", &ChestBoxAB1::ChestBoxopenPaly); }

  Ref<GameObject> ChestBox;  // carries the opening animation

  void start() override { instance.claim(*this); }
  void remapRefs(const CloneMap& map) override { ChestBox.remap(map); }

  void ChestBoxopenPaly();
};

}  // namespace qv
