// The ad SDK's views draw above the game on a phone (content/AdSpace.h): where a banner may show,
// no text and no control of a scene or of one of its popups lies in the banner's strip; where an
// MRec shows (a panel carrying BigBannerExit or BigBannerLoading), none of that panel's lies in the
// MRec's rectangle. Read on the screen as drawn (ScreenContents), one and three seconds after each
// scene loads, and once with each popup open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "content/AdSpace.h"
#include "content/GameAssets.h"
#include "content/GameLaunch.h"
#include "content/GameScenes.h"
#include "content/dressup/DressUpScenes.h"
#include "engine/core/GameObject.h"
#include "engine/harness/Harness.h"
#include "engine/render/Renderer.h"
#include "engine/review/ScreenContents.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/ads/BigBannerExit.h"
#include "game/ads/BigBannerLoading.h"
#include "game/contest/Congo.h"
#include "sdk/admob/BannerView.h"
#include "support/SceneObjects.h"

// Named, not anonymous: the sanitizer builds compile a layer's tests as one source.
namespace adspace_test {

using namespace qv;

// Every scene of the build: may a banner show in it? The loaders, the hubs and the rounds ask for
// one, and a banner once asked for stays across scenes until something hides it; only the
// screens before the first loader never have one.
struct SceneCase {
  const char* scene;
  bool banner;
  // Panels to open besides the popups the sweep finds (an inactive object with a "Window", or
  // named "...Popup"), each with its parents: "LooksGallery/Viewer" opens the gallery, then its viewer.
  std::vector<std::string> panels = {};
};

const std::vector<SceneCase>& sceneCases() {
  static const std::vector<SceneCase> cases = [] {
    std::vector<SceneCase> all = {
      {"Launch", false},
      {"MainMenu", true},
      {"LogoIntro", false},
      {"Splash", false},
      {"MainSelection-AB1", true, {"LooksGallery", "LooksGallery/Viewer"}},
      {"MainSelection", true, {"LooksGallery", "LooksGallery/Viewer"}},
      {"EventSelection-AB1", true},
      {"EventSelection", true},
      {"SelectionFreeMode", true},
      {"SelectionMultiEvents", true},
      {"Loading", true},
      {"Loading2", true, {"ContinuePill"}},
      {"LuckyWheel", true},
      {"TestAds", true},
    };
    // Every dress-up scene, of every theme, shows the banner.
    for (const dressup::DressUpSceneEntry& e : dressup::dressUpScenes()) all.push_back({e.name.data(), true});
    return all;
  }();
  return cases;
}

// A rectangle in screen pixels, origin top-left, y down.
struct Area {
  float left, top, right, bottom;
  bool overlaps(const ui::Rect& r) const {
    constexpr float kSlack = 0.5f;
    return r.width > 0 && r.height > 0 && r.x + r.width > left + kSlack && r.x < right - kSlack &&
           r.y + r.height > top + kSlack && r.y < bottom - kSlack;
  }
};

// Reference coordinates (origin at the centre, y up) to the screen's pixels.
Area screenArea(Vec2 screen, float left, float right, float bottom, float top) {
  const float s = screen.x / 1080.f;
  return {screen.x / 2 + left * s, screen.y / 2 - top * s, screen.x / 2 + right * s, screen.y / 2 - bottom * s};
}

Area bannerStrip(Vec2 screen) {
  return screenArea(screen, -540, 540, adspace::kScreenBottom, adspace::kBannerTop);
}
Area mrecArea(Vec2 screen) {
  return screenArea(screen, adspace::kMRecLeft, adspace::kMRecRight, adspace::kScreenBottom, adspace::kMRecTop);
}

bool under(const std::string& path, const std::string& inside) {
  return inside.empty() || path == inside || path.starts_with(inside + "/");
}

// A control, whether or not it takes presses now (a timed reward's button waits for its time).
bool isControl(const ScreenItem& item) {
  if (item.pressable) return true;
  if (item.isText || !item.graphic->raycastTarget) return false;
  for (const Transform* t = &item.graphic->transform(); t; t = t->parent()) {
    if (t->gameObject().getComponent<ui::Selectable>()) return true;
  }
  return false;
}

// The part of the item a mask leaves visible (a list's viewport, a carousel's frame).
ui::Rect visiblePart(const ScreenItem& item, Vec2 screen) {
  const auto mask = render::Renderer::maskArea(*item.graphic, screen);
  if (!mask) return item.rect;
  const float left = std::max(item.rect.x, mask->x), top = std::max(item.rect.y, mask->y);
  const float right = std::min(item.rect.x + item.rect.width, mask->x + mask->width);
  const float bottom = std::min(item.rect.y + item.rect.height, mask->y + mask->height);
  return {left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)};
}

// The texts and controls of the screen (at or below `inside`) that lie in `area`.
std::vector<std::string> intruders(Harness& h, const Area& area, const std::string& inside = "") {
  std::vector<std::string> out;
  const Vec2 screen = h.events().screenSize();
  for (const ScreenItem& item : ScreenContents::read(h.world(), screen)) {
    const bool shown = item.isText ? !item.text.empty() && item.color.a > 0 : isControl(item);
    if (!shown || !under(item.path, inside) || !area.overlaps(visiblePart(item, screen))) continue;
    char where[96];
    std::snprintf(where, sizeof where, " at y %.0f..%.0f of %.0f", item.rect.y, item.rect.y + item.rect.height, screen.y);
    out.push_back(item.path + (item.isText ? " (text \"" + item.text + "\")" : " (control)") + where);
  }
  return out;
}

using qv::test::everyObject;

// The popups of the scene as the screen checks find them (ScreenReadabilityTest.cpp).
std::vector<GameObject*> popups(Harness& h) {
  std::vector<GameObject*> found;
  for (GameObject* o : everyObject(h)) {
    const bool isPopup = o->transform().find("Window") || o->name().ends_with("Popup");
    if (!o->activeSelf() && isPopup && o->transform().parent() && o->transform().parent()->gameObject().activeInHierarchy()) {
      found.push_back(o);
    }
  }
  return found;
}

class Sweep {
 public:
  explicit Sweep(Harness& h) : h_(h) {}
  void strip(const std::string& where, const std::string& inside = "") {
    for (const std::string& i : intruders(h_, bannerStrip(h_.events().screenSize()), inside)) {
      faults_.push_back(where + ": in the banner's strip: " + i);
    }
  }
  void mrec(const std::string& where, const std::string& inside) {
    for (const std::string& i : intruders(h_, mrecArea(h_.events().screenSize()), inside)) {
      faults_.push_back(where + ": under the MRec: " + i);
    }
  }
  // Opens `o`, lets it settle, checks it, closes it again.
  void panel(const std::string& scene, GameObject& o, bool banner) {
    const bool wasActive = o.activeSelf();
    o.setActive(true);
    h_.stepSeconds(1);
    const std::string path = Harness::pathOf(o);
    // The gift box hides the banner while it shows.
    if (banner && !o.getComponentInChildren<Congo>(true)) strip(scene + ", panel " + path, path);
    if (o.getComponent<BigBannerExit>() || o.getComponent<BigBannerLoading>()) {
      mrecPanels_.insert(scene + "/" + path);
      mrec(scene + ", panel " + path, path);
    }
    o.setActive(wasActive);
    h_.stepFrames(1);
  }
  std::vector<std::string> faults_;
  std::set<std::string> mrecPanels_;

 private:
  Harness& h_;
};

Harness gameHarness() {
  return Harness({.onLaunch = [](Harness& h) {
    resetForLaunch();
    registerGameAssets();
    registerGameScenes(h.scenes());
  }});
}

TEST(AdSpace, TheStripAndTheMRecMatchTheViewsTheSdksDraw) {
  // The adaptive banner is the tallest the game asks for; AppLovin's is 50 dp.
  EXPECT_EQ(adspace::kBannerHeightDp,
            static_cast<float>(admob::AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(admob::AdSize::FullWidth).Height));
  EXPECT_GE(adspace::kBannerHeightDp, static_cast<float>(admob::AdSize::Banner().Height));
  EXPECT_EQ(adspace::kMRecWidthDp, static_cast<float>(admob::AdSize::MediumRectangle().Width));
  EXPECT_EQ(adspace::kMRecHeightDp, static_cast<float>(admob::AdSize::MediumRectangle().Height));
  EXPECT_EQ(adspace::kBannerTop, -780.f);
  EXPECT_EQ(adspace::aboveBanner(100), -730.f);
}

TEST(AdSpace, EverySceneOfTheBuildSaysWhetherABannerMayShowInIt) {
  std::set<std::string> named;
  for (const SceneCase& c : sceneCases()) named.insert(c.scene);
  for (const GameScene& s : gameScenes()) EXPECT_TRUE(named.contains(s.name)) << s.name << " is not in the table";
}

TEST(AdSpace, NoTextOrControlLiesUnderABannerOrAnMRec) {
  Harness harness = gameHarness();
  Sweep sweep(harness);
  for (const SceneCase& c : sceneCases()) {
    ASSERT_TRUE(harness.loadScene(c.scene));
    harness.stepSeconds(1);
    const bool stayed = harness.scenes().activeScene().name == c.scene;
    if (stayed && c.banner) sweep.strip(std::string(c.scene) + " (after 1 s)");
    harness.stepSeconds(2);
    if (!stayed || harness.scenes().activeScene().name != c.scene) continue;
    if (c.banner) sweep.strip(std::string(c.scene) + " (after 3 s)");
    for (GameObject* p : popups(harness)) sweep.panel(c.scene, *p, c.banner);
    for (GameObject* o : everyObject(harness)) {
      const bool mrec = o->getComponent<BigBannerExit>() || o->getComponent<BigBannerLoading>();
      if (mrec && !sweep.mrecPanels_.contains(std::string(c.scene) + "/" + Harness::pathOf(*o))) sweep.panel(c.scene, *o, c.banner);
    }
    // The named panels, each opened after the one before it stays open.
    std::vector<GameObject*> opened;
    for (const std::string& path : c.panels) {
      GameObject* o = harness.find(path, true);
      if (!o) {
        ADD_FAILURE() << c.scene << ": no panel " << path;
        continue;
      }
      sweep.panel(c.scene, *o, c.banner);
      o->setActive(true);
      opened.push_back(o);
    }
    for (auto it = opened.rbegin(); it != opened.rend(); ++it) (*it)->setActive(false);
  }
  EXPECT_FALSE(sweep.mrecPanels_.empty()) << "no panel of the build carries an MRec";
  for (const std::string& f : sweep.faults_) ADD_FAILURE() << f;
}

}  // namespace adspace_test
