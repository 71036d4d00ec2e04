/*
 * Switches list entries on or off by comparing their rects with the viewport's, in the viewport's
 * local space. Without a scroll view or content it does nothing, and an unset viewport means this
 * object.
 */
#include "app/SandboxListCulling.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollRect.h"

namespace qv::app {

void SandboxListCulling::cull() {
  const auto* scroll = gameObject().getComponent<ui::ScrollRect>();
  if (!scroll) return;
  GameObject* content = scroll->content.get();
  GameObject* viewport = scroll->viewport.get();
  if (!viewport) viewport = &gameObject();
  if (!content) return;
  const Transform& vt = viewport->transform();
  const ui::Rect view = ui::Rect::ofSize(vt.size(), vt.pivot());
  const Vec2 offset = content->transform().localPosition().xy();
  constexpr float kSlack = 0.5f;  // reference pixels: an entry resting on the edge counts as inside
  for (Transform* entry : content->transform().children()) {
    const ui::Rect r = ui::Rect::ofSize(entry->size(), entry->pivot());
    // Adding the two positions is enough only while the content is a direct child of the viewport
    // and neither scaled nor rotated.
    const Vec2 at = offset + entry->localPosition().xy();
    const bool inside = at.y + r.y >= view.y - kSlack && at.y + r.y + r.height <= view.y + view.height + kSlack &&
                        at.x + r.x >= view.x - kSlack && at.x + r.x + r.width <= view.x + view.width + kSlack;
    // Touches only entries whose state changes, as this runs every frame.
    if (entry->gameObject().activeSelf() != inside) entry->gameObject().setActive(inside);
  }
}

}  // namespace qv::app
