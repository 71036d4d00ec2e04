#pragma once
// The game's pictures and sounds as resources: the art library (SVG templates baked on demand)
// and the synthesised sounds, added as Resources providers. Safe to call on every launch:
// the providers of an earlier call are replaced, and the libraries (with their baked caches)
// live for the process.
#include <string>
#include <vector>

namespace qv {

void registerGameAssets();

// The pictures of the game's first screen: the launch scene with a first launch's privacy panel.
const std::vector<std::string>& firstScreenArt();
// Starts baking firstScreenArt() on threads of their own, ahead of the first launch (the window
// calls it before the display is set up, which leaves the processor idle); the launch then takes
// them instead of baking them itself. Optional: the pictures are the same either way.
void prefetchFirstScreenArt();

}  // namespace qv
