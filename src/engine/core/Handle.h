#pragma once
// Checked handles to things that can die first (objects, components, routines, tweens).
// A handle is an index into a slot table plus the slot's generation when the handle was made;
// a freed slot bumps its generation, so an old handle resolves to nothing instead of to garbage.
#include <cstdint>

namespace qv {

struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 is never a live generation: a default handle is always empty
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(Handle, Handle) = default;
};

}  // namespace qv
