/*
 * Simulates the dependency check: a call copies the configured result and latency, then schedules
 * the continuation on the SDK clock. The configuration and the call counter share one mutex, which
 * is not held while the continuation runs. SetDependencyResult must therefore come before the
 * check it is meant to affect.
 */
#include "sdk/firebase/FirebaseApp.h"

#include <mutex>

#include "sdk/SdkClock.h"
#include "sdk/firebase/FirebaseAnalytics.h"

namespace qv::firebase {
namespace {

struct FirebaseState {
  std::mutex mutex;
  DependencyStatus result = DependencyStatus::Available;
  float latency = 0.05f;
  int checks = 0;
};

FirebaseState& state() {
  static FirebaseState s;
  return s;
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
  DependencyStatus result;
  float latency;
  {
    std::lock_guard lock(state().mutex);
    // Counted when the check is requested, not when it is answered, and also when the continuation
    // is empty.
    ++state().checks;
    result = state().result;
    latency = state().latency;
  }
  // The result is captured by value, so a later SetDependencyResult or Reset does not change the
  // answer of a check already under way.
  sdk::SdkClock::Schedule(latency, [continuation = std::move(continuation), result] {
    if (continuation) continuation(result);
  });
}

void FirebaseApp::SetDependencyResult(DependencyStatus status, float latencySeconds) {
  std::lock_guard lock(state().mutex);
  state().result = status;
  // A negative latency becomes 0, so -1 means no delay.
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

void FirebaseApp::Reset() {
  std::lock_guard lock(state().mutex);
  state().result = DependencyStatus::Available;
  state().latency = 0.05f;
  state().checks = 0;
  // Takes the consent mutex while this one is held. FirebaseAnalytics never takes this mutex, so
  // the two cannot deadlock. FirebaseRemoteConfig keeps its state and has its own Reset.
  FirebaseAnalytics::Reset();
}

}  // namespace qv::firebase
