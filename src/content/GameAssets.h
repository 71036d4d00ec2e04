#pragma once
// The game's pictures and sounds as resources: the art library (SVG templates baked on demand)
// and the synthesised sounds, added as Resources providers. Safe to call on every launch:
// the providers of an earlier call are replaced, and the libraries (with their baked caches)
// live for the process.
namespace qv {

void registerGameAssets();

}  // namespace qv
