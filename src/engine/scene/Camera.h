#pragma once
// An orthographic 2D camera: what part of the world the screen shows. The view is centred on the
// camera object's world position; orthographicSize is half the view's height in world units, the
// width follows the screen's aspect. World y points up, screen y down (origin top-left).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace qv {

class World;

// Which extra textures a camera renders besides colour. The 2D renderer draws none; the mode is
// kept so that scene components can ask for it.
enum class DepthTextureMode { None, Depth, DepthNormals };

class Camera : public ComponentOf<Camera> {
 public:
  float orthographicSize = 5;        // half height of the view, world units
  Color backgroundColor = Color::black();
  int depth = 0;                     // cameras draw in increasing depth
  DepthTextureMode depthTextureMode = DepthTextureMode::None;

  Vec2 screenToWorld(Vec2 screenPx, Vec2 screenSize) const;
  Vec2 worldToScreen(Vec2 world, Vec2 screenSize) const;
  // With the input's screen size (Input::screenSize()).
  Vec2 screenToWorld(Vec2 screenPx) const;
  Vec2 worldToScreen(Vec2 world) const;

  // The camera of an active object tagged "MainCamera", else the first camera on an active object.
  static Camera* main(const World& world);
  static Camera* main();
};

}  // namespace qv
