#pragma once
// Plays animation clips (AnimationClip.h) on its object and the object's descendants.
//
// States are clips by name. The animator is always in one state, playing its clip from the first
// frame; a non-looping clip holds its last frame when it ends, a looping one starts over.
//
//   enable           (object activated, or enabled) the default state, or the state named by a
//                    play() made while off, restarts from the first frame;
//   every frame      transitions are checked, the clip advances by the frame time times `speed`
//                    (scaled time; unscaled with UpdateMode::UnscaledTime), the pose is applied,
//                    then the events whose time was passed fire, in time order;
//   play(state)      restarts that state from its first frame and applies that frame at once;
//   disabled         nothing is sampled and no event fires.
//
// Events fire exactly once per pass over the clip, also when one frame skips over several of
// them; a looping clip fires them again on every loop. An event at the very end of a looping
// clip fires as the loop wraps.
//
// Transitions move from a state ("" = any other state) to another when a bool parameter has the
// wanted value, optionally only once the clip has played to its end (a looping clip: once it
// has looped). A transition without a parameter and with `afterEnd` follows the clip's end.
// The new state starts at its first frame.
//
// Log lines: playing an unknown state ("[Animator] object \"Door\" has no state \"Opne\""), a
// track naming a missing descendant, a colour or fill track on an object without a graphic, an
// event no behaviour receives (each once per animator and path or event).
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/BindsOperations.h"

namespace qv {

class Animator : public Script<Animator>, public BindsOperations {
 public:
  enum class UpdateMode { Normal, UnscaledTime };
  struct Transition {
    std::string from;       // "" = from any state but `to`
    std::string to;
    std::string parameter;  // bool parameter; "" = no condition
    bool value = true;      // the parameter's wanted value
    bool afterEnd = false;  // only once the current clip has reached its end
  };

  static void describe(OpTable<Animator>& ops);

  // States. The first state added is the default until setDefaultState names another.
  void addState(std::string name, AnimationClipPtr clip);
  void setDefaultState(std::string_view name);
  const std::string& defaultState() const;
  bool hasState(std::string_view name) const;
  void addTransition(Transition transition);
  // Shorthands: on a bool parameter's value; on the end of `from`'s clip.
  void addTransition(std::string from, std::string to, std::string parameter, bool value = true);
  void addTransitionAfterEnd(std::string from, std::string to);

  // Restarts `state` from its first frame; logs and keeps the current state when it is unknown.
  void play(std::string_view state);
  // Restarts the default state from its first frame.
  void rebind();

  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;  // false for a parameter never set

  const std::string& currentStateName() const;  // "" without states
  const AnimationClip* currentClip() const;
  // True while the current clip runs: a looping clip always, another until it reaches its end.
  bool isPlaying() const;
  // Time in the current state divided by the clip's length; counts loops (2.5 = half way through
  // the third pass).
  float normalizedTime() const;

  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
  UpdateMode updateMode() const { return updateMode_; }
  void setUpdateMode(UpdateMode mode) { updateMode_ = mode; }

  void onEnable() override;
  void update() override;

  // Whether an event `operation` reaches a behaviour: one of this object's own has it.
  bool receives(std::string_view operation) const;
  // The events of every state's clip, for the names check.
  void boundOperations(std::vector<Binding>& out) const override;

 private:
  struct State {
    std::string name;
    AnimationClipPtr clip;
  };

  void playByName(const std::string& state) { play(state); }
  int findState(std::string_view name) const;
  int shownState() const;
  void enter(int state);
  bool checkTransitions();
  void advance(double seconds);
  void applyPose(double time);
  // Fires events with from < time <= to, shifted by a small tolerance so that passes tile
  // exactly; `passStart` includes the events at the very start. False when an event restarted
  // or switched off the animator, which ends the pass.
  bool fireEvents(double from, double to, bool passStart, bool passEnd);
  void send(const AnimationClip::Event& event);
  GameObject* target(const std::string& path, const AnimationClip& clip);
  bool warnOnce(std::string key);

  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::vector<std::pair<std::string, bool>> bools_;
  std::vector<std::string> warned_;
  int default_ = -1;
  int current_ = -1;
  int pending_ = -1;         // state asked for by play() while off
  bool enterOnUpdate_ = false;  // set by onEnable: the next update enters a state first
  double time_ = 0;          // seconds into the current pass
  int loops_ = 0;            // completed passes of a looping clip
  bool atStart_ = true;      // no time has passed in this pass yet
  bool ended_ = false;       // a non-looping clip reached its end, or a looping one wrapped
  unsigned generation_ = 0;  // bumped on every state entry, to notice re-entry from events
  float speed_ = 1;
  UpdateMode updateMode_ = UpdateMode::Normal;
};

}  // namespace qv
