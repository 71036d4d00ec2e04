// Counts heap allocations through a replaced global allocator and shows that trigger checks at
// every fixed step allocate nothing once the colliders are settled, touching or apart.
#include "engine/Behaviour.h"
#include "engine/Collider2D.h"
#include "engine/Physics2D.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};

void* allocate(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* allocateAligned(std::size_t size, std::align_val_t align) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  const auto a = static_cast<std::size_t>(align);
  void* p = nullptr;
  return posix_memalign(&p, a < sizeof(void*) ? sizeof(void*) : a, size ? size : 1) == 0 ? p : nullptr;
}
}  // namespace

// clang-format off
void* operator new(std::size_t n) { if (void* p = allocate(n)) return p; throw std::bad_alloc(); }
void* operator new[](std::size_t n) { if (void* p = allocate(n)) return p; throw std::bad_alloc(); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return allocate(n); }
void* operator new(std::size_t n, std::align_val_t a) { if (void* p = allocateAligned(n, a)) return p; throw std::bad_alloc(); }
void* operator new[](std::size_t n, std::align_val_t a) { if (void* p = allocateAligned(n, a)) return p; throw std::bad_alloc(); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return allocateAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return allocateAligned(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
// clang-format on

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
