#pragma once
// One tween's settings, with the defaults a new tween gets, and the life cycle they drive.
//
// Life cycle of one tween:
//   waiting   its delay runs (scaled seconds unless it ignores the time scale); once only;
//   playing   from the first step after the delay: the start value is read from the target, then
//             each frame moves it along the eased curve. A loop that ends mid-frame carries the
//             left-over time into the next loop, so one long frame can play several loops;
//   complete  the final value is set exactly (the end value; for ping-pong the start value),
//             then onComplete runs once. Endless loops never complete;
//   ended     cancelled, or its target object destroyed: ends silently on its next step, with
//             no setter call and no completion.
// A tween created during a frame takes its first step in the next frame's tween phase. A tween on
// an inactive object keeps playing (only destruction ends it). At time scale 0 a scaled tween does
// not move and calls nothing.
#include <functional>

#include "engine/tween/Ease.h"

namespace qv {

enum class TweenLoop : unsigned char {
  Once,      // play one time
  Clamp,     // restart from the start value at each loop
  PingPong,  // there and back along the same eased curve
};

struct TweenDef {
  float duration = 1;               // seconds per loop (per leg for ping-pong); <= 0: ends at once
  float delay = 0;                  // seconds before the first loop only
  Ease ease = Ease::OutQuad;        // the tween libraries' usual default when no ease is named
  TweenLoop loop = TweenLoop::Once;
  int loopCount = 1;                // plays (Clamp) or round trips (PingPong); <= 0: for ever
  bool ignoreTimeScale = false;     // true: real time, goes on at time scale 0
  std::function<void()> onComplete;
  std::function<void(float)> onUpdate;  // after each step: the eased progress of the current leg
};

}  // namespace qv
