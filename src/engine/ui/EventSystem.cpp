#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/BackKeyTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace qv::ui {
namespace {

// World -> its event system. Main thread only, like the worlds themselves.
std::vector<std::pair<const World*, EventSystem*>>& eventSystems() {
  static std::vector<std::pair<const World*, EventSystem*>> r;
  return r;
}

// Components that are not Behaviours have no enabled state to test and count as live.
bool live(const Component& c) {
  auto* b = dynamic_cast<const Behaviour*>(&c);
  return !b || b->isActiveAndEnabled();
}

template <class H>
bool hasHandler(const GameObject& o) {
  for (const auto& c : o.components()) {
    if (componentCast<H>(c.get()) && live(*c)) return true;
  }
  return false;
}

// The nearest object from `from` up that has a live H.
template <class H>
GameObject* handlerObject(GameObject* from) {
  for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
    if (hasHandler<H>(t->gameObject())) return &t->gameObject();
  }
  return nullptr;
}

// Calls `fn` on every live H of `o` (by index: a handler may add components).
template <class H, class F>
bool execute(GameObject* o, F&& fn) {
  if (!o || o->destroyPending() || !o->activeInHierarchy()) return false;
  bool any = false;
  for (size_t i = 0; i < o->components().size(); ++i) {
    Component* c = o->components()[i].get();
    if (auto* h = componentCast<H>(c); h && live(*c)) {
      fn(*h);
      any = true;
    }
  }
  return any;
}

}  // namespace

EventSystem::~EventSystem() {
  if (!registered_) return;
  registered_->removeSystem(this);
  std::erase_if(eventSystems(), [this](const auto& e) { return e.second == this; });
}

EventSystem* EventSystem::find(const World& world) {
  for (const auto& [w, es] : eventSystems()) if (w == &world) return es;
  return nullptr;
}

EventSystem& EventSystem::of(World& world) {
  if (EventSystem* es = find(world)) return *es;
  GameObject& o = world.create("EventSystem");
  world.dontDestroyOnLoad(o);
  auto& es = o.addComponent<EventSystem>();
  es.registerSelf();  // at once, even while a scene is being built and awake waits
  return es;
}

EventSystem& EventSystem::current() { return of(World::current()); }

void EventSystem::awake() { registerSelf(); }

void EventSystem::registerSelf() {
  if (registered_) return;
  World& w = world();
  if (EventSystem* other = find(w); other && other != this) {
    Log::warning(LogTag::UI, "a second EventSystem on \"" + gameObject().name() + "\" is ignored");
    return;
  }
  registered_ = &w;
  eventSystems().push_back({&w, this});
  w.addSystem(this);
}

// The handle is resolved on each read, so a selected object that has been destroyed reads as no
// selection.
GameObject* EventSystem::currentSelectedGameObject() const {
  GameObject* o = registered_ ? registered_->resolveObject(selected_) : nullptr;
  return o && !o->destroyPending() ? o : nullptr;
}

void EventSystem::setSelectedGameObject(GameObject* object) { selected_ = object ? object->handle() : Handle{}; }

std::vector<Graphic*> EventSystem::raycastAll(Vec2 px) const {
  std::vector<Graphic*> hits;
  if (!registered_) return hits;
  const std::vector<Graphic*> order = Canvas::graphicsInDrawOrder(*registered_);
  // Draw order runs bottom first, so walking it backwards meets the topmost graphic first.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if ((*it)->raycastTarget && (*it)->containsScreenPoint(px, screenSize())) hits.push_back(*it);
  }
  return hits;
}

GameObject* EventSystem::raycast(Vec2 px) const {
  if (!registered_) return nullptr;
  const std::vector<Graphic*> order = Canvas::graphicsInDrawOrder(*registered_);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if ((*it)->raycastTarget && (*it)->containsScreenPoint(px, screenSize())) return &(*it)->gameObject();
  }
  return nullptr;
}

std::optional<Vec2> EventSystem::screenPointOf(const GameObject& object) const {
  const Transform& t = object.transform();
  return Canvas::localToScreen(t, Rect::ofSize(t.size(), t.pivot()).center(), screenSize());
}

// ---- frame ---------------------------------------------------------------------------------------

void EventSystem::onPhase(FramePhase phase) {
  if (phase != FramePhase::Input) return;
  gui_.clear();
  input_.beginFrame();
  if (!isActiveAndEnabled()) return;
  for (const PointerRecord& r : input_.frameEvents()) dispatch(r);
  BackKeyTarget::dispatch(world(), input_);
}

// State for an unknown id is created on demand. Adding an entry can move the vector, so a
// reference from here must not be held across a call that may add another id.
EventSystem::PointerData& EventSystem::pointer(int id) {
  for (auto& p : pointers_) if (p.id == id) return p;
  PointerData& p = pointers_.emplace_back();
  p.id = id;
  return p;
}

// Positions are given in the local space of the receiver's root canvas, so they differ per
// receiver and must be filled again for each one.
void EventSystem::fillReference(PointerEvent& e, const GameObject& receiver) const {
  const Vec2 screen = screenSize();
  auto reference = [&](Vec2 px) -> Vec2 {
    if (const Canvas* c = Canvas::of(receiver)) {
      const Canvas* root = c;
      while (const Canvas* p = root->parentCanvas()) root = p;
      return root->transform().inverseTransformPoint(c->screenToWorld(px, screen));
    }
    const Camera* cam = Camera::main(receiver.world());
    return cam ? cam->screenToWorld(px, screen) : px;
  };
  e.referencePosition = reference(e.position);
  // Both ends are mapped and then subtracted, which cancels the origin offset: at scale 0.5 a move
  // of 10 pixels right gives 20 units.
  e.referenceDelta = e.referencePosition - reference(e.position - e.delta);
}

// Press and drag are resolved when the event is built, so it reflects the state at that moment;
// callers update the pointer first when the handler should see the new values.
PointerEvent EventSystem::eventFor(const PointerData& p, Vec2 position, Vec2 delta, GameObject* hit) const {
  PointerEvent e;
  e.pointerId = p.id;
  e.position = position;
  e.delta = delta;
  e.pressPosition = p.pressPosition;
  e.pointerEnter = hit;
  e.pointerPress = registered_->resolveObject(p.press);
  e.pointerDrag = registered_->resolveObject(p.drag);
  e.dragging = p.dragging;
  return e;
}

// The list runs from the hit object to its root. Exits follow it, child before parent, and enters
// run it backwards, parent before child. Moving from B to its sibling C under A exits B and enters
// C, while A, present in both lists, hears nothing.
void EventSystem::hover(PointerData& p, GameObject* hit, Vec2 position) {
  std::vector<Handle> now;
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) now.push_back(t->gameObject().handle());
  if (now == p.hovered) return;
  // The new list is stored before any handler runs, so the pointer's state is already current
  // during the calls.
  const std::vector<Handle> before = std::exchange(p.hovered, now);
  auto contains = [](const std::vector<Handle>& v, Handle h) { return std::find(v.begin(), v.end(), h) != v.end(); };
  for (Handle h : before) {
    if (contains(now, h)) continue;
    GameObject* o = registered_->resolveObject(h);
    if (!o) continue;
    PointerEvent e = eventFor(p, position, {}, hit);
    fillReference(e, *o);
    execute<PointerExitHandler>(o, [&](PointerExitHandler& x) { x.onPointerExit(e); });
  }
  for (auto it = now.rbegin(); it != now.rend(); ++it) {
    if (contains(before, *it)) continue;
    GameObject* o = registered_->resolveObject(*it);
    if (!o) continue;
    PointerEvent e = eventFor(p, position, {}, hit);
    fillReference(e, *o);
    execute<PointerEnterHandler>(o, [&](PointerEnterHandler& x) { x.onPointerEnter(e); });
  }
}

void EventSystem::move(PointerData& p, Vec2 position, GameObject* hit) {
  // The delta must be taken before lastPosition is overwritten, or it would be zero.
  const Vec2 delta = position - p.lastPosition;
  p.lastPosition = position;
  hover(p, hit, position);
  if (!p.down) return;
  GameObject* dragObject = registered_->resolveObject(p.drag);
  if (!dragObject) return;
  // Distance is measured from the press, not the last move, so slow movement adds up. With a
  // threshold of 10, an offset of (6, 7) is about 9.2 and waits, while (6, 8) is exactly 10 and
  // starts the drag.
  if (!p.dragging && (position - p.pressPosition).length() >= dragThreshold) {
    GameObject* pressObject = registered_->resolveObject(p.press);
    if (pressObject != dragObject) {
      // The drag takes the pointer over: the pressed control is released without a click.
      PointerEvent up = eventFor(p, position, delta, hit);
      if (pressObject) {
        fillReference(up, *pressObject);
        execute<PointerUpHandler>(pressObject, [&](PointerUpHandler& h) { h.onPointerUp(up); });
      }
      p.press = {};
      p.eligibleForClick = false;
    }
    // Set before the begin event is built so that the event reports dragging; the cancelling up
    // event above still reports false.
    p.dragging = true;
    PointerEvent begin = eventFor(p, position, delta, hit);
    fillReference(begin, *dragObject);
    execute<BeginDragHandler>(dragObject, [&](BeginDragHandler& h) { h.onBeginDrag(begin); });
  }
  if (p.dragging) {
    dragObject = registered_->resolveObject(p.drag);  // a handler may have destroyed it
    if (!dragObject) return;
    PointerEvent e = eventFor(p, position, delta, hit);
    fillReference(e, *dragObject);
    execute<DragHandler>(dragObject, [&](DragHandler& h) { h.onDrag(e); });
  }
}

void EventSystem::dispatch(const PointerRecord& r) {
  PointerData& p = pointer(r.pointerId);
  GameObject* hit = raycast(r.position);
  switch (r.phase) {
    case PointerPhase::Down: {
      hover(p, hit, r.position);
      p.down = true;
      p.dragging = false;
      p.eligibleForClick = true;
      p.pressPosition = p.lastPosition = r.position;
      p.press = p.drag = {};
      setSelectedGameObject(nullptr);
      GameObject* pressObject = handlerObject<PointerDownHandler>(hit);
      if (pressObject) {
        p.press = pressObject->handle();
        PointerEvent e = eventFor(p, r.position, {}, hit);
        fillReference(e, *pressObject);
        execute<PointerDownHandler>(pressObject, [&](PointerDownHandler& h) { h.onPointerDown(e); });
      } else if (GameObject* clickObject = handlerObject<PointerClickHandler>(hit)) {
        p.press = clickObject->handle();
      }
      if (GameObject* dragObject = handlerObject<DragHandler>(hit)) p.drag = dragObject->handle();
      return;
    }
    case PointerPhase::Move:
      move(p, r.position, hit);
      return;
    case PointerPhase::Cancel:
    case PointerPhase::Up: {
      if (!p.down) return;
      if (r.phase == PointerPhase::Cancel) p.eligibleForClick = false;
      else if (r.position != p.lastPosition) move(p, r.position, hit);
      PointerEvent e = eventFor(p, r.position, {}, hit);
      if (GameObject* pressObject = registered_->resolveObject(p.press)) {
        fillReference(e, *pressObject);
        execute<PointerUpHandler>(pressObject, [&](PointerUpHandler& h) { h.onPointerUp(e); });
        pressObject = registered_->resolveObject(p.press);  // the up handler may have destroyed it
        if (pressObject && p.eligibleForClick && handlerObject<PointerClickHandler>(raycast(r.position)) == pressObject) {
          execute<PointerClickHandler>(pressObject, [&](PointerClickHandler& h) { h.onPointerClick(e); });
        }
      }
      if (p.dragging) {
        if (GameObject* dragObject = registered_->resolveObject(p.drag)) {
          PointerEvent end = eventFor(p, r.position, {}, hit);
          fillReference(end, *dragObject);
          execute<EndDragHandler>(dragObject, [&](EndDragHandler& h) { h.onEndDrag(end); });
        }
      }
      p.down = p.dragging = p.eligibleForClick = false;
      p.press = p.drag = {};
      if (r.pointerId != 0) hover(p, nullptr, r.position);  // a lifted finger hovers nothing
      return;
    }
  }
}

}  // namespace qv::ui
