#pragma once
// The tweens of one world: a pool of tween records stepped in the frame's tween phase.
//
// Records live in a slot table of fixed chunks (their addresses never move, so a callback may
// start tweens while its own record is running); a handle is the slot index plus the slot's
// generation, bumped when the slot is freed, and the world's id. Ended records are freed after the phase (or at once,
// outside it), and their callbacks are released then. A steady frame allocates nothing: only
// creating a tween may (its callbacks, a path, or a new chunk).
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

  // Used by TweenHandle.
  bool isActive(Handle id) const;
  TweenDef* def(Handle id);
  void setPaused(Handle id, bool paused);
  void setDelay(Handle id, float seconds);   // no effect once playing has begun
  bool isPaused(Handle id) const;
  void cancel(Handle id);

  void onPhase(FramePhase phase) override;

 private:
  enum class Kind : uint8_t { Transform, Value, Color, Path };
  enum class State : uint8_t { Free, Alive, Ended };
  struct Record;
  static constexpr uint32_t kChunkShift = 8;
  static constexpr uint32_t kChunkSize = 1u << kChunkShift;

  Record& at(uint32_t index) const;
  Record* resolve(Handle id) const;
  Record& allocate(GameObject& target, Kind kind, TweenDef def, Handle& id);
  void step(uint32_t index, float scaledDt, float realDt, uint64_t frame);
  void begin(Record& r, GameObject& target);
  void apply(Record& r, GameObject& target, float eased);
  void end(Record& r);
  void sweep();

  World& world_;
  std::vector<std::unique_ptr<Record[]>> chunks_;
  uint32_t slotCount_ = 0;
  std::vector<uint32_t> free_;     // these lists keep capacity for every slot: freeing never allocates
  std::vector<uint32_t> active_;   // in creation order
  std::vector<uint32_t> released_; // being freed by sweep()
  std::vector<std::pair<std::string, std::vector<Vec3>>> paths_;
  int ended_ = 0;                  // ended records still in active_
  bool stepping_ = false;
  bool sweeping_ = false;
};

}  // namespace qv
