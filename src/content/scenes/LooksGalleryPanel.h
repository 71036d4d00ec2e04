#pragma once
// The looks gallery's panel, shared by the finished look and the hubs: a full-screen page of six
// thumbnails with page buttons, a viewer for one picture, a question before deleting. The panel
// is hidden until the gallery's "Open". The back key closes the one on top (question, viewer,
// gallery) and nothing else hears that press (ui::BackKeyTarget).
#include <functional>

namespace qv {

class GameObject;
class LooksGallery;
class World;
namespace ui {
class Button;
}

// Builds the panel on `canvas` and adds the LooksGallery that drives it to `host`, which every
// button of the panel calls. `eachButton` (optional) sees each button first, for example to bind
// a click sound before the gallery's own operation.
LooksGallery& buildLooksGalleryPanel(World& world, GameObject& canvas, GameObject& host,
                                     const std::function<void(ui::Button&)>& eachButton = {});

}  // namespace qv
