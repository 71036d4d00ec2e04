#include "content/scenes/StarBarPanel.h"

#include <memory>
#include <string>
#include <vector>

#include "content/ContentPalette.h"
#include "content/scenes/RewardButtons.h"
#include "content/scenes/SceneServices.h"
#include "content/scenes/SceneSounds.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneAuthoring.h"
#include "engine/tween/Tweens.h"
#include "game/effects/AnimOff.h"
#include "game/effects/BlinkEffect.h"
#include "game/effects/OnEnableCalls.h"
#include "game/effects/ScrollingImages.h"
#include "game/effects/moveobj.h"
#include "game/effects/stopanim.h"
#include "game/rewards/flying_star.h"
#include "game/rewards/star_gotopos.h"

namespace qv {

using namespace scenes;

namespace {

using namespace palette;

constexpr Vec2 kStarBarButton{-270, 830};  // in the top row, right of home
constexpr float kBarY = 330;
constexpr float kGridY = -50;
// The travelling star's lane, under the grid: in from off the left edge, out past the right edge
// and back, then it rests off screen.
constexpr float kLaneY = -420;
constexpr float kLaneEnd = 640;

// A few sparkles that trail a star.
ParticleSystem& starSparkles(GameObject& o, bool playOnAwake) {
  auto& p = o.addComponent<ParticleSystem>();
  p.playOnAwake = playOnAwake;
  p.rateOverTime = 14;
  p.startLifetime = {0.4f, 0.7f};
  p.startSpeed = {40, 120};
  p.startSize = {14, 24};
  p.spread = 180;
  p.startColor = kGold;
  p.sprite = Resources::sprite("UI/Sparkle");
  return p;
}

}  // namespace

GameObject& addStarBarPanel(World& world, GameObject& c) {
  soundSource(world, c, "star_press", "Sounds/Star");
  soundSource(world, c, "star_submit", "Sounds/Completion");

  GameObject& dim = panelPopup(world, c, {.name = "StarBar", .size = {900, 1200}, .window = kCream});
  GameObject& window = dim.transform().find("Window")->gameObject();
  window.setTag("unlockall");
  label(world, window, {.name = "Title", .position = {-40, 500}, .size = {680, 100}, .text = "Catch the stars", .fontSize = type::kTitle, .color = kPlum, .bold = true});
  setActiveOnClick(closeButton(world, window, {370, 500}), dim, false);

  // The bar and its slots; a shimmer invites until the last slot fills it.
  ui::Image& bar = box(world, window, {.name = "Bar", .position = {0, kBarY}, .size = {800, 140}, .sprite = "UI/Bar", .raycastTarget = false});
  auto shimmer = std::make_shared<AnimationClip>("Shimmer", 1.2f, true);
  shimmer->addScale("", {{0, Vec3::one()}, {0.6f, {1.03f, 1.06f, 1}}, {1.2f, Vec3::one()}});
  bar.gameObject().addComponent<Animator>().addState("Shimmer", shimmer);
  std::vector<Ref<GameObject>> slots;
  for (int i = 0; i < 6; ++i) {
    GameObject& slot = box(world, bar.gameObject(), {.name = "Slot" + std::to_string(i + 1), .position = {-325.f + 130.f * static_cast<float>(i), 0}, .size = {110, 110}, .color = kGold, .sprite = "UI/Star", .raycastTarget = false}).gameObject();
    slot.setActive(false);
    slots.push_back(&slot);
  }
  slots.back()->addComponent<AnimOff>().Ojb = &bar.gameObject();

  GameObject& hint = label(world, window, {.name = "Hint", .position = {0, 200}, .size = {800, 60}, .text = "Tap the stars to fill the bar", .fontSize = type::kBody, .color = kPlum}).gameObject();
  hint.addComponent<ScrollingImages>();

  // What flies from a pressed star into the bar.
  GameObject& flyStar = box(world, window, {.name = "FlyStar", .size = {90, 90}, .color = kGold, .sprite = "UI/Star", .raycastTarget = false}).gameObject();
  starSparkles(flyStar, false);
  flyStar.setActive(false);

  // The stars pop in each time the window opens; the pop turns itself off at its end.
  GameObject& grid = world.create("Stars", &window);
  grid.transform().setLocalPosition({0, kGridY, 0});
  auto pop = std::make_shared<AnimationClip>("StarsIn", 0.4f);
  pop->addScale("", {{0, {0.6f, 0.6f, 1}}, {0.4f, Vec3::one()}});
  pop->addEvent(0.4f, "StopAnim");
  grid.addComponent<Animator>().addState("StarsIn", pop);
  grid.addComponent<stopanim>();
  grid.addComponent<OnEnableCalls>();
  GameObject* first = nullptr;
  for (int i = 0; i < 6; ++i) {
    const Vec2 at{-270.f + 270.f * static_cast<float>(i % 3), 125.f - 250.f * static_cast<float>(i / 3)};
    ui::Button& star = button(world, grid, {.name = "Star" + std::to_string(i + 1), .position = at, .size = {170, 170}, .color = kGold, .sprite = "UI/Star"});
    star.gameObject().setTag("stars");
    auto& s = star.gameObject().addComponent<star_gotopos>();
    s.pos = &world.create("From" + std::to_string(i + 1), &window);
    s.posx = &bar.gameObject();
    s.flyStar = &flyStar;
    s.stars = slots;
    star.onClick.addBinding(star.gameObject(), "star_gotopos", "star_press");
    star.onClick.addBinding(hint, "ScrollingImages", "OtherImageOn");
    if (!first) first = &star.gameObject();
  }

  // The travelling star.
  Tweens::registerPath("star_path1", {{kLaneEnd, kLaneY, 0}, {-kLaneEnd, kLaneY, 0}});
  ui::Button& traveller = button(world, window, {.name = "FlyingStar", .position = {-kLaneEnd, kLaneY}, .size = {140, 140}, .color = kGold, .sprite = "UI/Star"});
  traveller.gameObject().setTag("flying_star");
  starSparkles(traveller.gameObject(), false);
  traveller.gameObject().addComponent<flying_star>().starSource = first;
  traveller.onClick.addBinding(traveller.gameObject(), "flying_star", "flyingstar_press");
  traveller.onClick.addBinding(hint, "ScrollingImages", "OtherImageOn");

  // The button that opens it, with a twinkle; it greys out once the bar is full.
  ui::Button& open = button(world, c, {.name = "star_bar", .position = kStarBarButton, .size = {140, 140}, .sprite = "UI/ButtonRound/Orange"});
  box(world, open.gameObject(), {.name = "Icon", .size = {84, 84}, .sprite = "UI/Star", .raycastTarget = false});
  ui::Image& twinkle = box(world, open.gameObject(), {.name = "Twinkle", .position = {42, 42}, .size = {56, 56}, .sprite = "UI/Sparkle", .raycastTarget = false});
  twinkle.gameObject().addComponent<BlinkEffect>();
  open.gameObject().addComponent<moveobj>();
  setActiveOnClick(open, dim, true);
  return dim;
}

}  // namespace qv
