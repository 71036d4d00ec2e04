#pragma once
// Sound sources of the menu scenes.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace qv {

class GameObject;
class World;

// A source of `clip` that only plays when asked.
AudioSource& soundSource(World& world, GameObject& parent, const char* name, const char* clip);
// "Sounds" under `parent` with the three click sounds, in order.
std::vector<Ref<AudioSource>> clickSounds(World& world, GameObject& parent);

}  // namespace qv
