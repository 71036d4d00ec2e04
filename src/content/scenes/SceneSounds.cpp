/*
 * Creates audio sources as child objects, loading each clip by its resource path.
 */
#include "content/scenes/SceneSounds.h"

#include "engine/core/World.h"
#include "engine/resource/Resources.h"

namespace qv {

AudioSource& soundSource(World& world, GameObject& parent, const char* name, const char* clip) {
  auto& source = world.create(name, &parent).addComponent<AudioSource>();
  source.clip = Resources::sound(clip);
  // Otherwise the source could sound as soon as the scene starts.
  source.playOnAwake = false;
  return source;
}

// Callers get the sources by position: index 0 is "Click1", index 2 is "Click3".
std::vector<Ref<AudioSource>> clickSounds(World& world, GameObject& parent) {
  GameObject& sounds = world.create("Sounds", &parent);
  return {&soundSource(world, sounds, "Click1", "Sounds/Click1"), &soundSource(world, sounds, "Click2", "Sounds/Click2"),
          &soundSource(world, sounds, "Click3", "Sounds/Click3")};
}

}  // namespace qv
