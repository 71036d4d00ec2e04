#include "content/scenes/LooksGalleryPanel.h"

#include <string>

#include "content/AdSpace.h"
#include "content/ContentPalette.h"
#include "content/scenes/SceneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/OpArg.h"
#include "engine/core/World.h"
#include "engine/scene/SceneAuthoring.h"
#include "engine/ui/BackKeyTarget.h"
#include "game/studio/LooksGallery.h"

namespace qv {

using namespace scenes;

using namespace palette;

LooksGallery& buildLooksGalleryPanel(World& world, GameObject& canvas, GameObject& host,
                                     const std::function<void(ui::Button&)>& eachButton) {
  auto& gallery = host.addComponent<LooksGallery>();
  // A button of the panel: `eachButton` first, then the gallery's operation.
  const auto bind = [&](ui::Button& b, const char* op, OpArg arg = {}) -> ui::Button& {
    if (eachButton) eachButton(b);
    b.onClick.addBinding(host, "LooksGallery", op, arg);
    return b;
  };
  const auto round = [&](GameObject& parent, const char* name, Vec2 at, const char* face, const char* icon) -> ui::Button& {
    ui::Button& b = button(world, parent, {.name = name, .position = at, .size = {150, 150}, .sprite = face});
    box(world, b.gameObject(), {.name = "Icon", .size = {84, 84}, .sprite = icon, .raycastTarget = false});
    return b;
  };
  const auto wide = [&](GameObject& parent, const char* name, Vec2 at, const char* face, const char* caption) -> ui::Button& {
    return button(world, parent,
                  {.name = name, .position = at, .size = {360, 126}, .sprite = face, .caption = caption, .fontSize = type::kButton});
  };

  GameObject& panel = box(world, canvas, {.name = "LooksGallery", .size = {1080, 1920}, .color = kInk}).gameObject();
  popupLayer(panel);  // a page of its own, above everything of the scene it opens in
  label(world, panel, {.name = "Title", .position = {0, 800}, .size = {800, 110}, .text = "My looks", .fontSize = type::kLarge,
                       .color = Color::white(), .bold = true});
  bind(round(panel, "Close", {440, 800}, "UI/ButtonRound/Red", "UI/Icon/Close"), "Close");
  for (int k = 0; k < 6; ++k) {
    const Vec2 at{-340.f + 340.f * float(k % 3), 370.f - 640.f * float(k / 3)};
    ui::Image& look = box(world, panel, {.name = "Look" + std::to_string(k + 1), .position = at, .size = {300, 533}});
    look.gameObject().addComponent<ui::Button>().onClick.addBinding(host, "LooksGallery", "OpenLook", k);
    gallery.thumbnails.emplace_back(look);
  }
  gallery.emptyText = label(world, panel, {.name = "Empty", .position = {0, 100}, .size = {900, 200},
                                           .text = "No looks yet.\nTake a picture of a finished look!", .fontSize = type::kButton,
                                           .color = Color::white()});
  bind(round(panel, "Prev", {-300, -640}, "UI/ButtonRound/Purple", "UI/Icon/Back"), "PrevPage");
  gallery.pageText = label(world, panel, {.name = "Page", .position = {0, -640}, .size = {300, 80}, .text = "1 / 1",
                                          .fontSize = type::kButton, .color = Color::white(), .bold = true});
  bind(round(panel, "Next", {300, -640}, "UI/ButtonRound/Purple", "UI/Icon/Next"), "NextPage");

  GameObject& viewer = box(world, panel, {.name = "Viewer", .size = {1080, 1920}, .color = Color::rgb(0x1A0A2A)}).gameObject();
  popupLayer(viewer);
  // The look (a portrait screen's shape) between the close button and DELETE, which stays clear of
  // the banner's strip.
  gallery.viewerImage = box(world, viewer, {.name = "Picture", .position = {0, 60}, .size = {720, 1280}});
  bind(round(viewer, "Close", {440, 800}, "UI/ButtonRound/Red", "UI/Icon/Close"), "CloseLook");
  bind(wide(viewer, "Delete", {0, adspace::aboveBanner(126, 40)}, "UI/Button/Red", "DELETE"), "AskDelete");
  GameObject& ask = panelPopup(world, viewer, {.name = "DeleteQuestion", .size = {820, 520}, .window = kCream});
  GameObject& window = ask.transform().find("Window")->gameObject();
  label(world, window, {.name = "Text", .position = {0, 110}, .size = {740, 120}, .text = "Delete this look?",
                        .fontSize = type::kTitle, .color = kInk, .bold = true});
  bind(wide(window, "Yes", {-190, -120}, "UI/Button/Red", "DELETE"), "ConfirmDelete");
  bind(wide(window, "No", {190, -120}, "UI/Button/Green", "KEEP"), "CancelDelete");
  // Screens of our own: each closes on the back key, the one on top first (the question, then the
  // viewer, then the gallery), and that press goes no further.
  const auto closesOnBack = [&](GameObject& screen, const char* op) {
    screen.addComponent<ui::BackKeyTarget>().onBack.addBinding(host, "LooksGallery", op);
  };
  closesOnBack(panel, "Close");
  closesOnBack(viewer, "CloseLook");
  closesOnBack(ask, "CancelDelete");
  viewer.setActive(false);
  panel.setActive(false);
  gallery.panel = panel;
  gallery.viewer = viewer;
  gallery.question = ask;
  return gallery;
}

}  // namespace qv
