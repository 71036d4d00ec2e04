#pragma once
// A counter that writes "<prefix><count>" into a text each time its "Count" operation runs: the
// sandbox binds it to a button's click and to an animation event, by name.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace qv::app {

class SandboxCounter : public Script<SandboxCounter> {
 public:
  static void describe(OpTable<SandboxCounter>& ops);

  Ref<ui::Text> label;
  std::string prefix;  // "Clicks: "

  int count() const { return count_; }
  void Count();
  // Writes the current count without counting (after the label or prefix changed).
  void show();

 private:
  int count_ = 0;
};

}  // namespace qv::app
