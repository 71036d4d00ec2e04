#pragma once
// What several scene builders share: short names for pictures and numbers, the avatar count, a
// layer of a princess figure, and the confetti burst of a celebration.
#include <string>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resource/Resources.h"
#include "engine/resource/Sprite.h"

namespace qv::content {

// Short names for builders that name many pictures and numbered objects.
inline SpritePtr pic(const std::string& path) { return Resources::sprite(path); }
inline std::string num(int n) { return std::to_string(n); }

// The avatar pictures, "Avatars/1" to "Avatars/12".
inline constexpr int kAvatarPictures = 12;

// One picture of a princess figure (a slot, a piece or a whole garment) over the full layer
// canvas, pressed through; hidden unless `shown`.
GameObject& figureLayer(World& world, GameObject& parent, const std::string& name, SpritePtr sprite, bool shown);

// A burst of 90 confetti pieces falling from 700 above the parent's centre over 1.5 to 2.5 s,
// played on demand.
ParticleSystem& confettiBurst(World& world, GameObject& parent, const std::string& sprite);

// A one-shot burst of "UI/Sparkle" all around its centre, in `colour` fading out, played on demand.
struct SparkleBurst {
  int count;
  float seconds;  // the burst's cycle
  ParticleSystem::Range lifetime, speed, size;
  float fall;    // gravity, downwards
  float radius;  // births spread over a disc of this radius
  Color colour;
};
ParticleSystem& sparkleBurst(World& world, GameObject& parent, const std::string& name, const SparkleBurst& def);

}  // namespace qv::content
