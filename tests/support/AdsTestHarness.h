#pragma once
// A headless run of the ads runtime alone: a harness whose world holds the runtime's runner, both
// ad SDK stand-ins reset to filling profiles, a stored launch count and consent decision, and a
// record of every paid impression the ads manager reported.
#include <memory>
#include <mutex>
#include <vector>

#include "engine/harness/Harness.h"
#include "monetization/ads/AdRevenueInfo.h"
#include "monetization/configurations/AdUnitsConfiguration.h"

namespace qv::test {

class AdsTestHarness {
 public:
  struct Options {
    int sessionCount = 2;     // the launch being run (1: the first launch)
    bool hasUserConsent = true;
    double loadSeconds = 0.5;  // every format's load latency
  };
  AdsTestHarness();
  explicit AdsTestHarness(Options options);
  ~AdsTestHarness();

  // Both networks with every format, banner at the bottom, the on-load app-open ad off.
  static AdUnitsConfiguration Config();
  // AdsManager::Initialize, then steps until every network that can start is ready.
  void Start(const AdUnitsConfiguration& config = Config());
  Harness& h() { return *harness; }
  void Step(double seconds) { harness->stepSeconds(seconds); }
  std::vector<AdRevenueInfo> Revenues();

 private:
  std::unique_ptr<Harness> harness;
  std::mutex mutex;
  std::vector<AdRevenueInfo> revenues;
};

}  // namespace qv::test
