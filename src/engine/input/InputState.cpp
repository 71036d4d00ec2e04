#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/input/InputOverlay.h"

namespace qv {

void InputState::pointerDown(int pointerId, Vec2 px) { queue_.push_back({Kind::PointerDown, pointerId, px, KeyCode::None}); }
void InputState::pointerMove(int pointerId, Vec2 px) { queue_.push_back({Kind::PointerMove, pointerId, px, KeyCode::None}); }
void InputState::pointerUp(int pointerId, Vec2 px) { queue_.push_back({Kind::PointerUp, pointerId, px, KeyCode::None}); }
void InputState::keyDown(KeyCode key) { queue_.push_back({Kind::KeyDown, 0, {}, key}); }
void InputState::keyUp(KeyCode key) { queue_.push_back({Kind::KeyUp, 0, {}, key}); }

InputState::Pointer* InputState::pointer(int id) {
  for (auto& p : pointers_) if (p.id == id) return &p;
  return nullptr;
}

// The reference holds only until pointers_ next grows or is erased from, since either can move the
// entries.
InputState::Pointer& InputState::pointerOrNew(int id) {
  if (Pointer* p = pointer(id)) return *p;
  Pointer& p = pointers_.emplace_back();
  p.id = id;
  return p;
}

int InputState::heldCount() const {
  return static_cast<int>(std::count_if(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return p.held; }));
}

bool InputState::pointerHeld(int pointerId) const {
  for (const auto& p : pointers_) if (p.id == pointerId) return p.held;
  return false;
}

void InputState::beginFrame() {
  frame_.clear();
  down_.fill(false);
  up_.fill(false);
  // Pointers released last frame are forgotten, except the mouse, whose position stays.
  std::erase_if(pointers_, [](const Pointer& p) { return !p.held && p.id != 0; });
  for (auto& p : pointers_) {
    p.frameStart = p.position;
    p.wentDown = p.wentUp = p.moved = p.canceled = false;
  }
  // A layer may start or stop owning the input at any event (a press on an ad's close button).
  if (const InputOverlay* owner = InputOverlay::owner()) cancelHoldsUnder(*owner);
  for (const Queued& q : queue_) {
    if (overlayTakes(q)) continue;
    apply(q);
    if (const InputOverlay* owner = InputOverlay::owner()) cancelHoldsUnder(*owner);
  }
  queue_.clear();

  touches_.clear();
  for (const auto& p : pointers_) {
    if (!p.held && !p.wentUp && !p.canceled) continue;
    Touch t;
    t.fingerId = p.id;
    t.position = p.position;
    t.deltaPosition = p.position - p.frameStart;
    t.phase = p.canceled ? TouchPhase::Canceled
              : p.wentUp ? TouchPhase::Ended
              : p.wentDown ? TouchPhase::Began
              : p.moved ? TouchPhase::Moved : TouchPhase::Stationary;
    touches_.push_back(t);
  }
  if (const Pointer* mouse = pointer(0)) mousePosition_ = mouse->position;
}

InputState::Claim* InputState::claim(int pointerId) {
  for (auto& c : claims_) if (c.pointerId == pointerId) return &c;
  return nullptr;
}

void InputState::cancelHoldsUnder(const InputOverlay&) {
  for (auto& p : pointers_) {
    if (!p.held) continue;
    p.held = false;
    p.canceled = true;
    frame_.push_back({PointerPhase::Cancel, p.id, p.position, p.press, false});
    claims_.push_back({p.id, nullptr, p.press});
  }
  for (size_t k = 0; k < kKeys; ++k) {
    if (!held_[k]) continue;
    held_[k] = false;
    keyClaimed_[k] = true;
  }
}

bool InputState::overlayTakes(const Queued& q) {
  switch (q.kind) {
    case Kind::KeyDown:
      if (InputOverlay* owner = InputOverlay::owner()) {
        keyClaimed_[index(q.key)] = true;
        owner->onKey(q.key, true);
        return true;
      }
      return false;
    case Kind::KeyUp:
      if (!keyClaimed_[index(q.key)]) return false;
      keyClaimed_[index(q.key)] = false;
      if (InputOverlay* owner = InputOverlay::owner()) owner->onKey(q.key, false);
      return true;
    case Kind::PointerDown: {
      if (claim(q.pointerId)) return true;  // a repeated down of a pointer a layer has
      if (const Pointer* p = pointer(q.pointerId); p && p->held) return false;
      InputOverlay* layer = InputOverlay::takerAt(q.position, screenSize_);
      if (!layer) return false;
      claims_.push_back({q.pointerId, layer, q.position});
      layer->onPointer({PointerPhase::Down, q.pointerId, q.position, q.position, true}, screenSize_);
      return true;
    }
    case Kind::PointerMove: {
      if (const Claim* c = claim(q.pointerId)) {
        if (c->layer && InputOverlay::added(c->layer)) {
          c->layer->onPointer({PointerPhase::Move, q.pointerId, q.position, c->press, true}, screenSize_);
        }
        return true;
      }
      if (InputOverlay* owner = InputOverlay::owner()) {
        owner->onPointer({PointerPhase::Move, q.pointerId, q.position, q.position, false}, screenSize_);
        return true;
      }
      return false;
    }
    case Kind::PointerUp: {
      const Claim* c = claim(q.pointerId);
      if (!c) return false;
      const Claim taken = *c;
      std::erase_if(claims_, [&](const Claim& x) { return x.pointerId == q.pointerId; });
      if (taken.layer && InputOverlay::added(taken.layer)) {
        taken.layer->onPointer({PointerPhase::Up, q.pointerId, q.position, taken.press, false}, screenSize_);
      }
      return true;
    }
  }
  return false;
}

void InputState::apply(const Queued& q) {
  switch (q.kind) {
    case Kind::KeyDown:
      // Only a change from up to down sets the edge, so key repeats while held are not new
      // presses.
      if (!held_[index(q.key)]) down_[index(q.key)] = true;
      held_[index(q.key)] = true;
      return;
    case Kind::KeyUp:
      if (held_[index(q.key)]) up_[index(q.key)] = true;
      held_[index(q.key)] = false;
      return;
    case Kind::PointerDown: {
      Pointer* existing = pointer(q.pointerId);
      if (existing && existing->held) return;  // a repeated down changes nothing
      // The dropped finger gets no held entry, so its later moves and release are ignored too,
      // unless it is pointer 0, which may still hover.
      if (!multiTouch_ && heldCount() > 0) return;
      Pointer& p = pointerOrNew(q.pointerId);
      // A new pointer has no earlier position: without this, a finger landing at (300, 500) would
      // report a jump from (0, 0). Only the nullness of existing is used here, as adding an entry
      // may have moved the others.
      if (!existing) p.frameStart = q.position;
      p.position = p.press = q.position;
      p.held = p.wentDown = true;
      frame_.push_back({PointerPhase::Down, p.id, p.position, p.press, true});
      return;
    }
    case Kind::PointerMove: {
      Pointer* p = pointer(q.pointerId);
      if (!p && q.pointerId == 0) {  // the mouse hovers without a press
        p = &pointerOrNew(0);
        p->frameStart = q.position;
      }
      if (!p || (!p->held && p->id != 0)) return;
      p->position = q.position;
      p->moved = true;
      frame_.push_back({PointerPhase::Move, p->id, p->position, p->press, p->held});
      return;
    }
    case Kind::PointerUp: {
      Pointer* p = pointer(q.pointerId);
      // A release without a held press is dropped, so an Up record always follows a Down for that
      // pointer.
      if (!p || !p->held) return;
      p->position = q.position;
      p->held = false;
      p->wentUp = true;
      frame_.push_back({PointerPhase::Up, p->id, p->position, p->press, false});
      return;
    }
  }
}

bool InputState::mouseButton(int button) const { return button == 0 && pointerHeld(0); }

bool InputState::mouseButtonDown(int button) const {
  if (button != 0) return false;
  for (const auto& p : pointers_) if (p.id == 0) return p.wentDown;
  return false;
}

bool InputState::mouseButtonUp(int button) const {
  if (button != 0) return false;
  for (const auto& p : pointers_) if (p.id == 0) return p.wentUp;
  return false;
}

}  // namespace qv
