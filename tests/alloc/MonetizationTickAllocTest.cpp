// Counts every heap allocation through a replaced global allocator and shows that the monetization
// runtime's tick loop allocates nothing per frame: idle, and with delayed actions still waiting.
#include "engine/Resources.h"
#include "engine/World.h"
#include "monetization/core/MonetizationRunner.h"
#include "monetization/delayed/DelayedActionManager.h"
#include "monetization/dispatcher/ThreadDispatcher.h"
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

TEST(MonetizationTickAlloc, TheTickLoopAllocatesNothingPerFrame) {
  qv::Resources::setDataRoots({std::string(QV_SOURCE_DIR) + "/data"});
  qv::World world;
  world.makeCurrent();
  auto& runner = world.create("MonetizationObject").addComponent<qv::MonetizationRunner>();
  int fired = 0;
  qv::DelayedActionManager::Add([&] { ++fired; }, 0.05f, true);
  qv::DelayedActionManager::Add([&] { ++fired; }, 1000.f, true);   // still waiting when counting
  qv::DelayedActionManager::Add([&] { ++fired; }, 1000.f, false);
  qv::ThreadDispatcher::Enqueue([&] { ++fired; });
  for (int i = 0; i < 10; ++i) world.tick(1.f / 60);  // start, first ticks, the due actions
  ASSERT_EQ(runner.TickablesCount(), 2);
  ASSERT_EQ(fired, 2);

  const long before = g_allocations.load();
  for (int i = 0; i < 300; ++i) world.tick(1.f / 60);
  EXPECT_EQ(g_allocations.load() - before, 0);
  EXPECT_EQ(fired, 2);
  qv::DelayedActionManager::actionService().Clear();
  qv::Resources::reset();
}

}  // namespace
