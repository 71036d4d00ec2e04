#pragma once
// An animation clip: keyframe tracks and timed events, played by an Animator (Animator.h).
//
// A track animates one property of one object, named by its path below the animator's object
// ("" = the animator's own object, "Panel/Star" = a descendant, as Transform::find takes it).
// Properties: local position, local scale, local rotation (degrees), colour and fill amount (of
// a graphic implementing AnimatedProperties), and the active flag. Values between keys are
// linear; the active flag steps (a key holds until the next). Before the first key the first
// value holds, after the last the last one does.
//
// An event names an operation and its argument; at its time the animator calls it on every
// behaviour of its own object that has the operation (Behaviour::hasOperation).
//
//   auto clip = std::make_shared<AnimationClip>("Pop", 0.5f);
//   clip->addScale("Star", {{0, {0, 0, 1}}, {0.3f, {1.2f, 1.2f, 1}}, {0.5f, Vec3::one()}});
//   clip->addActive("Glow", {{0, false}, {0.3f, true}});
//   clip->addEvent(0.5f, "OnPopped");
//
// Clips are immutable once handed to an animator and may be shared by many.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/OpArg.h"

namespace qv {

class AnimationClip {
 public:
  template <class T>
  struct Key {
    float time = 0;  // seconds from the start of the clip
    T value{};
  };
  template <class T>
  struct Track {
    std::string path;
    std::vector<Key<T>> keys;  // sorted by time
  };
  struct Event {
    float time = 0;
    std::string operation;
    OpArg arg;
  };

  // `length` in seconds; 0 takes the time of the last key or event.
  explicit AnimationClip(std::string name, float length = 0, bool loop = false);

  const std::string& name() const { return name_; }
  float length() const;
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  void setLength(float seconds) { length_ = seconds; }

  // Authoring; keys may come in any order (they are sorted by time, equal times keep their order).
  void addPosition(std::string path, std::vector<Key<Vec3>> keys);
  void addScale(std::string path, std::vector<Key<Vec3>> keys);
  void addRotation(std::string path, std::vector<Key<float>> keys);
  void addColor(std::string path, std::vector<Key<Color>> keys);
  void addFill(std::string path, std::vector<Key<float>> keys);
  void addActive(std::string path, std::vector<Key<bool>> keys);
  void addEvent(float time, std::string operation, OpArg arg = {});

  const std::vector<Track<Vec3>>& positions() const { return positions_; }
  const std::vector<Track<Vec3>>& scales() const { return scales_; }
  const std::vector<Track<float>>& rotations() const { return rotations_; }
  const std::vector<Track<Color>>& colors() const { return colors_; }
  const std::vector<Track<float>>& fills() const { return fills_; }
  const std::vector<Track<bool>>& actives() const { return actives_; }
  const std::vector<Event>& events() const { return events_; }  // sorted by time

  // Value of a track at `time` seconds (clamped to the keys); a track without keys gives T{}.
  static Vec3 sample(const Track<Vec3>& track, float time);
  static float sample(const Track<float>& track, float time);
  static Color sample(const Track<Color>& track, float time);
  static bool sample(const Track<bool>& track, float time);

 private:
  std::string name_;
  float length_;
  bool loop_;
  std::vector<Track<Vec3>> positions_;
  std::vector<Track<Vec3>> scales_;
  std::vector<Track<float>> rotations_;
  std::vector<Track<Color>> colors_;
  std::vector<Track<float>> fills_;
  std::vector<Track<bool>> actives_;
  std::vector<Event> events_;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace qv
