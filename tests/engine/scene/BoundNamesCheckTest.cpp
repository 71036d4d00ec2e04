// The start-up check of the names a scene binds: a name that reaches no operation by the rule its
// call follows is reported with the scene, the object and the name, letter for letter.
#include "engine/scene/BoundNamesCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/BackKeyTarget.h"
#include "engine/ui/Button.h"

namespace qv::names_test {
namespace {

// Its operation keeps the spelling the data fixed, as the game's "hidepanle" does.
struct ExitPanel : Script<ExitPanel> {
  static void describe(OpTable<ExitPanel>& ops) { ops.add("hidepanle", &ExitPanel::hidepanle); }
  void hidepanle() {}
};

struct PopTarget : Script<PopTarget> {
  static void describe(OpTable<PopTarget>& ops) { ops.add("OnPopped", &PopTarget::OnPopped); }
  void OnPopped() {}
};

class BoundNamesCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.makeCurrent();
    Log::clearHistory();
  }
  std::vector<std::string> faultLines() const {
    std::vector<std::string> lines;
    for (const auto& f : BoundNamesCheck::faults(world, "Fixture")) lines.push_back(f.line());
    return lines;
  }
  // Canvas/Exit with its panel and a No button under it.
  ui::Button& noButton() {
    GameObject& canvas = world.create("Canvas");
    GameObject& exit = world.create("Exit", &canvas);
    exit.addComponent<ExitPanel>();
    return world.create("No", &exit).addComponent<ui::Button>();
  }
  World world;
};

TEST_F(BoundNamesCheckTest, AMisspeltBindingIsNamedWithItsSceneObjectAndName) {
  ui::Button& no = noButton();
  GameObject& exit = *world.find("Canvas/Exit");
  no.onClick.addBinding(exit, "ExitPanel", "hidepanle");  // the data's spelling: reaches the panel
  EXPECT_TRUE(faultLines().empty());

  no.onClick.addBinding(exit, "ExitPanel", "hidepanel");  // "corrected" on one side only
  const auto faults = BoundNamesCheck::faults(world, "Fixture");
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].scene, "Fixture");
  EXPECT_EQ(faults[0].object, "Canvas/Exit/No");
  EXPECT_EQ(faults[0].operation, "hidepanel");
  EXPECT_EQ(faults[0].line(),
            "scene \"Fixture\": \"Canvas/Exit/No\" binds \"hidepanel\" (onClick on \"Exit\" (ExitPanel)), which reaches no "
            "operation");

  EXPECT_EQ(BoundNamesCheck::log(world, "Fixture"), 1u);
  EXPECT_TRUE(Log::contains("[Scene] scene \"Fixture\": \"Canvas/Exit/No\" binds \"hidepanel\""));
}

TEST_F(BoundNamesCheckTest, EachBindingIsCheckedByTheRuleItsCallFollows) {
  struct Case {
    const char* what;
    void (*bind)(World&, ui::Button&);
    bool reported;
  };
  const Case cases[] = {
      {"any behaviour of the target with the name",
       [](World& w, ui::Button& b) { b.onClick.addBinding(*w.find("Canvas/Exit"), "", "hidepanle"); }, false},
      {"a name that differs in case only",
       [](World& w, ui::Button& b) { b.onClick.addBinding(*w.find("Canvas/Exit"), "", "HidePanle"); }, true},
      {"the named component is not on the target",
       [](World& w, ui::Button& b) { b.onClick.addBinding(*w.find("Canvas/Exit"), "ExitPanels", "hidepanle"); }, true},
      {"the name is on another object than the target",
       [](World& w, ui::Button& b) { b.onClick.addBinding(*w.find("Canvas"), "", "hidepanle"); }, true},
      {"the target is being destroyed",
       [](World& w, ui::Button& b) {
         GameObject& gone = w.create("Gone");
         gone.addComponent<ExitPanel>();
         b.onClick.addBinding(gone, "", "hidepanle");
         w.destroy(gone);
       },
       true},
      {"a binding of an inactive object",
       [](World& w, ui::Button& b) {
         b.gameObject().setActive(false);
         b.onClick.addBinding(*w.find("Canvas/Exit"), "", "hidepanel");
       },
       true},
      {"the back key's event",
       [](World& w, ui::Button& b) {
         b.gameObject().addComponent<ui::BackKeyTarget>().onBack.addBinding(*w.find("Canvas/Exit"), "", "hidepanel");
       },
       true},
  };
  for (const Case& c : cases) {
    ui::Button& no = noButton();
    c.bind(world, no);
    world.tick(0.02f);
    EXPECT_EQ(!faultLines().empty(), c.reported) << c.what;
    world.unloadScene(world.activeScene());
  }
}

TEST_F(BoundNamesCheckTest, AnAnimationEventReachesOnlyTheBehavioursOfItsOwnObject) {
  GameObject& star = world.create("Star");
  star.addComponent<PopTarget>();
  auto clip = std::make_shared<AnimationClip>("Pop", 0.5f);
  clip->addEvent(0.5f, "OnPopped");
  star.addComponent<Animator>().addState("Pop", clip);
  EXPECT_TRUE(faultLines().empty());

  GameObject& child = world.create("Glow", &star);
  auto misspelt = std::make_shared<AnimationClip>("Glow", 0.5f);
  misspelt->addEvent(0.5f, "OnPoped");
  misspelt->addEvent(0.5f, "OnPopped");  // the receiver is on the parent, not on this object
  child.addComponent<Animator>().addState("Glow", misspelt);
  EXPECT_EQ(faultLines(), (std::vector<std::string>{
                              "scene \"Fixture\": \"Star/Glow\" binds \"OnPoped\" (event of clip \"Glow\"), which "
                              "reaches no operation",
                              "scene \"Fixture\": \"Star/Glow\" binds \"OnPopped\" (event of clip \"Glow\"), which "
                              "reaches no operation",
                          }));
}

}  // namespace
}  // namespace qv::names_test
