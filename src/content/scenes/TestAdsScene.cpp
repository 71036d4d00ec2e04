#include "content/scenes/TestAdsScene.h"

#include "content/scenes/FlowSceneBits.h"
#include "game/ads/TestAds.h"

namespace qv {
namespace {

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
  box(world, c, "Bg", {0, 0}, {1080, 1920}, Color::rgb(0x263238)).raycastTarget = false;
  GameObject& panelObject = world.create("TestAds", &c);
  TestAds& panel = panelObject.addComponent<TestAds>();
  panel.countText = label(world, c, "RewardCount", {0, 760}, {900, 80}, "Reward Count : 0", 48);
  int i = 0;
  for (const PanelButton& b : kButtons) {
    const Vec2 at{i % 2 == 0 ? -250.f : 250.f, 560.f - static_cast<float>(i / 2) * 170.f};
    bindOp(button(world, c, b.name, at, {460, 140}, Color::rgb(0x546e7a), b.name, 40), panelObject, "TestAds", b.operation);
    ++i;
  }
}

}  // namespace qv
