#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace qv::platform {

FramePacer::FramePacer(double hz) : period_(1.0 / (hz > 0 ? hz : kDefaultHz)) {}

double FramePacer::idleTime(double now) const { return started_ ? std::max(0.0, next_ - now) : 0.0; }

void FramePacer::frameStarted(double now) {
  if (!started_) {
    started_ = true;
    windowStart_ = now;
    next_ = now;
  } else if (now - windowStart_ >= kMeasureSeconds && windowFrames_ > 0) {
    fps_ = windowFrames_ / (now - windowStart_);
    frameMs_ = 1000 * (now - windowStart_) / windowFrames_;
    busyMs_ = 1000 * windowBusy_ / windowFrames_;
    measuredDrawn_ = drawn_;
    measuredSkipped_ = skipped_;
    windowStart_ = now;
    windowFrames_ = 0;
    windowBusy_ = 0;
  }
  // One period after the frame that was due; from now when this one is more than a period late.
  next_ = now - next_ > period_ ? now + period_ : next_ + period_;
  startedAt_ = now;
}

void FramePacer::frameFinished(double now, bool drawn) {
  ++(drawn ? drawn_ : skipped_);
  ++windowFrames_;
  windowBusy_ += std::max(0.0, now - startedAt_);
}

}  // namespace qv::platform
