#include "engine/ui/PopupLayer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace qv::ui {

PopupLayer& PopupLayer::addTo(GameObject& object) {
  const Transform* parent = object.transform().parent();
  const Canvas* below = parent ? Canvas::of(parent->gameObject()) : nullptr;
  auto* layer = object.getComponent<Canvas>();
  if (!layer) layer = &object.addComponent<Canvas>();
  layer->overrideSorting = true;
  layer->sortingOrder = (below ? below->effectiveSortingOrder() : 0) + kOffset;
  auto* popup = object.getComponent<PopupLayer>();
  return popup ? *popup : object.addComponent<PopupLayer>();
}

void PopupLayer::onEnable() {
  if (auto* layer = gameObject().getComponent<Canvas>()) layer->raise();
}

}  // namespace qv::ui
