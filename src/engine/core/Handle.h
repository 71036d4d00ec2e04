#pragma once
// Checked handles to things that can die first (objects, components, routines, tweens).
// A handle is an index into a slot table, the slot's generation when the handle was made, and the
// id of the world whose table it is. A freed slot bumps its generation and a world's id is never
// used again, so an old handle resolves to nothing instead of to garbage, in its own world and in
// any world made after it (a restart builds the same objects into the same slots).
#include <cstdint>

namespace qv {

struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 is never a live generation: a default handle is always empty
  uint32_t world = 0;       // World::id() of the world that made it; 0 is no world
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(Handle, Handle) = default;
};

}  // namespace qv
