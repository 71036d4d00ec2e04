/*
 * Builds a developer panel for trying out ads: a reward counter above a two-column grid of
 * buttons. The grid comes from a table, and each button calls a TestAds method by name. The
 * component lives on its own object and gets a pointer to the counter text.
 */
#include "content/scenes/TestAdsScene.h"

#include "content/ContentPalette.h"
#include "engine/scene/SceneAuthoring.h"
#include "game/ads/TestAds.h"

namespace qv {
namespace {

// The name is both the object's name and its caption; the operation is the TestAds method to call,
// and the two may differ.
struct PanelButton {
  const char* name;
  const char* operation;
};

constexpr PanelButton kButtons[] = {
    {"Interstitial", "ShowInterstitial"}, {"Rewarded", "ShowRewarded"},   {"AppOpen", "ShowAppOpen"},
    {"ShowBanner", "ShowBanner"},         {"HideBanner", "HideBanner"},   {"DestroyBanner", "DestroyBanner"},
    {"ShowMRec", "ShowMRec"},             {"HideMRec", "HideMRec"},       {"DestroyMRec", "DestroyMRec"},
    {"Internet", "CheckInternet"},        {"Reload", "ReloadScene"},
};

}  // namespace

void buildTestAdsScene(World& world) {
  using namespace scenes;
  mainCamera(world);
  GameObject& c = canvas(world, "TestAdsCanvas");
  box(world, c, {.name = "Bg", .size = {1400, 2400}, .color = palette::kNight, .raycastTarget = false});
  GameObject& panelObject = world.create("TestAds", &c);
  TestAds& panel = panelObject.addComponent<TestAds>();
  panel.countText = &label(world, c,
                           {.name = "RewardCount",
                            .position = {0, 760},
                            .size = {900, 80},
                            .text = "Reward Count : 0",
                            .fontSize = 48,
                            .color = Color::white()});
  int i = 0;
  for (const PanelButton& b : kButtons) {
    // Even indices go left, odd ones right, and the integer division moves down a row every two
    // buttons. Index 0 is at (-250, 560), index 3 at (250, 390), and the last, 10, at (-250,
    // -290).
    const Vec2 at{i % 2 == 0 ? -250.f : 250.f, 560.f - static_cast<float>(i / 2) * 170.f};
    button(world, c,
           {.name = b.name, .position = at, .size = {460, 150}, .sprite = "UI/Button/Purple", .caption = b.name, .fontSize = palette::type::kBody, .captionOffset = {0, 4}})
        .onClick.addBinding(panelObject, "TestAds", b.operation);
    ++i;
  }
}

}  // namespace qv
