/*
 * Holds tasks until the world's unscaled time reaches their due time. Schedule and ScheduleOnMain
 * differ only in the flag that picks the thread; both add to a system that is created in the world
 * on first use. That system looks for due tasks in the Input phase. Pending and Clear look the
 * system up without creating it.
 */
#include "sdk/SdkClock.h"

#include <thread>
#include <utility>
#include <vector>

#include "engine/core/World.h"

namespace qv::sdk {
namespace {

void runOnSdkThread(const std::function<void()>& task) {
  if (!task) return;
  std::thread worker(task);
  // The caller blocks until the task returns, so a task must not wait for work that the calling
  // thread still has to do.
  worker.join();
}

class SdkClockSystem : public System {
 public:
  explicit SdkClockSystem(World& world) : world_(world) {}

  void add(double dueAt, std::function<void()> task, bool onMain) {
    tasks_.push_back({dueAt, std::move(task), onMain});
  }
  int pending() const { return static_cast<int>(tasks_.size()); }
  void clear() { tasks_.clear(); }

  void onPhase(FramePhase phase) override {
    if (phase != FramePhase::Input || tasks_.empty()) return;
    const double now = world_.time().unscaledTime;
    // Due tasks leave the list before they run: a task may schedule another.
    std::vector<Task> due;
    // The index moves on only when a task stays, since erasing shifts the next one into its place.
    // At time 2.0, due times 1.5, 3.0, 1.0 give 1.5 then 1.0: tasks run in the order they were
    // scheduled, not by due time.
    for (size_t i = 0; i < tasks_.size();) {
      if (tasks_[i].dueAt <= now) {
        due.push_back(std::move(tasks_[i]));
        tasks_.erase(tasks_.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
    // A task scheduled from here, even with no delay, goes to tasks_ and waits for the next Input
    // phase.
    for (const Task& t : due) {
      if (!t.onMain) {
        runOnSdkThread(t.run);
      } else if (t.run) {
        t.run();
      }
    }
  }

 private:
  struct Task {
    double dueAt;
    std::function<void()> run;
    bool onMain;
  };
  World& world_;
  std::vector<Task> tasks_;
};

SdkClockSystem* systemOf(World& world, bool create) {
  if (auto* s = world.findSystem<SdkClockSystem>()) return s;
  if (!create) return nullptr;
  return static_cast<SdkClockSystem*>(&world.adoptSystem(std::make_unique<SdkClockSystem>(world)));
}

}  // namespace

namespace {

void schedule(double delaySeconds, std::function<void()> task, bool onMain) {
  World* world = World::currentOrNull();
  if (!world) {
    if (!onMain) {
      runOnSdkThread(task);
    } else if (task) {
      task();
    }
    return;
  }
  // A negative delay counts as zero: at time 10.0, a delay of 0.05 is due at 10.05 and a delay of
  // -1 at 10.0.
  const double dueAt = world->time().unscaledTime + (delaySeconds > 0 ? delaySeconds : 0);
  systemOf(*world, true)->add(dueAt, std::move(task), onMain);
}

}  // namespace

void SdkClock::Schedule(double delaySeconds, std::function<void()> task) {
  schedule(delaySeconds, std::move(task), false);
}

void SdkClock::ScheduleOnMain(double delaySeconds, std::function<void()> task) {
  schedule(delaySeconds, std::move(task), true);
}

int SdkClock::Pending() {
  World* world = World::currentOrNull();
  SdkClockSystem* s = world ? systemOf(*world, false) : nullptr;
  return s ? s->pending() : 0;
}

void SdkClock::Clear() {
  World* world = World::currentOrNull();
  if (SdkClockSystem* s = world ? systemOf(*world, false) : nullptr) s->clear();
}

}  // namespace qv::sdk
