// One rule for every scene: an open popup, with its dim, draws above everything else of its
// scene. For every scene of the build table (three seconds after it loads, as the readability
// sweep checks it) and every popup it holds (and, once that is open, every popup inside it), the
// popup is opened and what is on screen (engine/review/ScreenContents, in draw order) must show
// nothing outside the popup above the popup's first graphic (its dim) where the two overlap.
// Another popup the scene itself has open then (a round's description page) is left out.
//
// Popups: inactive objects under an active parent that are a dimmer with a "Window" (as
// scenes::popup makes them), are named "...Popup", or are a page of their own: a full-screen
// picture that takes presses (the looks gallery, its viewer). Particle effects are not screen
// contents; they draw above every canvas (render/Renderer.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/GameAssets.h"
#include "content/GameLaunch.h"
#include "content/GameScenes.h"
#include "engine/core/GameObject.h"
#include "engine/harness/Harness.h"
#include "engine/render/Renderer.h"
#include "engine/review/ScreenContents.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace {

using namespace qv;

// A dimmer with a window, a "...Popup", or a page: a picture of its own that fills the canvas
// and catches presses.
bool popupShaped(const GameObject& o) {
  if (o.transform().find("Window") || o.name().ends_with("Popup")) return true;
  const auto* image = o.getComponent<ui::Image>();
  return image && image->enabled() && image->raycastTarget && o.transform().size().x >= 1080 &&
         o.transform().size().y >= 1920;
}

// The popups that can open below `t`: popup-shaped objects, inactive, under an active parent
// (a popup inside a closed popup waits until that one is open).
void popupsBelow(Transform& t, std::vector<GameObject*>& found) {
  for (Transform* c : t.children()) {
    GameObject& o = c->gameObject();
    if (!o.activeSelf() && t.gameObject().activeInHierarchy() && popupShaped(o)) found.push_back(&o);
    if (o.activeSelf()) popupsBelow(*c, found);
  }
}

bool insidePopup(const ui::Graphic& g, const GameObject& popup) {
  return &g.gameObject() == &popup || g.transform().isChildOf(popup.transform());
}

// Inside another popup open at the same time (the scene's own, such as a round's description page):
// which of two open popups is on top is not this rule's business.
bool inOtherPopup(const ui::Graphic& g, const GameObject& popup) {
  for (const Transform* t = &g.transform(); t; t = t->parent()) {
    if (&t->gameObject() != &popup && popupShaped(t->gameObject()) && !popup.transform().isChildOf(*t)) return true;
  }
  return false;
}

// Where the item shows: its bounds inside its masks and the screen; empty when it shows nothing.
ui::Rect shownPart(const ScreenItem& item, Vec2 screen) {
  if (item.color.a <= 0.01f || (item.isText && item.text.empty())) return {};
  ui::Rect r = item.rect;
  const auto clip = [&r](const ui::Rect& by) {
    const float x0 = std::max(r.x, by.x), y0 = std::max(r.y, by.y);
    const float x1 = std::min(r.x + r.width, by.x + by.width), y1 = std::min(r.y + r.height, by.y + by.height);
    r = x1 > x0 && y1 > y0 ? ui::Rect{x0, y0, x1 - x0, y1 - y0} : ui::Rect{};
  };
  clip({0, 0, screen.x, screen.y});
  if (const auto mask = render::Renderer::maskArea(*item.graphic, screen)) clip(*mask);
  return r;
}

bool rectsOverlap(const ui::Rect& a, const ui::Rect& b) {
  return a.width > 0 && b.width > 0 && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
         b.y < a.y + a.height;
}

class PopupSweep {
 public:
  explicit PopupSweep(Harness& h) : harness_(h) {}

  // Opens `popup`, checks what draws above its dim, then the popups inside it, and closes it.
  void check(const std::string& scene, GameObject& popup) {
    ++checked;
    popup.setActive(true);
    harness_.stepSeconds(1);
    // A notice that an earlier popup started may end meanwhile and close itself (the gift box's
    // loading-ad countdown): it is opened again and read a frame later.
    if (!popup.activeSelf()) {
      popup.setActive(true);
      harness_.stepFrames(1);
    }
    const Vec2 screen = harness_.events().screenSize();
    const auto items = ScreenContents::read(harness_.world(), screen);
    const auto dim =
        std::find_if(items.begin(), items.end(), [&](const ScreenItem& i) { return insidePopup(*i.graphic, popup); });
    if (dim == items.end()) {
      ADD_FAILURE() << scene << ": popup " << Harness::pathOf(popup) << " draws nothing when open";
    } else {
      const ui::Rect under = shownPart(*dim, screen);
      for (auto it = dim + 1; it != items.end(); ++it) {
        if (insidePopup(*it->graphic, popup) || inOtherPopup(*it->graphic, popup)) continue;
        if (!rectsOverlap(shownPart(*it, screen), under)) continue;
        ADD_FAILURE() << scene << ": " << it->path << " draws above the open popup " << Harness::pathOf(popup);
      }
    }
    std::vector<GameObject*> inner;
    popupsBelow(popup.transform(), inner);
    for (GameObject* p : inner) check(scene, *p);
    popup.setActive(false);
    harness_.stepFrames(1);
  }
  int checked = 0;

 private:
  Harness& harness_;
};

TEST(PopupsDrawOnTop, NothingOfItsSceneDrawsAboveAnOpenPopup) {
  Harness harness({.onLaunch = [](Harness& h) {
    resetForLaunch();
    registerGameAssets();
    registerGameScenes(h.scenes());
  }});
  PopupSweep sweep(harness);
  for (const GameScene& scene : gameScenes()) {
    ASSERT_TRUE(harness.loadScene(scene.name));
    harness.stepSeconds(3);
    if (harness.scenes().activeScene().name != scene.name) continue;  // moved on by itself
    std::vector<GameObject*> popups;
    harness.world().forEachRoot([&](GameObject& root) { popupsBelow(root.transform(), popups); });
    for (GameObject* p : popups) sweep.check(scene.name, *p);
  }
  EXPECT_GT(sweep.checked, 100) << "the sweep finds the scenes' popups";
}

}  // namespace
