#include "sdk/firebase/FirebaseApp.h"

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "sdk/firebase/FirebaseAnalytics.h"

namespace qv::firebase {
namespace {

struct FirebaseState {
  std::mutex mutex;
  DependencyStatus result = DependencyStatus::Available;
  float latency = 0.05f;
  int checks = 0;
  std::vector<std::thread> workers;
  bool joinAtExit = false;
};

// Never destroyed: worker threads may still use it while the process ends; they are joined by an
// exit handler registered at the first check, which runs before the destructors of everything a
// continuation could reach that existed by then.
FirebaseState& state() {
  static FirebaseState* s = new FirebaseState();
  return *s;
}

}  // namespace

const char* dependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavilableMissing: return "UnavilableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "UnavailableOther";
}

void FirebaseApp::CheckAndFixDependenciesAsync(Continuation continuation) {
  FirebaseState& s = state();
  std::lock_guard lock(s.mutex);
  if (!s.joinAtExit) {
    s.joinAtExit = true;
    std::atexit([] { FirebaseApp::JoinWorkers(); });
  }
  ++s.checks;
  const DependencyStatus result = s.result;
  const auto latency = std::chrono::duration<float>(s.latency);
  s.workers.emplace_back([continuation = std::move(continuation), result, latency] {
    std::this_thread::sleep_for(latency);
    if (continuation) continuation(result);
  });
}

void FirebaseApp::SetDependencyResult(DependencyStatus status, float latencySeconds) {
  std::lock_guard lock(state().mutex);
  state().result = status;
  state().latency = latencySeconds < 0 ? 0 : latencySeconds;
}

DependencyStatus FirebaseApp::DependencyResult() {
  std::lock_guard lock(state().mutex);
  return state().result;
}

int FirebaseApp::CheckCount() {
  std::lock_guard lock(state().mutex);
  return state().checks;
}

void FirebaseApp::JoinWorkers() {
  std::vector<std::thread> workers;
  {
    std::lock_guard lock(state().mutex);
    workers.swap(state().workers);
  }
  for (auto& t : workers) t.join();
}

void FirebaseApp::Reset() {
  JoinWorkers();
  std::lock_guard lock(state().mutex);
  state().result = DependencyStatus::Available;
  state().latency = 0.05f;
  state().checks = 0;
  FirebaseAnalytics::SetAnalyticsCollectionEnabled(false);
}

}  // namespace qv::firebase
