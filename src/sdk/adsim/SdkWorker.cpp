#include "sdk/adsim/SdkWorker.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace qv::sdk {
namespace {

std::atomic<bool> g_realTime{false};

std::mutex& registryMutex() {
  static std::mutex m;
  return m;
}
std::vector<SdkWorker*>& registry() {
  static std::vector<SdkWorker*> list;
  return list;
}

// Called at the end of every frame; entries are only ever appended (capacity kept).
std::vector<std::function<void()>>& frameHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

bool later(const auto& a, const auto& b) { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }

}  // namespace

SdkWorker::SdkWorker(std::string name) : name_(std::move(name)) {
  tasks_.reserve(32);
  mainTasks_.reserve(16);
  mainRunning_.reserve(16);
  thread_ = std::thread([this] { loop(); });
  std::lock_guard lock(registryMutex());
  registry().push_back(this);
}

SdkWorker::~SdkWorker() {
  {
    std::lock_guard lock(registryMutex());
    std::erase(registry(), this);
  }
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void SdkWorker::post(double delaySeconds, std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back({nowLocked() + std::max(0.0, delaySeconds), nextSeq_++, std::move(task)});
    std::push_heap(tasks_.begin(), tasks_.end(), [](const Task& a, const Task& b) { return later(a, b); });
  }
  wake_.notify_all();
}

void SdkWorker::postToMain(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  mainTasks_.push_back(std::move(task));
}

double SdkWorker::now() const {
  std::lock_guard lock(mutex_);
  return nowLocked();
}

double SdkWorker::nowLocked() const {
  if (g_realTime.load()) return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  return steppedNow_;
}

bool SdkWorker::dueLocked() const { return !tasks_.empty() && tasks_.front().due <= nowLocked(); }

void SdkWorker::clear() {
  std::unique_lock lock(mutex_);
  tasks_.clear();
  mainTasks_.clear();
  if (std::this_thread::get_id() == thread_.get_id()) return;  // a task clearing its own worker
  // A task already running finishes first (it may hold pointers into what the caller is about to
  // free), and whatever it posted meanwhile is dropped too: nothing of the old work runs after.
  idle_.wait(lock, [&] { return !running_; });
  tasks_.clear();
  mainTasks_.clear();
}

void SdkWorker::loop() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    if (dueLocked()) {
      std::pop_heap(tasks_.begin(), tasks_.end(), [](const Task& a, const Task& b) { return later(a, b); });
      Task task = std::move(tasks_.back());
      tasks_.pop_back();
      running_ = true;
      lock.unlock();
      if (task.run) task.run();
      task.run = nullptr;  // the callable's captures die off the lock, on this thread
      lock.lock();
      running_ = false;
      continue;
    }
    idle_.notify_all();
    if (g_realTime.load() && !tasks_.empty()) {
      wake_.wait_for(lock, std::chrono::duration<double>(tasks_.front().due - nowLocked()));
    } else {
      wake_.wait(lock);
    }
  }
  idle_.notify_all();
}

void SdkWorker::advanceTo(double now) {
  std::unique_lock lock(mutex_);
  if (g_realTime.load()) return;
  steppedNow_ = now;
  if (!dueLocked() && !running_) return;
  wake_.notify_all();
  idle_.wait(lock, [&] { return stop_ || (!running_ && !dueLocked()); });
}

void SdkWorker::drainMain() {
  {
    std::lock_guard lock(mutex_);
    if (mainTasks_.empty()) return;
    mainRunning_.swap(mainTasks_);
  }
  for (auto& task : mainRunning_) {
    if (task) task();
  }
  mainRunning_.clear();
}

void SdkWorker::frame(double now) {
  // Workers live as long as the process; the list is copied so that work run here may start one.
  std::array<SdkWorker*, 4> workers{};
  size_t count = 0;
  size_t hooks = 0;
  {
    std::lock_guard lock(registryMutex());
    for (SdkWorker* worker : registry()) {
      if (count < workers.size()) workers[count++] = worker;
    }
    hooks = frameHooks().size();
  }
  for (size_t i = 0; i < count; ++i) workers[i]->advanceTo(now);
  for (size_t i = 0; i < count; ++i) workers[i]->drainMain();
  for (size_t i = 0; i < hooks; ++i) {
    std::function<void()>* hook;
    {
      std::lock_guard lock(registryMutex());
      hook = &frameHooks()[i];
    }
    (*hook)();
  }
}

void SdkWorker::clearAll() {
  // Copied as in frame(): a worker's clear() waits for its running task, which may start a worker.
  std::vector<SdkWorker*> workers;
  {
    std::lock_guard lock(registryMutex());
    workers = registry();
  }
  for (SdkWorker* worker : workers) worker->clear();
}

void SdkWorker::addFrameHook(std::function<void()> hook) {
  std::lock_guard lock(registryMutex());
  frameHooks().reserve(8);
  frameHooks().push_back(std::move(hook));
}

void SdkWorker::setRealTime(bool realTime) { g_realTime.store(realTime); }
bool SdkWorker::realTime() { return g_realTime.load(); }

}  // namespace qv::sdk
