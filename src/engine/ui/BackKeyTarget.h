#pragma once
// A screen that answers the phone's back key itself (Escape in the window), such as a panel that
// closes on it. While its object is active and it is enabled, a back key released goes to the
// target shown most recently (the top of a back stack: a viewer opened inside a gallery answers
// before the gallery): its onBack runs, and the release is used up (InputState::useKey), so
// Input::getKeyUp(Escape) reads false for the rest of that frame and nothing else, an exit
// question or a scene's own back handling, also answers that press. Without an active target the
// back key reaches the game's behaviours as before.
//
//   auto& back = viewer.addComponent<qv::ui::BackKeyTarget>();
//   back.onBack.addBinding(host, "LooksGallery", "CloseLook");
//
// The event system sends the back key in FramePhase::Input, after the frame's pointer events and
// before any behaviour's update.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/ui/UiEvent.h"

namespace qv {
class InputState;
class World;
}  // namespace qv

namespace qv::ui {

class BackKeyTarget : public ComponentOf<BackKeyTarget, Behaviour>, public BindsOperations {
 public:
  UiEvent<> onBack;

  void onEnable() override;
  void remapRefs(const CloneMap& map) override { onBack.remap(map); }
  void boundOperations(std::vector<Binding>& out) const override { onBack.boundOperations("onBack", out); }

  // The active target shown most recently in `world`, or nullptr.
  static BackKeyTarget* top(const World& world);
  // When `input` holds a back key released this frame and `world` has an active target: uses the
  // key up and runs the top target's onBack; true then.
  static bool dispatch(World& world, InputState& input);

 private:
  uint64_t shownAt_ = 0;  // when it was last enabled on an active object (a running count)
};

}  // namespace qv::ui
