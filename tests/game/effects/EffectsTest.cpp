/*
 * Plays the small visual effect components one at a time on the stepped clock and checks what they
 * do to a picture, its animation or the whole game. Each test hands the fixture a function that
 * adds the component to the picture "Thing"; the fixture builds a scene around it and runs one
 * frame. The test then steps time, hides and shows the object or calls an event method, and reads
 * the result from the object. Several effects act at the moment they are shown, so the order of
 * hiding, adding and showing matters in these tests. The popup effect changes the global time
 * scale and sound volume, which its closing must put back.
 */
#include <functional>
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/harness/Harness.h"
#include "engine/scene/SceneAuthoring.h"
#include "engine/ui/Image.h"
#include "game/effects/AnimOff.h"
#include "game/effects/AnimOnComplete.h"
#include "game/effects/Blink2.h"
#include "game/effects/BlinkEffect.h"
#include "game/effects/OnEnableCalls.h"
#include "game/effects/ScaleObject.h"
#include "game/effects/ScrollingImages.h"
#include "game/effects/Z.h"
#include "game/effects/bgchanger.h"
#include "game/effects/hidepanle.h"
#include "game/effects/moveobj.h"
#include "game/effects/popNet.h"
#include "game/effects/stopanim.h"
#include "game/flow/ScrollSnapRect.h"
#include "sdk/android/PlatformOverlay.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

// A harness whose one scene is built by `build` (one picture "Thing" on a canvas to start from).
class Effects : public ::testing::Test {
 protected:
  // Each call registers a scene under a new name, so one test can build several in turn. The
  // picture is looked up with hidden objects included, because some builders leave it switched
  // off. The reference belongs to the newest scene; fetch it again after another call.
  ui::Image& scene(const std::function<void(World&, ui::Image&)>& build) {
    const std::string name = "Effects" + std::to_string(++scenes_);
    harness.scenes().registerScene(name, [build](World& world) {
      GameObject& c = scenes::canvas(world, "Canvas");
      build(world, scenes::box(world, c, {.name = "Thing", .size = {100, 100}}));
    });
    harness.loadScene(name);
    harness.stepFrames(1);
    return *harness.find("Thing", true)->getComponent<ui::Image>();
  }
  GameObject& thing() const { return *harness.find("Thing", true); }

  Harness harness;
  int scenes_ = 0;
};

// A quarter turn of the animated object itself over one second. As the clip is 1 s long, the
// normalized time equals the seconds played.
std::shared_ptr<AnimationClip> spinClip() {
  auto clip = std::make_shared<AnimationClip>("Spin", 1.f);
  clip->addRotation("", {{0, 0}, {1.f, 90}});
  return clip;
}

TEST_F(Effects, TheBlinksAreTransparentOneSecondThenOpaqueOne) {
  for (bool everyShow : {true, false}) {
    ui::Image& picture = scene([everyShow](World&, ui::Image& p) {
      if (everyShow) p.gameObject().addComponent<Blink2>();
      else p.gameObject().addComponent<BlinkEffect>();
    });
    // The times are steps, not moments: the readings fall 0.5, 1, 2 and 3 s into the blinking, so
    // the last three sit right at the switches and catch a wrong period.
    const std::pair<double, float> samples[] = {{0.5, 0.f}, {0.5, 1.f}, {1.0, 0.f}, {1.0, 1.f}};
    for (auto [seconds, alpha] : samples) {
      harness.stepSeconds(seconds);
      EXPECT_EQ(picture.color.a, alpha) << everyShow;
    }
  }
}

TEST_F(Effects, Blink2ShownAgainBlinksFromTheShowingOn) {
  ui::Image& picture = scene([](World&, ui::Image& p) { p.gameObject().addComponent<Blink2>(); });
  // At 1.5 s the picture is in its opaque second. A loop that merely went on after the hiding
  // would still be opaque at the next check, so alpha 0 there proves a fresh start.
  harness.stepSeconds(1.5);
  EXPECT_EQ(picture.color.a, 1.f);
  thing().setActive(false);
  harness.stepFrames(1);
  thing().setActive(true);
  harness.stepFrames(1);
  EXPECT_EQ(picture.color.a, 0.f);  // a new loop starts transparent
  harness.stepSeconds(1.0);
  EXPECT_EQ(picture.color.a, 1.f);
}

TEST_F(Effects, ZSpinsClockwiseAtItsMultiple) {
  scene([](World&, ui::Image& p) { p.gameObject().addComponent<Z>(); });
  // The angle is compared with this reading and not with zero, because the scene has already run a
  // frame.
  const float before = thing().transform().localRotation();
  harness.stepSeconds(1.0);
  EXPECT_NEAR(thing().transform().localRotation() - before, -200.f, 0.01f);
}

TEST_F(Effects, ThePulseAndTheJiggleGoThereAndBackForEver) {
  scene([](World&, ui::Image& p) {
    p.gameObject().transform().setLocalScale({2, 2, 1});
    p.gameObject().addComponent<ScaleObject>();
  });
  // Half a second up to 2.1 and half a second back to 2, twice over, so an effect that stopped
  // after one round would fail.
  const std::pair<double, float> scales[] = {{0.5, 2.1f}, {0.5, 2.f}, {0.5, 2.1f}, {0.5, 2.f}};
  for (auto [seconds, scale] : scales) {
    harness.stepSeconds(seconds);
    EXPECT_NEAR(thing().transform().localScale().x, scale, 1e-3);
    EXPECT_NEAR(thing().transform().localScale().y, scale, 1e-3);
  }
  scene([](World&, ui::Image& p) {
    p.gameObject().transform().setLocalPosition({30, 40, 0});
    p.gameObject().addComponent<moveobj>();
  });
  harness.stepSeconds(0.5);
  // The tolerance is a tenth of the 0.01 move, so an object that stood still would fail.
  EXPECT_NEAR(thing().transform().position().x, 30.01f, 1e-3);  // the local values, as world ones
  EXPECT_NEAR(thing().transform().position().y, 40.01f, 1e-3);
}

// The panel has a 2 s delay. It is hidden and shown after 1.5 s with no frame between, and 1.5 s
// later 3 s have gone by in all but only 1.5 since the second showing, so it must still be there.
// Another 0.6 s makes 2.1 and hides it.
TEST_F(Effects, AHidingPanelHidesAfterItsTimeAndRestartsWhenShownAgain) {
  scene([](World& world, ui::Image& p) {
    auto& panel = p.gameObject().addComponent<hidepanle>();
    panel.time = 2;
    panel.Popups = {&world.create("PopupA"), &world.create("PopupB")};
  });
  harness.stepSeconds(1.5);
  thing().setActive(false);
  thing().setActive(true);
  harness.stepSeconds(1.5);
  EXPECT_TRUE(thing().activeSelf()) << "the delay restarted";
  harness.stepSeconds(0.6);
  EXPECT_FALSE(thing().activeSelf());

  hidepanle& panel = *thing().getComponent<hidepanle>();
  panel.FalseOtherAll();
  EXPECT_FALSE(harness.find("PopupA", true)->activeSelf());
  EXPECT_FALSE(harness.find("PopupB", true)->activeSelf());
  // The overlay's record is cleared first, so the message found below must come from this
  // ActivePopUp call.
  android::PlatformOverlay::clear();
  panel.ActivePopUp(1);
  EXPECT_TRUE(android::PlatformOverlay::wasShown("Avatar will be given as a Reward"));
}

TEST_F(Effects, TheNoInternetPopupFreezesAndItsClosingAlwaysResumes) {
  scene([](World&, ui::Image& p) {
    // Hidden before popNet is added, so the freeze comes from the showing below and not from
    // building the scene.
    p.gameObject().setActive(false);
    p.gameObject().addComponent<popNet>();
  });
  thing().setActive(true);
  EXPECT_EQ(Time::timeScale(), 0.f);
  EXPECT_EQ(AudioListener::volume(), 0.f);
  Time::setTimeScale(0.5f);  // another popup changed it meanwhile
  thing().setActive(false);
  // Closing sets the speed to 1 outright; neither the 0.5 set meanwhile nor the 0 of the freeze
  // may remain. No frame is stepped, so the change has to happen during the hiding itself.
  EXPECT_EQ(Time::timeScale(), 1.f);
  EXPECT_EQ(AudioListener::volume(), 1.f);
}

TEST_F(Effects, TheAnimationSwitches) {
  // AnimOff: shown, turns Ojb's animation off.
  scene([](World& world, ui::Image& p) {
    GameObject& other = world.create("Other");
    other.addComponent<Animator>().addState("Spin", spinClip());
    // The object is hidden before AnimOff is added, so the other animation can be seen running
    // before the showing turns it off.
    p.gameObject().setActive(false);
    p.gameObject().addComponent<AnimOff>().Ojb = &other;
  });
  EXPECT_TRUE(harness.find("Other")->getComponent<Animator>()->enabled());
  thing().setActive(true);
  EXPECT_FALSE(harness.find("Other")->getComponent<Animator>()->enabled());

  // stopanim and AnimOnComplete: their events turn their own animation off; MoveDone also turns
  // on the parent's carousel.
  scene([](World& world, ui::Image& p) {
    GameObject& pager = world.create("Pager");
    pager.addComponent<ScrollSnapRect>().setEnabled(false);
    // Puts the picture under the pager, because MoveDone looks for the carousel on its parent.
    p.gameObject().transform().setParent(&pager.transform());
    p.gameObject().addComponent<Animator>().addState("Spin", spinClip());
    p.gameObject().addComponent<stopanim>();
    p.gameObject().addComponent<AnimOnComplete>();
  });
  thing().getComponent<stopanim>()->StopAnim();
  EXPECT_FALSE(thing().getComponent<Animator>()->enabled());
  // Both components switch off the same Animator, so it is turned on again here; otherwise the
  // check after MoveDone would pass on the work of StopAnim.
  thing().getComponent<Animator>()->setEnabled(true);
  thing().getComponent<AnimOnComplete>()->MoveDone();
  EXPECT_FALSE(thing().getComponent<Animator>()->enabled());
  EXPECT_TRUE(harness.find("Pager")->getComponent<ScrollSnapRect>()->enabled());

  // OnEnableCalls: shown again, the animation restarts from its first frame.
  scene([](World&, ui::Image& p) {
    p.gameObject().addComponent<Animator>().addState("Spin", spinClip());
    p.gameObject().addComponent<OnEnableCalls>();
  });
  harness.stepSeconds(0.5);
  EXPECT_GT(thing().getComponent<Animator>()->normalizedTime(), 0.4f);
  thing().setActive(false);
  thing().setActive(true);
  // Read without stepping a frame, so the restart must happen on showing. An animation that simply
  // went on would still be near 0.5.
  EXPECT_LT(thing().getComponent<Animator>()->normalizedTime(), 0.05f);
}

TEST_F(Effects, PicturesAndImages) {
  // bgchanger: shown, takes its parent's picture; ScrollingImages hides itself on OtherImageOn.
  scene([](World& world, ui::Image& p) {
    GameObject& child = world.create("Copy", &p.gameObject());
    // The copy stays hidden until the parent has its sprite, since the picture is taken over at
    // the moment of showing.
    child.setActive(false);
    child.addComponent<ui::Image>();
    child.addComponent<bgchanger>();
    p.sprite = std::make_shared<Sprite>();
    p.gameObject().addComponent<ScrollingImages>();
  });
  GameObject& copy = *harness.find("Thing/Copy", true);
  copy.setActive(true);
  // Compares the shared pointers, so the copy has to use the very same sprite and not one that
  // looks alike.
  EXPECT_EQ(copy.getComponent<ui::Image>()->sprite, thing().getComponent<ui::Image>()->sprite);
  thing().getComponent<ScrollingImages>()->OtherImageOn();
  EXPECT_FALSE(thing().activeSelf());
}

}  // namespace
