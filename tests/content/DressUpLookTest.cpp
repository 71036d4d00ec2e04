// What the player sees of the dress-up scenes: the princess's layers stack so that nothing she
// wears is hidden, her head coverings and short dresses cover what they must, every picker changes
// her picture, and the tabs and item buttons are large, readable and clear of the bottom banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "content/art/ArtCatalogue.h"
#include "content/art/ArtLibrary.h"
#include "content/dressup/DressUpScenes.h"
#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/studio/DressUpTheme.h"
#include "game/studio/WardrobeFixture.h"
#include "sdk/admob/BannerView.h"

namespace qv::test {
namespace {

// The princess's layers in drawing order, bottom first.
std::vector<std::string> layers(Harness& h) {
  std::vector<std::string> out;
  for (Transform* t : h.find("Character", true)->transform().children()) out.push_back(t->gameObject().name());
  return out;
}

size_t place(const std::vector<std::string>& order, const std::string& name) {
  const auto it = std::find(order.begin(), order.end(), name);
  EXPECT_NE(it, order.end()) << name;
  return size_t(it - order.begin());
}

TEST_F(WardrobeTest, EarringsHangInFrontOfEveryHairStyleAndHeadCovering) {
  for (const auto& scene : dressup::dressUpScenes()) {
    SCOPED_TRACE(std::string(scene.name));
    load(std::string(scene.name));
    const auto order = layers(h());
    for (const char* head : {"OldHair", "HairNew", "HijabPart", "Crown"})
      EXPECT_GT(place(order, "Earings"), place(order, head)) << head;
  }
}

// The body and its arm layers lie under every slot, garment and garment piece the wardrobe shows,
// but for the garments' back pieces, which hang behind her.
TEST_F(WardrobeTest, NothingThePrincessWearsLiesUnderHerBody) {
  const std::set<std::string> body = {"Char", "LeftHand", "HandLeftPart", "HandLeftFront", "HandRightPart", "RightHandpart3"};
  const std::set<std::string> behind = {"DressBack7", "DressBack12", "DressBack14", "DressBack16", "DressBack19", "DressBack20"};
  for (const auto& scene : dressup::dressUpScenes()) {
    SCOPED_TRACE(std::string(scene.name));
    load(std::string(scene.name));
    const auto order = layers(h());
    size_t topOfBody = 0;
    for (const auto& name : body) topOfBody = std::max(topOfBody, place(order, name));
    for (size_t i = 0; i < order.size(); ++i) {
      if (body.contains(order[i]) || behind.contains(order[i]) || order[i] == "Effects") continue;
      EXPECT_GT(i, topOfBody) << order[i] << " is drawn under the body";
    }
  }
}

// One sample grid over a layer picture, in reference pixels of the shared layer canvas.
template <class Fn>
void forEachPoint(float x0, float y0, float x1, float y1, Fn fn) {
  for (float y = y0; y < y1; y += 3)
    for (float x = x0; x < x1; x += 3) fn(Vec2{x, y});
}

// With an Arabic crown on, the wardrobe hides every hair slot: each crown is itself a head covering,
// so no bare scalp shows above the brows.
TEST(DressUpArt, EveryArabicCrownCoversTheHead) {
  ArtLibrary art(ArtDef{.pixelScale = 0.5f});
  const auto body = art.sprite("Charcters/1"), hair = art.sprite("Princess/OldHair");
  ASSERT_TRUE(body && hair);
  for (int n = 1; n <= 8; ++n) {
    const std::string path = ArtLibrary::itemPath("Arabic", "Crown", n);
    const auto crown = art.sprite(path);
    ASSERT_TRUE(crown) << path;
    int bare = 0;
    forEachPoint(150, 60, 450, 158, [&](Vec2 p) {  // above the forehead: the face shows from 160 down
      if ((body->colourAt(p).a > 0 || hair->colourAt(p).a > 0) && crown->colourAt(p).a == 0) ++bare;
    });
    EXPECT_EQ(bare, 0) << path << " leaves the head uncovered";
  }
}

// A removed garment brings the base slip back while a short dress may still be on: the slip lies
// wholly inside every short dress.
TEST(DressUpArt, EveryShortDressCoversTheBaseSlip) {
  ArtLibrary art(ArtDef{.pixelScale = 0.5f});
  const auto slip = art.sprite("Princess/DefaultBlouse");
  ASSERT_TRUE(slip);
  for (const auto& c : ArtLibrary::wardrobe()) {
    if (c.category != "ShortDress") continue;
    for (int n = 1; n <= c.count; ++n) {
      const std::string path = ArtLibrary::itemPath(c.set, c.category, n);
      const auto dress = art.sprite(path);
      ASSERT_TRUE(dress) << path;
      int showing = 0;
      forEachPoint(150, 300, 450, 900, [&](Vec2 p) {
        if (slip->colourAt(p).a > 128 && dress->colourAt(p).a == 0) ++showing;
      });
      EXPECT_EQ(showing, 0) << path << " shows the slip under it";
    }
  }
}

// Behind the Formal princess's neck and shoulders each ballroom shows its plain wall, so that no
// lamp or ornament reads as part of her dress.
TEST_F(WardrobeTest, TheBallroomLeavesTheFormalPrincesssNeckAndShouldersClear) {
  loadToWardrobe("Formal Princess");
  const Transform& layer = find("Character/Char")->transform();
  find("MainObj")->setActive(false);
  const Vec2 screen{float(Screen::width()), float(Screen::height())};
  for (int n = 0; n <= 7; ++n) {
    if (n > 0) call("BgChanger", n);
    h().stepFrames(1);
    std::string problem;
    const Pixmap frame = h().captureFrame(problem);
    ASSERT_TRUE(problem.empty()) << problem;
    std::set<std::tuple<int, int, int>> colours;
    forEachPoint(220, 250, 380, 450, [&](Vec2 p) {  // on the layer canvas: neck, shoulders, chest
      const auto at = ui::Canvas::localToScreen(layer, {p.x - art::kLayerWidth / 2, art::kLayerHeight / 2 - p.y}, screen);
      if (!at) return;
      const Rgba c = frame.at(int(at->x), int(at->y));
      colours.emplace(c.r, c.g, c.b);
    });
    EXPECT_EQ(colours.size(), 1u) << "background " << n << " draws behind the princess's shoulders";
  }
}

// What the princess and the background show: every layer's visibility and picture.
using Look = std::vector<std::tuple<std::string, bool, std::string>>;

Look lookOf(Harness& h) {
  Look look;
  std::vector<Transform*> open = {&h.find("Character", true)->transform()};
  while (!open.empty()) {
    Transform* t = open.back();
    open.pop_back();
    for (Transform* c : t->children()) {
      const std::string path = Harness::pathOf(c->gameObject());
      look.emplace_back(path, c->gameObject().activeSelf(), h.spritePath(path).value_or(""));
      open.push_back(c);
    }
  }
  look.emplace_back("Bg", true, h.spritePath("DressUpCanvas/Bg").value_or(""));
  return look;
}

// Every item button of every theme gives a look of its own: no picker leaves the picture as it
// was, and no two items of a category look the same (so a scene whose wardrobe keeps a slot's
// picture does not offer a picker for it).
TEST_F(WardrobeTest, EveryOfferedItemGivesALookOfItsOwn) {
  for (const auto& scene : dressup::dressUpScenes()) {
    if (isVersusScene(scene.name)) continue;  // the same tables as the free scenes
    SCOPED_TRACE(std::string(scene.name));
    for (const auto& c : scene.table().categories) {
      const WardrobeCategoryRow& row = categoryRow(c.category);
      SCOPED_TRACE(std::string(row.name));
      load(std::string(scene.name));
      const Look before = lookOf(h());
      std::map<Look, int> seen;
      for (int n = c.firstNumber; n < c.firstNumber + c.count; ++n) {
        call(std::string(row.select.name), n);
        const Look now = lookOf(h());
        if (c.count == 1) {
          EXPECT_NE(now, before) << "item " << n << " changes nothing";
        }
        const auto [it, fresh] = seen.emplace(now, n);
        EXPECT_TRUE(fresh) << "item " << n << " looks like item " << it->second;
      }
    }
  }
}

// The screen rectangle of a UI object, in screen pixels (y down).
ui::Rect screenRect(const GameObject& o, Vec2 screen) {
  const Transform& t = o.transform();
  const ui::Rect local = ui::Rect::ofSize(t.size(), t.pivot());
  const auto a = ui::Canvas::localToScreen(t, local.min(), screen), b = ui::Canvas::localToScreen(t, local.max(), screen);
  if (!a || !b) return {};
  return {std::min(a->x, b->x), std::min(a->y, b->y), std::abs(b->x - a->x), std::abs(b->y - a->y)};
}

// The tallest bottom banner either ad network shows, in screen pixels (3 px per dp at 1080 wide).
float bannerHeight(Vec2 screen) {
  const float dp = float(std::max(admob::AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(admob::AdSize::FullWidth).Height,
                                  admob::AdSize::Banner().Height));
  return dp * 3.f * screen.x / 1080.f;
}

// WCAG contrast of two colours.
double contrast(Rgba a, Rgba b) {
  auto lum = [](Rgba c) {
    auto ch = [](uint8_t v) {
      const double s = v / 255.0;
      return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * ch(c.r) + 0.7152 * ch(c.g) + 0.0722 * ch(c.b);
  };
  const double x = lum(a), y = lum(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The colour behind a text in the drawn frame: the commonest pixel of its rect unlike the text's own.
Rgba behindText(const Pixmap& frame, ui::Rect r, Rgba ink) {
  std::map<uint32_t, int> count;
  for (int y = int(r.y); y < int(r.y + r.height); ++y) {
    for (int x = int(r.x); x < int(r.x + r.width); ++x) {
      if (x < 0 || y < 0 || x >= frame.width() || y >= frame.height()) continue;
      const Rgba p = frame.at(x, y);
      if (std::abs(p.r - ink.r) + std::abs(p.g - ink.g) + std::abs(p.b - ink.b) < 120) continue;
      ++count[uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b];
    }
  }
  if (count.empty()) return ink;
  const uint32_t c = std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
  return {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 255};
}

Rgba rgbaOf(Color c) { return {uint8_t(std::lround(c.r * 255)), uint8_t(std::lround(c.g * 255)), uint8_t(std::lround(c.b * 255)), 255}; }

// With each tab open: the tab, every button of its grid (items, remove, lock overlays) and the tab
// bar's round buttons take
// presses over at least 130 reference pixels each way, lie on screen above the bottom banner, and
// every text on them reads at 4.5:1 against what the frame draws behind it.
TEST_F(WardrobeTest, TabsAndItemsAreLargeReadableAndClearOfTheBanner) {
  for (const auto& scene : dressup::dressUpScenes()) {
    SCOPED_TRACE(std::string(scene.name));
    loadToWardrobe(std::string(scene.name));
    h().stepSeconds(2);  // a versus round opens its wardrobe after the opponent search: let its grids settle
    const Vec2 screen{float(Screen::width()), float(Screen::height())};
    const float perReference = screen.x / 1080.f, bannerTop = screen.y - bannerHeight(screen);
    for (const auto& c : scene.table().categories) {
      const std::string name(categoryRow(c.category).name);
      SCOPED_TRACE(name);
      ASSERT_TRUE(pressTab(name));
      h().stepSeconds(0.5);  // the scroller slides up and the grid drops in
      std::string problem;
      const Pixmap frame = h().captureFrame(problem);
      ASSERT_TRUE(problem.empty()) << problem;
      // The tab, its grid, and the tab bar's round buttons (OK and the panel switch).
      GameObject* roundButtons[] = {find("MainGrid/OkBtn"), h().find("MainGrid/MakeUpPanelBtn/Switch"),
                                    h().find("MainGrid/DressUpPanelBtn/Switch")};
      std::vector<GameObject*> controls = {find(name + "Tab")};
      std::vector<Transform*> open = {&find(name + "Grid")->transform(), &find(name + "Tab")->transform()};
      for (GameObject* b : roundButtons) {
        if (!b || !b->activeInHierarchy()) continue;
        controls.push_back(b);
        open.push_back(&b->transform());
      }
      while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        for (Transform* child : t->children()) {
          GameObject& o = child->gameObject();
          if (!o.activeInHierarchy()) continue;
          if (o.getComponent<ui::Button>()) controls.push_back(&o);
          if (auto* text = o.getComponent<ui::Text>()) {
            const Rgba ink = rgbaOf(text->color);
            EXPECT_GE(contrast(ink, behindText(frame, screenRect(o, screen), ink)), 4.5) << Harness::pathOf(o);
          }
          open.push_back(child);
        }
      }
      for (GameObject* o : controls) {
        const ui::Rect r = screenRect(*o, screen);
        const std::string path = Harness::pathOf(*o);
        EXPECT_GE(r.width / perReference, 129.5f) << path;
        EXPECT_GE(r.height / perReference, 129.5f) << path;
        EXPECT_GE(r.x, 0) << path;
        EXPECT_LE(r.x + r.width, screen.x) << path;
        EXPECT_GE(r.y, 0) << path;
        EXPECT_LE(r.y + r.height, bannerTop) << path << " lies under the banner";
        // Nothing else takes a press at its centre (not the grid panel's clip, not another control).
        const GameObject* hit = h().events().raycast(r.center());
        while (hit && hit != o) hit = hit->transform().parent() ? &hit->transform().parent()->gameObject() : nullptr;
        EXPECT_EQ(hit, o) << path << " cannot be pressed";
      }
    }
  }
}

// The versus panels at each stage of a round: every control shown takes presses over at least 130
// reference pixels each way, on screen above the bottom banner and not covered, and every text
// shown reads at 4.5:1 against what the frame draws behind it.
class VersusLookTest : public WardrobeTest {
 protected:
  void expectUsable(const std::string& root) {
    SCOPED_TRACE(root);
    std::string problem;
    const Pixmap frame = h().captureFrame(problem);
    ASSERT_TRUE(problem.empty()) << problem;
    const Vec2 screen{float(Screen::width()), float(Screen::height())};
    const float perReference = screen.x / 1080.f, bannerTop = screen.y - bannerHeight(screen);
    GameObject* top = find(root);
    ASSERT_TRUE(top && top->activeInHierarchy());
    std::vector<Transform*> open = {&top->transform()};
    while (!open.empty()) {
      Transform* t = open.back();
      open.pop_back();
      GameObject& o = t->gameObject();
      if (!o.activeInHierarchy()) continue;
      for (Transform* child : t->children()) open.push_back(child);
      const std::string path = Harness::pathOf(o);
      if (auto* text = o.getComponent<ui::Text>(); text && !text->text.empty()) {
        const Rgba ink = rgbaOf(text->color);
        EXPECT_GE(contrast(ink, behindText(frame, screenRect(o, screen), ink)), 4.5) << path;
      }
      auto* b = o.getComponent<ui::Button>();
      if (!b || !b->enabled()) continue;
      const ui::Rect r = screenRect(o, screen);
      EXPECT_GE(r.width / perReference, 129.5f) << path;
      EXPECT_GE(r.height / perReference, 129.5f) << path;
      EXPECT_GE(r.x, 0) << path;
      EXPECT_LE(r.x + r.width, screen.x) << path;
      EXPECT_GE(r.y, 0) << path;
      EXPECT_LE(r.y + r.height, bannerTop) << path << " lies under the banner";
      const GameObject* hit = h().events().raycast(r.center());
      while (hit && hit != &o) hit = hit->transform().parent() ? &hit->transform().parent()->gameObject() : nullptr;
      EXPECT_EQ(hit, &o) << path << " cannot be pressed";
    }
  }
  bool waitShown(const std::string& path, double seconds) {
    return h().stepUntil([&] { return find(path) && find(path)->activeInHierarchy(); }, seconds);
  }
};

TEST_F(VersusLookTest, EveryStageOfTheRoundIsLargeReadableAndClearOfTheBanner) {
  for (const auto& scene : dressup::dressUpScenes()) {
    const std::string name(scene.name);
    if (name.rfind("Multi-", 0) != 0) continue;
    SCOPED_TRACE(name);
    load(name);
    ASSERT_TRUE(waitShown("Connecting/Rival found!", 5));
    h().stepSeconds(1);
    expectUsable("DescriptionPanel");
    ASSERT_TRUE(h().press("DescriptionPanel/Card/Play").reachedTarget());
    h().stepSeconds(0.6);
    expectUsable("VersesPanel");
    ASSERT_TRUE(h().press("VersesPanel/Content/Go").reachedTarget());
    ASSERT_TRUE(waitShown("TimerObj", 3));
    h().stepSeconds(1.7);
    expectUsable("TimerObj");
    expectUsable("SceneOtherIcon");
    ASSERT_TRUE(h().press("DressGrid/Item2").reachedTarget());
    ASSERT_TRUE(h().press("TimerObj/Submitbtn").reachedTarget());
    h().stepSeconds(0.6);
    expectUsable("WantToSubmitPanelBeforeTime");
    ASSERT_TRUE(h().press("WantToSubmitPanelBeforeTime/Window/SubmitNow").reachedTarget());
    h().stepSeconds(0.6);
    // The judges' ad notice dims the scene over the waiting panel for its countdown, as every
    // in-game ad notice does; the panel's own look is checked without it.
    for (const char* notice : {"LoadingAdBg", "LoadingAdText"}) find(notice)->setActive(false);
    expectUsable("PanelForWait");
    ASSERT_TRUE(waitShown("SubmittingPanel/Results/Board/ScoreTypes", 12));
    h().stepSeconds(0.6);
    expectUsable("SubmittingPanel");
    ASSERT_TRUE(waitShown("SubmittingPanel/OtherWinnerImg", 20)) << "a dress alone loses";
    expectUsable("SubmittingPanel");
    ASSERT_TRUE(waitShown("SubmittingPanel/Backdrop/Home", 5));
    expectUsable("SubmittingPanel");
  }
}

TEST_F(VersusLookTest, TheExtraTimeOfferAndTheFailedPanelAreLargeAndReadable) {
  load("Multi-Velmoran Princess-AB1");
  DressUp::instance->DescriptionCross();
  ASSERT_TRUE(waitShown("TimesUpPanel", 125));
  h().stepSeconds(0.6);
  expectUsable("TimesUpPanel");
  ASSERT_TRUE(waitShown("FailedPanelOfMulti", 12));
  h().stepSeconds(0.6);
  expectUsable("FailedPanelOfMulti");
}

}  // namespace
}  // namespace qv::test
