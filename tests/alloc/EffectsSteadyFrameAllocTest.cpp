// Counts every heap allocation through a replaced global allocator and shows that a steady frame
// of animators (tracks and events), particle systems and playing sound sources makes none.
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "alloc/CountingAllocator.h"

namespace {

struct Receiver : qv::Script<Receiver> {
  int hits = 0;
  static void describe(qv::OpTable<Receiver>& ops) {
    ops.add("ReceiveALongNamedAnimationEvent", &Receiver::hit);
  }
  void hit(const std::string& what) { hits += static_cast<int>(what.size() > 0); }
};

TEST(EffectsSteadyFrameAlloc, AnimatorsParticlesAndSoundsMakeNoAllocation) {
  qv::World world;
  world.makeCurrent();
  qv::AudioListener::reset();

  auto clip = std::make_shared<qv::AnimationClip>("Twinkle", 0.3f, true);
  clip->addPosition("", {{0, {0, 0, 0}}, {0.3f, {10, 0, 0}}});
  clip->addScale("Star/Glow", {{0, {1, 1, 1}}, {0.15f, {2, 2, 1}}, {0.3f, {1, 1, 1}}});
  // A text argument longer than any small-string buffer: a copy per event would allocate.
  clip->addEvent(0.1f, "ReceiveALongNamedAnimationEvent", std::string("an argument well past small-string size"));
  std::vector<Receiver*> receivers;
  for (int i = 0; i < 50; ++i) {
    auto& o = world.create("Animated");
    auto& star = world.create("Star", &o);
    world.create("Glow", &star);
    o.addComponent<qv::Animator>().addState("Twinkle", clip);
    receivers.push_back(&o.addComponent<Receiver>());
  }
  for (int i = 0; i < 20; ++i) {
    auto& ps = world.create("Sparkles").addComponent<qv::ParticleSystem>();
    ps.rateOverTime = 40;
    ps.bursts = {{0.1f, 5}};
    ps.duration = 0.5f;
    ps.startLifetime = {0.4f, 0.8f};
    ps.startSpeed = {1, 20};
    ps.spread = 180;
    ps.gravity = {0, -9};
  }
  auto tone = std::make_shared<qv::SoundClip>();
  tone->name = "sounds/Tone";
  tone->sampleRate = 100;
  tone->samples.assign(70, 0);
  for (int i = 0; i < 20; ++i) {
    auto& s = world.create("Speaker").addComponent<qv::AudioSource>();
    s.clip = tone;
    s.loop = true;
    s.play();
  }

  for (int i = 0; i < 120; ++i) world.tick(1 / 60.f);  // every pool reaches its steady size
  const int hitsBefore = receivers[0]->hits;
  const long before = g_allocations.load();
  for (int i = 0; i < 600; ++i) world.tick(1 / 60.f);
  EXPECT_EQ(g_allocations.load() - before, 0);
  EXPECT_GT(receivers[0]->hits, hitsBefore) << "events kept firing";
}

}  // namespace
