#pragma once
// A first-time hint: shown and blinking (4 s on, 4 s off) when the int under `LevelPref` is 1 and
// the one under `IndicationPref` (default 0) is still 0; SetValueOne stores 1 under IndicationPref
// and hides the hint for good (the blinking stops at its next turn).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class Indications : public Script<Indications> {
 public:
  static void describe(OpTable<Indications>& ops) { ops.add("SetValueOne", &Indications::SetValueOne); }

  std::string LevelPref, IndicationPref;
  Ref<GameObject> Indicator;

  void start() override;
  void SetValueOne();
  void remapRefs(const CloneMap& map) override { Indicator.remap(map); }

 private:
  bool hintDue() const;
  Routine Blink();
};

}  // namespace qv
