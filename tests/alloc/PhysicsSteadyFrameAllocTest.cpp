// Counts heap allocations through a replaced global allocator and shows that trigger checks at
// every fixed step allocate nothing once the colliders are settled, touching or apart.
#include "engine/core/Behaviour.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "alloc/CountingAllocator.h"

namespace {

TEST(PhysicsSteadyFrameAlloc, TriggerChecksAllocateNothing) {
  qv::World world;
  world.makeCurrent();
  qv::Physics2D::install(world);
  for (int i = 0; i < 40; ++i) {
    qv::GameObject& o = world.create("Body");
    o.transform().setPosition({float(i % 10), float(i / 10), 0});
    o.addComponent<qv::Collider2D>(qv::Vec2{1.5f, 1.5f}, i % 2 == 0);  // neighbours overlap
  }
  for (int i = 0; i < 10; ++i) world.tick(0.02f);  // settle: contacts found, buffers grown
  ASSERT_GT(qv::Physics2D::of(world)->contactCount(), 0);
  const long before = g_allocations.load();
  for (int i = 0; i < 100; ++i) world.tick(0.02f);
  EXPECT_EQ(g_allocations.load() - before, 0);
}

}  // namespace
