#pragma once
// Stand-in for Firebase Analytics, as far as the launch needs it: the collection switch.
// Safe to call from any thread. The rest of Firebase Analytics comes with the analytics runtime.
namespace qv::firebase {

class FirebaseAnalytics {
 public:
  FirebaseAnalytics() = delete;

  static void SetAnalyticsCollectionEnabled(bool enabled);
  static bool IsAnalyticsCollectionEnabled();
};

}  // namespace qv::firebase
