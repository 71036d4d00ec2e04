/*
 * Turns one-line tween requests into records of the target's world. Each creating call wraps its
 * duration in an otherwise default definition and passes it to that world's tween system, which is
 * made on first use; the caller adjusts the rest through the returned handle. Cancelling, querying
 * and pausing look the system up without making one, since a world without a system has no tweens.
 * Calls that take no target act on the current world instead.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "engine/core/World.h"

namespace qv {
namespace {

// The other settings keep the TweenDef defaults: no delay, OutQuad, played once, scaled time.
TweenDef withDuration(float seconds) {
  TweenDef d;
  d.duration = seconds;
  return d;
}

TweenHandle transformTween(GameObject& target, TweenSystem::Property property, Vec3 to, float seconds) {
  return Tweens::systemOf(target.world()).add(target, property, to, withDuration(seconds));
}

}  // namespace

TweenSystem* Tweens::findSystemOf(World& world) { return world.findSystem<TweenSystem>(); }

// Hands a new system over to the world, which owns it from then on; later calls find that same
// one.
TweenSystem& Tweens::systemOf(World& world) {
  if (TweenSystem* s = findSystemOf(world)) return *s;
  return static_cast<TweenSystem&>(world.adoptSystem(std::make_unique<TweenSystem>(world)));
}

TweenHandle Tweens::move(GameObject& target, Vec3 to, float seconds) {
  return transformTween(target, TweenSystem::Property::Position, to, seconds);
}

TweenHandle Tweens::moveLocal(GameObject& target, Vec3 to, float seconds) {
  return transformTween(target, TweenSystem::Property::LocalPosition, to, seconds);
}

TweenHandle Tweens::scale(GameObject& target, Vec3 to, float seconds) {
  return transformTween(target, TweenSystem::Property::LocalScale, to, seconds);
}

TweenHandle Tweens::rotateZ(GameObject& target, float degrees, float seconds) {
  // The system reads a rotation from x alone, so y and z are just filler.
  return transformTween(target, TweenSystem::Property::RotationZ, {degrees, 0, 0}, seconds);
}

TweenHandle Tweens::value(GameObject& target, float from, float to, float seconds,
                          std::function<void(float)> set) {
  // Wraps the fixed start in a getter so that both overloads take the same route; the getter
  // returns the number captured now, whenever playing begins.
  return value(target, [from] { return from; }, to, seconds, std::move(set));
}

TweenHandle Tweens::value(GameObject& target, std::function<float()> from, float to, float seconds,
                          std::function<void(float)> set) {
  return systemOf(target.world()).addValue(target, std::move(from), to, std::move(set), withDuration(seconds));
}

TweenHandle Tweens::color(GameObject& target, Color from, Color to, float seconds,
                          std::function<void(Color)> set) {
  return color(target, [from] { return from; }, to, seconds, std::move(set));
}

TweenHandle Tweens::color(GameObject& target, std::function<Color()> from, Color to, float seconds,
                          std::function<void(Color)> set) {
  return systemOf(target.world()).addColor(target, std::move(from), to, std::move(set), withDuration(seconds));
}

TweenHandle Tweens::movePath(GameObject& target, std::vector<Vec3> points, float seconds) {
  // The system copies the points into its record, so this vector may go away on return.
  return systemOf(target.world()).addPath(target, points, withDuration(seconds));
}

TweenHandle Tweens::movePath(GameObject& target, std::string_view pathName, float seconds) {
  TweenSystem& s = systemOf(target.world());
  // Points into the system's own path list, where a later registration may move or replace it; use
  // it at once and do not store it.
  const std::vector<Vec3>* points = s.findPath(pathName);
  if (!points) {
    Log::warning(LogTag::Tween, "no path named \"" + std::string(pathName) + "\" for object \"" + target.name() +
                              "\"; not started");
    return {};
  }
  return s.addPath(target, *points, withDuration(seconds));
}

void Tweens::registerPath(std::string name, std::vector<Vec3> points) {
  // Paths belong to one world: movePath() looks in the target's world, so a name registered here
  // is found only for targets in the world that is current now.
  systemOf(World::current()).registerPath(std::move(name), std::move(points));
}

void Tweens::cancel(GameObject& target) {
  // Never makes a system: this may run while the world tears its objects down.
  if (TweenSystem* s = findSystemOf(target.world())) s->cancel(target);
}

bool Tweens::isTweening(const GameObject& target) {
  TweenSystem* s = findSystemOf(target.world());
  return s && s->isTweening(target);
}

void Tweens::pauseAll() {
  // Reaches the current world only; tweens in other worlds go on playing.
  if (TweenSystem* s = findSystemOf(World::current())) s->pauseAll();
}

void Tweens::resumeAll() {
  if (TweenSystem* s = findSystemOf(World::current())) s->resumeAll();
}

void Tweens::cancelAll() {
  if (TweenSystem* s = findSystemOf(World::current())) s->cancelAll();
}

}  // namespace qv
