#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/physics/Collider2D.h"
#include "engine/core/Log.h"

namespace qv {
namespace {

std::vector<std::pair<const World*, Physics2D*>>& physicsWorlds() {
  static std::vector<std::pair<const World*, Physics2D*>> r;
  return r;
}

void collect(GameObject& object, std::vector<Collider2D*>& out) {
  if (!object.activeInHierarchy()) return;
  for (const auto& c : object.components()) {
    if (auto* col = dynamic_cast<Collider2D*>(c.get()); col && col->enabled) out.push_back(col);
  }
  for (Transform* child : object.transform().children()) collect(child->gameObject(), out);
}

}  // namespace

Physics2D::Physics2D(World& world) : world_(&world) {
  QV_ASSERT(!of(world), "a world has one Physics2D");
  physicsWorlds().emplace_back(&world, this);
  world.addSystem(this);
}

Physics2D::~Physics2D() {
  world_->removeSystem(this);
  std::erase_if(physicsWorlds(), [this](const auto& e) { return e.second == this; });
}

Physics2D& Physics2D::install(World& world) {
  return static_cast<Physics2D&>(world.adoptSystem(std::make_unique<Physics2D>(world)));
}

Physics2D* Physics2D::of(const World& world) {
  for (const auto& [w, p] : physicsWorlds()) if (w == &world) return p;
  return nullptr;
}

Physics2D::Pair Physics2D::makePair(const Collider2D& a, const Collider2D& b) {
  return a.handle().index < b.handle().index ? Pair{a.handle(), b.handle()} : Pair{b.handle(), a.handle()};
}

bool Physics2D::touching(const Collider2D& a, const Collider2D& b) const {
  return std::binary_search(contacts_.begin(), contacts_.end(), makePair(a, b));
}

void Physics2D::gather() {
  colliders_.clear();
  // Objects pending destruction still count: their exit is sent as they are freed.
  world_->forEachRoot([this](GameObject& root) { collect(root, colliders_); });
}

void Physics2D::step() {
  gather();
  const size_t n = colliders_.size();
  boxes_.resize(n);
  order_.resize(n);
  for (size_t i = 0; i < n; ++i) {
    boxes_[i] = colliders_[i]->worldBox();
    order_[i] = uint32_t(i);
  }
  // Sweep along x: after sorting by left edge, only boxes starting before this one's right edge
  // can overlap it.
  std::sort(order_.begin(), order_.end(), [this](uint32_t l, uint32_t r) { return boxes_[l].min.x < boxes_[r].min.x; });
  now_.clear();
  for (size_t oi = 0; oi < n; ++oi) {
    const uint32_t i = order_[oi];
    const Collider2D& a = *colliders_[i];
    const Collider2D::Box& box = boxes_[i];
    for (size_t oj = oi + 1; oj < n && boxes_[order_[oj]].min.x < box.max.x; ++oj) {
      const uint32_t j = order_[oj];
      if (!box.overlaps(boxes_[j])) continue;
      const Collider2D& b = *colliders_[j];
      if ((a.isTrigger || b.isTrigger) && &a.gameObject() != &b.gameObject()) now_.push_back(makePair(a, b));
    }
  }
  // Both lists sorted: one merge finds the pairs that began and the pairs that ended.
  std::sort(now_.begin(), now_.end());
  events_.clear();
  size_t i = 0, j = 0;
  while (i < now_.size() || j < contacts_.size()) {
    if (j == contacts_.size() || (i < now_.size() && now_[i] < contacts_[j])) {
      events_.push_back({now_[i++], true});
    } else if (i == now_.size() || contacts_[j] < now_[i]) {
      events_.push_back({contacts_[j++], false});
    } else {
      ++i, ++j;
    }
  }
  contacts_.swap(now_);
  colliders_.clear();  // hooks below may free colliders
  // Hooks may start another step (through a nested tick): send from a local list.
  std::vector<std::pair<Pair, bool>> events;
  events.swap(events_);
  for (const auto& [p, enter] : events) {
    send(p.a, p.b, enter);
    send(p.b, p.a, enter);
  }
  events.clear();
  if (events_.empty()) events_.swap(events);  // keep the capacity
}

void Physics2D::send(Handle receiver, Handle other, bool enter) {
  auto* self = dynamic_cast<Collider2D*>(world_->resolveComponent(receiver));
  auto* with = dynamic_cast<Collider2D*>(world_->resolveComponent(other));
  if (!self || !with) return;
  GameObject& object = self->gameObject();
  const Handle objectHandle = object.handle();
  for (size_t i = 0; i < object.components().size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(object.components()[i].get());
    if (!b || !b->isActiveAndEnabled()) continue;
    if (enter) b->onTriggerEnter2D(*with);
    else b->onTriggerExit2D(*with);
    // A hook may have freed either side (destroyImmediate): stop rather than touch freed memory.
    if (world_->resolveObject(objectHandle) != &object || world_->resolveComponent(other) != with) return;
  }
}

void Physics2D::onPhase(FramePhase phase) {
  if (phase == FramePhase::Physics) step();
}

void Physics2D::onObjectDestroyed(GameObject& object) {
  endContacts(
      [&](Handle h) {
        Component* c = world_->resolveComponent(h);
        return c && &c->gameObject() == &object;
      },
      false);
}

void Physics2D::onComponentDestroyed(Component& component) {
  // The object lives on: its behaviours hear the exit too, as when the collider is disabled.
  endContacts([&](Handle h) { return h == component.handle(); }, true);
}

void Physics2D::endContacts(const std::function<bool(Handle)>& dying, bool tellDyingSide) {
  if (contacts_.empty()) return;
  std::vector<std::pair<Handle, Handle>> exits;  // receiver, dying collider
  std::erase_if(contacts_, [&](const Pair& p) {
    const bool a = dying(p.a), b = dying(p.b);
    if (a && !b) exits.emplace_back(p.b, p.a);
    if (b && !a) exits.emplace_back(p.a, p.b);
    return a || b;
  });
  for (const auto& [receiver, gone] : exits) {
    send(receiver, gone, false);
    if (tellDyingSide) send(gone, receiver, false);
  }
}

}  // namespace qv
