#pragma once
// Turns on depth rendering for the main camera when it starts.
#include "engine/core/Behaviour.h"
#include "engine/scene/Camera.h"

namespace qv {

class ActivateDepthRendering : public Script<ActivateDepthRendering> {
 public:
  void start() override {
    if (Camera* main = Camera::main(world())) main->depthTextureMode = DepthTextureMode::Depth;
  }
};

}  // namespace qv
