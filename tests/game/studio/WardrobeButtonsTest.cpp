// Item buttons of built scenes reach the DressUp operations they are bound to by name.
#include "content/dressup/DressUpLocks.h"
#include "game/studio/WardrobeFixture.h"

namespace qv::test {
namespace {

TEST_F(WardrobeTest, PressingANecklaceButtonPutsItOnAndTheRemoveButtonTakesItOff) {
  DressUp& d = loadToWardrobe("Indian Princess");
  ASSERT_TRUE(pressTab("Necklace"));
  ASSERT_TRUE(h().press("NecklaceGrid/Item3").reachedTarget());
  EXPECT_TRUE(shown("Character/Necklace"));
  EXPECT_EQ(sprite("Character/Necklace"), "Items/Common/Necklace/3");
  EXPECT_TRUE(d.worn.NeclaceCheck);
  EXPECT_TRUE(find("NecklaceGrid/Item3")->getComponent<ui::Image>()->enabled());
  EXPECT_FALSE(shown("NecklaceGrid/Item3/Frame"));

  ASSERT_TRUE(h().press("NecklaceGrid/Remove").reachedTarget());
  EXPECT_FALSE(shown("Character/Necklace"));
  EXPECT_FALSE(d.worn.NeclaceCheck);
  EXPECT_FALSE(find("NecklaceGrid/Item3")->getComponent<ui::Image>()->enabled());
  EXPECT_TRUE(shown("NecklaceGrid/Item3/Frame"));
}

// Every grid of every scene: its last item and its remove button are pressed through the UI and
// reach their operations without a log line about a binding or an item number.
TEST_F(WardrobeTest, EveryGridOfEverySceneReachesItsOperations) {
  for (const auto& scene : dressup::dressUpScenes()) {
    SCOPED_TRACE(std::string(scene.name));
    loadToWardrobe(std::string(scene.name));
    Log::clearHistory();
    const auto& categories = scene.table().categories;
    for (size_t i = 0; i < categories.size(); ++i) {
      const auto& c = categories[i];
      const std::string name(categoryRow(c.category).name);
      SCOPED_TRACE(name);
      ASSERT_TRUE(pressTab(name));
      int lastOpen = c.firstNumber + c.count - 1;
      for (const auto& lock : dressup::locksOf(scene.table(), i)) {
        if (lock.item == lastOpen) --lastOpen;
      }
      const std::string last = name + "Grid/Item" + std::to_string(lastOpen);
      ASSERT_TRUE(h().press(last).reachedTarget());
      EXPECT_TRUE(find(last)->getComponent<ui::Image>()->enabled()) << "the pressed item is highlighted";
      ASSERT_TRUE(h().press(name + "Grid/Remove").reachedTarget());
    }
    for (const auto& line : Log::history()) {
      EXPECT_EQ(line.find("[UI]"), std::string::npos) << line;
      EXPECT_EQ(line.find("[DressUp]"), std::string::npos) << line;
      EXPECT_EQ(line.find("[Animator]"), std::string::npos) << line;
      EXPECT_EQ(line.find("[Resources]"), std::string::npos) << line;
    }
  }
}

}  // namespace
}  // namespace qv::test
