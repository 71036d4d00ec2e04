#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/EaseCurve.h"

namespace qv {
namespace {

// Frame times are sums of float steps: ten steps of 0.1 s finish a one-second loop.
constexpr double kTweenTimeEpsilon = 1e-5;

// Exact at both ends (a * 0 + b * 1 == b), unlike a + (b - a) * t.
float mix(float a, float b, float t) { return a * (1 - t) + b * t; }
Vec3 mix(Vec3 a, Vec3 b, float t) { return {mix(a.x, b.x, t), mix(a.y, b.y, t), mix(a.z, b.z, t)}; }
Color mix(Color a, Color b, float t) {
  return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)};
}
float distance(Vec3 a, Vec3 b) {
  const Vec3 d = b - a;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// Legs to play: a ping-pong round trip is two legs. 0: for ever.
int totalLegs(TweenLoop loop, int count) {
  switch (loop) {
    case TweenLoop::Once: return 1;
    case TweenLoop::Clamp: return count > 0 ? count : 0;
    case TweenLoop::PingPong: return count > 0 ? 2 * count : 0;
  }
  return 1;
}

// Running::flags
constexpr uint8_t kEnded = 1;      // cancelled, completed or its target gone: leaves at the sweep
constexpr uint8_t kPaused = 2;
constexpr uint8_t kBegun = 4;      // the delay is over and the start value has been read
constexpr uint8_t kRealTime = 8;   // ignores the time scale
constexpr uint8_t kHasUpdate = 16; // the record holds an onUpdate callback
constexpr uint8_t kTargetGone = 32; // the target was freed: the next step ends the tween
constexpr size_t kFlagValues = 64;  // every combination of the flags above
static_assert((kEnded | kPaused | kBegun | kRealTime | kHasUpdate | kTargetGone) < kFlagValues);

constexpr uint32_t kNotRunning = ~0u;

}  // namespace

// One cache line per tween: everything a step of a playing transform tween within its leg reads
// or writes, apart from the target's transform itself.
struct alignas(64) TweenSystem::Running {
  double elapsed = 0;          // seconds into the current leg
  Transform* target = nullptr; // of the target object while it lives (its handle is in the Record)
  double duration = 1;         // a float's value
  Vec3 from{}, to{};           // value tweens use x
  // The progress along the curve at linear progress u is dirFrom + dirBy * u: 0 + 1 * u is u and,
  // on the way back of a ping-pong, 1 + -1 * u is 1 - u, exactly.
  float dirFrom = 0;
  float dirBy = 1;
  uint32_t slot = 0;           // its Record
  Op op = Op::Position;
  Ease ease = Ease::OutQuad;
  uint8_t flags = 0;

  void setBackwards(bool back) {
    dirFrom = back ? 1.f : 0.f;
    dirBy = back ? -1.f : 1.f;
  }
};

struct TweenSystem::Record {
  uint32_t generation = 1;
  uint32_t dense = kNotRunning;    // its place in running_ while it is there and not ended
  uint64_t createdFrame = 0;
  Handle target{};                 // the target object (another world's never resolves here)
  float delayLeft = 0;
  int leg = 0;                     // legs finished (for endless loops: only its parity counts)
  int legs = 1;                    // legs to play; 0: for ever
  TweenLoop loop = TweenLoop::Once;
  std::function<void()> onComplete;
  std::function<void(float)> onUpdate;
  std::function<void(float)> setFloat;
  std::function<void(Color)> setColor;
  std::function<float()> getFloat;
  std::function<Color()> getColor;
  Color fromColor{}, toColor{};
  std::vector<Vec3> path;          // path[0] is where the target stood when playing began
  std::vector<float> pathLength;   // distance along the path to each point
};

TweenSystem::TweenSystem(World& world) : world_(world) {
  static_assert(sizeof(Running) == 64, "one cache line per running tween");
  static_assert(sizeof(Frame::dtByFlags) / sizeof(double) == kFlagValues);
}
TweenSystem::~TweenSystem() = default;

TweenSystem::Record& TweenSystem::at(uint32_t slot) const {
  return chunks_[slot >> kChunkShift][slot & (kChunkSize - 1)];
}

TweenSystem::Running& TweenSystem::running(const Record& r) { return running_[r.dense]; }

TweenSystem::Record* TweenSystem::resolve(Handle id) const {
  if (!id || id.world != world_.id() || id.index >= slotCount_) return nullptr;
  Record& r = at(id.index);
  if (r.generation != id.generation || r.dense == kNotRunning) return nullptr;
  return (running_[r.dense].flags & kEnded) ? nullptr : &r;
}

TweenSystem::Record& TweenSystem::allocate(GameObject& target, Op op, Vec3 to, TweenDef def, Handle& id) {
  if (free_.empty()) {
    chunks_.push_back(std::make_unique<Record[]>(kChunkSize));
    const uint32_t first = slotCount_;
    slotCount_ += kChunkSize;
    free_.reserve(slotCount_);
    running_.reserve(slotCount_);
    released_.reserve(slotCount_);
    for (uint32_t i = slotCount_; i > first; --i) free_.push_back(i - 1);
  }
  const uint32_t slot = free_.back();
  free_.pop_back();
  Record& r = at(slot);
  r.createdFrame = world_.time().frameCount;
  r.onComplete = std::move(def.onComplete);
  r.onUpdate = std::move(def.onUpdate);
  r.dense = static_cast<uint32_t>(running_.size());

  r.target = target.handle();
  r.delayLeft = std::max(0.f, def.delay);
  r.leg = 0;
  r.legs = totalLegs(def.loop, def.loopCount);
  r.loop = def.loop;
  Running& s = running_.emplace_back();
  s.target = &target.transform();
  s.duration = def.duration;
  s.to = to;
  s.slot = slot;
  s.op = op;
  s.ease = def.ease;
  s.flags = static_cast<uint8_t>((def.ignoreTimeScale ? kRealTime : 0) | (r.onUpdate ? kHasUpdate : 0) |
                                 (r.target.world != world_.id() ? kTargetGone : 0));  // never ours to move
  id = {slot, r.generation, world_.id()};
  return r;
}

TweenHandle TweenSystem::add(GameObject& target, Property property, Vec3 to, TweenDef def) {
  Op op = Op::Position;
  switch (property) {
    case Property::Position: op = Op::Position; break;
    case Property::LocalPosition: op = Op::LocalPosition; break;
    case Property::LocalScale: op = Op::LocalScale; break;
    case Property::RotationZ: op = Op::RotationZ; break;
  }
  Handle id;
  allocate(target, op, to, std::move(def), id);
  return TweenHandle(id);
}

TweenHandle TweenSystem::addValue(GameObject& target, std::function<float()> from, float to,
                                  std::function<void(float)> set, TweenDef def) {
  Handle id;
  Record& r = allocate(target, Op::Value, {to, 0, 0}, std::move(def), id);
  r.getFloat = std::move(from);
  r.setFloat = std::move(set);
  return TweenHandle(id);
}

TweenHandle TweenSystem::addColor(GameObject& target, std::function<Color()> from, Color to,
                                  std::function<void(Color)> set, TweenDef def) {
  Handle id;
  Record& r = allocate(target, Op::Color, {}, std::move(def), id);
  r.getColor = std::move(from);
  r.setColor = std::move(set);
  r.fromColor = Color::white();
  r.toColor = to;
  return TweenHandle(id);
}

TweenHandle TweenSystem::addPath(GameObject& target, std::span<const Vec3> points, TweenDef def) {
  if (points.empty()) {
    Log::warning(LogTag::Tween, "a path tween on object \"" + target.name() + "\" has no points; not started");
    return {};
  }
  Handle id;
  Record& r = allocate(target, Op::Path, {}, std::move(def), id);
  r.path.clear();
  r.path.push_back({});
  r.path.insert(r.path.end(), points.begin(), points.end());
  r.pathLength.assign(r.path.size(), 0.f);  // sized now so that beginning to play allocates nothing
  return TweenHandle(id);
}

// ---- paths ---------------------------------------------------------------------------------------

void TweenSystem::registerPath(std::string name, std::vector<Vec3> points) {
  // Registering a name again replaces its points; path tweens already created keep playing their
  // own copy.
  for (auto& [n, p] : paths_) {
    if (n == name) {
      p = std::move(points);
      return;
    }
  }
  paths_.emplace_back(std::move(name), std::move(points));
}

const std::vector<Vec3>* TweenSystem::findPath(std::string_view name) const {
  for (const auto& [n, p] : paths_) if (n == name) return &p;
  return nullptr;
}

// ---- control -------------------------------------------------------------------------------------

void TweenSystem::end(Running& r) {
  r.flags |= kEnded;
  ++ended_;
  if (!stepping_) sweep();
}

bool TweenSystem::targets(const Running& r, const GameObject& target) const {
  // The pointer first; the handle settles it (a freed target's memory may hold a new object).
  return r.target == &target.transform() && at(r.slot).target == target.handle();
}

void TweenSystem::onObjectDestroyed(GameObject&) {
  // Its handle still resolves now; it is freed before the next step, and the tween phase checks
  // every target first.
  checkTargets_ = true;
}

void TweenSystem::checkTargets() {
  checkTargets_ = false;
  for (Running& r : running_) {
    if (!world_.resolveObject(at(r.slot).target)) r.flags |= kTargetGone;
  }
}

void TweenSystem::cancel(const GameObject& target) {
  bool any = false;
  for (Running& r : running_) {
    if (!(r.flags & kEnded) && targets(r, target)) {
      r.flags |= kEnded;
      ++ended_;
      any = true;
    }
  }
  if (any && !stepping_) sweep();
}

void TweenSystem::cancelAll() {
  for (Running& r : running_) {
    if (!(r.flags & kEnded)) {
      r.flags |= kEnded;
      ++ended_;
    }
  }
  if (!stepping_) sweep();
}

bool TweenSystem::isTweening(const GameObject& target) const {
  for (const Running& r : running_) {
    if (!(r.flags & kEnded) && targets(r, target)) return true;
  }
  return false;
}

void TweenSystem::pauseAll() {
  for (Running& r : running_) r.flags |= kPaused;
}

void TweenSystem::resumeAll() {
  for (Running& r : running_) r.flags &= static_cast<uint8_t>(~kPaused);
}

int TweenSystem::activeCount() const { return static_cast<int>(running_.size()) - ended_; }

bool TweenSystem::isActive(Handle id) const { return resolve(id) != nullptr; }

void TweenSystem::setEase(Handle id, Ease ease) {
  if (Record* r = resolve(id)) running(*r).ease = ease;
}

void TweenSystem::setLoop(Handle id, TweenLoop loop, int count) {
  if (Record* r = resolve(id)) {
    Running& s = running(*r);
    r->loop = loop;
    r->legs = totalLegs(loop, count);
    s.setBackwards(loop == TweenLoop::PingPong && r->leg % 2 == 1);
  }
}

void TweenSystem::setIgnoreTimeScale(Handle id, bool ignore) {
  if (Record* r = resolve(id)) {
    Running& s = running(*r);
    s.flags = static_cast<uint8_t>(ignore ? s.flags | kRealTime : s.flags & ~kRealTime);
  }
}

void TweenSystem::setOnComplete(Handle id, std::function<void()> onComplete) {
  if (Record* r = resolve(id)) r->onComplete = std::move(onComplete);
}

void TweenSystem::setOnUpdate(Handle id, std::function<void(float)> onUpdate) {
  if (Record* r = resolve(id)) {
    r->onUpdate = std::move(onUpdate);
    Running& s = running(*r);
    s.flags = static_cast<uint8_t>(r->onUpdate ? s.flags | kHasUpdate : s.flags & ~kHasUpdate);
  }
}

void TweenSystem::setPaused(Handle id, bool paused) {
  if (Record* r = resolve(id)) {
    Running& s = running(*r);
    s.flags = static_cast<uint8_t>(paused ? s.flags | kPaused : s.flags & ~kPaused);
  }
}

void TweenSystem::setDelay(Handle id, float seconds) {
  Record* r = resolve(id);
  if (!r) return;
  if (!(running(*r).flags & kBegun)) r->delayLeft = std::max(0.f, seconds);
}

bool TweenSystem::isPaused(Handle id) const {
  const Record* r = resolve(id);
  return r && (running_[r->dense].flags & kPaused);
}

void TweenSystem::cancel(Handle id) {
  if (Record* r = resolve(id)) end(running(*r));
}

// ---- frame ---------------------------------------------------------------------------------------

void TweenSystem::onPhase(FramePhase phase) {
  if (phase != FramePhase::Tweens) return;
  const TimeState& t = world_.time();
  Frame frame{t.deltaTime, t.unscaledDeltaTime, {}};
  // NaN for the flags of any other step: its `elapsed + dt < duration` is false.
  std::fill(std::begin(frame.dtByFlags), std::end(frame.dtByFlags), std::numeric_limits<double>::quiet_NaN());
  if (t.deltaTime > 0) frame.dtByFlags[kBegun] = t.deltaTime;
  if (t.unscaledDeltaTime > 0) frame.dtByFlags[kBegun | kRealTime] = t.unscaledDeltaTime;
  // Tweens made this frame are the newest, at the end: they take their first step next frame, as
  // do those that callbacks start during this loop.
  size_t n = running_.size();
  while (n > 0 && at(running_[n - 1].slot).createdFrame == t.frameCount) --n;
  // Each run of transform tweens with one property and ease goes through the loop made for them.
  constexpr size_t kTransformOps = static_cast<size_t>(Op::RotationZ) + 1;
  static constexpr auto kRuns = []<size_t... K>(std::index_sequence<K...>) {
    return std::array<size_t (TweenSystem::*)(size_t, size_t, const Frame&), kTransformOps * kEaseCount>{
        &TweenSystem::stepRun<static_cast<Op>(K / kEaseCount), static_cast<Ease>(K % kEaseCount)>...};
  }(std::make_index_sequence<kTransformOps * kEaseCount>{});
  // Steps trust each tween's target pointer: after objects were freed, every target is checked
  // against its handle first. When a callback frees objects, the rest of the phase goes through
  // step() resolving each target's handle, and the check runs again at the end.
  if (checkTargets_) checkTargets();
  stepping_ = true;
  bool checking = false;
  for (size_t i = 0; i < n;) {
    const Running& r = running_[i];
    if (checking || r.op > Op::RotationZ) {
      step(i++, frame.scaledDt, frame.realDt, checking);
    } else {
      i = (this->*kRuns[static_cast<size_t>(r.op) * kEaseCount + static_cast<size_t>(r.ease)])(i, n, frame);
    }
    checking = checkTargets_;
  }
  if (checkTargets_) checkTargets();
  stepping_ = false;
  sweep();
}

// The common step, inline: a playing transform tween with no onUpdate, within its current leg.
// It does what step() does in that case, to the bit; anything else goes through step().
template <TweenSystem::Op O, Ease E>
size_t TweenSystem::stepRun(size_t i, size_t n, const Frame& frame) {
  Running* base = running_.data();
  for (; i < n; ++i) {
    Running& r = base[i];
    if (r.op != O || r.ease != E) return i;
    const double elapsed = r.elapsed + frame.dtByFlags[r.flags];
    if (!(elapsed + kTweenTimeEpsilon < r.duration)) {  // another kind of step, or the leg ends
      step(i, frame.scaledDt, frame.realDt, false);
      if (checkTargets_) return i + 1;  // a callback freed an object
      base = running_.data();  // callbacks may have moved it
      continue;
    }
    r.elapsed = elapsed;
    const float u = static_cast<float>(elapsed / r.duration);
    const float eased = easedProgress(E, r.dirFrom + r.dirBy * u);
    Transform& tr = *r.target;
    if constexpr (O == Op::Position) tr.setPosition(mix(r.from, r.to, eased));
    if constexpr (O == Op::LocalPosition) tr.setLocalPosition(mix(r.from, r.to, eased));
    if constexpr (O == Op::LocalScale) tr.setLocalScale(mix(r.from, r.to, eased));
    if constexpr (O == Op::RotationZ) tr.setLocalRotation(mix(r.from.x, r.to.x, eased));
  }
  return n;
}

// Callbacks (readers, setters, onUpdate, onComplete) may start tweens, which may move running_:
// after each one the step looks its record up again.
void TweenSystem::step(size_t i, float scaledDt, float realDt, bool checkTarget) {
  Running* r = &running_[i];
  if (r->flags & (kEnded | kPaused)) return;
  Record& rec = at(r->slot);  // chunk storage: stays put while callbacks create tweens
  // The target lives unless checkTargets() found it gone, or objects were freed during this phase.
  if ((r->flags & kTargetGone) || (checkTarget && !world_.resolveObject(rec.target))) {
    end(*r);  // destroyed: end silently
    return;
  }
  Transform& target = *r->target;
  double dt = (r->flags & kRealTime) ? realDt : scaledDt;
  if (dt <= 0) return;
  if (rec.delayLeft > 0) {
    if (dt + kTweenTimeEpsilon < rec.delayLeft) {
      rec.delayLeft -= static_cast<float>(dt);
      return;
    }
    dt = std::max(0.0, dt - rec.delayLeft);
    rec.delayLeft = 0;
  }
  if (!(r->flags & kBegun)) {
    r->flags |= kBegun;
    begin(i, target);
    r = &running_[i];
    if (r->flags & kEnded) return;
  }

  const double duration = r->duration;
  const int legs = rec.legs;
  bool done = duration <= 0;
  if (!done) {
    r->elapsed += dt;
    if (r->elapsed + kTweenTimeEpsilon >= duration) {
      const double passed = std::floor((r->elapsed + kTweenTimeEpsilon) / duration);
      if (legs > 0 && rec.leg + passed >= legs) {
        done = true;
      } else {
        rec.leg = legs > 0 ? rec.leg + static_cast<int>(passed)
                           : (rec.leg + static_cast<int>(std::fmod(passed, 2.0))) % 2;
        r->elapsed = std::max(0.0, r->elapsed - passed * duration);
      }
    }
  }
  const bool pingPong = rec.loop == TweenLoop::PingPong;
  float eased;
  if (done) {
    rec.leg = legs > 0 ? legs - 1 : 0;
    eased = pingPong && rec.leg % 2 == 1 ? 0.f : 1.f;
  } else {
    const float u = static_cast<float>(r->elapsed / duration);
    eased = easedProgress(r->ease, pingPong && rec.leg % 2 == 1 ? 1 - u : u);
  }
  r->setBackwards(pingPong && rec.leg % 2 == 1);

  Transform& tr = target;
  switch (r->op) {
    case Op::Position: tr.setPosition(mix(r->from, r->to, eased)); break;
    case Op::LocalPosition: tr.setLocalPosition(mix(r->from, r->to, eased)); break;
    case Op::LocalScale: tr.setLocalScale(mix(r->from, r->to, eased)); break;
    case Op::RotationZ: tr.setLocalRotation(mix(r->from.x, r->to.x, eased)); break;
    case Op::Value:
    case Op::Color:
    case Op::Path:
      applyThroughRecord(i, target, eased);
      r = &running_[i];
      if (r->flags & kEnded) return;  // the setter ended it
      break;
  }
  if (r->flags & kHasUpdate) {
    rec.onUpdate(eased);
    r = &running_[i];
    if (r->flags & kEnded) return;
  }
  if (done) {
    // Ended before the completion runs: it may start tweens on the same target, or cancel them.
    std::function<void()> complete = std::move(rec.onComplete);
    rec.onComplete = nullptr;
    end(*r);
    if (complete) complete();
  }
}

void TweenSystem::begin(size_t i, const Transform& tr) {
  Running& s = running_[i];
  Record& r = at(s.slot);
  switch (s.op) {
    case Op::Position: s.from = tr.position(); break;
    case Op::LocalPosition: s.from = tr.localPosition(); break;
    case Op::LocalScale: s.from = tr.localScale(); break;
    case Op::RotationZ: s.from = {tr.localRotation(), 0, 0}; break;
    case Op::Value:
      if (r.getFloat) {
        const float from = r.getFloat();
        running_[i].from = {from, 0, 0};
      }
      break;
    case Op::Color:
      if (r.getColor) r.fromColor = r.getColor();
      break;
    case Op::Path:
      r.path[0] = tr.position();
      r.pathLength[0] = 0;
      for (size_t k = 1; k < r.path.size(); ++k) {
        r.pathLength[k] = r.pathLength[k - 1] + distance(r.path[k - 1], r.path[k]);
      }
      break;
  }
}

void TweenSystem::applyThroughRecord(size_t i, Transform& tr, float eased) {
  const Running& s = running_[i];
  Record& r = at(s.slot);
  switch (s.op) {
    case Op::Value:
      if (r.setFloat) r.setFloat(mix(s.from.x, s.to.x, eased));
      break;
    case Op::Color:
      if (r.setColor) r.setColor(mix(r.fromColor, r.toColor, eased));
      break;
    case Op::Path: {
      const float total = r.pathLength.back();
      if (eased >= 1 || total <= 0) {
        tr.setPosition(eased >= 1 ? r.path.back() : r.path.front());
        break;
      }
      if (eased <= 0) {
        tr.setPosition(r.path.front());
        break;
      }
      const float sLen = eased * total;
      const auto it = std::upper_bound(r.pathLength.begin(), r.pathLength.end(), sLen);
      const size_t k = static_cast<size_t>(it - r.pathLength.begin());  // 1 <= k < size
      const float seg = r.pathLength[k] - r.pathLength[k - 1];
      const float f = seg > 0 ? (sLen - r.pathLength[k - 1]) / seg : 1.f;
      tr.setPosition(mix(r.path[k - 1], r.path[k], f));
      break;
    }
    default: break;
  }
}

void TweenSystem::sweep() {
  if (sweeping_ || ended_ == 0) return;
  sweeping_ = true;
  size_t kept = 0;
  for (size_t i = 0; i < running_.size(); ++i) {
    const Running& s = running_[i];
    if (s.flags & kEnded) {
      at(s.slot).dense = kNotRunning;
      released_.push_back(s.slot);
      continue;
    }
    if (kept != i) {
      running_[kept] = s;
      at(s.slot).dense = static_cast<uint32_t>(kept);
    }
    ++kept;
  }
  running_.resize(kept);
  ended_ = 0;
  // Callbacks are released before the slots go back to the free list: their captures' destructors
  // may run code that starts tweens, which must not land in a slot being cleared.
  for (uint32_t slot : released_) {
    Record& r = at(slot);
    r.onComplete = nullptr;
    r.onUpdate = nullptr;
    r.setFloat = nullptr;
    r.getFloat = nullptr;
    r.setColor = nullptr;
    r.getColor = nullptr;
    r.path.clear();
  }
  for (uint32_t slot : released_) {
    Record& r = at(slot);
    if (++r.generation == 0) r.generation = 1;
    free_.push_back(slot);
  }
  released_.clear();
  sweeping_ = false;
}

}  // namespace qv
