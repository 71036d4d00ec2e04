#pragma once
// The root of a piece of UI: every Graphic below a Canvas is drawn and hit-tested by it.
//
// Coordinates: a canvas's children are laid out in reference units of its CanvasScaler (the one
// on the canvas's object, else the default 1080 x 1920 model): origin at the canvas centre, y up
// (see CanvasScaler.h). Keep screen-space canvases at the origin with scale 1; world-space
// canvases are placed like any world object and seen through their camera.
//
// Draw order, bottom to top (the renderer and the event system's hit-testing both follow
// graphicsInDrawOrder): ScreenSpaceOverlay canvases above all others; then by sorting order; then
// canvases raised (raise(), a popup's layer as it opens) above the others of their order, the
// latest raised on top; then by creation order of the canvas; inside a canvas, the hierarchy
// order (a parent below its children, later siblings above earlier ones). A nested canvas draws
// with its parent unless it overrides sorting, in which case it forms its own layer with its own
// sorting order. A disabled canvas hides everything below it.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/Camera.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace qv::ui {

class Graphic;

enum class RenderMode : unsigned char { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public ComponentOf<Canvas, Behaviour> {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  bool overrideSorting = false;  // nested canvases only: draw in a layer of their own
  Ref<Camera> worldCamera;       // ScreenSpaceCamera / WorldSpace; empty: the main camera

  void remapRefs(const CloneMap& map) override { worldCamera.remap(map); }

  // The nearest canvas above this one, and the outermost canvas (this one if it has no parent).
  Canvas* parentCanvas() const;
  Canvas* rootCanvas();
  bool isRootCanvas() const { return parentCanvas() == nullptr; }
  int effectiveSortingOrder() const;
  // Above every canvas of the same sorting order raised before it, or never (a popup opened later
  // draws above one opened earlier).
  void raise();
  uint64_t raisedAt() const { return raisedAt_; }
  // Render mode and mapping come from the root canvas.
  RenderMode effectiveRenderMode() const;
  const Camera* camera() const;  // the camera a world-space canvas is seen through, if any

  // Screen pixels per reference unit on a screen of that size.
  float scaleFactor(Vec2 screenSize) const;
  // Screen pixels <-> world coordinates of the canvas's objects (for a screen-space canvas at
  // the origin these are its reference units).
  Vec2 screenToWorld(Vec2 screenPx, Vec2 screenSize) const;
  Vec2 worldToScreen(Vec2 world, Vec2 screenSize) const;

  // The nearest canvas at or above `object` (enabled or not); nullptr outside any canvas.
  static Canvas* of(const GameObject& object);
  // A screen point in `t`'s local space and back: through its canvas, or through the main camera
  // for objects outside canvases. Empty when there is no way to map (world space, no camera).
  static std::optional<Vec2> screenToLocal(const Transform& t, Vec2 screenPx, Vec2 screenSize);
  static std::optional<Vec2> localToScreen(const Transform& t, Vec2 local, Vec2 screenSize);
  // Every enabled Graphic on an active object inside an enabled canvas, bottom first.
  static std::vector<Graphic*> graphicsInDrawOrder(const World& world);

 private:
  uint64_t raisedAt_ = 0;  // 0: never raised
};

}  // namespace qv::ui
