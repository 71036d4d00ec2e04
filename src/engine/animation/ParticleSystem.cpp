#include "engine/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace qv {

namespace {
constexpr double kCycleEps = 1e-6;
// Bounds the work of one frame when the cycle is tiny.
constexpr int kMaxCyclesPerFrame = 64;

}  // namespace

// Moves a particle on by `dt` seconds of its life; the motion is exact for constant gravity, so
// the frame length does not change the path.
void ParticleSystem::live(Particle& p, float dt) const {
  p.age += dt;
  // Needs the velocity from the start of the step, so it runs before the velocity changes. With
  // gravity -10 from rest, one step of 1 s falls 5; two of 0.5 s fall 1.25 and 3.75, the same 5.
  p.position = p.position + p.velocity * dt + gravity * (0.5f * dt * dt);
  p.velocity = p.velocity + gravity * dt;
  p.rotation += p.angularVelocity * dt;
  const float life = std::min(p.age / p.lifetime, 1.f);
  p.size = p.startSize * lerp(1.f, endSizeFactor, life);
  if (endColor) p.color = lerp(p.startColor, *endColor, life);
}

void ParticleSystem::describe(OpTable<ParticleSystem>& ops) {
  ops.add("Play", &ParticleSystem::play);
  ops.add("Stop", &ParticleSystem::stop);
  ops.add("Clear", &ParticleSystem::clear);
}

void ParticleSystem::play() {
  playing_ = true;
  if (emitting_) return;
  emitting_ = true;
  cycleTime_ = 0;
  rateCarry_ = 0;
}

void ParticleSystem::stop() {
  playing_ = false;
  emitting_ = false;
}

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::onEnable() {
  if (!playOnAwake) return;
  clear();
  // play returns early while emitting, so without this stop the cycle would not start over.
  stop();
  play();
}

void ParticleSystem::update() {
  const TimeState& t = world().time();
  simulate(unscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void ParticleSystem::simulate(float seconds) {
  if (seconds <= 0) return;
  if (!emitting_ && particles_.empty()) {  // stopped: nothing lives or is born
    playing_ = false;
    return;
  }
  for (Particle& p : particles_) live(p, seconds);
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  double left = seconds;
  const double cycle = std::max(duration, 0.001f);
  for (int cycles = 0; emitting_ && left > 0 && cycles < kMaxCyclesPerFrame; ++cycles) {
    const bool ends = cycleTime_ + left + kCycleEps >= cycle;
    const double span = ends ? cycle - cycleTime_ : left;
    left -= span;
    emitBetween(cycleTime_, cycleTime_ + span, ends, std::max(left, 0.0));
    cycleTime_ += span;
    if (!ends) break;
    if (loop) {
      cycleTime_ = 0;
    } else {
      emitting_ = false;
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

// Births in [from, to) of the cycle (to included at its end); `frameLeft` seconds of the frame
// remain after `to`, which the newborns live through at once.
void ParticleSystem::emitBetween(double from, double to, bool includeEnd, double frameLeft) {
  for (const Burst& b : bursts) {
    if (b.time < from || (includeEnd ? b.time > to + kCycleEps : b.time >= to)) continue;
    for (int i = 0; i < b.count; ++i) spawn(to - b.time + frameLeft);
  }
  if (rateOverTime <= 0) return;
  const double before = rateCarry_;
  rateCarry_ += rateOverTime * (to - from);
  const int n = static_cast<int>(std::floor(rateCarry_ + kCycleEps));
  for (int k = 1; k <= n; ++k) {
    const double born = from + (k - before) / rateOverTime;
    spawn(std::max(to - born, 0.0) + frameLeft);
  }
  rateCarry_ = std::max(rateCarry_ - n, 0.0);
}

void ParticleSystem::spawn(double age) {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Particle p;
  p.lifetime = draw(startLifetime);
  const float speed = draw(startSpeed);
  const float angle = (direction + draw({-spread, spread})) * std::numbers::pi_v<float> / 180.f;
  p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
  p.position = transform().position().xy();
  if (shapeRadius > 0) {
    const float a = draw({0, 2 * std::numbers::pi_v<float>});
    // The square root spreads births evenly by area: a draw of 0.25 gives half the radius, which
    // encloses a quarter of the disc.
    const float r = shapeRadius * std::sqrt(draw({0, 1}));
    p.position = p.position + Vec2{std::cos(a), std::sin(a)} * r;
  }
  p.startSize = p.size = draw(startSize);
  p.rotation = draw(startRotation);
  p.angularVelocity = draw(angularVelocity);
  p.startColor = p.color = startColor;
  if (age >= p.lifetime) return;  // born and gone within this frame
  if (age > 0) live(p, static_cast<float>(age));
  particles_.push_back(p);
}

float ParticleSystem::draw(Range r) {
  // A constant range leaves the world's generator untouched, so widening one changes the draws
  // that follow in a seeded world.
  if (r.max <= r.min) return r.min;
  std::uniform_real_distribution<float> d(r.min, r.max);
  return d(world().random());
}

}  // namespace qv
