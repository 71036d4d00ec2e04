#pragma once
// The banner helper of the "Loading" screens: requests the banner when it starts and records the
// screen's target in `sceneName` as the loading controller does (GameManager::ScenetoLoad in a
// scene whose name contains "Loading2", else the hub "MainSelection-AB1").
#include <string>

#include "engine/core/Behaviour.h"

namespace qv {

class Loading : public Script<Loading> {
 public:
  std::string sceneName;

  void start() override;
};

}  // namespace qv
