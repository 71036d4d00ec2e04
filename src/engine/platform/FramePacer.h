#pragma once
// Paces a frame loop that gets no vertical sync (a software renderer, a virtual display): at most
// `hz` frames a second, idling in between, and measures what the loop gets.
//
//   FramePacer pacer(refreshRate);                 // 0 (unknown): 60 Hz
//   sleep(pacer.idleTime(now)); pacer.frameStarted(now); ...work...; pacer.frameFinished(now, presented);
//
// Times are seconds on any steady clock. Frames are scheduled one period apart; a frame that
// starts late moves the schedule on instead of bringing a burst of catch-up frames.
#include <cstdint>

namespace qv::platform {

class FramePacer {
 public:
  explicit FramePacer(double hz);

  double period() const { return period_; }
  // Seconds to idle at `now` before the next frame is due; 0 when it is due.
  double idleTime(double now) const;
  void frameStarted(double now);
  // `drawn`: the frame was presented (false: its drawing was skipped, the picture unchanged).
  void frameFinished(double now, bool drawn = true);

  // Over the last measured half second (0 until one has passed): frames a second, milliseconds
  // from one frame's start to the next, and milliseconds of work a frame (start to finish).
  double framesPerSecond() const { return fps_; }
  double frameMilliseconds() const { return frameMs_; }
  double busyMilliseconds() const { return busyMs_; }
  // Frames drawn and skipped since the first: now, and as of the last measurement (numbers that
  // change only twice a second, for a display that should not change every frame).
  uint64_t framesDrawn() const { return drawn_; }
  uint64_t framesSkipped() const { return skipped_; }
  uint64_t measuredDrawn() const { return measuredDrawn_; }
  uint64_t measuredSkipped() const { return measuredSkipped_; }

  static constexpr double kDefaultHz = 60;
  static constexpr double kMeasureSeconds = 0.5;

 private:
  double period_;
  double next_ = 0;     // when the next frame is due
  bool started_ = false;
  double startedAt_ = 0;
  double windowStart_ = 0;
  int windowFrames_ = 0;
  double windowBusy_ = 0;
  double fps_ = 0, frameMs_ = 0, busyMs_ = 0;
  uint64_t drawn_ = 0, skipped_ = 0, measuredDrawn_ = 0, measuredSkipped_ = 0;
};

}  // namespace qv::platform
