#include "app/Sandbox.h"

#include "engine/Log.h"

namespace qv::app {

// Placeholder until the sandbox scene is built: an empty root the scenario runner can find.
void buildSandbox(World& world) {
  world.create("Sandbox");
  Log::info("App", "the sandbox scene has no content yet");
}

}  // namespace qv::app
