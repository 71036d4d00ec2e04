#pragma once
// Trigger overlaps between 2D colliders, checked at every fixed step (FramePhase::Physics).
//
//   Physics2D::install(world);         // one per world, made by the app or the test harness
//
// A pair of colliders is watched when at least one of them is a trigger and both are active
// (enabled, object active in the hierarchy). Per pair:
//   apart     boxes do not overlap (touching edges do not count);
//   enter     they start to overlap: onTriggerEnter2D(other) on every active behaviour of each
//             object, the first collider's object first;
//   touching  they keep overlapping: nothing is sent;
//   exit      they stop overlapping, or one collider is disabled or its object deactivated:
//             onTriggerExit2D(other) to the behaviours still active. A collider whose object is
//             destroyed sends exit to the other side as the object is freed (the argument is still
//             valid during the call). A collider removed on its own simply stops being watched.
// Events of one step are gathered first and sent afterwards, so hooks may move, deactivate or
// destroy objects freely. Main thread only; one made directly (not installed) must be destroyed
// before its world.
#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

#include "engine/physics/Collider2D.h"

#include "engine/core/Handle.h"
#include "engine/core/World.h"

namespace qv {

class Physics2D final : public System {
 public:
  explicit Physics2D(World& world);
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;
  ~Physics2D() override;

  static Physics2D* of(const World& world);
  // Makes one that the world owns (World::adoptSystem) and returns it.
  static Physics2D& install(World& world);

  // Runs one overlap pass now (the world does it every fixed step).
  void step();
  // Pairs currently overlapping.
  int contactCount() const { return static_cast<int>(contacts_.size()); }
  bool touching(const Collider2D& a, const Collider2D& b) const;

  void onPhase(FramePhase phase) override;
  void onObjectDestroyed(GameObject& object) override;
  void onComponentDestroyed(Component& component) override;

 private:
  // Sends exit to the partners of every collider for which `dying` holds (and, with
  // tellDyingSide, to the dying collider's own object), and forgets those contacts.
  void endContacts(const std::function<bool(Handle)>& dying, bool tellDyingSide);
  struct Pair {
    Handle a, b;  // ordered by slot index
    friend bool operator==(const Pair&, const Pair&) = default;
    friend bool operator<(const Pair& l, const Pair& r) {
      auto key = [](const Pair& p) {
        return std::tuple(p.a.index, p.a.generation, p.b.index, p.b.generation);
      };
      return key(l) < key(r);
    }
  };
  static Pair makePair(const Collider2D& a, const Collider2D& b);
  void gather();
  void send(Handle receiver, Handle other, bool enter);

  World* world_;
  std::vector<Collider2D*> colliders_;  // scratch, refilled each step
  std::vector<Collider2D::Box> boxes_;  // scratch: world boxes of colliders_
  std::vector<uint32_t> order_;         // scratch: colliders_ indices by left edge
  std::vector<Pair> contacts_;          // sorted
  std::vector<Pair> now_;                // scratch
  std::vector<std::pair<Pair, bool>> events_;  // scratch: pair, enter?
};

}  // namespace qv
