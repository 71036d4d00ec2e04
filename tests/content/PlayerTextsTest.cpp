// What players read agrees with itself: a theme is named as players know it (the spellings of
// scene names, keys and code stay out of sight), one theme has one price wherever it is sold, a
// text broken into lines by hand never wraps a line again (which leaves a word alone on a line),
// and a button's caption leaves room on its face.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/EventThemes.h"
#include "content/GameAssets.h"
#include "content/GameLaunch.h"
#include "content/GameScenes.h"
#include "game/studio/DressUpTheme.h"
#include "engine/core/GameObject.h"
#include "engine/harness/Harness.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/resource/Sprite.h"
#include "engine/review/ScreenContents.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/SceneObjects.h"

// Named, not anonymous: the sanitizer builds compile a layer's tests as one source.
namespace player_texts_test {

using namespace qv;

Harness gameHarness() {
  return Harness({.onLaunch = [](Harness& h) {
    resetForLaunch();
    registerGameAssets();
    registerGameScenes(h.scenes());
  }});
}

using qv::test::everyObject;
// Each scene of the build once loaded and settled, with `visit` called on it.
template <class F>
void eachScene(Harness& h, F&& visit) {
  for (const GameScene& s : gameScenes()) {
    ASSERT_TRUE(h.loadScene(s.name));
    h.stepSeconds(1);
    visit(s.name);
  }
}

// Laid-out text in reference pixels, the widest of a phone's frame (one pixel per reference pixel)
// and the window's (half of that): glyphs at small sizes take a little more room.
class Measure {
 public:
  Measure() : renderer_(render::Renderer::offscreen(1080, 1920)) {}
  bool ready() const { return renderer_ && renderer_->painter().fontAvailable(); }
  // The width of `text` on one line at the text's font.
  float width(const ui::Text& t, const std::string& text) const {
    float widest = 0;
    for (float scale : {1.f, 0.5f}) {
      const auto layout = renderer_->painter().layoutText(text, static_cast<float>(t.fontSize) * scale, t.bold, {4000, 4000},
                                                          render::HAlign::Center, render::VAlign::Middle, false);
      if (layout) widest = std::max(widest, layout->size.x / scale);
    }
    return widest;
  }
  // The most lines the text takes in its box `box` (reference pixels), on either frame.
  int lineCount(const ui::Text& t, Vec2 box) const {
    int most = 0;
    for (float scale : {1.f, 0.5f}) {
      const float px = static_cast<float>(t.fontSize) * scale;
      const auto one = renderer_->painter().layoutText("Xg", px, t.bold, {4000, 4000}, render::HAlign::Center,
                                                       render::VAlign::Middle, false);
      const auto all = renderer_->painter().layoutText(t.text, px, t.bold, box * scale, render::HAlign::Center,
                                                       render::VAlign::Middle, true);
      if (one && all && one->size.y > 0) most = std::max(most, static_cast<int>(std::lround(all->size.y / one->size.y)));
    }
    return most;
  }
  // The width of the widest of the text's lines as its box lays them out.
  float laidWidth(const ui::Text& t, Vec2 box) const {
    float widest = 0;
    for (const std::string& line : lines(t.text)) widest = std::max(widest, std::min(width(t, line), box.x));
    return widest;
  }
  static std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t from = 0;
    while (from <= text.size()) {
      const size_t end = std::min(text.find('\n', from), text.size());
      out.push_back(text.substr(from, end - from));
      from = end + 1;
    }
    return out;
  }

 private:
  std::unique_ptr<render::Renderer> renderer_;
};

TEST(PlayerTexts, ThemesAreNamedAsPlayersKnowThem) {
  Harness harness = gameHarness();
  // The words of scene names, keys and code whose players' names differ.
  std::vector<std::string> hidden;
  for (const content::EventTheme& t : content::kEventThemes) {
    if (t.word != t.title) hidden.emplace_back(t.word);
  }
  ASSERT_FALSE(hidden.empty());
  eachScene(harness, [&](const std::string& scene) {
    for (GameObject* o : everyObject(harness)) {
      const auto* text = o->getComponent<ui::Text>();
      if (!text) continue;
      for (const std::string& word : hidden) {
        EXPECT_EQ(text->text.find(word), std::string::npos)
            << scene << ": " << Harness::pathOf(*o) << " shows \"" << text->text << "\"";
      }
    }
  });
  EXPECT_EQ(content::princessTitle("Egyption"), "Egyptian Princess");
  EXPECT_EQ(content::eventTheme("HighSchool").title, "High School");
}

// A coin lock of a sold event: the theme whose word its card's name holds, the price it shows and
// the price its press asks for.
struct Lock {
  std::string path, theme, key;
  int asked = -1;
  std::string shown;
};

std::vector<Lock> locksOf(Harness& h) {
  std::vector<Lock> out;
  for (GameObject* o : everyObject(h)) {
    const auto* button = o->getComponent<ui::Button>();
    if (!button) continue;
    for (const ui::OpBinding& b : button->onClick.bindings()) {
      if (b.operation != "LockedItems") continue;
      Lock lock;
      lock.path = Harness::pathOf(*o);
      lock.key = o->name();
      const std::string card = o->transform().parent() ? o->transform().parent()->gameObject().name() : "";
      for (const content::EventTheme& t : content::kEventThemes) {
        if (card.find(t.word) != std::string::npos) lock.theme = t.word;
      }
      if (const int* price = std::get_if<int>(&b.argument)) lock.asked = *price;
      if (Transform* tag = o->transform().find("Price")) lock.shown = tag->gameObject().getComponent<ui::Text>()->text;
      out.push_back(lock);
    }
  }
  return out;
}

TEST(PlayerTexts, AThemeCostsTheSameOnTheHubAndInTheEventLists) {
  Harness harness = gameHarness();
  ASSERT_TRUE(harness.loadScene("MainSelection-AB1"));
  harness.stepFrames(2);
  std::map<std::string, int> hub;  // theme: the mode card's price
  std::set<std::string> hubKeys;
  for (const Lock& l : locksOf(harness)) {
    ASSERT_FALSE(l.theme.empty()) << l.path;
    EXPECT_EQ(l.shown, std::to_string(l.asked)) << l.path;
    hub[l.theme] = l.asked;
    hubKeys.insert(l.key);
  }
  // The designer's mode-card prices (docs/content.md).
  EXPECT_EQ(hub, (std::map<std::string, int>{{"Formal", 500}, {"Egyption", 800}, {"Arabic", 1200}}));

  int listLocks = 0;
  for (const char* scene : {"SelectionFreeMode", "SelectionMultiEvents", "EventSelection-AB1", "EventSelection"}) {
    ASSERT_TRUE(harness.loadScene(scene));
    harness.stepFrames(2);
    for (const Lock& l : locksOf(harness)) {
      ++listLocks;
      SCOPED_TRACE(std::string(scene) + ": " + l.path);
      ASSERT_FALSE(l.theme.empty());
      EXPECT_EQ(l.shown, std::to_string(l.asked));
      // Priced as the hub's card of its theme, 300 for a theme the hub does not sell.
      EXPECT_EQ(l.asked, hub.contains(l.theme) ? hub[l.theme] : 300) << l.theme;
      // A purchase of its own: its own key, not the hub card's.
      EXPECT_FALSE(hubKeys.contains(l.key)) << l.key;
    }
  }
  // Every event but the first two of a list: the free list's themes and the high-school scene, and
  // the themes of each of the three contest lists (4 + 3 * 3 for five themes).
  const int themes = int(std::size(kDressUpThemes));
  EXPECT_EQ(listLocks, (themes + 1 - 2) + 3 * (themes - 2));
}

TEST(PlayerTexts, ALineBrokenByHandNeverWrapsAgain) {
  Measure measure;
  if (!measure.ready()) GTEST_SKIP() << "no font to lay texts out with";
  Harness harness = gameHarness();
  int checked = 0;
  eachScene(harness, [&](const std::string& scene) {
    for (GameObject* o : everyObject(harness)) {
      const auto* text = o->getComponent<ui::Text>();
      if (!text || !text->wrap || text->text.find('\n') == std::string::npos) continue;
      ++checked;
      const Vec2 box = o->transform().size();
      const int lines = static_cast<int>(Measure::lines(text->text).size());
      EXPECT_EQ(measure.lineCount(*text, box), lines)
          << scene << ": " << Harness::pathOf(*o) << ": \"" << text->text << "\", " << lines
          << " lines by hand, in a box " << box.x << " wide";
    }
  });
  EXPECT_GT(checked, 0);
}

// A caption over a button's face (its box spans the face) leaves room on the face: it takes at
// most 85% of the face's width.
TEST(PlayerTexts, AButtonsCaptionLeavesRoomOnItsFace) {
  Measure measure;
  if (!measure.ready()) GTEST_SKIP() << "no font to lay texts out with";
  Harness harness = gameHarness();
  int checked = 0;
  eachScene(harness, [&](const std::string& scene) {
    for (GameObject* o : everyObject(harness)) {
      const auto* text = o->getComponent<ui::Text>();
      Transform* parent = o->transform().parent();
      if (!text || text->text.empty() || !parent) continue;
      // A face: one of the game's button pictures ("UI/Button/..."), on the button itself or on a
      // picture inside it (a pill over a larger pressable area).
      const GameObject& face = parent->gameObject();
      const auto* picture = face.getComponent<ui::Image>();
      const bool pill = picture && picture->sprite && picture->sprite->name.starts_with("UI/Button/");
      const bool pressed = face.getComponent<ui::Button>() || (face.transform().parent() &&
                                                               face.transform().parent()->gameObject().getComponent<ui::Button>());
      if (!pill || !pressed) continue;
      const Vec2 faceSize = face.transform().size();
      if (o->transform().size().x < 0.9f * faceSize.x) continue;  // a label beside or under a picture
      const float laid = measure.laidWidth(*text, o->transform().size());
      if (laid <= 0) continue;
      ++checked;
      EXPECT_LE(laid, 0.85f * faceSize.x + 0.5f)
          << scene << ": " << Harness::pathOf(*o) << ": \"" << text->text << "\" takes " << laid << " of a face "
          << faceSize.x << " wide";
    }
  });
  EXPECT_GT(checked, 0);
}

// Texts and controls that once lay on each other, as drawn with their panels open and settled.
struct Apart {
  const char* scene;
  std::vector<const char*> open;  // shown first, in order (with the panels they sit in)
  const char* a;
  const char* b;
};

// The screen rect of everything drawn at or below `path`.
std::optional<ui::Rect> drawnRect(Harness& h, const std::string& path) {
  std::optional<ui::Rect> out;
  for (const ScreenItem& item : ScreenContents::read(h.world(), h.events().screenSize())) {
    if (item.rect.width <= 0 || item.rect.height <= 0) continue;
    if (!(item.path == path || item.path.ends_with("/" + path) || item.path.find("/" + path + "/") != std::string::npos)) continue;
    if (!out) {
      out = item.rect;
      continue;
    }
    const float left = std::min(out->x, item.rect.x), top = std::min(out->y, item.rect.y);
    const float right = std::max(out->x + out->width, item.rect.x + item.rect.width);
    const float bottom = std::max(out->y + out->height, item.rect.y + item.rect.height);
    out = ui::Rect{left, top, right - left, bottom - top};
  }
  return out;
}

TEST(PlayerTexts, TextsAndControlsThatOnceCollidedStayApart) {
  const std::vector<Apart> cases = {
      // The rate-us title's "?" lay under the close button.
      {"MainSelection-AB1", {"RateUsPopup"}, "RateUsPanel/Title", "RateUsPanel/Close"},
      // The profile's coin count lay under its close button.
      {"MainSelection-AB1", {"ProfilePanel"}, "ProfilePanel/Window/CoinPill", "ProfilePanel/Window/Close"},
      // SUBMIT lay over the wardrobe's OK in versus rounds.
      {"Multi-Indian Princess-AB1", {"MainGrid", "TimerObj"}, "TimerObj/Submitbtn", "MainGrid/OkBtn"},
      {"Multi-Velmoran Princess-AB1", {"MainGrid", "TimerObj"}, "TimerObj/Submitbtn", "MainGrid/OkBtn"},
  };
  Harness harness = gameHarness();
  for (const Apart& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + ": " + c.a + " and " + c.b);
    ASSERT_TRUE(harness.loadScene(c.scene));
    harness.stepSeconds(1);
    for (const char* path : c.open) {
      GameObject* o = harness.find(path, true);
      ASSERT_NE(o, nullptr) << path;
      o->setActive(true);
    }
    harness.stepSeconds(4);  // the rate-us close button grows in after 3 s
    const auto a = drawnRect(harness, c.a), b = drawnRect(harness, c.b);
    ASSERT_TRUE(a && b) << "not drawn";
    const bool overlap = a->x < b->x + b->width && b->x < a->x + a->width && a->y < b->y + b->height && b->y < a->y + a->height;
    EXPECT_FALSE(overlap) << c.a << " at " << a->x << "," << a->y << " " << a->width << "x" << a->height << "; " << c.b
                          << " at " << b->x << "," << b->y << " " << b->width << "x" << b->height;
  }
}

}  // namespace player_texts_test
