/*
 * Adds a chest and a pair of curtains to the hub, where the curtains' clip ends with an event that
 * sets the chest going.
 */
#include "content/scenes/HubChestBox.h"

#include <memory>

#include "content/ContentPalette.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/scene/SceneAuthoring.h"
#include "game/description/ChestBoxAB1.h"
#include "game/effects/CutainsMove.h"

namespace qv {

using namespace scenes;
using namespace palette;

void addHubChestBox(World& world, GameObject& canvas) {
  // The chest beside the carousel's title: it bounces open once the curtains are apart.
  GameObject& chest = box(world, canvas, {.name = "ChestBox", .position = {430, 520}, .size = {130, 130},
                                          .sprite = "UI/Gift", .raycastTarget = false})
                          .gameObject();
  auto open = std::make_shared<AnimationClip>("ChestOpen", 0.8f);
  // The empty path animates the chest itself. It squashes to 1.25 by 0.8, stretches to 0.9 by 1.2
  // while tilting the other way, and ends where it began, so the chest rests unchanged.
  open->addScale("", {{0, Vec3::one()}, {0.2f, {1.25f, 0.8f, 1}}, {0.45f, {0.9f, 1.2f, 1}}, {0.8f, Vec3::one()}});
  open->addRotation("", {{0, 0}, {0.2f, -8}, {0.45f, 8}, {0.8f, 0}});
  auto& chestAnimator = chest.addComponent<Animator>();
  chestAnimator.addState("ChestOpen", open);
  chestAnimator.setEnabled(false);
  chest.addComponent<ChestBoxAB1>().ChestBox = chest;

  // The curtains over the whole hub, pressed through, drawn apart off the screen as the hub appears.
  GameObject& curtains = world.create("Curtains", &canvas);
  // Each half is 540 wide and centred 270 from the middle, so together they span -540 to 540 and
  // meet at 0.
  for (auto [name, x] : {std::pair{"Left", -270.f}, std::pair{"Right", 270.f}}) {
    box(world, curtains, {.name = name, .position = {x, 0}, .size = {540, 1920}, .color = kPlum, .raycastTarget = false});
  }
  auto apart = std::make_shared<AnimationClip>("CurtainsApart", 1.f);
  // At -900 the left half spans -1170 to -630, fully beyond the screen edge at -540; the right
  // half mirrors it.
  apart->addPosition("Left", {{0, {-270, 0, 0}}, {1.f, {-900, 0, 0}}});
  apart->addPosition("Right", {{0, {270, 0, 0}}, {1.f, {900, 0, 0}}});
  apart->addEvent(1.f, "ChestBoxOn");
  curtains.addComponent<Animator>().addState("CurtainsApart", apart);
  curtains.addComponent<CutainsMove>();
}

}  // namespace qv
