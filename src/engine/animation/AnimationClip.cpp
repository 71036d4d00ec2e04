/*
 * Stores keyframe tracks and events in time order and computes a track's value at a given time.
 * The add methods sort on the way in, and the rest depends on that: sampling finds its key by
 * binary search, and length() reads only the last key of each track and the last event. Sampling
 * is static and keeps no position between calls, so one clip can serve several players at
 * different times.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace qv {

namespace {

template <class T>
AnimationClip::Track<T> makeTrack(std::string path, std::vector<AnimationClip::Key<T>> keys) {
  // The sort must be stable: two keys at the same time make a jump, and their given order decides
  // which value comes before it and which after.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  return {std::move(path), std::move(keys)};
}

// Index of the last key at or before `time`; -1 when time lies before the first key.
template <class T>
int keyAtOrBefore(const std::vector<AnimationClip::Key<T>>& keys, float time) {
  // With keys at 0, 0.3 and 0.5, time 0.3 finds the key at 0.5, so the result is index 1. Among
  // equal times the last key wins.
  auto it = std::upper_bound(keys.begin(), keys.end(), time,
                             [](float t, const auto& k) { return t < k.time; });
  return static_cast<int>(it - keys.begin()) - 1;
}

template <class T>
T interpolate(const AnimationClip::Track<T>& track, float time) {
  const auto& keys = track.keys;
  if (keys.empty()) return T{};
  const int i = keyAtOrBefore(keys, time);
  if (i < 0) return keys.front().value;
  if (i + 1 >= static_cast<int>(keys.size())) return keys.back().value;
  const auto& a = keys[i];
  const auto& b = keys[i + 1];
  const float span = b.time - a.time;
  // The search already puts b.time after `time`, so this only guards the division below.
  if (span <= 0) return b.value;
  return lerp(a.value, b.value, (time - a.time) / span);
}

template <class T>
float lastTime(const std::vector<AnimationClip::Track<T>>& tracks) {
  float t = 0;
  for (const auto& track : tracks) if (!track.keys.empty()) t = std::max(t, track.keys.back().time);
  return t;
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {}

// Without a set length this is computed anew on each call, so keys and events added later still
// count. A clip whose keys all lie at time 0 has length 0, which players must handle.
float AnimationClip::length() const {
  if (length_ > 0) return length_;
  float t = std::max({lastTime(positions_), lastTime(scales_), lastTime(rotations_), lastTime(colors_),
                      lastTime(fills_), lastTime(actives_)});
  if (!events_.empty()) t = std::max(t, events_.back().time);
  return t;
}

void AnimationClip::addPosition(std::string path, std::vector<Key<Vec3>> keys) {
  positions_.push_back(makeTrack(std::move(path), std::move(keys)));
}
void AnimationClip::addScale(std::string path, std::vector<Key<Vec3>> keys) {
  scales_.push_back(makeTrack(std::move(path), std::move(keys)));
}
void AnimationClip::addRotation(std::string path, std::vector<Key<float>> keys) {
  rotations_.push_back(makeTrack(std::move(path), std::move(keys)));
}
void AnimationClip::addColor(std::string path, std::vector<Key<Color>> keys) {
  colors_.push_back(makeTrack(std::move(path), std::move(keys)));
}
void AnimationClip::addFill(std::string path, std::vector<Key<float>> keys) {
  fills_.push_back(makeTrack(std::move(path), std::move(keys)));
}
void AnimationClip::addActive(std::string path, std::vector<Key<bool>> keys) {
  actives_.push_back(makeTrack(std::move(path), std::move(keys)));
}

void AnimationClip::addEvent(float time, std::string operation, OpArg arg) {
  Event e{time, std::move(operation), std::move(arg)};
  // Inserting after events of equal time makes simultaneous events fire in the order they were
  // added.
  auto at = std::upper_bound(events_.begin(), events_.end(), time,
                             [](float t, const Event& x) { return t < x.time; });
  events_.insert(at, std::move(e));
}

Vec3 AnimationClip::sample(const Track<Vec3>& track, float time) { return interpolate(track, time); }
float AnimationClip::sample(const Track<float>& track, float time) { return interpolate(track, time); }
Color AnimationClip::sample(const Track<Color>& track, float time) { return interpolate(track, time); }

bool AnimationClip::sample(const Track<bool>& track, float time) {
  if (track.keys.empty()) return false;
  // A flag cannot be blended, so the key at or before `time` holds; index -1, before the first
  // key, is raised to 0 to give the first value.
  const int i = keyAtOrBefore(track.keys, time);
  return track.keys[std::max(i, 0)].value;
}

}  // namespace qv
