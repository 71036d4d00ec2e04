#pragma once
// Stand-in for Firebase's application object: the asynchronous dependency check.
//
//   FirebaseApp::CheckAndFixDependenciesAsync([](DependencyStatus s) { ... });
//
// The continuation runs on a Firebase thread (as ContinueWith does on a device) once
// `latencySeconds` of the engine's unscaled time have passed (sdk/SdkClock.h), with the result set
// by SetDependencyResult (Available unless told otherwise). Work that touches engine objects must
// hop to the main thread itself.
#include <functional>

#include "sdk/firebase/DependencyStatus.h"

namespace qv::firebase {

class FirebaseApp {
 public:
  FirebaseApp() = delete;

  using Continuation = std::function<void(DependencyStatus)>;
  static void CheckAndFixDependenciesAsync(Continuation continuation);

  // What later checks report, and after how many unscaled seconds (typical 0.05).
  static void SetDependencyResult(DependencyStatus status, float latencySeconds = 0.05f);
  static DependencyStatus DependencyResult();
  // Number of checks asked for since the last Reset.
  static int CheckCount();

  // Restores the defaults.
  static void Reset();
};

}  // namespace qv::firebase
