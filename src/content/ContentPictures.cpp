/*
 * Builds two ready-made child objects under a given parent: a figure layer and a confetti emitter.
 * Both are created in the World, and the caller gets a reference to adjust or play.
 */
#include "content/ContentPictures.h"

#include "content/art/ArtCatalogue.h"
#include "engine/core/Transform.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Image.h"

namespace qv::content {

GameObject& figureLayer(World& world, GameObject& parent, const std::string& name, SpritePtr sprite, bool shown) {
  GameObject& o = world.create(name, &parent);
  o.transform().setSize({art::kLayerWidth, art::kLayerHeight});
  auto& image = o.addComponent<ui::Image>();
  image.sprite = std::move(sprite);
  // Layers cover the whole canvas, so a raycast target here would catch presses meant for what
  // lies beneath.
  image.raycastTarget = false;
  o.setActive(shown);
  return o;
}

ParticleSystem& confettiBurst(World& world, GameObject& parent, const std::string& sprite) {
  GameObject& o = world.create("Confetti", &parent);
  o.transform().setLocalPosition({0, 700, 0});
  auto& p = o.addComponent<ParticleSystem>();
  p.playOnAwake = false;
  p.loop = false;
  p.duration = 1.5f;
  // With no steady rate, the single burst at time 0 is the only source of pieces.
  p.rateOverTime = 0;
  p.bursts = {{0, 90}};
  p.startLifetime = {1.5f, 2.5f};
  p.startSpeed = {300, 700};
  p.startSize = {18, 30};
  p.spread = 70;
  p.gravity = {0, -600};
  p.shapeRadius = 400;
  p.sprite = Resources::sprite(sprite);
  return p;
}

}  // namespace qv::content
