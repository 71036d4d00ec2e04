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

ParticleSystem& sparkleBurst(World& world, GameObject& parent, const std::string& name, const SparkleBurst& def) {
  GameObject& o = world.create(name, &parent);
  auto& p = o.addComponent<ParticleSystem>();
  p.playOnAwake = false;
  p.loop = false;
  p.duration = def.seconds;
  p.rateOverTime = 0;
  p.bursts = {{0, def.count}};
  p.startLifetime = def.lifetime;
  p.startSpeed = def.speed;
  p.startSize = def.size;
  p.spread = 180;
  p.gravity = {0, -def.fall};
  p.shapeRadius = def.radius;
  p.startColor = def.colour;
  p.endColor = Color{def.colour.r, def.colour.g, def.colour.b, 0};
  p.sprite = Resources::sprite("UI/Sparkle");
  return p;
}

}  // namespace qv::content
