#pragma once
// The input of one world: what the back end (the SDL window, the headless harness) reported, and
// what this frame's Input phase latched from it.
//
// Back ends queue events at any time between frames (main thread only). At the start of the next
// frame the Input phase calls beginFrame(), which applies the queue in order; the frame's values
// (pointer state, touches, keys pressed and released this frame) then hold until the next frame.
// A press and a release queued before the same frame are both seen in that frame, in order.
//
// Screen pixels: origin at the top-left corner of the window, x right, y down.
// Pointers: id 0 is the mouse (or the primary finger); every pointer that is down is also a touch.
//
// Platform layers above the game (InputOverlay.h: full-screen ads, forms, prompts, banners) take
// their events while the queue is applied, before the game sees them: what they take is in
// none of the frame's values below.
#include <array>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/core/Math.h"

namespace qv {

class InputOverlay;

// Cancel: the pointer's press ended without a release of its own (a platform layer took the
// input over): a pressed control is released without a click and a drag ends.
enum class PointerPhase : unsigned char { Down, Move, Up, Cancel };

// One pointer event as the frame latched it; pressPosition is where that pointer went down.
struct PointerRecord {
  PointerPhase phase = PointerPhase::Down;
  int pointerId = 0;
  Vec2 position{};
  Vec2 pressPosition{};
  bool held = false;  // the pointer is down after this event (false for hover moves, ups and cancels)
};

enum class TouchPhase : unsigned char { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{};       // screen px
  Vec2 deltaPosition{};  // screen px since the last frame
  TouchPhase phase = TouchPhase::Stationary;
};

class InputState {
 public:
  // Back-end side: queued until the next frame.
  void pointerDown(int pointerId, Vec2 screenPx);
  void pointerMove(int pointerId, Vec2 screenPx);
  void pointerUp(int pointerId, Vec2 screenPx);
  void keyDown(KeyCode key);
  void keyUp(KeyCode key);
  void setScreenSize(Vec2 pixels) { screenSize_ = pixels; }
  Vec2 screenSize() const { return screenSize_; }
  // Off: a second pointer going down while one is held is dropped, as on a phone with
  // multi-touch switched off.
  void setMultiTouchEnabled(bool on) { multiTouch_ = on; }
  bool multiTouchEnabled() const { return multiTouch_; }

  // Frame side.
  void beginFrame();
  const std::vector<PointerRecord>& frameEvents() const { return frame_; }
  Vec2 mousePosition() const { return mousePosition_; }
  bool mouseButton(int button) const;      // only button 0 (pointer 0) exists
  bool mouseButtonDown(int button) const;  // went down this frame
  bool mouseButtonUp(int button) const;    // went up this frame
  // Pointers down at the end of the frame and those released during it.
  const std::vector<Touch>& touches() const { return touches_; }
  bool keyHeld(KeyCode k) const { return held_[index(k)]; }
  bool keyPressed(KeyCode k) const { return down_[index(k)]; }   // went down this frame
  bool keyReleased(KeyCode k) const { return up_[index(k)]; }    // went up this frame
  // The key's press and release of this frame are taken by someone (ui/BackKeyTarget.h): both read
  // false for the rest of the frame; whether it is held is unchanged.
  void useKey(KeyCode k) { down_[index(k)] = up_[index(k)] = false; }
  bool pointerHeld(int pointerId) const;

 private:
  enum class Kind : unsigned char { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
  struct Queued {
    Kind kind;
    int pointerId;
    Vec2 position;
    KeyCode key;
  };
  struct Pointer {
    int id = 0;
    Vec2 position{}, press{}, frameStart{};
    bool held = false, wentDown = false, wentUp = false, moved = false, canceled = false;
  };
  // A pointer whose events go to a platform layer until its release; layer null: the game's
  // press was cancelled and the rest of it is dropped.
  struct Claim {
    int pointerId;
    InputOverlay* layer;
    Vec2 press;
  };
  static size_t index(KeyCode k) { return static_cast<size_t>(k); }
  Pointer* pointer(int id);
  Pointer& pointerOrNew(int id);
  int heldCount() const;
  void apply(const Queued& q);
  // True when a platform layer took the event (InputOverlay.h).
  bool overlayTakes(const Queued& q);
  // While a layer owns the input, the game's held pointers and keys are cancelled.
  void cancelHoldsUnder(const InputOverlay& owner);

  Claim* claim(int pointerId);

  std::vector<Queued> queue_;
  std::vector<Claim> claims_;
  std::vector<Pointer> pointers_;
  std::vector<PointerRecord> frame_;
  std::vector<Touch> touches_;
  static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
  std::array<bool, kKeys> held_{}, down_{}, up_{};
  std::array<bool, kKeys> keyClaimed_{};  // down went to a layer, or cancelled: the up is dropped
  Vec2 mousePosition_{};
  Vec2 screenSize_{1080, 1920};
  bool multiTouch_ = true;
};

}  // namespace qv
