#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

namespace qv {
namespace {
World* g_current = nullptr;
std::vector<World*> g_live;  // every world not yet destroyed, oldest first
uint32_t g_lastId = 0;

uint32_t nextWorldId() {
  // Ids count up from 1. Stopping before the wrap keeps 0 free as the id of no world and keeps an
  // id from being given out twice.
  QV_ASSERT(g_lastId != UINT32_MAX, "world ids exhausted");
  return ++g_lastId;
}
}  // namespace

Handle CloneMap::map(Handle original) const {
  for (const auto& [from, to] : pairs_) if (from == original) return to;
  return original;
}

World::World() : id_(nextWorldId()), routines_(id_) {
  slots_.emplace_back();  // index 0 is never handed out
  g_live.push_back(this);
  // A world takes over by itself only when none is current; otherwise it needs makeCurrent() or a
  // tick().
  if (!g_current) g_current = this;
}

World::~World() {
  // The world ends as a quitting game does: every live behaviour is disabled, then destroyed,
  // before anything is freed, so hooks (clearing a static instance, say) never meet freed objects.
  // Behaviours made by these hooks are freed without hooks of their own.
  World* previous = g_current;
  g_current = this;
  const std::vector<Behaviour*> live(behaviours_.begin(), behaviours_.end());
  for (Behaviour* b : live) {
    if (b && b->on_ && !b->destroyed_) {
      b->on_ = false;
      b->onDisable();
    }
  }
  for (Behaviour* b : live) {
    if (b && b->awoken_ && !b->destroyed_) {
      b->destroyed_ = true;
      singletons_.forget(*b);
      b->onDestroy();
    }
  }
  // Then without hooks: routines first, then objects.
  for (auto& o : objects_) {
    if (!o) continue;
    for (auto& c : o->components_) {
      if (auto* b = componentCast<Behaviour>(c.get())) routines_.stopAll(*b);
    }
  }
  routines_.collect();
  objects_.clear();
  systems_.clear();
  ownedSystems_.clear();
  std::erase(g_live, this);
  g_current = previous == this ? nullptr : previous;
}

World& World::current() {
  QV_ASSERT(g_current, "no current world");
  return *g_current;
}
World* World::currentOrNull() { return g_current; }
void World::makeCurrent() { g_current = this; }

World* World::withId(uint32_t id) {
  // The current world is tried first, which spares the usual lookup the walk over g_live.
  if (g_current && g_current->id_ == id) return g_current;
  for (World* w : g_live) if (w->id_ == id) return w;
  return nullptr;
}

// ---- handles -------------------------------------------------------------------------------------

Handle World::allocateSlot(void* ptr, bool isObject) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    // A reused slot keeps the generation that freeSlot() raised, so handles to its former occupant
    // do not match the new one.
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  slots_[index].ptr = ptr;
  slots_[index].isObject = isObject;
  return {index, slots_[index].generation, id_};
}

void World::freeSlot(Handle h) {
  // A stale handle is ignored, so a slot cannot enter the free list twice and be given to two
  // owners.
  if (!h || h.world != id_ || h.index >= slots_.size() || slots_[h.index].generation != h.generation) return;
  Slot& s = slots_[h.index];
  s.ptr = nullptr;
  // Freed at generation 1, a slot goes on at 2, and handles carrying 1 stop resolving. On overflow
  // it restarts at 1, so a slot does not get generation 0.
  if (++s.generation == 0) s.generation = 1;
  freeSlots_.push_back(h.index);
}

GameObject* World::resolveObject(Handle h) const {
  if (!h || h.world != id_ || h.index >= slots_.size()) return nullptr;
  const Slot& s = slots_[h.index];
  return s.generation == h.generation && s.isObject ? static_cast<GameObject*>(s.ptr) : nullptr;
}

Component* World::resolveComponent(Handle h) const {
  if (!h || h.world != id_ || h.index >= slots_.size()) return nullptr;
  const Slot& s = slots_[h.index];
  // The slot holds a Component* as void*, so the cast back must name that same base type; isObject
  // keeps object pointers out of it.
  return s.generation == h.generation && !s.isObject ? static_cast<Component*>(s.ptr) : nullptr;
}

// ---- objects -------------------------------------------------------------------------------------

GameObject& World::create(std::string name, GameObject* parent) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& o = *owned;
  o.handle_ = allocateSlot(&o, true);
  // A child takes its parent's scene even when another scene is active.
  o.scene_ = parent ? parent->scene_ : activeScene_;
  o.ownerIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  ++liveObjects_;
  if (parent) {
    // The link is written directly, without setParent(), so no reparenting notice runs for the new
    // object.
    o.transform_.parent_ = &parent->transform_;
    parent->transform_.children_.push_back(&o.transform_);
  }
  // During a build the object is only noted here; its activation is left to whoever ends the
  // build.
  if (buildDepth_ > 0) building_.push_back(&o);
  return o;
}

// Copies one object, then its children, depth first with the parent before its children. `made`
// gets the copies in that order, which instantiate() relies on when it pairs them with the
// originals.
GameObject& World::copyTree(const GameObject& original, GameObject* parent, CloneMap& map,
                            std::vector<GameObject*>& made) {
  // Copies are made inactive and activated at the end, so hooks see a complete hierarchy.
  GameObject& copy = create(original.name_, parent);
  copy.tag_ = original.tag_;
  copy.active_ = false;
  const Transform& t = original.transform_;
  copy.transform_.localPosition_ = t.localPosition_;
  copy.transform_.localScale_ = t.localScale_;
  copy.transform_.localRotation_ = t.localRotation_;
  copy.transform_.size_ = t.size_;
  copy.transform_.pivot_ = t.pivot_;
  map.add(original.handle_, copy.handle_);
  made.push_back(&copy);
  for (const auto& c : original.components_) {
    auto cloned = c->clone();
    Component& ref = *cloned;
    copy.attach(std::move(cloned));
    map.add(c->handle_, ref.handle_);
  }
  for (Transform* child : t.children_) copyTree(child->gameObject(), &copy, map, made);
  return copy;
}

// Works in passes: copy the tree, restore the active flags, remap the references, then activate.
// The hooks come last, so an awake can already follow references into the copied tree.
GameObject& World::instantiate(const GameObject& original, GameObject* parent) {
  CloneMap map;
  std::vector<GameObject*> made;
  std::vector<bool> activeFlags;
  ++buildDepth_;  // hold hooks back until the whole copy exists
  GameObject& root = copyTree(original, parent, map, made);
  // restore the original active flags (made[i] mirrors the original tree in order)
  std::vector<const GameObject*> originals;
  auto walk = [&](auto&& self, const GameObject& o) -> void {
    originals.push_back(&o);
    for (Transform* c : o.transform_.children_) self(self, c->gameObject());
  };
  walk(walk, original);
  for (size_t i = 0; i < made.size(); ++i) made[i]->active_ = originals[i]->active_;
  // Remapping waits until the map is full, because a component may refer to an object that is
  // copied later than itself.
  for (GameObject* o : made) {
    for (auto& c : o->components_) c->remapRefs(map);
  }
  --buildDepth_;
  if (buildDepth_ == 0) {
    // With no outer build open, the copies are activated right here and must leave the build list.
    // Inside one they stay listed, and endBuild() wakes them with the rest.
    building_.erase(std::remove_if(building_.begin(), building_.end(),
                                   [&](GameObject* o) { return std::find(made.begin(), made.end(), o) != made.end(); }),
                    building_.end());
    // Under an inactive parent nothing wakes yet; the hooks then run when the parent becomes
    // active.
    if (root.activeInHierarchy()) activate(root);
  }
  return root;
}

void World::destroy(GameObject& object, float delay) {
  if (delay > 0) {
    // The handle is stored, not the pointer, so an object freed before its time resolves to null.
    // The delay counts scaled time and stands still at time scale 0.
    delayedDestroys_.push_back({object.handle_, time_.time + delay});
    return;
  }
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  destroyQueue_.push_back(&object);
}

void World::destroy(Component& component) {
  if (auto* b = componentCast<Behaviour>(&component)) {
    if (b->destroyed_) return;
    if (b->on_) {
      b->on_ = false;
      b->onDisable();
    }
    b->destroyed_ = true;
    routines_.stopAll(*b);
  }
  componentDestroyQueue_.push_back(&component);
}

void World::destroyImmediate(GameObject& object) {
  std::vector<GameObject*> subtree;
  collectSubtree(object, subtree);
  if (object.activeInHierarchy()) deactivate(object);
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    for (auto& c : (*it)->components_) {
      if (auto* b = componentCast<Behaviour>(c.get()); b && b->awoken_ && !b->destroyed_) {
        b->destroyed_ = true;
        singletons_.forget(*b);
        b->onDestroy();
      }
    }
  }
  for (System* s : systems_) for (GameObject* o : subtree) s->onObjectDestroyed(*o);
  object.transform_.detach();
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) freeObject(**it);
}

void World::dontDestroyOnLoad(GameObject& object) {
  if (object.transform_.parent()) {
    Log::warning(LogTag::World, "dontDestroyOnLoad works on root objects only: \"" + object.name_ + "\"");
    return;
  }
  std::vector<GameObject*> subtree;
  collectSubtree(object, subtree);
  // The whole subtree is renumbered, since each object carries its own scene number and new
  // children copy it from their parent.
  for (GameObject* o : subtree) o->scene_ = 0;
}

void World::collectSubtree(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (Transform* c : object.transform_.children_) collectSubtree(c->gameObject(), out);
}

void World::freeObject(GameObject& object) {
  for (auto& c : object.components_) {
    if (auto* b = componentCast<Behaviour>(c.get())) {
      routines_.stopAll(*b);
      cancelInvokes(*b, {}, true);
      unregister(*b);
      std::replace(startQueue_.begin(), startQueue_.end(), b, static_cast<Behaviour*>(nullptr));
    }
    freeSlot(c->handle_);
  }
  freeSlot(object.handle_);
  std::replace(destroyQueue_.begin(), destroyQueue_.end(), &object, static_cast<GameObject*>(nullptr));
  std::replace(building_.begin(), building_.end(), &object, static_cast<GameObject*>(nullptr));
  QV_ASSERT(object.ownerIndex_ < objects_.size() && objects_[object.ownerIndex_].get() == &object,
            "object list index out of step");
  // Children were detached from this object's transform by the caller's walk order.
  object.transform_.children_.clear();
  objects_[object.ownerIndex_].reset();
  --liveObjects_;
  needsCompact_ = true;
}

GameObject* World::find(std::string_view name) const {
  const size_t slash = name.find('/');
  for (const auto& o : objects_) {
    if (!o || o->destroyPending_ || !o->activeInHierarchy()) continue;
    if (slash == std::string_view::npos) {
      if (o->name_ == name) return o.get();
    } else if (!o->transform_.parent() && o->name_ == name.substr(0, slash)) {
      // For "a/b/c" the root must be named "a" and the search below it is for "b/c". If that
      // fails, the loop goes on to another root of the same name.
      Transform* t = o->transform_.find(name.substr(slash + 1));
      if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
  }
  return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
  for (const auto& o : objects_) {
    if (o && !o->destroyPending_ && o->tag_ == tag && o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_) {
    if (o && !o->destroyPending_ && o->tag_ == tag && o->activeInHierarchy()) out.push_back(o.get());
  }
  return out;
}

std::vector<GameObject*> World::roots(int scene) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_) {
    // Unlike find(), this includes inactive objects and those waiting for destruction.
    if (o && !o->transform_.parent() && o->scene_ == scene) out.push_back(o.get());
  }
  return out;
}

std::vector<GameObject*> World::allRoots() const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_) if (o && !o->transform_.parent()) out.push_back(o.get());
  return out;
}

// Builds may nest: only the outermost one clears the list. The active scene stays at `scene` after
// endBuild().
void World::beginBuild(int scene) {
  if (buildDepth_++ == 0) building_.clear();
  activeScene_ = scene;
}

void World::endBuild() {
  QV_ASSERT(buildDepth_ > 0, "endBuild without beginBuild");
  if (--buildDepth_ > 0) return;
  std::vector<GameObject*> built;
  built.swap(building_);
  // Roots first, in creation order; activate() walks each subtree.
  for (GameObject* o : built) {
    if (o && !o->transform_.parent() && o->activeInHierarchy()) activate(*o);
  }
  // Objects created under a parent that existed before the build.
  for (GameObject* o : built) {
    if (!o || !o->transform_.parent()) continue;
    Transform* p = o->transform_.parent();
    // Only the topmost new object is activated here. With X built under an old parent and Y under
    // X, X is woken and activate() reaches Y through it; waking Y as well would walk it twice.
    const bool parentBuilt = std::find(built.begin(), built.end(), &p->gameObject()) != built.end();
    if (!parentBuilt && o->activeInHierarchy()) activate(*o);
  }
}

void World::unloadScene(int scene) {
  for (GameObject* r : roots(scene)) destroyImmediate(*r);
}

// ---- lifecycle -----------------------------------------------------------------------------------

void World::onAttached(Component& component) {
  component.handle_ = allocateSlot(&component, false);
  auto* b = componentCast<Behaviour>(&component);
  if (!b) return;
  b->registryIndex_ = behaviours_.size();
  behaviours_.push_back(b);
  for (FrameHook hook : kFrameHooks) {
    if (!(b->frameHooks_ & hook)) continue;
    std::vector<Behaviour*>& list = hooked_[hookSlot(hook)];
    b->hookIndex_[hookSlot(hook)] = static_cast<uint32_t>(list.size());
    list.push_back(b);
  }
  if (buildDepth_ > 0) return;
  if (component.gameObject().activeInHierarchy()) wakeAndEnable(*b);
}

// May be called any number of times: the flags let awake and start happen once each and onEnable
// once per switch to on. A disabled behaviour on an active object still gets its awake, but no
// onEnable and no start.
void World::wakeAndEnable(Behaviour& b) {
  if (b.destroyed_) return;
  if (!b.awoken_) {
    b.awoken_ = true;
    b.awake();
  }
  // Checked again after awake, which may have disabled, deactivated or destroyed the behaviour.
  if (b.enabled_ && !b.on_ && b.gameObject().activeInHierarchy() && !b.destroyed_) {
    b.on_ = true;
    b.onEnable();
  }
  // onEnable may have switched it off again, hence the test of on_; startQueued_ prevents a second
  // entry when it is switched off and on before its start.
  if (!b.started_ && !b.startQueued_ && b.on_) {
    b.startQueued_ = true;
    startQueue_.push_back(&b);
  }
}

void World::activate(GameObject& object) {
  if (!object.active_) return;
  // Components may add objects or components while we walk: iterate by index over a snapshot size.
  const size_t n = object.components_.size();
  for (size_t i = 0; i < n && i < object.components_.size(); ++i) {
    if (auto* b = componentCast<Behaviour>(object.components_[i].get())) {
      if (!object.activeInHierarchy()) return;  // a hook deactivated it again
      wakeAndEnable(*b);
    }
  }
  std::vector<Transform*> children = object.transform_.children_;
  for (Transform* c : children) activate(c->gameObject());
}

void World::deactivate(GameObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    if (auto* b = componentCast<Behaviour>(object.components_[i].get())) {
      routines_.stopAll(*b);
      if (b->on_) {
        b->on_ = false;
        b->onDisable();
      }
    }
  }
  std::vector<Transform*> children = object.transform_.children_;
  for (Transform* c : children) {
    if (c->gameObject().active_) deactivate(c->gameObject());
  }
}

void World::onActiveChanged(GameObject& object, bool wasActiveInHierarchy) {
  if (buildDepth_ > 0) return;
  const bool now = object.activeInHierarchy();
  // An object whose ancestor is inactive can change its own flag without any effect on the
  // hierarchy; no hooks run then.
  if (now == wasActiveInHierarchy) return;
  if (now) activate(object);
  else deactivate(object);
}

void World::onEnabledChanged(Behaviour& b) {
  if (buildDepth_ > 0 || b.destroyed_) return;
  if (b.enabled_) {
    if (b.gameObject().activeInHierarchy()) wakeAndEnable(b);
  } else if (b.on_) {
    b.on_ = false;
    b.onDisable();
  }
}

bool World::isLive(const Behaviour& b) const { return b.on_ && !b.destroyed_; }

void World::runStarts() {
  std::vector<Behaviour*> queue;
  // Swapped out first, so a behaviour woken by a start() below enters the fresh queue and starts
  // in the next frame.
  queue.swap(startQueue_);
  for (Behaviour* b : queue) {
    if (!b) continue;
    // Cleared before the test for being live: a behaviour disabled before its start must be able
    // to queue again when it is next enabled.
    b->startQueued_ = false;
    if (b->started_ || !isLive(*b)) continue;
    b->started_ = true;
    b->start();
  }
  // Keep the capacity: a steady frame should not allocate.
  if (startQueue_.empty()) startQueue_.swap(queue), startQueue_.clear();
}

// ---- delayed calls -------------------------------------------------------------------------------

void World::addInvoke(Behaviour& behaviour, std::string_view name, float delay, float rate) {
  invokes_.push_back({&behaviour, behaviour.handle_, std::string(name), time_.time + std::max(0.f, delay), rate});
}

void World::cancelInvokes(const Behaviour& behaviour, std::string_view name, bool all) {
  for (auto& inv : invokes_) {
    // Only marked, not erased, because the cancel may come from a call made by runInvokes(), whose
    // indices must not shift. The entry is erased at the end of that pass.
    if (inv.target == &behaviour && (all || inv.name == name)) inv.target = nullptr;
  }
}

bool World::hasInvoke(const Behaviour& behaviour, std::string_view name, bool any) const {
  for (const auto& inv : invokes_) {
    if (inv.target == &behaviour && (any || inv.name == name)) return true;
  }
  return false;
}

void World::runInvokes() {
  // The count is fixed up front, so calls added during the pass wait until the next frame, even
  // with no delay.
  const size_t n = invokes_.size();
  for (size_t i = 0; i < n; ++i) {
    Invoke& inv = invokes_[i];
    // The small margin lets a call run in this frame when rounding puts its due time just past the
    // clock.
    if (!inv.target || time_.time + 1e-5 < inv.due) continue;
    Behaviour* target = static_cast<Behaviour*>(resolveComponent(inv.handle));
    if (!target || target != inv.target || target->destroyed_) {
      inv.target = nullptr;
      continue;
    }
    // The call may add invokes and move the vector: call with a copy, kept in a buffer whose
    // capacity stays, so that repeating calls allocate nothing.
    invokeName_.assign(inv.name);
    if (inv.rate >= 0) {
      // The next time counts from the due time, not from now, so lateness does not add up: due at
      // 1.0 with rate 0.5 and run at 1.1, it is next due at 1.5. The minimum keeps a rate of 0
      // moving forward. An entry runs at most once per frame.
      inv.due += std::max(inv.rate, 0.0001f);
    } else {
      // Ended before the call, so hasInvoke() no longer reports it and the called code may
      // schedule itself again. `inv` must not be touched after the call, which may move the
      // vector.
      inv.target = nullptr;
    }
    target->call(invokeName_);
  }
  std::erase_if(invokes_, [](const Invoke& inv) { return inv.target == nullptr; });
}

// ---- frame ---------------------------------------------------------------------------------------

void World::addSystem(System* system) {
  if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void World::removeSystem(System* system) { std::erase(systems_, system); }

System& World::adoptSystem(std::unique_ptr<System> system) {
  System& s = *system;
  ownedSystems_.push_back(std::move(system));
  addSystem(&s);
  return s;
}

void World::runPhase(FramePhase phase) {
  // The size is read again at each step: a system added during a phase still runs in that phase.
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->onPhase(phase);
}

void World::tick(float realSeconds) {
  World* previous = g_current;
  g_current = this;
  TimeState& t = time_;
  ++t.frameCount;
  // A hitch of 2 seconds counts as about 0.33, and a negative time as 0. The unscaled clock adds
  // up this clamped value, so it falls behind real time after a long stall.
  t.unscaledDeltaTime = std::clamp(realSeconds, 0.f, t.maximumDeltaTime);
  t.unscaledTime += t.unscaledDeltaTime;
  t.deltaTime = t.unscaledDeltaTime * t.timeScale;
  publishedUnscaled_.store(t.unscaledTime, std::memory_order_relaxed);
  // t.time advances only after the fixed steps, so the sum publishes the value that this frame
  // will reach.
  publishedTime_.store(t.time + t.deltaTime, std::memory_order_relaxed);
  publishedFrame_.store(t.frameCount, std::memory_order_relaxed);

  runPhase(FramePhase::Input);

  // Fixed steps follow scaled time; at time scale 0 there are none.
  fixedAccumulator_ += t.deltaTime;
  // With steps of 0.02 a frame of 0.05 runs two and carries about 0.01 over. The margin stops
  // rounding from putting off a step that is due; a step length of 0 would loop without end, so it
  // runs none.
  while (t.fixedDeltaTime > 0 && fixedAccumulator_ + 1e-7 >= t.fixedDeltaTime) {
    fixedAccumulator_ -= t.fixedDeltaTime;
    t.fixedTime += t.fixedDeltaTime;
    forEachActiveBehaviourWith(kFixedUpdateHook, [](Behaviour& b) { if (b.started_) b.fixedUpdate(); });
    runPhase(FramePhase::Physics);
    // Fixed steps still see the scaled time of the previous frame, as t.time has not advanced yet.
    routines_.setClock(t.time, t.unscaledTime, t.frameCount);
    routines_.resumeFixedStep();
  }
  t.time += t.deltaTime;
  routines_.setClock(t.time, t.unscaledTime, t.frameCount);

  // Starts come after the fixed steps and before update, so a new behaviour misses this frame's
  // fixed steps but gets its update. One woken later in the frame is held back by the started_
  // tests until its start next frame.
  runStarts();
  forEachActiveBehaviourWith(kUpdateHook, [](Behaviour& b) { if (b.started_) b.update(); });
  routines_.resumeAfterUpdate();
  runInvokes();
  runPhase(FramePhase::Tweens);
  forEachActiveBehaviourWith(kLateUpdateHook, [](Behaviour& b) { if (b.started_) b.lateUpdate(); });
  runPhase(FramePhase::Render);
  forEachActiveBehaviourWith(kGuiHook, [](Behaviour& b) { if (b.started_) b.onGUI(); });
  runPhase(FramePhase::Gui);
  routines_.resumeEndOfFrame();
  runPhase(FramePhase::EndOfFrame);

  for (auto& d : delayedDestroys_) {
    if (d.due <= t.time + 1e-5) {
      // Goes through the normal queue and is freed by flushDestroyed() just below, still in this
      // frame.
      if (GameObject* o = resolveObject(d.object)) destroy(*o);
      d.object = {};
    }
  }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });
  flushDestroyed();
  routines_.collect();
  // Left to the end because it moves entries, which the index loops of the frame could not
  // survive.
  if (needsCompact_) compact();
  // Restores the world that was current before the tick; if there was none, this one stays
  // current.
  g_current = previous ? previous : this;
}

void World::flushDestroyed() {
  while (!componentDestroyQueue_.empty()) {
    Component* c = componentDestroyQueue_.back();
    componentDestroyQueue_.pop_back();
    GameObject& o = c->gameObject();
    if (auto* b = componentCast<Behaviour>(c)) {
      singletons_.forget(*b);
      if (b->awoken_) b->onDestroy();
      unregister(*b);
      std::replace(startQueue_.begin(), startQueue_.end(), b, static_cast<Behaviour*>(nullptr));
      cancelInvokes(*b, {}, true);
    }
    for (System* system : systems_) system->onComponentDestroyed(*c);
    freeSlot(c->handle_);
    std::erase_if(o.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    needsCompact_ = true;
  }
  // Objects destroyed by onDestroy hooks are destroyed in the same pass.
  while (!destroyQueue_.empty()) {
    GameObject* o = destroyQueue_.front();
    destroyQueue_.erase(destroyQueue_.begin());
    if (o) destroyImmediate(*o);
  }
}

void World::unregister(Behaviour& b) {
  // The index is exact between compactions; the check keeps a stale one harmless.
  if (b.registryIndex_ < behaviours_.size() && behaviours_[b.registryIndex_] == &b) {
    behaviours_[b.registryIndex_] = nullptr;
    for (FrameHook hook : kFrameHooks) {
      std::vector<Behaviour*>& list = hooked_[hookSlot(hook)];
      const uint32_t at = b.hookIndex_[hookSlot(hook)];
      if ((b.frameHooks_ & hook) && at < list.size() && list[at] == &b) list[at] = nullptr;
    }
  }
}

// Closes the holes without changing the order, so behaviours keep running in the order they were
// attached. Every stored index must be rewritten with its list, as unregister() and freeObject()
// depend on them.
void World::compact() {
  std::erase(behaviours_, nullptr);
  for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->registryIndex_ = i;
  for (FrameHook hook : kFrameHooks) {
    std::vector<Behaviour*>& list = hooked_[hookSlot(hook)];
    std::erase(list, nullptr);
    for (size_t i = 0; i < list.size(); ++i) list[i]->hookIndex_[hookSlot(hook)] = static_cast<uint32_t>(i);
  }
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o; });
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->ownerIndex_ = i;
  needsCompact_ = false;
}

// These events also reach behaviours that are enabled but not yet started, unlike the per-frame
// hooks. One that an earlier receiver switches off is skipped, since isLive() is asked just before
// each call.
void World::sendFocus(bool focused) {
  forEachActiveBehaviour([&](Behaviour& b) { b.onApplicationFocus(focused); });
}
void World::sendPause(bool paused) {
  forEachActiveBehaviour([&](Behaviour& b) { b.onApplicationPause(paused); });
}
void World::sendQuit() {
  forEachActiveBehaviour([](Behaviour& b) { b.onApplicationQuit(); });
}

}  // namespace qv
