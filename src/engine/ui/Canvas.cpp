#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"

namespace qv::ui {

// The search starts at the parent because of() also accepts the object it is given; starting here
// would return this canvas and the climb to the root would never end.
Canvas* Canvas::parentCanvas() const {
  const Transform* p = transform().parent();
  return p ? of(p->gameObject()) : nullptr;
}

Canvas* Canvas::rootCanvas() {
  Canvas* c = this;
  while (Canvas* p = c->parentCanvas()) c = p;
  return c;
}

void Canvas::raise() {
  static uint64_t raised = 0;  // main thread only, like the worlds
  raisedAt_ = ++raised;
}

// With a root at order 5, a nested canvas set to 9 yields 5, or 9 once it overrides sorting.
int Canvas::effectiveSortingOrder() const {
  const Canvas* p = parentCanvas();
  return !p || overrideSorting ? sortingOrder : p->effectiveSortingOrder();
}

RenderMode Canvas::effectiveRenderMode() const {
  const Canvas* p = parentCanvas();
  return p ? p->effectiveRenderMode() : renderMode;
}

const Camera* Canvas::camera() const {
  if (const Canvas* p = parentCanvas()) return p->camera();
  if (Camera* c = worldCamera.get()) return c;
  return Camera::main(world());
}

float Canvas::scaleFactor(Vec2 screen) const {
  if (const Canvas* p = parentCanvas()) return p->scaleFactor(screen);
  if (const auto* s = gameObject().getComponent<CanvasScaler>()) return s->scaleFactor(screen);
  return CanvasScaler{}.scaleFactor(screen);
}

namespace {
const CanvasScaler& scalerOf(const Canvas& root) {
  // Static, so the reference returned for a root without a scaler stays valid after the call.
  static const CanvasScaler fallback;
  const auto* s = root.gameObject().getComponent<CanvasScaler>();
  return s ? *s : fallback;
}
const Canvas& rootOf(const Canvas& c) {
  const Canvas* r = &c;
  while (const Canvas* p = r->parentCanvas()) r = p;
  return *r;
}
}  // namespace

// On a 540 x 960 screen with the default scaler and a root at the origin with scale 1, pixel (540,
// 0) becomes (540, 960). Without a camera a world-space root gives the zero vector, which looks
// like a real point, so the static helpers test for the camera first.
Vec2 Canvas::screenToWorld(Vec2 px, Vec2 screen) const {
  const Canvas& root = rootOf(*this);
  if (root.renderMode == RenderMode::WorldSpace) {
    const Camera* cam = root.camera();
    return cam ? cam->screenToWorld(px, screen) : Vec2{};
  }
  return root.transform().transformPoint(scalerOf(root).screenToReference(px, screen));
}

Vec2 Canvas::worldToScreen(Vec2 w, Vec2 screen) const {
  const Canvas& root = rootOf(*this);
  if (root.renderMode == RenderMode::WorldSpace) {
    const Camera* cam = root.camera();
    return cam ? cam->worldToScreen(w, screen) : Vec2{};
  }
  // The inverse of screenToWorld: the root's transform is undone before the scaler is applied.
  return scalerOf(root).referenceToScreen(root.transform().inverseTransformPoint(w), screen);
}

Canvas* Canvas::of(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    if (auto* c = t->gameObject().getComponent<Canvas>()) return c;
  }
  return nullptr;
}

std::optional<Vec2> Canvas::screenToLocal(const Transform& t, Vec2 px, Vec2 screen) {
  if (const Canvas* c = of(t.gameObject())) {
    const Canvas& root = rootOf(*c);
    if (root.renderMode == RenderMode::WorldSpace && !root.camera()) return std::nullopt;
    return t.inverseTransformPoint(c->screenToWorld(px, screen));
  }
  const Camera* cam = Camera::main(t.gameObject().world());
  if (!cam) return std::nullopt;
  return t.inverseTransformPoint(cam->screenToWorld(px, screen));
}

std::optional<Vec2> Canvas::localToScreen(const Transform& t, Vec2 local, Vec2 screen) {
  const Vec2 w = t.transformPoint(local);
  if (const Canvas* c = of(t.gameObject())) {
    const Canvas& root = rootOf(*c);
    if (root.renderMode == RenderMode::WorldSpace && !root.camera()) return std::nullopt;
    return c->worldToScreen(w, screen);
  }
  const Camera* cam = Camera::main(t.gameObject().world());
  if (!cam) return std::nullopt;
  return cam->worldToScreen(w, screen);
}

namespace {
struct Layer {
  const Canvas* canvas;
  int rank;   // overlay canvases above the others
  int order;
  uint64_t raised;
  int seq;
  std::vector<Graphic*> graphics;
};

void walk(GameObject& o, int layer, std::vector<Layer>& layers) {
  if (!o.activeSelf() || o.destroyPending()) return;
  if (auto* c = o.getComponent<Canvas>()) {
    if (!c->enabled()) return;
    if (layer < 0 || c->overrideSorting) {
      layers.push_back({c, c->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0,
                        c->effectiveSortingOrder(), c->raisedAt(), static_cast<int>(layers.size()), {}});
      layer = static_cast<int>(layers.size()) - 1;
    }
  }
  if (layer >= 0) {
    for (const auto& comp : o.components()) {
      auto* g = componentCast<Graphic>(comp.get());
      if (g && g->enabled()) layers[static_cast<size_t>(layer)].graphics.push_back(g);
    }
  }
  for (Transform* child : o.transform().children()) walk(child->gameObject(), layer, layers);
}
}  // namespace

std::vector<Graphic*> Canvas::graphicsInDrawOrder(const World& world) {
  std::vector<Layer> layers;
  for (GameObject* root : world.allRoots()) walk(*root, -1, layers);
  std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    if (a.order != b.order) return a.order < b.order;
    if (a.raised != b.raised) return a.raised < b.raised;
    return a.seq < b.seq;
  });
  std::vector<Graphic*> out;
  for (auto& l : layers) out.insert(out.end(), l.graphics.begin(), l.graphics.end());
  return out;
}

}  // namespace qv::ui
