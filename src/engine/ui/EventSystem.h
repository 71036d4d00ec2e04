#pragma once
// The event system of one world: latches the frame's input and turns pointer events into UI
// events (PointerEvent.h), and keeps the currently selected control.
//
// One per world, made on first use (EventSystem::current(), Input::state()) as a root object
// named "EventSystem" that survives scene loads; a second one added by hand stays inert and says
// so in the log. It runs in FramePhase::Input: first the input (InputState::beginFrame), then,
// for each pointer event of the frame in order:
//   down  hit-test (below); the selection is cleared; down goes to the nearest PointerDownHandler
//         from the hit object up (a Selectable selects itself there when interactable); that
//         object takes the press (or, without one, the nearest PointerClickHandler);
//   move  enter/exit as the hovered hierarchy changes; past dragThreshold screen pixels from the
//         press, the nearest DragHandler begins a drag (if it is not the pressed object, the
//         press is cancelled: up, and no click), then one drag event per move;
//   up    up to the pressed object; click to it when the object under the pointer leads to the
//         same click handler; end-drag;
// then a back key released this frame goes to the top BackKeyTarget, if one is active, which
// uses it up (BackKeyTarget.h).
// Hit-testing: the topmost Graphic with raycastTarget under the point, in the canvases' draw
// order (Canvas.h); inactive objects, disabled graphics and disabled canvases are skipped.
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/input/InputState.h"
#include "engine/core/World.h"
#include "engine/ui/Gui.h"
#include "engine/ui/PointerEvent.h"

namespace qv::ui {

class Graphic;

class EventSystem : public ComponentOf<EventSystem, Behaviour>, public System {
 public:
  EventSystem() = default;
  // A copy starts with empty state (and stays inert beside the original).
  EventSystem(const EventSystem& other) : ComponentOf(other) {}
  ~EventSystem() override;

  // The current world's event system, made on first use.
  static EventSystem& current();
  static EventSystem& of(World& world);
  static EventSystem* find(const World& world);

  GameObject* currentSelectedGameObject() const;
  void setSelectedGameObject(GameObject* object);

  InputState& input() { return input_; }
  const InputState& input() const { return input_; }
  Vec2 screenSize() const { return input_.screenSize(); }

  float dragThreshold = 10;  // screen px a press must move before a drag begins

  // Raycast targets under a screen point, topmost first.
  std::vector<Graphic*> raycastAll(Vec2 screenPx) const;
  // The object of the topmost one, or nullptr.
  GameObject* raycast(Vec2 screenPx) const;
  // Where the centre of `object`'s rect is on screen (for pressing it as a pointer would).
  std::optional<Vec2> screenPointOf(const GameObject& object) const;

  std::vector<GuiCommand>& guiCommands() { return gui_; }

  void awake() override;
  void onPhase(FramePhase phase) override;

 private:
  struct PointerData {
    int id = 0;
    Handle press, drag;
    std::vector<Handle> hovered;  // the hovered object and its parents
    Vec2 pressPosition{}, lastPosition{};
    bool down = false, dragging = false, eligibleForClick = false;
  };
  void registerSelf();
  PointerData& pointer(int id);
  void dispatch(const PointerRecord& r);
  void move(PointerData& p, Vec2 position, GameObject* hit);
  void hover(PointerData& p, GameObject* hit, Vec2 position);
  PointerEvent eventFor(const PointerData& p, Vec2 position, Vec2 delta, GameObject* hit) const;
  void fillReference(PointerEvent& e, const GameObject& receiver) const;

  World* registered_ = nullptr;
  InputState input_;
  Handle selected_{};
  std::vector<PointerData> pointers_;
  std::vector<GuiCommand> gui_;
};

}  // namespace qv::ui
