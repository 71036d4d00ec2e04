#pragma once
// Static access to the current world's input (InputState.h), as game code reads it, and the
// calls through which back ends feed it.
//
//   if (qv::Input::getKeyDown(qv::KeyCode::Escape)) goBack();        // the phone's back key
//   if (qv::Input::getMouseButtonDown(0)) startAt(qv::Input::mousePosition());
//
// Fed events become visible in the next frame's Input phase, which also dispatches pointer
// events to the UI (ui/EventSystem.h). Positions are screen pixels, origin top-left, y down.
// Main thread only.
#include <vector>

#include "engine/input/InputState.h"

namespace qv {

class Input {
 public:
  static Vec2 mousePosition() { return state().mousePosition(); }
  static bool getMouseButton(int button) { return state().mouseButton(button); }
  static bool getMouseButtonDown(int button) { return state().mouseButtonDown(button); }
  static bool getMouseButtonUp(int button) { return state().mouseButtonUp(button); }
  static int touchCount() { return static_cast<int>(state().touches().size()); }
  static const std::vector<Touch>& touches() { return state().touches(); }
  static Touch getTouch(int index);  // a default Touch when the index is out of range
  static bool getKey(KeyCode key) { return state().keyHeld(key); }
  static bool getKeyDown(KeyCode key) { return state().keyPressed(key); }
  static bool getKeyUp(KeyCode key) { return state().keyReleased(key); }
  static bool multiTouchEnabled() { return state().multiTouchEnabled(); }
  static void setMultiTouchEnabled(bool on) { state().setMultiTouchEnabled(on); }
  // Window size in pixels that pointer positions refer to; 1080 x 1920 until a back end sets it.
  static Vec2 screenSize() { return state().screenSize(); }

  // Back ends.
  static void feedPointerDown(Vec2 screenPx, int pointerId = 0) { state().pointerDown(pointerId, screenPx); }
  static void feedPointerMove(Vec2 screenPx, int pointerId = 0) { state().pointerMove(pointerId, screenPx); }
  static void feedPointerUp(Vec2 screenPx, int pointerId = 0) { state().pointerUp(pointerId, screenPx); }
  static void feedKeyDown(KeyCode key) { state().keyDown(key); }
  static void feedKeyUp(KeyCode key) { state().keyUp(key); }
  static void feedScreenSize(Vec2 pixels) { state().setScreenSize(pixels); }

  // The current world's input; made with the world's event system on first use.
  static InputState& state();
};

}  // namespace qv
