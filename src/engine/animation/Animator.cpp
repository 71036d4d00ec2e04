#include "engine/animation/Animator.h"

#include <cmath>
#include <limits>

#include "engine/animation/AnimatedProperties.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace qv {

namespace {
// Frame times summed in floats land a hair off key and event times; this much slack decides for
// the earlier frame, and consecutive frames still tile the timeline without gaps or overlaps.
constexpr double kEps = 1e-5;
// A tiny looping clip in a long frame: events of at most this many passes fire, the rest is skipped.
constexpr int kMaxPassesPerFrame = 64;

AnimatedProperties* graphicOf(GameObject& object) {
  for (const auto& c : object.components()) {
    if (auto* p = componentCast<AnimatedProperties>(c.get())) return p;
  }
  return nullptr;
}

// The name getters return references, so the empty name needs storage that outlives the call.
const std::string kNoName;
}  // namespace

void Animator::describe(OpTable<Animator>& ops) {
  ops.add("Play", &Animator::playByName);
  ops.add("Rebind", &Animator::rebind);
}

// States ----------------------------------------------------------------------------------------

void Animator::addState(std::string name, AnimationClipPtr clip) {
  QV_ASSERT(clip != nullptr, "an animator state needs a clip");
  // Replacing a clip in place keeps the state's index, so default_, current_ and pending_ stay
  // valid. If that state is playing, its time carries on in the new clip.
  if (int i = findState(name); i >= 0) {
    states_[i].clip = std::move(clip);
    return;
  }
  states_.push_back({std::move(name), std::move(clip)});
  if (default_ < 0) default_ = 0;
}

void Animator::setDefaultState(std::string_view name) {
  const int i = findState(name);
  if (i < 0) {
    Log::error(LogTag::Animator, "object \"" + gameObject().name() + "\" has no state \"" + std::string(name) + "\"");
    return;
  }
  // The state now playing is not interrupted; the new default counts the next time a default state
  // is entered.
  default_ = i;
}

const std::string& Animator::defaultState() const { return default_ >= 0 ? states_[default_].name : kNoName; }
bool Animator::hasState(std::string_view name) const { return findState(name) >= 0; }
void Animator::addTransition(Transition transition) { transitions_.push_back(std::move(transition)); }
void Animator::addTransition(std::string from, std::string to, std::string parameter, bool value) {
  transitions_.push_back({std::move(from), std::move(to), std::move(parameter), value, false});
}
void Animator::addTransitionAfterEnd(std::string from, std::string to) {
  transitions_.push_back({std::move(from), std::move(to), "", true, true});
}

int Animator::findState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i) if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

// The state the animator is in, or enters on its next update.
int Animator::shownState() const {
  if (pending_ >= 0) return pending_;
  if (enterOnUpdate_ || current_ < 0) return default_;
  return current_;
}

// Playing --------------------------------------------------------------------------------------

void Animator::play(std::string_view state) {
  const int i = findState(state);
  if (i < 0) {
    Log::error(LogTag::Animator, "object \"" + gameObject().name() + "\" has no state \"" + std::string(state) + "\"");
    return;
  }
  if (!isActiveAndEnabled()) {
    // Only remembered here: onEnable() asks for an entry, and the next update prefers this state
    // to the default. Of several calls made while off, the last wins.
    pending_ = i;
    return;
  }
  pending_ = -1;
  // Without this, a play() made between enabling and the first update would be overwritten by the
  // default state.
  enterOnUpdate_ = false;
  enter(i);
  applyPose(0);
}

void Animator::rebind() {
  pending_ = -1;
  if (!isActiveAndEnabled() || default_ < 0) return;  // enabling restarts the default state anyway
  enterOnUpdate_ = false;
  enter(default_);
  applyPose(0);
}

// Only stores the value; transitions read it at their next check. Taking a transition does not
// reset it, so the caller must clear a flag meant to act once.
void Animator::setBool(std::string_view name, bool value) {
  for (auto& [n, v] : bools_) {
    if (n == name) {
      v = value;
      return;
    }
  }
  bools_.emplace_back(std::string(name), value);
}

bool Animator::getBool(std::string_view name) const {
  for (const auto& [n, v] : bools_) if (n == name) return v;
  return false;
}

const std::string& Animator::currentStateName() const {
  const int s = shownState();
  return s >= 0 ? states_[s].name : kNoName;
}

const AnimationClip* Animator::currentClip() const {
  const int s = shownState();
  return s >= 0 ? states_[s].clip.get() : nullptr;
}

bool Animator::isPlaying() const {
  const AnimationClip* clip = currentClip();
  if (!clip || !isActiveAndEnabled()) return false;
  if (pending_ >= 0 || enterOnUpdate_ || current_ < 0) return true;
  // ended_ is also set when a looping clip wraps, so loop() has to be tested first.
  return clip->loop() || !ended_;
}

float Animator::normalizedTime() const {
  if (pending_ >= 0 || enterOnUpdate_ || current_ < 0) return 0;
  const double length = states_[current_].clip->length();
  if (length <= 0) return ended_ ? 1.f : 0.f;
  // With length 0.5, two loops done and time 0.25 this is (1 + 0.25) / 0.5 = 2.5. A non-looping
  // clip keeps loops_ at 0 and stops at 1.
  return static_cast<float>((loops_ * length + time_) / length);
}

void Animator::onEnable() { enterOnUpdate_ = true; }

// Resets the playback state but applies no pose; callers follow it with applyPose(0) or advance().
// atStart_ lets events at time 0 fire in the first advance.
void Animator::enter(int state) {
  current_ = state;
  time_ = 0;
  loops_ = 0;
  atStart_ = true;
  ended_ = false;
  ++generation_;
}

// Takes the first matching transition in the order added, and at most one per call, so a chain of
// states cannot spin within one check.
bool Animator::checkTransitions() {
  if (current_ < 0) return false;
  const std::string& now = states_[current_].name;
  for (const Transition& t : transitions_) {
    // A transition from any state skips its own target, or it would restart that state on each
    // check while its condition holds. One that names its source state may lead back to the same
    // state.
    if (t.from.empty() ? t.to == now : t.from != now) continue;
    if (!t.parameter.empty() && getBool(t.parameter) != t.value) continue;
    if (t.afterEnd && !ended_) continue;
    const int to = findState(t.to);
    if (to < 0) {
      if (warnOnce("transition:" + t.to)) {
        Log::error(LogTag::Animator, "object \"" + gameObject().name() + "\": transition from \"" + now +
                                   "\" goes to a missing state \"" + t.to + "\"");
      }
      continue;
    }
    enter(to);
    return true;
  }
  return false;
}

// Frame ----------------------------------------------------------------------------------------

void Animator::update() {
  if (enterOnUpdate_) {
    enterOnUpdate_ = false;
    const int s = pending_ >= 0 ? pending_ : default_;
    pending_ = -1;
    if (s >= 0) enter(s);
  }
  // Reached when the animator was enabled before it had any state and one was added since.
  if (current_ < 0) {
    if (default_ < 0) return;
    enter(default_);
  }
  const TimeState& t = world().time();
  const float frame = updateMode_ == UpdateMode::UnscaledTime ? t.unscaledDeltaTime : t.deltaTime;
  checkTransitions();
  advance(static_cast<double>(frame) * speed_);
}

void Animator::advance(double seconds) {
  // addState() called from an event may swap the state's clip, so this copy keeps the old one
  // alive until the frame is done.
  const AnimationClipPtr clip = states_[current_].clip;  // held: an event may replace the state
  const double length = clip->length();
  const unsigned generation = generation_;
  const double from = time_;
  const bool passStart = atStart_;
  // Cleared before any pose or event runs, so that a re-entry caused by one of them can set it
  // again.
  atStart_ = false;

  if (length <= 0) {
    applyPose(0);
    // A clip without length counts as ended at once: its events all fire a single time, while its
    // pose is applied on each update.
    if (!ended_) {
      ended_ = true;
      if (!fireEvents(0, 0, true, true)) return;
    }
  } else if (clip->loop()) {
    double to = time_ + seconds;
    int passes = 0;
    // With length 0.5, time 0.4 and a step of 0.7, `to` is 1.1: two passes wrap and 0.1 remains.
    // Events then fire for 0.4 to 0.5, for one whole pass, and for 0 to 0.1.
    while (to + kEps >= length && passes < kMaxPassesPerFrame) {
      to -= length;
      ++passes;
    }
    // Still past the end after the pass limit: fmod drops the remaining passes, which are neither
    // counted in loops_ nor given events.
    if (to + kEps >= length) to = std::fmod(to, length);
    // The tolerance can wrap a time just short of the length, which leaves `to` slightly below
    // zero.
    to = std::max(to, 0.0);
    // Time and loop count are stored before the pose and the events, because either may enter a
    // state, whose fresh values must not be overwritten.
    time_ = to;
    loops_ += passes;
    if (passes > 0) ended_ = true;
    applyPose(to);
    if (generation != generation_) return;
    double passFrom = from;
    bool start = passStart;
    for (int i = 0; i < passes; ++i) {
      if (!fireEvents(passFrom, length, start, true)) return;
      // From the second pass on, events start at time 0, and `start` includes those exactly there.
      passFrom = 0;
      start = true;
    }
    if (!fireEvents(passFrom, to, start, false)) return;
  } else {
    if (ended_) {
      // The last frame is applied again on each update, so outside changes to animated properties
      // do not last while the clip holds.
      applyPose(length);
    } else {
      const bool reached = time_ + seconds + kEps >= length;
      // Snapping to the length makes the final pose and normalizedTime() exact even if the summed
      // time fell a hair short.
      time_ = reached ? length : time_ + seconds;
      ended_ = reached;
      applyPose(time_);
      if (generation != generation_) return;
      if (!fireEvents(from, time_, passStart, reached)) return;
    }
  }
  // A second check lets a state that waits for the clip's end show its first frame in this same
  // frame. It is skipped if an event or hook has already entered another state, which would
  // otherwise be overridden.
  if (ended_ && generation == generation_ && isActiveAndEnabled() && checkTransitions()) applyPose(0);
}

bool Animator::fireEvents(double from, double to, bool passStart, bool passEnd) {
  const AnimationClipPtr clip = states_[current_].clip;
  const unsigned generation = generation_;
  for (const AnimationClip::Event& e : clip->events()) {
    // If a frame ends at 0.299995, an event at 0.3 is within the tolerance and fires. The next
    // frame starts from 0.299995 and skips it by the same tolerance, so it fires once.
    if (!passStart && e.time <= from + kEps) continue;
    if (!passEnd && e.time > to + kEps) break;
    send(e);
    // The remaining events belong to a pass that no longer runs, so they are dropped.
    if (generation != generation_ || !isActiveAndEnabled()) return false;
  }
  return true;
}

bool Animator::receives(std::string_view operation) const {
  for (const auto& c : gameObject().components()) {
    auto* b = dynamic_cast<const Behaviour*>(c.get());
    if (b && b->hasOperation(operation)) return true;
  }
  return false;
}

void Animator::boundOperations(std::vector<Binding>& out) const {
  for (const State& s : states_) {
    if (!s.clip) continue;
    for (const AnimationClip::Event& e : s.clip->events()) {
      out.push_back({"event of clip \"" + s.clip->name() + "\"", e.operation, receives(e.operation)});
    }
  }
}

void Animator::send(const AnimationClip::Event& event) {
  // By index: an operation may add components (the list grows; removals wait for the frame end).
  const auto& components = gameObject().components();
  bool received = false;
  for (size_t i = 0; i < components.size(); ++i) {
    auto* b = componentCast<Behaviour>(components[i].get());
    if (!b || !b->hasOperation(event.operation)) continue;
    received = true;
    b->call(event.operation, event.arg);
  }
  if (!received && warnOnce("event:" + event.operation)) {
    Log::error(LogTag::Animator, "object \"" + gameObject().name() + "\": no behaviour receives event \"" +
                               event.operation + "\" of clip \"" + states_[current_].clip->name() + "\"");
  }
}

void Animator::applyPose(double time) {
  if (current_ < 0) return;
  const AnimationClipPtr clip = states_[current_].clip;
  const float t = static_cast<float>(time);
  for (const auto& track : clip->positions()) {
    if (GameObject* o = target(track.path, *clip)) o->transform().setLocalPosition(AnimationClip::sample(track, t));
  }
  for (const auto& track : clip->scales()) {
    if (GameObject* o = target(track.path, *clip)) o->transform().setLocalScale(AnimationClip::sample(track, t));
  }
  for (const auto& track : clip->rotations()) {
    if (GameObject* o = target(track.path, *clip)) o->transform().setLocalRotation(AnimationClip::sample(track, t));
  }
  for (const auto& track : clip->colors()) {
    GameObject* o = target(track.path, *clip);
    if (!o) continue;
    if (AnimatedProperties* g = graphicOf(*o)) {
      g->setAnimatedColor(AnimationClip::sample(track, t));
    } else if (warnOnce("graphic:" + track.path)) {
      Log::error(LogTag::Animator, "object \"" + gameObject().name() + "\": clip \"" + clip->name() + "\" animates \"" +
                                 track.path + "\", which has no graphic for colour or fill");
    }
  }
  for (const auto& track : clip->fills()) {
    GameObject* o = target(track.path, *clip);
    if (!o) continue;
    if (AnimatedProperties* g = graphicOf(*o)) {
      g->setAnimatedFill(AnimationClip::sample(track, t));
    } else if (warnOnce("graphic:" + track.path)) {
      Log::error(LogTag::Animator, "object \"" + gameObject().name() + "\": clip \"" + clip->name() + "\" animates \"" +
                                 track.path + "\", which has no graphic for colour or fill");
    }
  }
  // Last: switching objects off runs their hooks, possibly this animator's own onDisable.
  for (const auto& track : clip->actives()) {
    if (GameObject* o = target(track.path, *clip)) {
      const bool on = AnimationClip::sample(track, t);
      // Poses are applied each frame; the test keeps a held key from calling setActive() again and
      // again.
      if (o->activeSelf() != on) o->setActive(on);
    }
  }
}

// The path is looked up anew for each track and pose, so objects added, removed or renamed during
// play are noticed, at the cost of a search each time.
GameObject* Animator::target(const std::string& path, const AnimationClip& clip) {
  if (path.empty()) return &gameObject();
  if (Transform* t = transform().find(path)) return &t->gameObject();
  if (warnOnce("path:" + path)) {
    Log::error(LogTag::Animator, "object \"" + gameObject().name() + "\": clip \"" + clip.name() + "\" animates \"" +
                               path + "\", which does not exist");
  }
  return nullptr;
}

// Callers prefix the key with the kind of problem, so the same path can be reported once for each
// kind. The list is never cleared, not even by rebind().
bool Animator::warnOnce(std::string key) {
  for (const auto& k : warned_) if (k == key) return false;
  warned_.push_back(std::move(key));
  return true;
}

}  // namespace qv
