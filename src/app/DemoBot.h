#pragma once
// The headless autoplay demo: a short scripted bot that plays whatever scenes are loaded.
#include "engine/Harness.h"

namespace qv::app {

class DemoBot {
 public:
  explicit DemoBot(Harness& harness) : harness_(harness) {}

  // Plays for `seconds` of stepped time; logs each scene it sees as "[Demo] scene \"NAME\"".
  void run(double seconds);

 private:
  Harness& harness_;
};

}  // namespace qv::app
