// Every screen of the build can be read and used: the screen checks (engine/review/ScreenCheck.h)
// over every scene of the table, one second and three seconds after it loads (once its entry
// animations have played; a scene that has moved on by then is not checked again), and over
// every popup of a scene (an inactive dimmer with a "Window", as scenes::popup makes it, or an
// object named "...Popup") opened on its own; and every picture a scene asks for is found.
//
//   ScreenReadability  the readability rules (contrast, size, overflow, clipped).
//   ScreenLayout       the layout rules (overlap, covered, strip, popup) on the same screens, and
//                      more of them: a versus round is played on to its contest (its description
//                      panel waits for a press) and checked there; the full-screen panels closed
//                      when the scene settles count as popups too (the looks gallery, opened with
//                      its own Open, and its viewer), and the popups inside a popup are opened over
//                      it in turn; a notice a popup opens above itself (the gift box's loading-ad
//                      countdown) runs out before the popup is checked, and a popup is checked again
//                      2.5 s later while it shows (a close button that grows in after 3 s); a popup
//                      the game opened itself (the rate-us prompt on a later visit) is checked as it
//                      shows, then closed and the scene checked without it.
//                      The ads runtime is up as in the game: the SDK stand-ins show the banner and
//                      the MRecs where the game asks for them (full-screen ads never fill, so none
//                      covers a screen). Before each scene loads and each popup opens the banner is
//                      on, as an earlier screen left it (a screen that hides it hides it); the
//                      strips are what the SDK shows at that moment. The game's frame does not
//                      depend on the banner (the SDK draws it above the game and no game code reads
//                      it), so each moment is read once and checked both ways: without a banner
//                      (overlap, covered, popup) and with the banner shown (the strip rule too;
//                      those faults say "with a banner"). A fault is named once per scene, at the
//                      first moment it shows. The layout screens are read at half the screen's size
//                      (the rules are in reference pixels; a sample every two of them) and draw
//                      no frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/GameAssets.h"
#include "content/GameLaunch.h"
#include "content/GameScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/device/Reachability.h"
#include "engine/harness/Harness.h"
#include "engine/resource/FileLocations.h"
#include "engine/resource/Resources.h"
#include "engine/review/ScreenCheck.h"
#include "engine/review/ScreenContents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "game/studio/LooksGallery.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/configurations/AdUnitsConfiguration.h"
#include "monetization/configurations/ConfigurationLoader.h"
#include "monetization/configurations/MonetizationConfigurationsPath.h"
#include "monetization/core/MonetizationInitializeOnLoad.h"
#include "monetization/core/MonetizationPreferences.h"
#include "monetization/core/MonetizationRunner.h"
#include "sdk/adsim/AdOverlayLayer.h"
#include "sdk/adsim/AdProfile.h"
#include "sdk/adsim/AdViews.h"
#include "support/SceneObjects.h"

namespace {

using namespace qv;

using qv::test::allBelow;
// A popup as the sweeps know one: a dimmer with a "Window" (scenes::popup), or an object named "...Popup".
bool isPopup(GameObject& o) { return o.transform().find("Window") || o.name().ends_with("Popup"); }

// The closed popups whose parent shows (the readability sweep opens these one at a time).
std::vector<GameObject*> closedPopups(World& world) {
  std::vector<GameObject*> found;
  world.forEachRoot([&](GameObject& root) {
    for (Transform* t : allBelow(root.transform())) {
      GameObject& o = t->gameObject();
      if (isPopup(o) && !o.activeSelf() && o.transform().parent() &&
          o.transform().parent()->gameObject().activeInHierarchy()) {
        found.push_back(&o);
      }
    }
  });
  return found;
}

class Sweep {
 public:
  explicit Sweep(Harness& h) : harness_(h) {}

  // Checks the screen; with `inside`, only the objects at or below that path.
  void check(const std::string& scene, const std::string& moment, const std::string& inside = "") {
    for (const ScreenFault& f :
         ScreenCheck::run(harness_.world(), harness_.events().screenSize(), {.checks = ScreenRules::Readability})) {
      if (!inside.empty() && f.object != inside && !f.object.starts_with(inside + "/")) continue;
      faults_.push_back(scene + " (" + moment + "): " + f.describe());
    }
  }
  void missingPictures(const std::string& scene) {
    for (const auto& line : Log::history()) {
      if (line.find("[Resources]") != std::string::npos || line.find("[Art]") != std::string::npos) {
        faults_.push_back(scene + ": picture: " + line);
      }
    }
  }
  // Opens each popup of the scene alone, lets it settle, checks what it shows, closes it again.
  // The screen behind it is not checked then: it is dimmed, and not meant to be read.
  void popups(const std::string& scene) {
    for (GameObject* p : closedPopups(harness_.world())) {
      p->setActive(true);
      harness_.stepSeconds(1);
      check(scene, "popup " + p->name(), Harness::pathOf(*p));
      p->setActive(false);
      harness_.stepFrames(1);
    }
  }
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  Harness& harness_;
  std::vector<std::string> faults_;
};

TEST(ScreenReadability, EverySceneAndPopupMeetsTheScreenChecks) {
  Harness harness({.onLaunch = [](Harness& h) {
    resetForLaunch();
    registerGameAssets();
    registerGameScenes(h.scenes());
  }});
  Sweep sweep(harness);
  for (const GameScene& scene : gameScenes()) {
    Log::clearHistory();
    ASSERT_TRUE(harness.loadScene(scene.name));
    harness.stepSeconds(1);
    const bool stayed = harness.scenes().activeScene().name == scene.name;
    if (stayed) sweep.check(scene.name, "after 1 s");
    harness.stepSeconds(2);
    if (stayed && harness.scenes().activeScene().name == scene.name) {
      sweep.check(scene.name, "after 3 s");
      sweep.popups(scene.name);
    }
    sweep.missingPictures(scene.name);
  }
  for (const std::string& f : sweep.faults()) ADD_FAILURE() << f;
}

// From a versus scene's description panel to the running contest: its Play, the VS panel's GO,
// the clock; "" when the contest runs, else what failed.
std::string toContest(Harness& h) {
  auto tap = [&](const char* path) -> std::string {
    if (!h.stepUntil([&] { return h.find(path) != nullptr; }, 5)) return std::string(path) + " never showed";
    const PressResult r = h.press(path);
    if (r.reachedTarget()) return "";
    return std::string("tap ") + path + ": " +
           (r.ok() ? "covered by " + (r.hit ? Harness::pathOf(*r.hit) : std::string("nothing")) : r.problem);
  };
  for (const char* path : {"DescriptionPanel/Card/Play", "VersesPanel/Content/Go"}) {
    if (std::string problem = tap(path); !problem.empty()) return problem;
  }
  if (!h.stepUntil([&] { return h.find("TimerObj") != nullptr; }, 3)) return "the contest clock never showed";
  h.stepSeconds(2);  // the grids slide in
  return "";
}

bool within(const std::string& path, const std::string& root) { return path == root || path.starts_with(root + "/"); }

// The layout sweep: the screens of the readability sweep with the ads runtime's banner, and the
// popups inside popups (the looks gallery's viewer, its delete question).
class LayoutSweep {
 public:
  LayoutSweep() {
    if (Resources::dataRoots().empty()) Resources::setDataRoots({FileLocations::current().data().string()});
    Reachability::setOverride(NetworkReachability::ViaLocalAreaNetwork);
    harness_ = std::make_unique<Harness>(HarnessDef{.onLaunch = [](Harness& h) {
      resetForLaunch();
      registerGameAssets();
      registerGameScenes(h.scenes());
      h.world().create("MonetizationObject").addComponent<MonetizationRunner>();
    }});
    // The ads runtime as a returning player with consent has it; no full-screen ad ever fills.
    MonetizationPreferences::SessionCount.Set(2);
    MonetizationPreferences::HasUserConsent.Set(true);
    for (const char* network : {"max", "admob"}) {
      for (sdk::AdKind kind : {sdk::AdKind::Interstitial, sdk::AdKind::Rewarded, sdk::AdKind::AppOpen}) {
        sdk::AdProfiles::setOutcome(network, kind, sdk::AdOutcome::NoFill, 0);
      }
    }
    auto ads = ConfigurationLoader::Load<AdUnitsConfiguration>(MonetizationConfigurationsPath::AdUnits);
    ads.ShowAppopenOnLoad = false;
    harness_->stepFrames(1);
    AdsManager::Initialize(ads);
    AdsManager::ShowBanner();
    harness_->stepSeconds(1.5);  // the networks start and the banner loads
  }
  ~LayoutSweep() {
    MonetizationInitializeOnLoad::ResetForLaunch();
    harness_->quit();
    sdk::AdViews::clear();
    sdk::AdProfiles::reset();
    Reachability::clearOverride();
  }
  Harness& harness() { return *harness_; }
  int screens() const { return screens_; }
  double checkSeconds() const { return std::chrono::duration<double>(checkTime_).count(); }
  const std::vector<std::string>& faults() const { return faults_; }
  const std::vector<std::string>& notes() const { return notes_; }

  // Loads a scene with the banner on, as an earlier screen left it; false when it has moved on
  // within `seconds`.
  bool load(const std::string& scene, double seconds) {
    scene_ = scene;
    named_.clear();
    popups_.clear();
    left_ = false;
    AdsManager::ShowBanner();
    EXPECT_TRUE(harness_->loadScene(scene));
    harness_->stepSeconds(seconds);
    learnPopups();
    return stayed();
  }
  bool stayed() const { return harness_->scenes().activeScene().name == scene_; }
  // Forgets the faults named on this scene so far (a check whose faults were not kept).
  void forget() { named_.clear(); }
  void stepSeconds(double seconds) { harness_->stepSeconds(seconds); }
  void fault(const std::string& line) { faults_.push_back(scene_ + " (" + line); }

  // The scene's popups: the sweeps' (a dimmer with a "Window", an object named "...Popup") and
  // the full-screen panels that are closed now (the looks gallery and its viewer). Called again
  // as the scene goes on, it forgets none.
  void learnPopups() {
    harness_->world().forEachRoot([&](GameObject& root) {
      for (Transform* t : allBelow(root.transform())) {
        GameObject& o = t->gameObject();
        const Vec2 size = o.transform().size();
        const bool panel = !o.activeSelf() && o.getComponent<ui::Image>() && size.x >= 1080 && size.y >= 1920;
        if (isPopup(o) || panel) popups_.insert(&o);
      }
    });
  }

  // Closes the scene's popups that are open (one the game opened itself: the rate-us prompt on a
  // later visit), as the player would; returns their names.
  std::string closeOpenPopups() {
    std::string names;
    for (GameObject* p : popupOrder()) {
      if (!p->activeSelf() || !p->activeInHierarchy()) continue;
      p->setActive(false);
      names += (names.empty() ? "" : ", ") + p->name();
    }
    if (!names.empty()) harness_->stepFrames(1);
    return names;
  }

  // Checks the screen as it is; returns the faults not named on this scene before.
  std::vector<std::string> check(const std::string& moment) { return checkOpened(moment, "", {}); }

  // Opens each closed popup whose parent shows (inside `parent`, or anywhere), lets it settle,
  // checks it, then the popups inside it, and closes it again. When the game moves on to another
  // scene meanwhile (a splash screen's time is up), the scene's sweep ends there: the popups left
  // are gone with it (a note says so).
  void openPopups(const GameObject* parent = nullptr, const std::string& trail = "") {
    std::vector<Ref<GameObject>> closed;
    for (GameObject* p : popupOrder()) {
      if (p->activeSelf() || !p->transform().parent() || !p->transform().parent()->gameObject().activeInHierarchy()) continue;
      if (parent && !p->transform().isChildOf(parent->transform())) continue;
      closed.emplace_back(*p);
    }
    for (const Ref<GameObject>& ref : closed) {
      if (left_ || !ref) return;
      GameObject& p = *ref.get();
      AdsManager::ShowBanner();
      const std::string path = Harness::pathOf(p), name = trail + p.name();
      auto gone = [&] {
        if (ref || left_) return left_;
        left_ = true;
        notes_.push_back(scene_ + ": the game moved on to " + harness_->scenes().activeScene().name + " while " +
                         name + " showed; the scene's popups after it are not checked");
        return true;
      };
      const std::vector<std::string> before = openNow();
      const Ref<LooksGallery> gallery = galleryOf(p);
      if (gallery) gallery->Open();
      else p.setActive(true);
      // Checked once it has settled (a notice it opened above itself, the gift box's loading-ad
      // countdown, run out first), and again 2.5 s later while it shows: what grows in after 3 s,
      // as the rate-us prompt's close button.
      harness_->stepSeconds(1);
      if (!gone()) waitForNotices(before, path);
      if (gone()) return;
      for (const std::string& f : checkOpened("popup " + name, path, before)) faults_.push_back(scene_ + " (" + f);
      harness_->stepSeconds(2.5);
      if (gone()) return;
      if (p.activeInHierarchy()) {
        for (const std::string& f : checkOpened("popup " + name + ", 2.5 s later", path, before)) {
          faults_.push_back(scene_ + " (" + f);
        }
        openPopups(&p, name + " > ");
        if (gone()) return;
      }
      if (gallery) gallery->Close();
      else p.setActive(false);
      harness_->stepFrames(1);
      waitForNotices(before, "");
    }
  }

 private:
  // The looks gallery whose panel `popup` is: it opens with its own Open, which shows only the
  // saved looks (its viewer and question open as built: a player reaches them with a saved look).
  Ref<LooksGallery> galleryOf(const GameObject& popup) const {
    LooksGallery* found = nullptr;
    harness_->world().forEachRoot([&](GameObject& root) {
      for (LooksGallery* g : root.getComponentsInChildren<LooksGallery>(true)) {
        if (g->panel.get() == &popup) found = g;
      }
    });
    return found;
  }

  // The scene's popups in hierarchy order.
  std::vector<GameObject*> popupOrder() const {
    std::vector<GameObject*> out;
    harness_->world().forEachRoot([&](GameObject& root) {
      for (Transform* t : allBelow(root.transform())) {
        if (popups_.count(&t->gameObject())) out.push_back(&t->gameObject());
      }
    });
    return out;
  }

  Vec2 screen() const {
    const Vec2 full = harness_->events().screenSize();
    return {std::round(full.x / 2), std::round(full.y / 2)};
  }

  // The popups that draw now, bottom first: the scene's popups, and any other dimmer (a graphic
  // over the whole screen, translucent, that takes presses: the loading-ad notice, a round's
  // description panel), which layers the screen as a popup does.
  std::vector<std::string> openNow() const {
    const Vec2 at = screen();
    std::vector<std::string> out;
    std::set<const GameObject*> seen;
    for (const ui::Graphic* g : ui::Canvas::graphicsInDrawOrder(harness_->world())) {
      const GameObject* popup = nullptr;
      for (const Transform* t = &g->transform(); t && !popup; t = t->parent()) {
        if (popups_.count(&t->gameObject())) popup = &t->gameObject();  // the innermost
      }
      if (!popup && isDimmer(*g, at)) popup = &g->gameObject();
      if (popup && seen.insert(popup).second) out.push_back(Harness::pathOf(*popup));
    }
    return out;
  }

  // A translucent picture over the whole screen that takes presses.
  static bool isDimmer(const ui::Graphic& g, Vec2 screen) {
    if (!g.raycastTarget || g.color.a <= 0 || g.color.a >= 1 || !dynamic_cast<const ui::Image*>(&g)) return false;
    const ui::Rect r = g.localRect();
    const auto lo = ui::Canvas::localToScreen(g.transform(), {r.x, r.y + r.height}, screen);
    const auto hi = ui::Canvas::localToScreen(g.transform(), {r.x + r.width, r.y}, screen);
    if (!lo || !hi) return false;
    return std::min(lo->x, hi->x) <= 0 && std::min(lo->y, hi->y) <= 0 && std::max(lo->x, hi->x) >= screen.x &&
           std::max(lo->y, hi->y) >= screen.y;
  }

  // Steps, a quarter of a second at a time and five seconds at most, while a popup that was not
  // open before (`before`) and is not `opened` or inside it is open.
  void waitForNotices(const std::vector<std::string>& before, const std::string& opened) {
    auto more = [&] {
      for (const std::string& p : openNow()) {
        if (!opened.empty() && within(p, opened)) continue;
        if (std::find(before.begin(), before.end(), p) == before.end()) return true;
      }
      return false;
    };
    for (int i = 0; i < 20 && more(); ++i) harness_->stepSeconds(0.25);
  }

  // Reads the screen and checks it. With `opened` (the popup the sweep opened) it keeps the faults
  // that name something at or below it; `before` lists the popups open before it (those open now
  // and not before were opened by it, after it).
  std::vector<std::string> checkOpened(const std::string& moment, const std::string& opened,
                                       const std::vector<std::string>& before) {
    const Vec2 at = screen();
    ScreenRules rules{.checks = ScreenRules::Layout};
    const std::vector<std::string> open = openNow();
    auto was = [&](const std::string& p) { return std::find(before.begin(), before.end(), p) != before.end(); };
    for (const std::string& p : open) {
      if (opened.empty() || (p != opened && was(p))) rules.popups.push_back(p);
    }
    if (!opened.empty()) rules.popups.push_back(opened);
    for (const std::string& p : open) {
      if (!opened.empty() && p != opened && !was(p)) rules.popups.push_back(p);
    }
    std::string shown;
    for (const auto& v : sdk::AdOverlayLayer::viewsOnScreen(at)) {
      rules.strips.push_back({v.mrec ? "MRec" : "banner", v.rect});
      shown += std::string(shown.empty() ? "" : " and ") + (v.mrec ? "an MRec" : "a banner");
    }
    const auto start = std::chrono::steady_clock::now();
    auto found = ScreenCheck::run(harness_->world(), at, rules);
    checkTime_ += std::chrono::steady_clock::now() - start;
    ++screens_;
    // The popup rule is for the scene's popups; other dimmers (notices) only layer the screen.
    std::set<std::string> popups;
    for (const GameObject* p : popups_) popups.insert(Harness::pathOf(*p));
    std::vector<std::string> out;
    for (const ScreenFault& f : found) {
      if (f.rule == "popup" && !popups.count(f.object)) continue;
      if (!opened.empty() && !within(f.object, opened) && !within(f.other, opened)) continue;
      if (!named_.insert(f.object + "|" + f.rule + "|" + f.other).second) continue;
      out.push_back(moment + (f.rule == "strip" ? ", with " + shown : "") + "): " + f.describe());
    }
    return out;
  }

  std::unique_ptr<Harness> harness_;
  std::string scene_;
  std::set<const GameObject*> popups_;
  bool left_ = false;  // a popup took the game to another scene
  std::set<std::string> named_;
  std::vector<std::string> faults_, notes_;
  int screens_ = 0;
  std::chrono::steady_clock::duration checkTime_{};
};

// The layout rules on every scene and popup, with the banner and without (see the top). Each
// fault is named once per scene, at the first moment it shows.
TEST(ScreenLayout, EverySceneAndPopupHasNoCollisions) {
  const auto start = std::chrono::steady_clock::now();
  LayoutSweep sweep;
  for (const GameScene& scene : gameScenes()) {
    if (!sweep.load(scene.name, 1)) continue;
    // A scene that moves on within three seconds is checked as it was after one.
    const std::vector<std::string> early = sweep.check("after 1 s");
    sweep.stepSeconds(2);
    if (!sweep.stayed()) {
      for (const std::string& f : early) sweep.fault(f);
      continue;
    }
    sweep.forget();
    for (const std::string& f : sweep.check("after 3 s")) sweep.fault(f);
    sweep.learnPopups();
    // A popup the game opened itself is checked as it shows, then closed and the scene checked
    // without it; it opens again with the others.
    if (const std::string closed = sweep.closeOpenPopups(); !closed.empty()) {
      for (const std::string& f : sweep.check("after 3 s, " + closed + " closed")) sweep.fault(f);
    }
    // A versus round waits on its description panel: the sweep plays on to the contest, as a
    // player would, checks it, and opens the round's popups over it.
    if (sweep.harness().find("DescriptionPanel/Card/Play")) {
      if (const std::string problem = toContest(sweep.harness()); !problem.empty()) {
        sweep.fault("contest): the contest did not start: " + problem);
        continue;
      }
      for (const std::string& f : sweep.check("in the contest")) sweep.fault(f);
    }
    sweep.openPopups();
  }
  std::string list;
  for (const std::string& f : sweep.faults()) list += f + "\n";
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (const std::string& note : sweep.notes()) std::printf("[ScreenLayout] %s\n", note.c_str());
  std::printf("[ScreenLayout] %d screens checked in %.1f s (%.1f s of it in the checks), %zu faults\n", sweep.screens(),
              seconds, sweep.checkSeconds(), sweep.faults().size());
  EXPECT_TRUE(sweep.faults().empty()) << sweep.faults().size() << " layout faults:\n" << list;
}

}  // namespace
