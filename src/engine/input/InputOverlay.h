#pragma once
// A layer the platform shows above the game (a full-screen ad, a consent form, a store's prompt,
// a banner) that takes the input meant for it before the game sees any of it.
//
//   class AdLayer : public InputOverlay {
//     bool ownsInput() const override { return adShowing(); }
//     void onPointer(const PointerRecord& e, Vec2 screen) override { if (onClose(e)) closeAd(); }
//   };
//   InputOverlay::add(&layer);   // process-wide, like the renderer's overlay layers
//
// What the game's input (InputState) then does, event by event, in the order they came:
// - While a layer owns the input, every press, move, release and key goes to the topmost such
//   layer and none reaches the game. A pointer the layer took stays the layer's until its
//   release, even when the layer stops owning the input on the press (a close button), so the
//   release that follows never lands on the game beneath.
// - A press outside any owning layer goes to the topmost layer that takes a press there
//   (takesPressAt: a banner's rect), then stays that layer's until its release.
// - When a layer starts owning the input while the game holds a pointer or a key, the game's
//   hold is cancelled (PointerPhase::Cancel: released without a click, a drag ended); its later
//   release is swallowed, so a press that began on the game never completes as a click.
// Layers are called on the main thread, in the game's Input phase. Positions are screen pixels.
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"

namespace qv {

class InputOverlay {
 public:
  virtual ~InputOverlay() = default;
  // True while the layer covers the game and owns every pointer event and key.
  virtual bool ownsInput() const = 0;
  // Whether a press at `px` is this layer's while it does not own the input.
  virtual bool takesPressAt(Vec2 px, Vec2 screen) const;
  // The events of a pointer this layer took (its press, moves and release), and the moves of a
  // hovering mouse while it owns the input.
  virtual void onPointer(const PointerRecord& event, Vec2 screen);
  // Keys pressed and released while it owns the input.
  virtual void onKey(KeyCode key, bool down);

  // Later layers lie above earlier ones; adding one twice changes nothing.
  static void add(InputOverlay* layer);
  static void remove(InputOverlay* layer);
  static bool added(const InputOverlay* layer);
  // The topmost layer that owns the input now; null when the game has it.
  static InputOverlay* owner();
  // The layer a press at `px` goes to: the owner, else the topmost that takes a press there.
  static InputOverlay* takerAt(Vec2 px, Vec2 screen);
};

}  // namespace qv
