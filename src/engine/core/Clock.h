#pragma once
// Where frame time comes from. The world asks its clock for the seconds of real time since the
// last frame; the two sources share this one interface:
//   RealClock     the machine's monotonic clock (the window);
//   SteppedClock  a fixed step per frame, or what the caller advances (headless runs and tests),
//                 so every timed behaviour is exact and fast.
#include <chrono>

namespace qv {

class Clock {
 public:
  virtual ~Clock() = default;
  // Real seconds since the previous call (the first call: since the clock was made).
  virtual double elapsed() = 0;
};

class RealClock : public Clock {
 public:
  double elapsed() override {
    const auto now = std::chrono::steady_clock::now();
    const double s = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return s;
  }

 private:
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

class SteppedClock : public Clock {
 public:
  explicit SteppedClock(double step = 1.0 / 60) : step_(step) {}
  // Adds `seconds` to the next elapsed(); without it the next frame is one fixed step.
  void advance(double seconds) { pending_ += seconds; advanced_ = true; }
  void setStep(double step) { step_ = step; }
  double step() const { return step_; }
  double elapsed() override {
    const double s = advanced_ ? pending_ : step_;
    pending_ = 0;
    advanced_ = false;
    return s;
  }

 private:
  double step_;
  double pending_ = 0;
  bool advanced_ = false;
};

}  // namespace qv
