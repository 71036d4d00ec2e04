/*
 * Hit tests map the screen point into each rect's own local space, so rotation and scale need no
 * special handling.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"

namespace qv::ui {

Canvas* Graphic::canvas() const { return Canvas::of(gameObject()); }

Rect Graphic::localRect() const { return Rect::ofSize(transform().size(), transform().pivot()); }

namespace {
bool inside(const Transform& t, Vec2 px, Vec2 screen) {
  const std::optional<Vec2> local = Canvas::screenToLocal(t, px, screen);
  // A point that cannot be mapped counts as outside.
  return local && Rect::ofSize(t.size(), t.pivot()).contains(*local);
}
}  // namespace

bool Graphic::containsScreenPoint(Vec2 px, Vec2 screen) const {
  if (!inside(transform(), px, screen)) return false;
  // Each enabled mask up to the root must contain the point, so nested masks act as their
  // intersection.
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    auto* mask = t->gameObject().getComponent<RectMask>();
    if (mask && mask->enabled() && !inside(*t, px, screen)) return false;
  }
  return true;
}

}  // namespace qv::ui
