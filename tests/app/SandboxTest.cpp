// The engine sandbox scene, built in a headless harness: its widgets working, its effects running
// and a drawn frame. Its panels and their titles are pinned by tests/scenarios/engine/sandbox.scn.
#include "app/Sandbox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include "app/SandboxGui.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Ease.h"
#include "engine/harness/Harness.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "sdk/android/PlatformOverlay.h"

namespace {

using qv::GameObject;
using qv::Harness;
using qv::Vec2;
using qv::ui::Image;

// The harness member loads the sandbox scene for each test. PlatformOverlay is reached through
// static calls, so its record of toasts would carry over from one test to the next; it is cleared
// on both sides of a test.
class Sandbox : public ::testing::Test {
 protected:
  Sandbox() {
    // Members are initialised before this body runs, so the clear comes after the harness is
    // built.
    qv::android::PlatformOverlay::clear();
    h.stepFrames(1);
  }
  ~Sandbox() override { qv::android::PlatformOverlay::clear(); }

  // The object at `path`; a missing one fails the test (gtest reports the exception).
  GameObject& object(const std::string& path) {
    // The ASSERT macros need a function returning void, so a missing object throws instead.
    // Callers can therefore use the reference without a null check.
    GameObject* o = h.find(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  // The substitute text names the path, so a comparison that fails on a missing text shows which
  // one was looked for.
  std::string text(const std::string& path) { return h.text(path).value_or("<no text at " + path + ">"); }
  // -1 lies outside the 0 to 1 range of a fill, so a missing image cannot match an expected
  // amount.
  float fill(const std::string& path) { return h.fill(path).value_or(-1); }

  // A failed ASSERT_TRUE returns from this lambda only, not from the fixture.
  Harness h{{.onLaunch = [](Harness& x) {
    qv::app::registerSandboxScene(x.scenes());
    ASSERT_TRUE(x.loadScene(qv::app::kSandboxScene));
  }}};
};

// The fixture has already registered the scene once, so this call is the second.
TEST_F(Sandbox, RegisteringTheSceneTwiceKeepsOneScene) {
  qv::app::registerSandboxScene(h.scenes());
  EXPECT_EQ(h.scenes().sceneCount(), 1);
}

TEST_F(Sandbox, SliderDrivesTheFilledBar) {
  auto& slider = *object("Slider Panel/Body/Slider").getComponent<qv::ui::Slider>();
  EXPECT_FLOAT_EQ(slider.value(), 0.5f);
  EXPECT_FLOAT_EQ(fill("Slider Panel/Body/Bar"), 0.5f);
  EXPECT_EQ(text("Slider Panel/Body/Value"), "Value: 0.50");

  // The drag runs far enough to the right to end on the slider's upper limit, hence the exact 1
  // below.
  ASSERT_TRUE(h.drag("Slider Panel/Body/Slider/Handle", {600, 0}).reachedTarget());
  EXPECT_FLOAT_EQ(slider.value(), 1);
  EXPECT_FLOAT_EQ(fill("Slider Panel/Body/Bar"), 1);
  EXPECT_EQ(text("Slider Panel/Body/Value"), "Value: 1.00");

  // A tap a quarter of the way along the track.
  const GameObject& track = object("Slider Panel/Body/Slider");
  const Vec2 centre = track.transform().position().xy();
  const float width = track.transform().size().x;
  // The position is taken as the middle of the track. With a centre at 540 and a width of 400 the
  // track starts at 340, the tap lands at 440, and (440 - 340) / 400 is 0.25.
  h.tapAt({centre.x - width / 4, centre.y});
  EXPECT_NEAR(slider.value(), 0.25f, 0.01f);
  // The bar is compared with the slider's actual value, not with the nominal 0.25, so it gets a
  // far tighter tolerance than the tap.
  EXPECT_NEAR(fill("Slider Panel/Body/Bar"), slider.value(), 1e-6);
  EXPECT_EQ(text("Slider Panel/Body/Value"), "Value: 0.25");
}

TEST_F(Sandbox, ButtonsAndToggleAnswerPresses) {
  h.press("Buttons Panel/Body/Normal");
  h.press("Buttons Panel/Body/Normal");
  EXPECT_EQ(text("Buttons Panel/Body/Clicks"), "Clicks: 2");
  // A disabled button must swallow the press: the count stays at 2.
  h.press("Buttons Panel/Body/Disabled");
  EXPECT_EQ(text("Buttons Panel/Body/Clicks"), "Clicks: 2");

  auto& toggle = *object("Toggle Panel/Body/Toggle").getComponent<qv::ui::Toggle>();
  EXPECT_EQ(text("Toggle Panel/Body/State"), "On");
  h.press("Toggle Panel/Body/Toggle");
  EXPECT_FALSE(toggle.isOn());
  EXPECT_EQ(text("Toggle Panel/Body/State"), "Off");
  // Turning the toggle off disables the checkmark's Image and leaves its object in place, so the
  // lookup still succeeds.
  EXPECT_FALSE(object("Toggle/Checkmark").getComponent<Image>()->enabled());
  h.press("Toggle Panel/Body/Toggle");
  EXPECT_EQ(text("Toggle Panel/Body/State"), "On");
}

TEST_F(Sandbox, ListScrollsAndShowsOnlyWholeEntries) {
  // Draws the list as twelve characters, '#' for an entry that can be found and '.' for one that
  // cannot. "####........" means that entries 1 to 4 show.
  auto shown = [&] {
    std::string out;
    for (int i = 1; i <= 12; ++i) out += h.find("Content/Item " + std::to_string(i)) ? '#' : '.';
    return out;
  };
  EXPECT_EQ(shown(), "####........");
  // One entry takes 53 units of drag, so 159 units move the list by three and the first entry
  // shown becomes the fourth.
  h.drag("Scroll View Panel/Body/Scroll View", {0, 53 * 3});
  EXPECT_EQ(shown(), "...####.....");
  h.drag("Scroll View Panel/Body/Scroll View", {0, 2000});  // never past the last entry
  EXPECT_EQ(shown(), "........####");
  h.drag("Scroll View Panel/Body/Scroll View", {0, -2000});
  EXPECT_EQ(shown(), "####........");
}

TEST_F(Sandbox, ToastButtonShowsAToast) {
  h.press("Overlay Panel/Body/Show Toast");
  EXPECT_TRUE(qv::android::PlatformOverlay::wasShown(qv::app::kSandboxToast));
  const auto now = qv::android::PlatformOverlay::current();
  // The optional must hold a toast before the next line dereferences it.
  ASSERT_TRUE(now);
  EXPECT_EQ(now->text, qv::app::kSandboxToast);
  EXPECT_EQ(text("Overlay Panel/Body/Toasts"), "Toasts shown: 1");
}

TEST_F(Sandbox, ImmediateGuiButtonCounts) {
  std::string problem;
  ASSERT_TRUE(h.pressGui(qv::app::SandboxGui::kButtonLabel, problem)) << problem;
  EXPECT_EQ(text("Immediate GUI Panel/Body/Clicks"), "GUI clicks: 1");
}

TEST_F(Sandbox, EffectsRun) {
  // Every ease has a labelled square, and each one is under way after a moment.
  std::vector<float> starts;
  // The enum is walked by number from 0, and starts[i] keeps the position for the same number in
  // the loop after the wait. The positions have to be stored before time is stepped.
  for (int i = 0; i < qv::kEaseCount; ++i) {
    const std::string name(qv::easeName(static_cast<qv::Ease>(i)));
    EXPECT_EQ(text("Eases Panel/Body/" + name + "/Label"), name);
    starts.push_back(object(name + "/Square").transform().localPosition().x);
  }
  struct FillCase {
    const char* name;
    Image::FillMethod method;
  };
  const FillCase fills[] = {{"Horizontal", Image::FillMethod::Horizontal}, {"Vertical", Image::FillMethod::Vertical},
                            {"Radial90", Image::FillMethod::Radial90}, {"Radial180", Image::FillMethod::Radial180},
                            {"Radial360", Image::FillMethod::Radial360}};
  // Everything below reads the scene at this one moment. The beat count of 2 depends on the length
  // of this step, since both event times fall within it.
  h.stepSeconds(1.0);
  for (int i = 0; i < qv::kEaseCount; ++i) {
    const std::string name(qv::easeName(static_cast<qv::Ease>(i)));
    EXPECT_NE(object(name + "/Square").transform().localPosition().x, starts[i]) << name;
  }
  for (const FillCase& c : fills) {
    const Image* image = object(std::string("Fill Methods Panel/Body/") + c.name).getComponent<Image>();
    EXPECT_EQ(image->type, Image::Type::Filled) << c.name;
    EXPECT_EQ(image->fillMethod, c.method) << c.name;
    // Strictly between 0 and 1 shows a fill caught on its way, neither empty nor complete.
    EXPECT_GT(image->fillAmount(), 0) << c.name;
    EXPECT_LT(image->fillAmount(), 1) << c.name;
    EXPECT_EQ(text(std::string("Fill Methods Panel/Body/") + c.name + " Label"), c.name);
  }
  EXPECT_EQ(object("Animator Panel/Body/Beat").getComponent<qv::Animator>()->currentStateName(), "Beat");
  EXPECT_EQ(text("Animator Panel/Body/Beats"), "Beats: 2");  // events at 0.12 s and 0.92 s
  EXPECT_GT(object("Particles Panel/Body/Sparkles").getComponent<qv::ParticleSystem>()->particleCount(), 0);

  // The burst is idle until its button is pressed, unlike the sparkles above, which already have
  // particles by now.
  auto& coins = *object("Particles Panel/Body/Coin Burst").getComponent<qv::ParticleSystem>();
  EXPECT_FALSE(coins.isAlive());
  h.press("Particles Panel/Body/Burst");
  EXPECT_GT(coins.particleCount(), 0);
}

// The reference canvas and the default window: drawn, not blank, the GUI button inside its panel.
TEST_F(Sandbox, DrawsAFrameOnEveryScreenSize) {
  for (const Vec2 screen : {Vec2{1080, 1920}, Vec2{540, 960}}) {
    SCOPED_TRACE(std::to_string(int(screen.x)) + " x " + std::to_string(int(screen.y)));
    // The size changes under a live scene, so the second round also covers a resize. The frames
    // stepped next give the layout time to follow before the capture.
    h.events().input().setScreenSize(screen);
    h.stepFrames(30);
    std::string problem;
    const qv::Pixmap frame = h.captureFrame(problem);
    // A capture of the wrong size stops the test here, as the pixel reads below rely on the real
    // dimensions.
    ASSERT_EQ(frame.width(), int(screen.x)) << problem;
    ASSERT_EQ(frame.height(), int(screen.y));
    // Samples near a corner, at row 1917 of 1920, where only the background shows. The comparison
    // sets alpha to 255 on both sides, so colour alone decides.
    const qv::Rgba corner = frame.at(2, frame.height() - 3);
    EXPECT_EQ((qv::Rgba{corner.r, corner.g, corner.b, 255}), (qv::Rgba{0x3B, 0x26, 0x52, 255}));
    // Every fifth pixel each way is packed into 24 bits without alpha: 216 by 384 samples at 1080
    // x 1920. A blank frame would give a single colour.
    std::set<uint32_t> colours;
    for (int y = 0; y < frame.height(); y += 5) {
      for (int x = 0; x < frame.width(); x += 5) {
        const qv::Rgba p = frame.at(x, y);
        colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
      }
    }
    EXPECT_GT(colours.size(), 50u);

    const auto& commands = qv::ui::Gui::commands();
    // Without commands the loop below would pass having checked nothing.
    ASSERT_FALSE(commands.empty());
    const auto panel = qv::app::SandboxGui::screenRectOf(object("/Sandbox/Immediate GUI Panel"));
    for (const auto& c : commands) {
      // Both rectangles are upright, so two opposite corners inside the panel put the whole
      // command inside.
      EXPECT_TRUE(panel.contains(c.rect.min()) && panel.contains(c.rect.max())) << c.text;
    }
  }
}

}  // namespace
