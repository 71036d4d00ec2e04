#include "content/dressup/DressUpAdPlacement.h"

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneAuthoring.h"
#include "game/ads/AdManager.h"
#include "game/ads/BigBannerLoading.h"
#include "game/ads/LoadingAdCounter.h"

namespace qv::dressup {

namespace {
constexpr float kNoticeSeconds = 4;  // "Loading Ad in 3" .. "in 0", then the interstitial (AdManager)
}  // namespace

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
  // While the notice counts down, an MRec fills the wait; the notice's own animation grows the
  // label in and closes the notice as the count ends (LoadingAdCounter, 0.3 s after its event),
  // the moment AdManager asks for the interstitial.
  backdrop.gameObject().addComponent<BigBannerLoading>();
  auto count = std::make_shared<AnimationClip>("Count", kNoticeSeconds - LoadingAdCounter::kCloseDelay);
  count->addScale("LoadingAdText", {{0, {0.6f, 0.6f, 1}}, {0.25f, {1.05f, 1.05f, 1}}, {0.4f, Vec3::one()}});
  count->addEvent(kNoticeSeconds - LoadingAdCounter::kCloseDelay, "ClosePanelCallAd");
  backdrop.gameObject().addComponent<Animator>().addState("Count", count);
  backdrop.gameObject().addComponent<LoadingAdCounter>();
}

}  // namespace qv::dressup
