#pragma once
// A headless run of the monetization runtime for tests: the shipped configuration records, every
// stand-in and runtime service fresh, a harness whose "MonetizationObject" ticks the dispatcher
// and the delayed actions, and a temporary SDK data folder (outbox, remote server file).
//
//   test::RuntimeRun run;
//   run.serveRemote(R"({"AdsSettings": "{\"InGameAd\":45}"})");
//   run.startAnalytics();           // the manager, with Firebase up after its check
//
// With Store::OnDisk the settings store is a file in the temporary folder, so a restart() (the
// process quits and starts again) keeps what the quit flushed, and only that.
#include <memory>
#include <string>

#include "engine/harness/Harness.h"
#include "support/TempDir.h"

namespace qv::test {

class RuntimeRun {
 public:
  enum class Store { InMemory, OnDisk };

  explicit RuntimeRun(Store store = Store::InMemory);
  ~RuntimeRun();

  Harness& harness() { return *harness_; }
  // Writes the remote server's values (a JSON object) for the next fetch.
  void serveRemote(const std::string& json);
  // AppMetrica activated, the remote defaults registered as at start-up, the analytics manager
  // initialized, and the frames run in which Firebase's check, the remote fetch and activation
  // complete.
  void startAnalytics();
  void step(double seconds) { harness_->stepSeconds(seconds); }
  // The process quits (every behaviour hears of it, the store is flushed and closed) and starts
  // again: every stand-in and runtime service fresh, a new "MonetizationObject", one frame.
  void restart();

 private:
  static void launchRuntime(Harness& harness);

  TempDir dir_{"runtime"};
  std::unique_ptr<Harness> harness_;
};

}  // namespace qv::test
