#pragma once
// Stand-in for Firebase's application object: the asynchronous dependency check.
//
//   FirebaseApp::CheckAndFixDependenciesAsync([](DependencyStatus s) { ... });
//
// The continuation runs on a Firebase worker thread (as ContinueWith does on a device) after
// `latencySeconds` of real time, with the result set by SetDependencyResult (Available unless
// told otherwise). Work that touches engine objects must hop to the main thread itself.
//
// JoinWorkers() waits for every pending check (tests, a new launch, and the end of the process).
#include <functional>

#include "sdk/firebase/DependencyStatus.h"

namespace qv::firebase {

class FirebaseApp {
 public:
  FirebaseApp() = delete;

  using Continuation = std::function<void(DependencyStatus)>;
  static void CheckAndFixDependenciesAsync(Continuation continuation);

  // What later checks report, and after how many real seconds (typical 0.05).
  static void SetDependencyResult(DependencyStatus status, float latencySeconds = 0.05f);
  static DependencyStatus DependencyResult();
  // Number of checks asked for since the last Reset.
  static int CheckCount();

  static void JoinWorkers();
  // Joins the workers and restores the defaults.
  static void Reset();
};

}  // namespace qv::firebase
