// The sandbox's effect panels: fill methods, eases, tweens, animator, particles.
#include <algorithm>
#include <memory>

#include "app/SandboxCounter.h"
#include "app/SandboxPanels.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Ease.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/resource/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace qv::app::sandbox {

using namespace scenes;

namespace {

using Fill = ui::Image::FillMethod;
using Origin = ui::Image::FillOrigin;

// The origin is a plain int whose meaning depends on the method, so the two are chosen as a pair:
// Radial180 goes with Radial180Bottom, not with Bottom.
struct FillCase {
  const char* name;
  Fill method;
  int origin;
};

const FillCase kFillCases[] = {
    {"Horizontal", Fill::Horizontal, Origin::Left},
    {"Vertical", Fill::Vertical, Origin::Bottom},
    {"Radial90", Fill::Radial90, Origin::BottomLeft},
    {"Radial180", Fill::Radial180, Origin::Radial180Bottom},
    {"Radial360", Fill::Radial360, Origin::Radial360Top},
};

constexpr const char* kFillSprite = "UI/Wheel";
constexpr float kFillSeconds = 1.6f;  // one way; the tweens go to and fro for ever

}  // namespace

// Gives each fill case one column: a faint full copy of the sprite, the filled image at the same
// place on top of it, and the method's name below. The ghost keeps the whole shape visible while
// the fill is partly drawn.
void buildFills(World& world, GameObject& body, Vec2 size) {
  const int count = static_cast<int>(std::size(kFillCases));
  const float cell = size.x / count;
  // The square fits the tighter direction, leaving 20 between columns and 60 of height for the
  // label. A body 668 by 221 gives cells of 133.6 and a side of min(113.6, 161), so the width
  // decides.
  const float side = std::min(cell - 20, size.y - 60);
  for (int i = 0; i < count; ++i) {
    const FillCase& c = kFillCases[i];
    const float x = -size.x / 2 + cell * (i + 0.5f);
    box(world, body,
        {.name = std::string(c.name) + " Ghost",
         .position = {x, 24},
         .size = {side, side},
         .color = {1, 1, 1, 0.25f},
         .sprite = kFillSprite,
         .raycastTarget = false});
    ui::Image& fill =
        box(world, body,
            {.name = c.name, .position = {x, 24}, .size = {side, side}, .sprite = kFillSprite, .raycastTarget = false});
    fill.type = ui::Image::Type::Filled;
    fill.fillMethod = c.method;
    fill.fillOrigin = c.origin;
    // The tween below is given only its target of 1; this sets the other end, and the image stays
    // empty until its delay has passed.
    fill.setFillAmount(0);
    // Each column starts 0.15 s after the one on its left, so the fifth runs 0.6 s behind the
    // first and the methods move as a wave.
    ui::UiTweens::fillAmount(fill, 1, kFillSeconds).setEase(Ease::InOutSine).setDelay(0.15f * i).setLoopPingPong();
    label(world, body,
          {.name = std::string(c.name) + " Label",
           .position = {x, -size.y / 2 + 18},
           .size = {cell, 36},
           .text = c.name,
           .fontSize = 24,
           .color = kInk});
  }
}

// Eases come in families of three (In, Out, InOut) after Linear: one row per family, Linear alone
// on the first row beside a caption.
void buildEases(World& world, GameObject& body, Vec2 size) {
  constexpr int kColumns = 3;
  // The division rounds up so that an incomplete last family still gets a row, and the leading 1
  // is Linear's. With 31 eases this would be 1 + 32 / 3 = 11 rows, with 32 it would be 12.
  const int rows = 1 + (kEaseCount - 1 + kColumns - 1) / kColumns;
  const Vec2 cell{size.x / kColumns, size.y / rows};
  constexpr float kLabelWidth = 150, kSquare = 24, kLegSeconds = 1.2f;
  // The 24 is shared out as 8 left of the label, 4 between label and track, and 12 right of the
  // track. A body 1024 wide has cells of about 341 and tracks of about 167.
  const float trackWidth = cell.x - kLabelWidth - 24;
  label(world, body,
        {.name = "Caption",
         .position = {cell.x / 2, size.y / 2 - cell.y / 2},
         .size = {cell.x * 2 - 20, cell.y},
         .text = "each square eases right and back",
         .fontSize = 24,
         .color = kInk});
  for (int i = 0; i < kEaseCount; ++i) {
    // The cast needs the Ease values to run from 0 to kEaseCount - 1 without gaps.
    const Ease ease = static_cast<Ease>(i);
    // Linear is taken out before dividing: index 3 lands in row 1, column 2, and index 4 opens row
    // 2 at column 0.
    const int row = i == 0 ? 0 : 1 + (i - 1) / kColumns;
    const int column = i == 0 ? 0 : (i - 1) % kColumns;
    const std::string name(easeName(ease));
    GameObject& slot = world.create(name, &body);
    slot.transform().setLocalPosition({-size.x / 2 + cell.x * (column + 0.5f), size.y / 2 - cell.y * (row + 0.5f), 0});
    slot.transform().setSize(cell);
    label(world, slot,
          {.name = "Label",
           .position = {-cell.x / 2 + 8 + kLabelWidth / 2, 0},
           .size = {kLabelWidth, cell.y},
           .text = name,
           .fontSize = 22,
           .color = kInk,
           .alignment = ui::TextAnchor::MiddleLeft});
    // Counted from the cell's right edge, so the track ends 12 short of it.
    const float trackX = cell.x / 2 - 12 - trackWidth / 2;
    box(world, slot,
        {.name = "Track",
         .position = {trackX, 0},
         .size = {trackWidth, 8},
         .color = Color::rgb(0xF8BBD0),
         .raycastTarget = false});
    // Half the square is taken off so that its edges, not its centre, stop at the ends of the
    // track. An ease that overshoots still carries it past them.
    const float travel = trackWidth / 2 - kSquare / 2;
    ui::Image& square = box(world, slot,
                            {.name = "Square",
                             .position = {trackX - travel, 0},
                             .size = {kSquare, kSquare},
                             .color = kPink,
                             .raycastTarget = false});
    // The target is in the slot's space, like the start position above, so the square goes from
    // trackX - travel to trackX + travel and back.
    Tweens::moveLocal(square.gameObject(), {trackX + travel, 0, 0}, kLegSeconds).setEase(ease).setLoopPingPong();
  }
}

// Shows four endless tweens in a grid of two by two, each an icon with a caption under it. The
// index given to place and caption must match, or the caption ends up under another icon.
void buildTweens(World& world, GameObject& body, Vec2 size) {
  const Vec2 cell{size.x / 2, size.y / 2};
  // Index to cell centre, left to right and then down: i % 2 is the column and i / 2 the row. In a
  // body 312 by 221, index 3 gives about (78, -55).
  auto place = [&](int i) { return Vec2{-size.x / 4 + cell.x * (i % 2), size.y / 4 - cell.y * (i / 2)}; };
  auto caption = [&](int i, const char* what) {
    const Vec2 at = place(i);
    label(world, body,
          {.name = std::string(what) + " Label",
           .position = {at.x, at.y - cell.y / 2 + 16},
           .size = {cell.x, 32},
           .text = what,
           .fontSize = 22,
           .color = kInk});
  };
  constexpr float kIcon = 60;
  // Raises the icons above the cell's centre, since the caption takes the bottom 32 of the cell.
  const float lift = 12;

  ui::Image& star = box(world, body,
                        {.name = "Scale",
                         .position = place(0) + Vec2{0, lift},
                         .size = {kIcon, kIcon},
                         .sprite = "UI/Star",
                         .raycastTarget = false});
  Tweens::scale(star.gameObject(), {1.35f, 1.35f, 1}, 0.7f).setEase(Ease::InOutSine).setLoopPingPong();
  caption(0, "Scale");

  ui::Image& swatch = box(world, body,
                          {.name = "Colour",
                           .position = place(1) + Vec2{0, lift},
                           .size = {kIcon * 0.8f, kIcon * 0.8f},
                           .color = kPink,
                           .raycastTarget = false});
  ui::UiTweens::color(swatch, kBlue, 1.0f).setEase(Ease::Linear).setLoopPingPong();
  caption(1, "Colour");

  ui::Image& heart = box(world, body,
                         {.name = "Alpha",
                          .position = place(2) + Vec2{0, lift},
                          .size = {kIcon, kIcon},
                          .sprite = "UI/Heart",
                          .raycastTarget = false});
  ui::UiTweens::alpha(heart, 0.1f, 0.8f).setEase(Ease::InOutQuad).setLoopPingPong();
  caption(2, "Alpha");

  ui::Image& gear = box(world, body,
                        {.name = "Rotation",
                         .position = place(3) + Vec2{0, lift},
                         .size = {kIcon, kIcon},
                         .color = kPink,
                         .sprite = "UI/Icon/Settings",
                         .raycastTarget = false});
  // A full turn ends where it began, so restarting from the beginning shows no jump, and the
  // linear ease keeps the speed even across the restart. Going to and fro would turn the gear back
  // instead.
  Tweens::rotateZ(gear.gameObject(), -360, 2.0f).setEase(Ease::Linear).setLoopClamp();
  caption(3, "Rotation");
}

// Animates a heart through an Animator on its parent. The clip reaches the heart by the child's
// name and the counter by the operation's name, so renaming either means changing the strings in
// the clip too.
void buildAnimator(World& world, GameObject& body, Vec2 size) {
  GameObject& beat = world.create("Beat", &body);
  beat.transform().setLocalPosition({0, 34, 0});
  box(world, beat, {.name = "Heart", .size = {92, 92}, .sprite = "UI/Heart", .raycastTarget = false});

  // One loop lasts 0.8 s, or 75 beats a minute. Every track starts and ends on the same value and
  // is done by 0.5 s, so the heart rests before the next beat and the loop has no visible seam.
  auto clip = std::make_shared<AnimationClip>("Beat", 0.8f, true);
  clip->addScale("Heart", {{0, Vec3::one()}, {0.12f, {1.3f, 1.3f, 1}}, {0.4f, Vec3::one()}});
  clip->addRotation("Heart", {{0, 0}, {0.12f, -10}, {0.28f, 7}, {0.45f, 0}});
  clip->addColor("Heart", {{0, Color::white()}, {0.12f, Color::rgb(0xFFCDD2)}, {0.5f, Color::white()}});
  // The time is that of the peak key in the scale track, so the number goes up as the heart is
  // largest.
  clip->addEvent(0.12f, "Count");  // the counter below receives it

  auto& counter = beat.addComponent<SandboxCounter>();
  counter.prefix = "Beats: ";
  counter.label =
      &label(world, body,
             {.name = "Beats", .position = {0, -size.y / 2 + 20}, .size = {size.x, 40}, .fontSize = 28, .color = kInk});
  // The label is made without text; this writes "Beats: 0" before the first event.
  counter.show();
  label(world, body,
        {.name = "State",
         .position = {0, -size.y / 2 + 56},
         .size = {size.x, 32},
         .text = "playing state \"Beat\"",
         .fontSize = 22,
         .color = kInk});

  auto& animator = beat.addComponent<Animator>();
  animator.addState("Beat", clip);
}

// Sets up two emitters: sparkles that run without input, and a coin burst that waits for its
// button.
void buildParticles(World& world, GameObject& body, Vec2 size) {
  GameObject& sparkles = world.create("Sparkles", &body);
  sparkles.transform().setLocalPosition({0, 30, 0});
  auto& ps = sparkles.addComponent<ParticleSystem>();
  // With at most 1.4 s of life, 18 a second keeps about 25 sparkles alive, well under the limit of
  // 80 set below.
  ps.rateOverTime = 18;
  ps.startLifetime = {0.8f, 1.4f};
  ps.startSpeed = {30, 90};
  ps.startSize = {18, 38};
  ps.startRotation = {0, 90};
  ps.angularVelocity = {-180, 180};
  ps.startColor = kGold;
  // The same pink with no alpha, so a sparkle fades out as it changes colour instead of vanishing
  // at once.
  ps.endColor = Color{kPink.r, kPink.g, kPink.b, 0};
  ps.endSizeFactor = 0.4f;
  ps.spread = 180;
  ps.shapeRadius = 50;
  ps.maxParticles = 80;
  ps.sprite = Resources::sprite("UI/Sparkle");

  GameObject& coins = world.create("Coin Burst", &body);
  coins.transform().setLocalPosition({0, -10, 0});
  auto& burst = coins.addComponent<ParticleSystem>();
  // Nothing is emitted until the button calls Play; with a rate of 0 the single burst of 14 at
  // time 0 is all that one play gives.
  burst.playOnAwake = false;
  burst.loop = false;
  burst.duration = 1;
  burst.rateOverTime = 0;
  burst.bursts = {{0, 14}};
  burst.startLifetime = {0.5f, 0.8f};
  burst.startSpeed = {160, 260};
  burst.startSize = {26, 40};
  burst.gravity = {0, -700};
  burst.spread = 40;
  burst.sprite = Resources::sprite("UI/Coin");

  ui::Button& go = button(world, body,
                          {.name = "Burst",
                           .position = {0, -size.y / 2 + 30},
                           .size = {170, 58},
                           .sprite = "UI/Button/Orange",
                           .caption = "Burst",
                           .fontSize = 28,
                           .captionOffset = {0, 4}});
  // Object, component and operation are joined by strings that the compiler can't check, so a
  // renamed operation has to be changed here as well.
  go.onClick.addBinding(coins, "ParticleSystem", "Play");
}

}  // namespace qv::app::sandbox
