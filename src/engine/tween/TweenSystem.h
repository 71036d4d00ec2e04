#pragma once
// The tweens of one world, stepped in the frame's tween phase.
//
// What every step reads (times, duration, ease, loop, start and end values, the target's handle)
// sits in one dense array of small records in creation order, stepped by one loop that writes
// transform tweens straight to the target's transform; what it rarely reads (callbacks, readers
// and setters, paths) sits in a slot table of fixed chunks, whose addresses never move, so that a
// callback may start tweens while its own is running. A handle is the slot index plus the slot's
// generation, bumped when the slot is freed, and the world's id. Ended tweens leave the dense
// array after the phase (or at once, outside it), which keeps the others in order, and their
// callbacks are released then. A steady frame allocates nothing: only creating a tween may (its
// callbacks, a path, or a new chunk).
//
// Game code uses the Tweens facade (Tweens.h), which makes one system per world on first use.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "engine/core/World.h"

namespace qv {

class TweenSystem : public System {
 public:
  // What a Vec3 tween drives on its target's transform.
  enum class Property : uint8_t {
    Position,       // world position
    LocalPosition,
    LocalScale,
    RotationZ,      // local rotation in degrees (x of `to`); no wrap-around
  };

  explicit TweenSystem(World& world);
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // Creation. The start value is read from the target when playing begins.
  TweenHandle add(GameObject& target, Property property, Vec3 to, TweenDef def);
  // Any float through a setter; `from` is called when playing begins (empty: from 0).
  TweenHandle addValue(GameObject& target, std::function<float()> from, float to,
                       std::function<void(float)> set, TweenDef def);
  TweenHandle addColor(GameObject& target, std::function<Color()> from, Color to,
                       std::function<void(Color)> set, TweenDef def);
  // The world position from where the target stands through `points`, at even speed; the eased
  // progress is clamped to the path's ends. No points: one log line and no tween.
  TweenHandle addPath(GameObject& target, std::span<const Vec3> points, TweenDef def);

  // Named paths for scene content.
  void registerPath(std::string name, std::vector<Vec3> points);
  const std::vector<Vec3>* findPath(std::string_view name) const;

  // Every tween of `target` ends without completion.
  void cancel(const GameObject& target);
  void cancelAll();
  bool isTweening(const GameObject& target) const;
  void pauseAll();
  void resumeAll();
  int activeCount() const;

  // Used by TweenHandle; each does nothing on a handle that no longer names a running tween.
  bool isActive(Handle id) const;
  void setEase(Handle id, Ease ease);
  void setLoop(Handle id, TweenLoop loop, int count);
  void setIgnoreTimeScale(Handle id, bool ignore);
  void setOnComplete(Handle id, std::function<void()> onComplete);
  void setOnUpdate(Handle id, std::function<void(float)> onUpdate);
  void setPaused(Handle id, bool paused);
  void setDelay(Handle id, float seconds);   // no effect once playing has begun
  bool isPaused(Handle id) const;
  void cancel(Handle id);

  void onPhase(FramePhase phase) override;
  void onObjectDestroyed(GameObject& object) override;

 private:
  // What a step does to its target: the four transform properties, then the kinds that go
  // through the slot record (a setter, or a path).
  enum class Op : uint8_t { Position, LocalPosition, LocalScale, RotationZ, Value, Color, Path };
  struct Running;  // what every step reads, in the dense array
  struct Record;   // the rest, in the slot table
  static constexpr uint32_t kChunkShift = 8;
  static constexpr uint32_t kChunkSize = 1u << kChunkShift;

  Record& at(uint32_t slot) const;
  Record* resolve(Handle id) const;  // a running tween's record, or nullptr
  Running& running(const Record& r);
  Record& allocate(GameObject& target, Op op, Vec3 to, TweenDef def, Handle& id);
  struct Frame {
    float scaledDt, realDt;
    double dtByFlags[64];  // by flags: the frame's time for a tween whose step may be inline, else NaN
  };
  // Steps from i while the tweens drive O with ease E; returns where it stopped.
  template <Op O, Ease E>
  size_t stepRun(size_t i, size_t n, const Frame& frame);
  // The general step; checkTarget: resolve the target's handle first.
  void step(size_t i, float scaledDt, float realDt, bool checkTarget);
  void begin(size_t i, const Transform& target);
  void applyThroughRecord(size_t i, Transform& target, float eased);
  void end(Running& r);
  bool targets(const Running& r, const GameObject& target) const;
  void checkTargets();  // marks the tweens whose target was freed
  void sweep();

  World& world_;
  std::vector<Running> running_;   // in creation order
  std::vector<std::unique_ptr<Record[]>> chunks_;
  uint32_t slotCount_ = 0;
  std::vector<uint32_t> free_;     // these lists keep capacity for every slot: freeing never allocates
  std::vector<uint32_t> released_; // being freed by sweep()
  std::vector<std::pair<std::string, std::vector<Vec3>>> paths_;
  int ended_ = 0;                  // ended tweens still in running_
  bool stepping_ = false;
  bool sweeping_ = false;
  bool checkTargets_ = false;     // an object was freed since the last checkTargets()
};

}  // namespace qv
