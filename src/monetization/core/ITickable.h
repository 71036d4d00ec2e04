#pragma once
// A runtime service that the runner ticks once per frame, on the main thread.
namespace qv {

class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

}  // namespace qv
