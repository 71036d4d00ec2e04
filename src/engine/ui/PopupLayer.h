#pragma once
// One rule for every scene: an open popup, with its dim, draws above everything else of its scene,
// whatever is built after it on the same canvas (a chest, a timer, the rivals of a list).
//
// A PopupLayer on a popup's root object (its dimmer, or a page of its own that covers the screen
// and takes its presses) makes it a layer of its own: a nested Canvas on the same object that
// overrides sorting at the sorting order of the canvas it is built in plus kOffset. Each time the
// popup opens (onEnable) its layer is raised (Canvas::raise), so a popup opened later draws above
// one opened earlier. Hit-testing follows the draw order: nothing outside the open popup takes a
// press through it. A popup inside another popup lands kOffset above that one. Canvases of higher
// sorting orders (the privacy and internet panels, 1000 and up) stay above every popup; particle
// effects draw above every canvas (render/Renderer.h).
//
//   ui::PopupLayer::addTo(dimmer);   // scenes::popup does this for the popups it makes
#include "engine/core/Behaviour.h"

namespace qv::ui {

class PopupLayer : public ComponentOf<PopupLayer, Behaviour> {
 public:
  static constexpr int kOffset = 100;

  // Adds the layer (and its canvas) to `object`, which must already sit in its canvas.
  static PopupLayer& addTo(GameObject& object);
  void onEnable() override;
};

}  // namespace qv::ui
