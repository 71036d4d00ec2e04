#pragma once
// A 2D box collider: an axis-aligned box around the object's world position. Only trigger
// overlaps exist (no contact response): see Physics2D for when the enter and exit events fire.
//
// The world box is centred at position + offset * lossyScale and is size * |lossyScale| large;
// rotation is ignored. Units are those of the Transform (reference pixels for UI objects).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace qv {

class Collider2D final : public ComponentOf<Collider2D> {
 public:
  Collider2D() = default;
  explicit Collider2D(Vec2 boxSize, bool trigger = true) : size(boxSize), isTrigger(trigger) {}

  Vec2 size{1, 1};
  Vec2 offset{};
  bool isTrigger = true;
  bool enabled = true;

  struct Box {
    Vec2 min, max;
    bool overlaps(const Box& o) const {
      return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
  };
  Box worldBox() const;
  // Enabled on an object that is active in the hierarchy.
  bool isActive() const;
};

}  // namespace qv
