#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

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
int totalLegs(const TweenDef& d) {
  switch (d.loop) {
    case TweenLoop::Once: return 1;
    case TweenLoop::Clamp: return d.loopCount > 0 ? d.loopCount : 0;
    case TweenLoop::PingPong: return d.loopCount > 0 ? 2 * d.loopCount : 0;
  }
  return 1;
}

}  // namespace

struct TweenSystem::Record {
  // What every step reads comes first, to share cache lines.
  State state = State::Free;
  Kind kind = Kind::Transform;
  Property property = Property::Position;
  bool paused = false;
  bool begun = false;
  uint32_t generation = 1;
  Handle target{};
  uint64_t createdFrame = 0;
  double elapsed = 0;              // seconds into the current leg
  float delayLeft = 0;
  int leg = 0;                     // legs finished (for endless loops: only its parity counts)
  Vec3 from{}, to{};
  Color fromColor{}, toColor{};
  TweenDef def;
  std::function<void(float)> setFloat;
  std::function<void(Color)> setColor;
  std::function<float()> getFloat;
  std::function<Color()> getColor;
  std::vector<Vec3> path;          // path[0] is where the target stood when playing began
  std::vector<float> pathLength;   // distance along the path to each point
};

TweenSystem::TweenSystem(World& world) : world_(world) {}
TweenSystem::~TweenSystem() = default;

TweenSystem::Record& TweenSystem::at(uint32_t index) const {
  return chunks_[index >> kChunkShift][index & (kChunkSize - 1)];
}

TweenSystem::Record* TweenSystem::resolve(Handle id) const {
  if (!id || id.world != world_.id() || id.index >= slotCount_) return nullptr;
  Record& r = at(id.index);
  return r.generation == id.generation && r.state == State::Alive ? &r : nullptr;
}

TweenSystem::Record& TweenSystem::allocate(GameObject& target, Kind kind, TweenDef def, Handle& id) {
  if (free_.empty()) {
    chunks_.push_back(std::make_unique<Record[]>(kChunkSize));
    const uint32_t first = slotCount_;
    slotCount_ += kChunkSize;
    free_.reserve(slotCount_);
    active_.reserve(slotCount_);
    released_.reserve(slotCount_);
    for (uint32_t i = slotCount_; i > first; --i) free_.push_back(i - 1);
  }
  const uint32_t index = free_.back();
  free_.pop_back();
  Record& r = at(index);
  r.def = std::move(def);
  r.kind = kind;
  r.target = target.handle();
  r.createdFrame = world_.time().frameCount;
  r.elapsed = 0;
  r.delayLeft = std::max(0.f, r.def.delay);
  r.leg = 0;
  r.state = State::Alive;
  r.paused = false;
  r.begun = false;
  active_.push_back(index);
  id = {index, r.generation, world_.id()};
  return r;
}

TweenHandle TweenSystem::add(GameObject& target, Property property, Vec3 to, TweenDef def) {
  Handle id;
  Record& r = allocate(target, Kind::Transform, std::move(def), id);
  r.property = property;
  r.to = to;
  return TweenHandle(id);
}

TweenHandle TweenSystem::addValue(GameObject& target, std::function<float()> from, float to,
                                  std::function<void(float)> set, TweenDef def) {
  Handle id;
  Record& r = allocate(target, Kind::Value, std::move(def), id);
  r.getFloat = std::move(from);
  r.setFloat = std::move(set);
  r.from = {};
  r.to = {to, 0, 0};
  return TweenHandle(id);
}

TweenHandle TweenSystem::addColor(GameObject& target, std::function<Color()> from, Color to,
                                  std::function<void(Color)> set, TweenDef def) {
  Handle id;
  Record& r = allocate(target, Kind::Color, std::move(def), id);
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
  Record& r = allocate(target, Kind::Path, std::move(def), id);
  r.path.clear();
  r.path.push_back({});
  r.path.insert(r.path.end(), points.begin(), points.end());
  r.pathLength.assign(r.path.size(), 0.f);  // sized now so that beginning to play allocates nothing
  return TweenHandle(id);
}

// ---- paths ---------------------------------------------------------------------------------------

void TweenSystem::registerPath(std::string name, std::vector<Vec3> points) {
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

void TweenSystem::end(Record& r) {
  r.state = State::Ended;
  ++ended_;
  if (!stepping_) sweep();
}

void TweenSystem::cancel(const GameObject& target) {
  const Handle h = target.handle();
  bool any = false;
  for (uint32_t i : active_) {
    Record& r = at(i);
    if (r.state == State::Alive && r.target == h) {
      r.state = State::Ended;
      ++ended_;
      any = true;
    }
  }
  if (any && !stepping_) sweep();
}

void TweenSystem::cancelAll() {
  for (uint32_t i : active_) {
    Record& r = at(i);
    if (r.state == State::Alive) {
      r.state = State::Ended;
      ++ended_;
    }
  }
  if (!stepping_) sweep();
}

bool TweenSystem::isTweening(const GameObject& target) const {
  const Handle h = target.handle();
  for (uint32_t i : active_) {
    const Record& r = at(i);
    if (r.state == State::Alive && r.target == h) return true;
  }
  return false;
}

void TweenSystem::pauseAll() {
  for (uint32_t i : active_) at(i).paused = true;
}

void TweenSystem::resumeAll() {
  for (uint32_t i : active_) at(i).paused = false;
}

int TweenSystem::activeCount() const { return static_cast<int>(active_.size()) - ended_; }

bool TweenSystem::isActive(Handle id) const { return resolve(id) != nullptr; }

TweenDef* TweenSystem::def(Handle id) {
  Record* r = resolve(id);
  return r ? &r->def : nullptr;
}

void TweenSystem::setPaused(Handle id, bool paused) {
  if (Record* r = resolve(id)) r->paused = paused;
}

void TweenSystem::setDelay(Handle id, float seconds) {
  Record* r = resolve(id);
  if (!r || r->begun) return;
  r->def.delay = seconds;
  r->delayLeft = std::max(0.f, seconds);
}

bool TweenSystem::isPaused(Handle id) const {
  const Record* r = resolve(id);
  return r && r->paused;
}

void TweenSystem::cancel(Handle id) {
  if (Record* r = resolve(id)) end(*r);
}

// ---- frame ---------------------------------------------------------------------------------------

void TweenSystem::onPhase(FramePhase phase) {
  if (phase != FramePhase::Tweens) return;
  const TimeState& t = world_.time();
  stepping_ = true;
  // Tweens started by callbacks are appended and take their first step next frame.
  const size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) step(active_[i], t.deltaTime, t.unscaledDeltaTime, t.frameCount);
  stepping_ = false;
  sweep();
}

void TweenSystem::step(uint32_t index, float scaledDt, float realDt, uint64_t frame) {
  Record& r = at(index);  // chunk storage: stays valid while callbacks create tweens
  if (r.state != State::Alive || r.paused || r.createdFrame == frame) return;
  GameObject* target = world_.resolveObject(r.target);
  if (!target) {  // destroyed: end silently
    end(r);
    return;
  }
  double dt = r.def.ignoreTimeScale ? realDt : scaledDt;
  if (dt <= 0) return;
  if (r.delayLeft > 0) {
    if (dt + kTweenTimeEpsilon < r.delayLeft) {
      r.delayLeft -= static_cast<float>(dt);
      return;
    }
    dt = std::max(0.0, dt - r.delayLeft);
    r.delayLeft = 0;
  }
  if (!r.begun) {
    r.begun = true;
    begin(r, *target);
    if (r.state != State::Alive) return;
  }

  const double duration = r.def.duration;
  const int legs = totalLegs(r.def);
  bool done = duration <= 0;
  if (!done) {
    r.elapsed += dt;
    if (r.elapsed + kTweenTimeEpsilon >= duration) {
      const double passed = std::floor((r.elapsed + kTweenTimeEpsilon) / duration);
      if (legs > 0 && r.leg + passed >= legs) {
        done = true;
      } else {
        r.leg = legs > 0 ? r.leg + static_cast<int>(passed) : (r.leg + static_cast<int>(std::fmod(passed, 2.0))) % 2;
        r.elapsed = std::max(0.0, r.elapsed - passed * duration);
      }
    }
  }
  float eased;
  if (done) {
    r.leg = legs > 0 ? legs - 1 : 0;
    const bool backwards = r.def.loop == TweenLoop::PingPong && r.leg % 2 == 1;
    eased = backwards ? 0.f : 1.f;
  } else {
    const bool backwards = r.def.loop == TweenLoop::PingPong && r.leg % 2 == 1;
    const float u = static_cast<float>(r.elapsed / duration);
    eased = evaluate(r.def.ease, backwards ? 1 - u : u);
  }

  apply(r, *target, eased);
  if (r.state != State::Alive) return;  // the setter ended it
  if (r.def.onUpdate) {
    r.def.onUpdate(eased);
    if (r.state != State::Alive) return;
  }
  if (done) {
    // Ended before the completion runs: it may start tweens on the same target, or cancel them.
    std::function<void()> complete = std::move(r.def.onComplete);
    r.def.onComplete = nullptr;
    end(r);
    if (complete) complete();
  }
}

void TweenSystem::begin(Record& r, GameObject& target) {
  Transform& tr = target.transform();
  switch (r.kind) {
    case Kind::Transform:
      switch (r.property) {
        case Property::Position: r.from = tr.position(); break;
        case Property::LocalPosition: r.from = tr.localPosition(); break;
        case Property::LocalScale: r.from = tr.localScale(); break;
        case Property::RotationZ: r.from = {tr.localRotation(), 0, 0}; break;
      }
      break;
    case Kind::Value:
      if (r.getFloat) r.from = {r.getFloat(), 0, 0};
      break;
    case Kind::Color:
      if (r.getColor) r.fromColor = r.getColor();
      break;
    case Kind::Path:
      r.path[0] = tr.position();
      r.pathLength[0] = 0;
      for (size_t i = 1; i < r.path.size(); ++i) {
        r.pathLength[i] = r.pathLength[i - 1] + distance(r.path[i - 1], r.path[i]);
      }
      break;
  }
}

void TweenSystem::apply(Record& r, GameObject& target, float eased) {
  Transform& tr = target.transform();
  switch (r.kind) {
    case Kind::Transform: {
      const Vec3 v = mix(r.from, r.to, eased);
      switch (r.property) {
        case Property::Position: tr.setPosition(v); break;
        case Property::LocalPosition: tr.setLocalPosition(v); break;
        case Property::LocalScale: tr.setLocalScale(v); break;
        case Property::RotationZ: tr.setLocalRotation(v.x); break;
      }
      break;
    }
    case Kind::Value:
      if (r.setFloat) r.setFloat(mix(r.from.x, r.to.x, eased));
      break;
    case Kind::Color:
      if (r.setColor) r.setColor(mix(r.fromColor, r.toColor, eased));
      break;
    case Kind::Path: {
      const float total = r.pathLength.back();
      if (eased >= 1 || total <= 0) {
        tr.setPosition(eased >= 1 ? r.path.back() : r.path.front());
        break;
      }
      if (eased <= 0) {
        tr.setPosition(r.path.front());
        break;
      }
      const float s = eased * total;
      const auto it = std::upper_bound(r.pathLength.begin(), r.pathLength.end(), s);
      const size_t i = static_cast<size_t>(it - r.pathLength.begin());  // 1 <= i < size
      const float seg = r.pathLength[i] - r.pathLength[i - 1];
      const float f = seg > 0 ? (s - r.pathLength[i - 1]) / seg : 1.f;
      tr.setPosition(mix(r.path[i - 1], r.path[i], f));
      break;
    }
  }
}

void TweenSystem::sweep() {
  if (sweeping_ || ended_ == 0) return;
  sweeping_ = true;
  std::erase_if(active_, [this](uint32_t i) {
    if (at(i).state != State::Ended) return false;
    released_.push_back(i);
    return true;
  });
  ended_ = 0;
  // Callbacks are released before the slots go back to the free list: their captures' destructors
  // may run code that starts tweens, which must not land in a slot being cleared.
  for (uint32_t i : released_) {
    Record& r = at(i);
    r.def = TweenDef{};
    r.setFloat = nullptr;
    r.getFloat = nullptr;
    r.setColor = nullptr;
    r.getColor = nullptr;
    r.path.clear();
  }
  for (uint32_t i : released_) {
    Record& r = at(i);
    r.state = State::Free;
    if (++r.generation == 0) r.generation = 1;
    free_.push_back(i);
  }
  released_.clear();
  sweeping_ = false;
}

}  // namespace qv
