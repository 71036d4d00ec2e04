#include "content/dressup/DressUpAdPlacement.h"

#include "engine/scene/SceneAuthoring.h"
#include "game/ads/AdManager.h"

namespace qv::dressup {

void placeDressUpAds(World& world, GameObject& canvas) {
  using namespace scenes;
  auto& ads = world.create("AdManager").addComponent<AdManager>();
  ui::Image& backdrop = box(world, canvas, {.name = "LoadingAdBg", .size = {1080, 1920}, .color = Color::rgb(0x000000, 0.6f)});
  ui::Text& text = label(world, backdrop.gameObject(),
                         {.name = "LoadingAdText",
                          .size = {900, 160},
                          .text = "Loading Ad in 3",
                          .fontSize = 72,
                          .color = Color::white()});
  // The notice before an interstitial (its text on it, the two shown together) covers everything
  // of the round, its popups too.
  popupLayer(backdrop.gameObject());
  ads.loadIngTextBg = backdrop.gameObject();
  ads.loadingAdText = text.gameObject();
  backdrop.gameObject().setActive(false);
  text.gameObject().setActive(false);

}

}  // namespace qv::dressup
