#pragma once
// The AppMetrica side of the analytics runtime: its activation before the first scene.
namespace qv {

class AppMetricaAnalyticsNetwork {
 public:
  AppMetricaAnalyticsNetwork() = delete;

  // Loads AppMetricaConfiguration and activates AppMetrica with it (the first activation is not
  // counted as an update). A missing or bad record leaves AppMetrica off (logged).
  static void Activate();
  // True when the stored session count equals 1.
  static bool IsFirstLaunch();
};

}  // namespace qv
