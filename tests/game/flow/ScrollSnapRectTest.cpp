/*
 * Builds small carousels in code and checks how ScrollSnapRect copes with faulty set-ups, starting
 * pages out of range and short event lists. A PagerSetup describes one carousel, buildPager turns
 * it into objects, and startPager registers, loads and steps the scene before handing back the
 * pager. Faults are observed through the shared log, so each case clears it first.
 */
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/harness/Harness.h"
#include "engine/scene/SceneAuthoring.h"
#include "engine/ui/ScrollRect.h"
#include "game/flow/ScrollSnapRect.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

// The defaults describe a faultless pager, so a case names only what it breaks; iconWithoutImage
// -1 matches no icon index.
struct PagerSetup {
  bool horizontal = true;
  bool vertical = false;
  int pages = 3;
  int icons = 3;
  int iconWithoutImage = -1;
  int startingPage = 0;
};

// A carousel of `pages` empty pages in an 800-wide viewport, with `icons` indicator icons.
void buildPager(World& world, const PagerSetup& s) {
  GameObject& c = scenes::canvas(world, "Canvas");
  GameObject& view = world.create("Carousel", &c);
  view.transform().setSize({800, 600});
  GameObject& content = world.create("Content", &view);
  for (int i = 0; i < s.pages; ++i) world.create("Page" + std::to_string(i), &content);
  auto& scroll = view.addComponent<ui::ScrollRect>();
  scroll.content = &content;
  scroll.horizontal = s.horizontal;
  scroll.vertical = s.vertical;
  GameObject& icons = world.create("Icons", &c);
  for (int i = 0; i < s.icons; ++i) {
    // A plain object has no Image component, unlike a box, which is the fault this index asks for.
    if (i == s.iconWithoutImage) world.create("Icon", &icons);
    else scenes::box(world, icons, {.name = "Icon", .size = {40, 40}});
  }
  // These fields are filled in after the component is added, so the pager can use them only from a
  // later step, once the scene runs.
  auto& pager = view.addComponent<ScrollSnapRect>();
  pager.startingPage = s.startingPage;
  pager.selectedPage = std::make_shared<Sprite>();
  pager.unselectedPage = std::make_shared<Sprite>();
  pager.pageSelectionIcons = &icons;
}

ScrollSnapRect& startPager(Harness& harness, const PagerSetup& s) {
  // The setup is captured by value because the registered builder keeps it beyond this call. The
  // returned pager belongs to the harness's scene and must not be used after the harness is gone.
  harness.scenes().registerScene("Pager", [s](World& world) { buildPager(world, s); });
  harness.loadScene("Pager");
  harness.stepFrames(2);
  return *harness.find("Carousel")->getComponent<ScrollSnapRect>();
}

TEST(ScrollSnapRect, SetUpFaultsAreLoggedLetterForLetter) {
  struct Case {
    PagerSetup setup;
    const char* line;  // nullptr: no fault
  };
  const Case cases[] = {
      {{}, nullptr},
      {{.horizontal = true, .vertical = true}, "Confusing setting of horizontal/vertical direction. Default set to horizontal."},
      {{.horizontal = false, .vertical = false}, "Confusing setting of horizontal/vertical direction. Default set to horizontal."},
      {{.icons = 2}, "Different count of pages and selection icons - will not show page selection"},
      {{.iconWithoutImage = 1}, "Page selection icon at position 1 is missing Image component"},
  };
  for (const Case& c : cases) {
    Log::clearHistory();
    Harness harness;
    startPager(harness, c.setup);
    // Each message is looked for by its opening words, so a case also proves the other faults
    // absent: with two icons only "Different count" may appear.
    for (const char* line : {"Confusing setting", "Different count", "Page selection icon"}) {
      const bool expected = c.line && std::string(c.line).starts_with(line);
      EXPECT_EQ(Log::contains(line), expected) << line;
    }
    if (c.line) {
      EXPECT_TRUE(Log::contains(c.line)) << c.line;
    }
    // Holds for every case: both directions on or both off end up horizontal.
    EXPECT_TRUE(harness.find("Carousel")->getComponent<ui::ScrollRect>()->horizontal);
  }
}

TEST(ScrollSnapRect, AStartingPageOutsideTheCarouselIsClampedAndLogged) {
  const std::pair<int, int> cases[] = {{-2, 0}, {7, 2}, {1, 1}};
  // With pages 0..2, -2 becomes 0 and 7 becomes 2, each with a log line, while 1 passes silently.
  // Page 2 puts the content at -400 - 1600 = -2000.
  for (auto [asked, shown] : cases) {
    Log::clearHistory();
    Harness harness;
    ScrollSnapRect& pager = startPager(harness, {.startingPage = asked});
    EXPECT_EQ(pager.currentPage(), shown) << asked;
    EXPECT_EQ(Log::contains("ScrollSnapRect: page " + std::to_string(asked) + " is outside 0..2"), asked != shown);
    // Page n sits one viewport width further left.
    EXPECT_FLOAT_EQ(harness.find("Carousel/Content")->transform().localPosition().x, -400.f - 800.f * shown);
  }
}

TEST(ScrollSnapRect, AnEventListShorterThanThePagesKeepsThePickedEvent) {
  Log::clearHistory();
  EXPECT_EQ(ScrollSnapRect::EventForPage(1, {"A", "B"}), "B");
  // Page 1 has no entry in a list of one, so the result is empty and logged.
  EXPECT_EQ(ScrollSnapRect::EventForPage(1, {"A"}), "");
  EXPECT_TRUE(Log::contains("LevelsNameToBeAssigned has no event for page 1"));
  EXPECT_EQ(ScrollSnapRect::EventForPage(9, {"A"}), "A");
}

}  // namespace
