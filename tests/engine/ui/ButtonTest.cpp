/*
 * Checks what happens between a tap on a button and the scene operations bound to its onClick
 * event. The fixture supplies the world, canvases, buttons and taps, and its own listener appends
 * each clicked button's name to clicks. Bindings find a behaviour on a target object and call an
 * operation by name, while listeners are plain callbacks added at run time. The tests compare what
 * MainMenu and Shop record with clicks and with the log, where failed bindings are reported.
 */
#include "UiFixture.h"

#include <vector>

#include "engine/core/Behaviour.h"

namespace qv::ui::test {
namespace {

// Target for bindings. describe puts the operations under the names that bindings look up, and
// each call is stored with its argument as text, so one comparison covers order and values.
struct MainMenu : Script<MainMenu> {
  std::vector<std::string> calls;
  static void describe(OpTable<MainMenu>& ops) {
    ops.add("Play", &MainMenu::Play);
    ops.add("SetLevel", &MainMenu::SetLevel);
    ops.add("SetName", &MainMenu::SetName);
  }
  void Play() { calls.push_back("Play"); }
  void SetLevel(int level) { calls.push_back("SetLevel " + std::to_string(level)); }
  void SetName(const std::string& name) { calls.push_back("SetName " + name); }
};

// Has "Play" too: bindings naming no component reach the first behaviour that has the operation.
struct Shop : Script<Shop> {
  int plays = 0;
  static void describe(OpTable<Shop>& ops) { ops.add("Play", &Shop::Play); }
  void Play() { ++plays; }
};

using ButtonTest = UiFixture;

TEST_F(ButtonTest, BindingsCallNamedOperationsWithTheirArgument) {
  GameObject& root = canvas("Canvas");
  GameObject& menuObject = world.create("Menu");
  // Added before MainMenu on purpose: the unnamed "Play" stops at Shop, while the unnamed
  // "SetLevel" passes over Shop, which lacks it, and reaches MainMenu.
  Shop& shop = menuObject.addComponent<Shop>();
  MainMenu& menu = menuObject.addComponent<MainMenu>();
  Button& b = button("Play", root);
  b.onClick.addBinding(menuObject, "MainMenu", "Play");
  b.onClick.addBinding(menuObject, "", "SetLevel", 3);
  b.onClick.addBinding(menuObject, "MainMenu", "SetName", std::string("Ann"));
  b.onClick.addBinding(menuObject, "", "Play");

  tap({0, 0});
  EXPECT_EQ(menu.calls, (std::vector<std::string>{"Play", "SetLevel 3", "SetName Ann"}));
  EXPECT_EQ(shop.plays, 1) << "no component named: the first behaviour with the operation";
  EXPECT_EQ(clicks, "Play;") << "runtime listeners run after the bindings";
  EXPECT_TRUE(Log::history().empty());
}

TEST_F(ButtonTest, NonInteractableButtonDoesNothing) {
  GameObject& root = canvas("Canvas");
  GameObject& menuObject = world.create("Menu");
  MainMenu& menu = menuObject.addComponent<MainMenu>();
  Button& b = button("Play", root);
  b.onClick.addBinding(menuObject, "MainMenu", "Play");
  b.setInteractable(false);
  tap({0, 0});
  // Calling press directly must be refused just like a tap, so the check cannot sit in pointer
  // handling alone.
  b.press();
  EXPECT_TRUE(menu.calls.empty());
  EXPECT_EQ(clicks, "");
  b.setInteractable(true);
  tap({0, 0});
  EXPECT_EQ(menu.calls.size(), 1u);
}

TEST_F(ButtonTest, BadBindingLogsOneLineNamingButtonTargetAndOperation) {
  // One broken binding per case. line is searched for inside the logged text, so the log may add a
  // prefix or suffix. An empty component means any behaviour on the target will do.
  struct Case {
    const char* name;
    std::string component, operation;
    OpArg argument;
    bool destroyTarget;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"target gone", "MainMenu", "Play", {}, true,
       "[UI] button \"Go\": target \"Menu\" of operation \"Play\" is gone"},
      {"no such operation", "", "Fly", {}, false, "[UI] button \"Go\": no behaviour on \"Menu\" has operation \"Fly\""},
      {"operation missing on the named component", "MainMenu", "Fly", {}, false,
       "[UI] button \"Go\": no MainMenu on \"Menu\" has operation \"Fly\""},
      {"no such component", "Settings", "Play", {}, false,
       "[UI] button \"Go\": no Settings on \"Menu\" for operation \"Play\""},
      {"argument of the wrong type", "MainMenu", "SetLevel", std::string("x"), false,
       "[UI] button \"Go\": operation \"SetLevel\" on MainMenu of \"Menu\" does not take string \"x\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Log::clearHistory();
    GameObject& root = canvas("Canvas");
    GameObject& menuObject = world.create("Menu");
    menuObject.addComponent<MainMenu>();
    Button& b = button("Go", root);
    b.onClick.addBinding(menuObject, c.component, c.operation, c.argument);
    int after = 0;
    b.onClick.addListener([&] { ++after; });
    if (c.destroyTarget) {
      // destroy takes effect at the end of a frame, so one frame has to pass before the tap finds
      // the target gone.
      world.destroy(menuObject);
      frame();
    }
    tap({0, 0});
    const auto lines = Log::history();
    // ASSERT rather than EXPECT, because lines[0] below needs an entry to exist.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(c.line), std::string::npos) << lines[0];
    EXPECT_EQ(after, 1) << "a bad binding does not stop the rest of the event";
    // Removed at once so that this canvas and button do not cover those of the next case. The menu
    // is skipped if already destroyed, as its reference no longer points to a live object.
    world.destroyImmediate(root);
    if (!c.destroyTarget) world.destroyImmediate(menuObject);
  }
}

TEST_F(ButtonTest, ListenersComeAndGoWhileBindingsStay) {
  GameObject& root = canvas("Canvas");
  GameObject& menuObject = world.create("Menu");
  MainMenu& menu = menuObject.addComponent<MainMenu>();
  Button& b = button("Play", root);
  b.onClick.addBinding(menuObject, "MainMenu", "Play");
  int first = 0, second = 0;
  const int id = b.onClick.addListener([&] { ++first; });
  b.onClick.addListener([&] { ++second; });
  // The id from addListener removes just that listener; the second one and the fixture's still run
  // on the first tap.
  b.onClick.removeListener(id);
  tap({0, 0});
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  b.onClick.removeAllListeners();
  tap({0, 0});
  EXPECT_EQ(second, 1);
  EXPECT_EQ(clicks, "Play;") << "the fixture's listener went with removeAllListeners";
  EXPECT_EQ(menu.calls.size(), 2u) << "bindings are scene content and stay";
}

TEST_F(ButtonTest, CopiedPanelBindsToItsOwnCopies) {
  GameObject& root = canvas("Canvas");
  GameObject& panel = world.create("Panel", &root);
  panel.addComponent<MainMenu>();
  Button& b = button("Play", panel);
  b.onClick.addBinding(panel, "MainMenu", "Play");

  // The binding's target lies inside the copied panel, so the copy has to be pointed at the copied
  // panel. Keeping the old target would record the click on the original menu.
  GameObject& copy = world.instantiate(panel, &root);
  // Moved away from the original, so that the tap at y = 500 can hit just the copy.
  copy.transform().setLocalPosition({0, 500, 0});
  clicks.clear();
  tap({0, 500});
  EXPECT_EQ(copy.getComponent<MainMenu>()->calls.size(), 1u);
  EXPECT_TRUE(panel.getComponent<MainMenu>()->calls.empty());
  EXPECT_EQ(clicks, "") << "runtime listeners are not copied";
}

}  // namespace
}  // namespace qv::ui::test
