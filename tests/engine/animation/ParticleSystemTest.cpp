/*
 * Checks how many particles a system emits, how long they live and how they change, all
 * independent of how time is cut into frames. Tests configure an emitter through its public
 * fields, tick a world and compare the live count or a particle's state. Births by rate come one
 * interval after the start, not at it: at 10 per second the first is born at 0.1 s. Play, stop,
 * clear and activation are checked through the same counts.
 */
#include "engine/core/Log.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

using qv::ParticleSystem;

class ParticleSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { world.makeCurrent(); }
  void run(int frames, float dt = 0.1f) {
    for (int i = 0; i < frames; ++i) world.tick(dt);
  }
  // Long-lived particles, so the live count is the number born.
  ParticleSystem& emitter(float rate, std::vector<ParticleSystem::Burst> bursts = {}, bool loop = true,
                          float duration = 1) {
    // The component is added to an active object and configured afterwards, so these fields must
    // still take effect on the ticks that follow, including a burst at time 0.
    auto& ps = world.create("Sparkles").addComponent<ParticleSystem>();
    ps.rateOverTime = rate;
    ps.bursts = std::move(bursts);
    ps.loop = loop;
    ps.duration = duration;
    ps.startLifetime = {100, 100};
    return ps;
  }
  qv::World world;
};

TEST_F(ParticleSystemTest, EmitsByRateAndBurstsWhateverTheFrameLength) {
  struct Case {
    float rate;
    std::vector<ParticleSystem::Burst> bursts;
    bool loop;
    float dt;
    int frames;
    int expected;
  };
  // The expected count is rate times emitting time plus the bursts reached. In the last row 12
  // frames of 0.25 s make 3 s, but without looping only the 1 s cycle emits: 5 from the burst and
  // 10 by rate.
  const Case cases[] = {
      {10, {}, true, 0.1f, 10, 10},
      {10, {}, true, 0.1f, 25, 25},
      {30, {}, true, 0.1f, 10, 30},
      {10, {}, true, 0.3f, 3, 9},
      {10, {}, true, 0.02f, 150, 30},
      // Bursts at 0 and 0.5 of a 1 s cycle: cycles at 0, 1, 2 for 2.1 s.
      {0, {{0, 5}, {0.5f, 3}}, true, 0.1f, 21, 5 + 3 + 5 + 3 + 5},
      {0, {{0, 5}, {0.5f, 3}}, true, 0.3f, 7, 5 + 3 + 5 + 3 + 5},
      {0, {{0, 5}, {0.5f, 3}}, true, 0.1f, 4, 5},
      {0, {{0, 5}, {0.5f, 3}}, false, 0.1f, 40, 8},
      {10, {{0, 5}}, false, 0.25f, 12, 5 + 10},
  };
  for (const Case& c : cases) {
    qv::World w;
    w.makeCurrent();
    auto& ps = w.create("Sparkles").addComponent<ParticleSystem>();
    ps.rateOverTime = c.rate;
    ps.bursts = c.bursts;
    ps.loop = c.loop;
    ps.duration = 1;
    ps.startLifetime = {100, 100};
    for (int i = 0; i < c.frames; ++i) w.tick(c.dt);
    EXPECT_EQ(ps.particleCount(), c.expected) << "rate " << c.rate << ", " << c.bursts.size() << " bursts, "
                                              << (c.loop ? "looping" : "one cycle") << ", " << c.frames
                                              << " frames of " << c.dt;
  }
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndLetsParticlesFinish) {
  auto& ps = emitter(10);
  ps.startLifetime = {0.55f, 0.55f};
  // At 1.0 s the particles born at 0.5 to 1.0 are still alive, which makes 6; the one born at 0.4
  // is already 0.6 s old.
  run(10);
  EXPECT_EQ(ps.particleCount(), 6) << "born every 0.1 s up to now, each lives 0.55 s";
  // Stopping makes isPlaying false at once while isAlive stays true until the last particle dies.
  // At 1.3 s only the births at 0.8, 0.9 and 1.0 remain.
  ps.stop();
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_TRUE(ps.isAlive());
  run(3);
  EXPECT_EQ(ps.particleCount(), 3);
  run(3);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isAlive());
  ps.play();
  run(3);
  EXPECT_EQ(ps.particleCount(), 3) << "play starts a new cycle";
  // Clearing removes the live particles without ending playback.
  ps.clear();
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_TRUE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, OneCycleSystemStopsPlayingWhenItsLastParticleDies) {
  auto& ps = emitter(0, {{0, 4}}, false, 0.5f);
  ps.startLifetime = {1, 1};
  // At 0.6 s the 0.5 s cycle is over but its particles live until 1.0 s. Unlike after a stop, the
  // system counts as playing until they are gone.
  run(6);
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_EQ(ps.particleCount(), 4);
  run(5);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_FALSE(ps.isAlive());
}

TEST_F(ParticleSystemTest, PlayOnAwakeTimeScaleAndUnscaledTime) {
  auto& holder = world.create("Idle");
  // The object is inactive while the component is added, so playOnAwake can be switched off before
  // activation would read it.
  holder.setActive(false);
  auto& idle = holder.addComponent<ParticleSystem>();
  idle.playOnAwake = false;
  holder.setActive(true);
  run(5);
  EXPECT_EQ(idle.particleCount(), 0) << "without playOnAwake nothing starts by itself";

  auto& ps = emitter(10);
  run(5);
  EXPECT_EQ(ps.particleCount(), 5);
  world.setTimeScale(0);
  run(5);
  EXPECT_EQ(ps.particleCount(), 5) << "frozen at time scale 0";
  ps.unscaledTime = true;
  run(5);
  EXPECT_EQ(ps.particleCount(), 10);
  ps.gameObject().setActive(false);
  ps.gameObject().setActive(true);
  EXPECT_EQ(ps.particleCount(), 0) << "activation starts over";
  EXPECT_TRUE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesMoveFallFadeAndShrinkOverTheirLife) {
  // The 5 s cycle keeps the looping burst from coming round again within the 1 s that is
  // simulated.
  auto& ps = emitter(0, {{0, 1}}, true, 5);
  ps.gameObject().transform().setLocalPosition({100, 200, 0});
  ps.startSpeed = {10, 10};
  ps.direction = 0;
  ps.gravity = {0, -20};
  ps.startLifetime = {2, 2};
  ps.startSize = {4, 4};
  ps.endSizeFactor = 0.5f;
  ps.startColor = qv::Color::white();
  ps.endColor = qv::Color::clear();
  ps.angularVelocity = {90, 90};
  // The motion must follow the exact formula: 200 - 20 / 2 = 190. Simple per-frame Euler steps
  // over these frames would miss that by 2.25.
  for (float dt : {0.1f, 0.3f, 0.25f, 0.2f, 0.15f}) run(1, dt);  // 1 s in uneven frames
  // Asserted because the particle is indexed on the next line.
  ASSERT_EQ(ps.particleCount(), 1);
  const auto& p = ps.particles()[0];
  EXPECT_NEAR(p.position.x, 110, 1e-3);
  EXPECT_NEAR(p.position.y, 190, 1e-3) << "half of g t squared";
  EXPECT_NEAR(p.rotation, 90, 1e-3);
  // Halfway through its 2 s life the size is midway between 4 and 4 * 0.5 = 2.
  EXPECT_NEAR(p.size, 3, 1e-4);
  EXPECT_NEAR(p.color.a, 0.5f, 1e-4);
}

TEST_F(ParticleSystemTest, SeededWorldsGiveTheSameParticles) {
  auto positions = [](uint32_t seed) {
    qv::World w;
    w.makeCurrent();
    // The generator is shared by all worlds, so each run has to seed it again before any particle
    // is born.
    qv::Random::seed(seed);
    auto& ps = w.create("Sparkles").addComponent<ParticleSystem>();
    ps.startSpeed = {1, 50};
    ps.spread = 180;
    ps.shapeRadius = 10;
    ps.startLifetime = {1, 3};
    for (int i = 0; i < 20; ++i) w.tick(0.05f);
    std::vector<qv::Vec2> out;
    for (const auto& p : ps.particles()) out.push_back(p.position);
    return out;
  };
  const auto a = positions(7);
  // Two empty results would be equal as well, so this keeps the next comparison meaningful.
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, positions(7));
  EXPECT_NE(a, positions(8));
}

}  // namespace
