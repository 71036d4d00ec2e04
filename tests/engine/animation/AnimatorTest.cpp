/*
 * Checks that animation clips interpolate their keys and that an animator plays them as named
 * states on an object and its descendants. The fixture gives one object both an Animator and a
 * Marks script, so a test adds states, ticks the world by a fixed step, then compares transforms,
 * state names and the order of fired events. The first state added is the one that starts by
 * itself, which is why several tests tick without calling play. Expected numbers come from clip
 * time, which is frames times step times speed.
 */
#include "engine/animation/AnimatedProperties.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using qv::AnimationClip;
using qv::Animator;
using qv::Color;
using qv::Vec3;

// Stands in for a UI graphic.
struct FakeGraphic : qv::ComponentOf<FakeGraphic>, qv::AnimatedProperties {
  // White and 1 differ from the early values of the clip in the test that uses this type, so a
  // value that never arrives shows up as a mismatch.
  Color color = Color::white();
  float fill = 1;
  void setAnimatedColor(Color c) override { color = c; }
  void setAnimatedFill(float f) override { fill = f; }
};

// Receives animation events and keeps them in order.
struct Marks : qv::Script<Marks> {
  std::vector<std::string> seen;
  std::function<void(const std::string&)> onMark;
  // The name registered here is the string a clip event carries; an event whose name has no
  // receiver on the object ends up in the log instead.
  static void describe(qv::OpTable<Marks>& ops) { ops.add("Mark", &Marks::Mark); }
  void Mark(const std::string& what) {
    seen.push_back(what);
    // The callback runs after the mark is stored, so an event that switches state from inside it
    // still appears in `seen`.
    if (onMark) onMark(what);
  }
  int count(const std::string& what) const { return static_cast<int>(std::count(seen.begin(), seen.end(), what)); }
};

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.makeCurrent();
    // The log history outlives a single test, so it is emptied here; otherwise lines from earlier
    // tests could satisfy or spoil the log checks.
    qv::Log::clearHistory();
  }
  void run(int frames, float dt = 0.1f) {
    for (int i = 0; i < frames; ++i) world.tick(dt);
  }
  // A clip moving its object from x=0 to x=10 over one second with marks at its start, middle and end.
  static std::shared_ptr<AnimationClip> slide(std::string name = "Slide", bool loop = false, float length = 1) {
    // With the default length x is ten times the clip time, so x = 7 means 0.7 s. The middle mark
    // follows `length`: a 0.5 s clip has its marks at 0, 0.25 and 0.5.
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, loop);
    clip->addPosition("", {{0, {0, 0, 0}}, {length, {10, 0, 0}}});
    clip->addEvent(0, "Mark", std::string("start"));
    clip->addEvent(length / 2, "Mark", std::string("mid"));
    clip->addEvent(length, "Mark", std::string("end"));
    return clip;
  }

  // Members are initialised in declaration order, and the three references below are made from
  // this world, so it has to stay first.
  qv::World world;
  qv::GameObject& object = world.create("Hero");
  Animator& animator = object.addComponent<Animator>();
  Marks& marks = object.addComponent<Marks>();
};

TEST(AnimationClipTest, SamplesTracksBetweenAndBeyondKeys) {
  AnimationClip clip("Grow");
  // Unsorted on purpose; two keys at 2 make a jump.
  clip.addScale("", {{1, {2, 2, 1}}, {0.5f, {1, 1, 1}}, {2, {4, 0, 1}}, {2, {8, 8, 1}}});
  // Active keys step instead of blending: the latest key at or before the time counts, so 1.4999
  // is still true and 1.5 is already false.
  clip.addActive("", {{0, false}, {0.5f, true}, {1.5f, false}});
  const auto& scale = clip.scales()[0];
  const auto& active = clip.actives()[0];
  struct Case {
    float time;
    Vec3 scale;
    bool active;
  };
  const Case cases[] = {
      {0.f, {1, 1, 1}, false},  {0.5f, {1, 1, 1}, true},    {0.75f, {1.5f, 1.5f, 1}, true},
      {1.f, {2, 2, 1}, true},   {1.5f, {3, 1, 1}, false},   {2.f, {8, 8, 1}, false},
      {9.f, {8, 8, 1}, false},  {1.4999f, {3, 1, 1}, true},
  };
  // The tolerance covers the sample just short of 1.5, where scale x is 2.9998 and not 3.
  for (const Case& c : cases) {
    const Vec3 s = AnimationClip::sample(scale, c.time);
    EXPECT_NEAR(s.x, c.scale.x, 1e-3) << "at " << c.time;
    EXPECT_NEAR(s.y, c.scale.y, 1e-3) << "at " << c.time;
    EXPECT_EQ(AnimationClip::sample(active, c.time), c.active) << "at " << c.time;
  }
  EXPECT_FLOAT_EQ(clip.length(), 2) << "without a length the last key sets it";
}

// Track paths are relative to the animator's object: an empty path is the object itself, and
// "Panel/Star" walks down through child names.
TEST_F(AnimatorTest, AppliesTracksToItsObjectAndDescendants) {
  auto& panel = world.create("Panel", &object);
  auto& star = world.create("Star", &panel);
  auto& graphic = star.addComponent<FakeGraphic>();
  auto& glow = world.create("Glow", &panel);
  auto clip = std::make_shared<AnimationClip>("Show", 1.f);
  clip->addPosition("", {{0, {0, 0, 0}}, {1, {100, -50, 0}}});
  clip->addRotation("Panel", {{0, 0}, {1, 90}});
  clip->addColor("Panel/Star", {{0, Color::clear()}, {1, Color::white()}});
  clip->addFill("Panel/Star", {{0, 0}, {1, 1}});
  clip->addActive("Panel/Glow", {{0, false}, {0.5f, true}});
  animator.addState("Show", clip);

  run(3);  // t = 0.3
  EXPECT_NEAR(object.transform().localPosition().x, 30, 1e-3);
  EXPECT_NEAR(object.transform().localPosition().y, -15, 1e-3);
  EXPECT_NEAR(panel.transform().localRotation(), 27, 1e-3);
  EXPECT_NEAR(graphic.color.a, 0.3f, 1e-4);
  EXPECT_NEAR(graphic.fill, 0.3f, 1e-4);
  EXPECT_FALSE(glow.activeSelf());
  run(3);  // t = 0.6
  EXPECT_TRUE(glow.activeSelf());
  // This brings the total to 1.6 s, past the 1 s clip, so the values must rest on the last keys.
  run(10);
  EXPECT_EQ(object.transform().localPosition(), (Vec3{100, -50, 0})) << "a non-looping clip holds its last frame";
  EXPECT_FALSE(animator.isPlaying());
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 1);
}

TEST_F(AnimatorTest, ColourAndFillReachUiGraphics) {
  auto& bar = world.create("Bar", &object);
  auto& image = bar.addComponent<qv::ui::Image>();
  auto& label = world.create("Label", &object).addComponent<qv::ui::Text>();
  auto clip = std::make_shared<AnimationClip>("Fill", 1.f);
  clip->addFill("Bar", {{0, 0}, {1, 2}});  // beyond 1 on purpose: the image clamps
  clip->addColor("Label", {{0, Color::black()}, {1, Color::white()}});
  animator.addState("Fill", clip);
  // At 0.3 s the fill track gives 0.6; three frames later it gives 1.2, which the image holds at
  // 1.
  run(3);
  EXPECT_NEAR(image.fillAmount(), 0.6f, 1e-4);
  EXPECT_NEAR(label.color.r, 0.3f, 1e-4);
  run(3);
  EXPECT_FLOAT_EQ(image.fillAmount(), 1);
}

TEST_F(AnimatorTest, EventsFireOncePerPassWhateverTheFrameLength) {
  struct Case {
    bool loop;
    float length;
    float dt;
    int frames;
  };
  // Frame lengths below, near and (for the tiny looping clip) well above the clip's length.
  const Case cases[] = {
      {false, 1.f, 0.1f, 30}, {false, 1.f, 0.25f, 12}, {false, 1.f, 0.3333f, 9},
      {true, 0.5f, 0.1f, 19}, {true, 0.5f, 0.3f, 7},   {true, 0.1f, 0.33f, 3},
  };
  // Each case needs its own world, because the animator and marks of an earlier case would carry
  // their state over.
  for (const Case& c : cases) {
    qv::World w;
    w.makeCurrent();
    auto& o = w.create("Hero");
    auto& a = o.addComponent<Animator>();
    auto& m = o.addComponent<Marks>();
    a.addState("Slide", slide("Slide", c.loop, c.length));
    for (int i = 0; i < c.frames; ++i) w.tick(c.dt);
    const std::string where = (c.loop ? "looping " : "") + std::to_string(c.length) + "s clip, frames of " +
                              std::to_string(c.dt);
    // All one-shot cases run for about 3 s, well past the 1 s clip, so every mark is due exactly
    // once.
    if (!c.loop) {
      EXPECT_EQ(m.seen, (std::vector<std::string>{"start", "mid", "end"})) << where;
      continue;
    }
    const double total = c.frames * static_cast<double>(c.dt);
    // The totals lie between event times, so rounding cannot change a count. With a 0.5 s clip and
    // 7 frames of 0.3 s the total is 2.1 s: 4 wraps, hence 5 starts and 4 ends, and floor((2.1 -
    // 0.25) / 0.5) + 1 = 4 middles. In the 0.1 s clip a single 0.33 s frame crosses several
    // passes, and none of their events may be lost.
    const int wraps = static_cast<int>(std::floor(total / c.length));
    EXPECT_EQ(m.count("start"), wraps + 1) << where;
    EXPECT_EQ(m.count("mid"), static_cast<int>(std::floor((total - c.length / 2) / c.length)) + 1) << where;
    EXPECT_EQ(m.count("end"), wraps) << where;
    EXPECT_EQ(m.seen.front(), "start") << where;
  }
}

TEST_F(AnimatorTest, PlayRestartsFromTheFirstFrame) {
  animator.addState("Slide", slide());
  run(7);
  EXPECT_NEAR(object.transform().localPosition().x, 7, 1e-3);
  EXPECT_EQ(marks.seen, (std::vector<std::string>{"start", "mid"}));
  // Playing the state that is already current still restarts it, and it poses the object without
  // waiting for a tick.
  animator.play("Slide");
  EXPECT_EQ(object.transform().localPosition().x, 0) << "the first frame shows at once";
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0);
  run(1);
  EXPECT_EQ(marks.count("start"), 2) << "the new pass fires its events again";
  run(20);
  EXPECT_EQ(marks.seen, (std::vector<std::string>{"start", "mid", "start", "mid", "end"}));
}

TEST_F(AnimatorTest, AnEventThatSwitchesStateEndsThePass) {
  animator.addState("Slide", slide());
  auto idle = std::make_shared<AnimationClip>("Idle", 1.f, true);
  idle->addPosition("", {{0, {-5, 0, 0}}});
  animator.addState("Idle", idle);
  // This calls play while the animator is still in the middle of firing Slide's events, so the
  // rest of that pass has to be dropped.
  marks.onMark = [&](const std::string& what) { if (what == "start") animator.play("Idle"); };
  run(1, 0.3333f);
  // About 0.83 s have passed by now, beyond Slide's middle mark at 0.5, so a pass that went on
  // would have added "mid".
  run(5);
  EXPECT_EQ(marks.seen, (std::vector<std::string>{"start"}));
  EXPECT_EQ(animator.currentStateName(), "Idle");
  EXPECT_EQ(object.transform().localPosition().x, -5);
}

TEST_F(AnimatorTest, BoolParametersAndEndOfClipDriveTransitions) {
  // Each looping state holds a constant x from its single key, which lets the position reveal the
  // state being sampled.
  auto loop = [](const char* name, float x) {
    auto c = std::make_shared<AnimationClip>(name, 1.f, true);
    c->addPosition("", {{0, {x, 0, 0}}});
    return c;
  };
  animator.addState("Idle", loop("Idle", 0));
  animator.addState("Walk", loop("Walk", 1));
  animator.addState("Hurt", slide("Hurt", false, 0.5f));
  animator.addTransition({.from = "Idle", .to = "Walk", .parameter = "walking", .value = true});
  animator.addTransition("Walk", "Idle", "walking", false);
  // An empty source name matches any state, and leaving out the value makes the transition wait
  // for true.
  animator.addTransition("", "Hurt", "hurt");
  animator.addTransitionAfterEnd("Hurt", "Idle");

  run(3);
  EXPECT_EQ(animator.currentStateName(), "Idle");
  // A parameter that was never set reads as false.
  EXPECT_FALSE(animator.getBool("walking"));
  animator.setBool("walking", true);
  run(1);
  EXPECT_EQ(animator.currentStateName(), "Walk");
  EXPECT_EQ(object.transform().localPosition().x, 1);
  animator.setBool("hurt", true);
  run(1);
  EXPECT_EQ(animator.currentStateName(), "Hurt") << "from any state";
  run(2);
  EXPECT_EQ(animator.currentStateName(), "Hurt") << "no restart while the condition holds";
  // Both conditions are cleared before Hurt ends; a true `hurt` could pull Idle straight back into
  // Hurt, and a true `walking` could move it on to Walk.
  animator.setBool("hurt", false);
  animator.setBool("walking", false);
  // The frame that entered Hurt already advanced it, so 1 + 2 + 2 frames of 0.1 s make its 0.5 s,
  // and the transition to Idle happens in that same last frame.
  run(2);  // reaches 0.5 s: the end
  EXPECT_EQ(animator.currentStateName(), "Idle");
  // Only Hurt's clip has events, so a single set of marks also proves that it ran exactly one
  // pass.
  EXPECT_EQ(marks.seen, (std::vector<std::string>{"start", "mid", "end"}));
}

TEST_F(AnimatorTest, DisabledAnimatorNeitherSamplesNorFiresAndRestartsWhenEnabled) {
  animator.addState("Slide", slide());
  run(3);
  animator.setEnabled(false);
  // An x outside the clip's 0 to 10 range exposes any write by the disabled animator.
  object.transform().setLocalPosition({-1, 0, 0});
  run(20);
  EXPECT_EQ(object.transform().localPosition().x, -1);
  EXPECT_EQ(marks.seen, (std::vector<std::string>{"start"}));
  EXPECT_FALSE(animator.isPlaying());
  animator.setEnabled(true);
  run(1);
  EXPECT_NEAR(object.transform().localPosition().x, 1, 1e-3) << "enabling restarts from the first frame";
  EXPECT_EQ(marks.count("start"), 2);
}

TEST_F(AnimatorTest, PlayWhileInactiveTakesEffectOnActivation) {
  animator.addState("Idle", slide("Idle"));
  animator.addState("Pop", slide("Pop"));
  object.setActive(false);
  animator.play("Pop");
  EXPECT_EQ(animator.currentStateName(), "Pop");
  // Activation must keep the state chosen while inactive and not fall back to Idle, the first one
  // added.
  object.setActive(true);
  run(2);
  EXPECT_EQ(animator.currentStateName(), "Pop");
  // Rebinding returns to the first added state and shows its first frame at once, so x drops from
  // 2 to 0 without a tick.
  animator.rebind();
  EXPECT_EQ(animator.currentStateName(), "Idle");
  EXPECT_EQ(object.transform().localPosition().x, 0);
}

TEST_F(AnimatorTest, TimeScaleFreezesUnlessUnscaledAndSpeedScales) {
  animator.addState("Slide", slide());
  world.setTimeScale(0);
  run(3);
  EXPECT_EQ(object.transform().localPosition().x, 0);
  animator.setUpdateMode(Animator::UpdateMode::UnscaledTime);
  run(3);
  EXPECT_NEAR(object.transform().localPosition().x, 3, 1e-3);
  // One more frame now counts as 0.2 s of clip time, taking it from 0.3 to 0.5.
  animator.setSpeed(2);
  run(1);
  EXPECT_NEAR(object.transform().localPosition().x, 5, 1e-3);
  EXPECT_NEAR(animator.normalizedTime(), 0.5f, 1e-4);
}

TEST_F(AnimatorTest, BadNamesLogOneLineNamingObjectAndWhat) {
  animator.addState("Idle", slide("Idle"));
  auto broken = std::make_shared<AnimationClip>("Broken", 1.f);
  broken->addPosition("Missing/Child", {{0, {}}});
  broken->addColor("", {{0, Color::white()}});
  broken->addEvent(0, "Nobody");
  animator.addState("Broken", broken);

  animator.play("Opne");
  EXPECT_TRUE(qv::Log::contains("[Animator] object \"Hero\" has no state \"Opne\""));
  // An unknown name leaves the current state as it was.
  EXPECT_EQ(animator.currentStateName(), "Idle");

  animator.play("Broken");
  // Several frames are needed here: the faulty tracks are met again on each of them, yet each
  // problem may be logged only once.
  run(5);
  int missing = 0, graphic = 0, receiver = 0;
  for (const auto& line : qv::Log::history()) {
    // Adding the comparison result counts matching lines, so a repeated message fails the checks
    // below as surely as a missing one.
    missing += line.find("\"Missing/Child\", which does not exist") != std::string::npos;
    graphic += line.find("which has no graphic") != std::string::npos;
    receiver += line.find("no behaviour receives event \"Nobody\"") != std::string::npos;
  }
  EXPECT_EQ(missing, 1);
  EXPECT_EQ(graphic, 1);
  EXPECT_EQ(receiver, 1);
}

TEST_F(AnimatorTest, CopiedAnimatorSharesClipsAndRunsOnItsCopy) {
  animator.addState("Slide", slide());
  // The copy is made before the first tick, so both animators start at time 0, and the copy's
  // marks show that its events reach its own script and not the original's.
  auto& copy = world.instantiate(object);
  run(5);
  EXPECT_NEAR(copy.transform().localPosition().x, 5, 1e-3);
  EXPECT_EQ(copy.getComponent<Marks>()->seen, (std::vector<std::string>{"start", "mid"}));
  EXPECT_EQ(copy.getComponent<Animator>()->currentStateName(), "Slide");
}

}  // namespace
