/*
 * Checks that a tap flips a toggle, shows or hides its check mark and hands the new state to a
 * bound method, which records it in a list.
 */
#include "UiFixture.h"

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Toggle.h"

namespace qv::ui::test {
namespace {

struct Sound : Script<Sound> {
  std::vector<bool> music;
  static void describe(OpTable<Sound>& ops) { ops.add("SetMusic", &Sound::SetMusic); }
  void SetMusic(bool on) { music.push_back(on); }
};

using ToggleTest = UiFixture;

TEST_F(ToggleTest, ClickFlipsStateShowsCheckMarkAndPassesTheState) {
  GameObject& root = canvas("Canvas");
  GameObject& soundObject = world.create("Sound");
  Sound& sound = soundObject.addComponent<Sound>();
  GameObject& box = image("Music", root);
  Toggle& toggle = box.addComponent<Toggle>();
  Image& check = *image("Check", box, {}, {50, 50}).getComponent<Image>();
  toggle.graphic = check;
  toggle.onValueChanged.addBinding(soundObject, "", "SetMusic");

  // This tap lands on the check mark, which spans -25 to 25, and must still reach the toggle on
  // its parent. The toggle starts on, so it goes off.
  tap({0, 0});
  EXPECT_FALSE(toggle.isOn());
  EXPECT_FALSE(check.enabled());
  tap({80, 0});  // beside the check mark, still on the box
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(check.enabled());
  // Neither this change nor the tap below may add to music.
  toggle.setIsOnWithoutNotify(false);
  toggle.setInteractable(false);
  tap({80, 0});
  EXPECT_FALSE(toggle.isOn());
  EXPECT_EQ(sound.music, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace qv::ui::test
