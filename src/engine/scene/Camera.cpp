/*
 * Converts between screen pixels and world units around the camera's position, and picks a world's
 * camera. Both conversions use the same half extents, so for a positive size and screen each
 * undoes the other.
 */
#include "engine/scene/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/core/World.h"

namespace qv {

Vec2 Camera::screenToWorld(Vec2 px, Vec2 screen) const {
  if (screen.x <= 0 || screen.y <= 0) return transform().position().xy();
  const float halfH = orthographicSize, halfW = orthographicSize * screen.x / screen.y;
  const Vec2 c = transform().position().xy();
  // With size 5 at the origin and a 1920 x 1080 screen, halfW is about 8.89, so pixel (0, 0) maps
  // to (-8.89, 5).
  return {c.x + (px.x / screen.x - 0.5f) * 2 * halfW, c.y + (0.5f - px.y / screen.y) * 2 * halfH};
}

Vec2 Camera::worldToScreen(Vec2 w, Vec2 screen) const {
  if (orthographicSize <= 0 || screen.y <= 0) return {};
  const float halfH = orthographicSize, halfW = orthographicSize * screen.x / screen.y;
  const Vec2 c = transform().position().xy();
  return {((w.x - c.x) / (2 * halfW) + 0.5f) * screen.x, (0.5f - (w.y - c.y) / (2 * halfH)) * screen.y};
}

Vec2 Camera::screenToWorld(Vec2 px) const { return screenToWorld(px, Input::screenSize()); }
Vec2 Camera::worldToScreen(Vec2 w) const { return worldToScreen(w, Input::screenSize()); }

Camera* Camera::main(const World& world) {
  for (GameObject* o : world.findAllWithTag("MainCamera")) {
    // A tagged object without a Camera is passed over and the search goes on.
    if (auto* c = o->getComponent<Camera>()) return c;
  }
  return world.findObjectOfType<Camera>();
}

Camera* Camera::main() {
  World* w = World::currentOrNull();
  return w ? main(*w) : nullptr;
}

}  // namespace qv
