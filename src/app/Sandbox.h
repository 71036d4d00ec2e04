#pragma once
// The engine sandbox: one scene that shows every UI element and effect of the engine
// (`princess --sandbox`).
#include "engine/World.h"

namespace qv::app {

// Builds the sandbox scene's objects into `world`.
void buildSandbox(World& world);

}  // namespace qv::app
