#pragma once
// Static tween calls (LeanTween style) on the tween system of the target's world, made on first
// use and destroyed with the world. Every call returns a TweenHandle for chaining (TweenHandle.h):
//
//   qv::Tweens::move(star, {540, 900, 0}, 0.5f).setEase(qv::Ease::OutBounce);
//   qv::Tweens::value(bar, 0, 1, 2, [ref = qv::Ref<Image>(img)](float v) { ... })
//       .setIgnoreTimeScale();
//
// Defaults (TweenDef): OutQuad, no delay, played once, scaled time. Start values of transform
// tweens (and of the `from` readers below) are read when playing begins, after the delay.
// UI helpers (an image's fill amount or colour) are `value`/`color` with a reader and a setter.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace qv {

class GameObject;
class TweenSystem;
class World;

class Tweens {
 public:
  // Transform tweens.
  static TweenHandle move(GameObject& target, Vec3 to, float seconds);       // world position
  static TweenHandle moveLocal(GameObject& target, Vec3 to, float seconds);
  static TweenHandle scale(GameObject& target, Vec3 to, float seconds);      // local scale
  static TweenHandle rotateZ(GameObject& target, float degrees, float seconds);  // local, no wrap

  // Any float or colour through a setter; `target` only bounds the tween's life.
  static TweenHandle value(GameObject& target, float from, float to, float seconds,
                           std::function<void(float)> set);
  static TweenHandle value(GameObject& target, std::function<float()> from, float to, float seconds,
                           std::function<void(float)> set);
  static TweenHandle color(GameObject& target, Color from, Color to, float seconds,
                           std::function<void(Color)> set);
  static TweenHandle color(GameObject& target, std::function<Color()> from, Color to, float seconds,
                           std::function<void(Color)> set);

  // World positions from where the target stands through `points` at even speed.
  static TweenHandle movePath(GameObject& target, std::vector<Vec3> points, float seconds);
  // A path registered by name in the current world; an unknown name logs one line, no tween.
  static TweenHandle movePath(GameObject& target, std::string_view pathName, float seconds);
  static void registerPath(std::string name, std::vector<Vec3> points);

  // Every tween of `target` ends without completion.
  static void cancel(GameObject& target);
  static bool isTweening(const GameObject& target);
  // All tweens of the current world.
  static void pauseAll();
  static void resumeAll();
  static void cancelAll();

  // The world's tween system, made and added to the world on first use.
  static TweenSystem& systemOf(World& world);
  // The world's tween system if it has one.
  static TweenSystem* findSystemOf(World& world);
};

}  // namespace qv
