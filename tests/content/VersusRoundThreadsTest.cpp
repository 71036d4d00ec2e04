// A whole versus round on the game's own launch while the SDK stand-ins work on their own threads:
// the privacy panel accepted, the consent update, both ad networks' start-up, MAX's loads, the
// in-game and the judges' interstitials shown and closed, banner and MRec refreshes and the revenue
// they pay, the remote configuration's fetch and activation, the analytics reports, then the quit.
// Run under ThreadSanitizer in CI, where an unsynchronised hand-over from an SDK thread fails it.
//
// Two cases. With the ad SDKs' workers stepped with the frames, a timed task runs while the main
// thread waits for it, but what the game starts at once (a show's displayed and revenue events, a
// hidden ad's reload) runs beside the rest of the frame; every ad of the round comes. On real time,
// as beside the window, the workers run whenever their tasks fall due, so any state they share
// with the main thread without a lock is open to the sanitizer, up to the process's exit.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "content/GameLaunch.h"
#include "content/GameScenes.h"
#include "content/dressup/VersusRoundPlay.h"
#include "engine/device/Reachability.h"
#include "engine/harness/Harness.h"
#include "engine/harness/ScenarioRunner.h"
#include "engine/store/Prefs.h"
#include "sdk/Outbox.h"
#include "sdk/adsim/SdkWorker.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"
#include "sdk/max/MaxSdkCallbacks.h"
#include "support/TempDir.h"

namespace qv::test {
namespace {

// The threads MAX raised its events on, by event name.
class EventThreads {
 public:
  std::function<void(const std::string&, const max::AdInfo&)> watcher(const std::string& event) {
    return [this, event](const std::string&, const max::AdInfo&) { seen(event); };
  }
  void seen(const std::string& event) {
    std::lock_guard lock(mutex_);
    Threads& t = events_[event];
    (std::this_thread::get_id() == main_ ? t.main : t.other) = true;
  }
  // "sdk thread", "main thread", "both" or "never".
  std::string of(const std::string& event) const {
    std::lock_guard lock(mutex_);
    const auto it = events_.find(event);
    if (it == events_.end()) return "never";
    return it->second.main ? (it->second.other ? "both" : "main thread") : "sdk thread";
  }

 private:
  struct Threads {
    bool main = false, other = false;
  };
  const std::thread::id main_ = std::this_thread::get_id();
  mutable std::mutex mutex_;
  std::map<std::string, Threads> events_;
};

// True when `record` holds every field of `want`, an object's fields in turn (a record may hold more).
bool holds(const nlohmann::json& record, const nlohmann::json& want) {
  if (!want.is_object()) return record == want;
  if (!record.is_object()) return false;
  for (const auto& [key, value] : want.items()) {
    if (!record.contains(key) || !holds(record[key], value)) return false;
  }
  return true;
}

// A record that `service` should have received: at least these fields.
struct OutboxReport {
  const char* service;
  nlohmann::json fields;
};

void expectReceived(std::initializer_list<OutboxReport> reports) {
  for (const OutboxReport& r : reports) {
    bool found = false;
    for (const nlohmann::json& record : sdk::Outbox::records(r.service)) found = found || holds(record, r.fields);
    EXPECT_TRUE(found) << r.service << " received no " << r.fields.dump();
  }
}

// The launch as a player goes through it, from the privacy panel to the Velmoran round's scene.
constexpr const char* kToTheRound = R"(
frames 2
tap PrivacyPolicyPanel/Window/AcceptButton
wait 9
expect-scene MainSelection-AB1
wait 1.4
tap Next
wait 0.6
tap Page2/VelmoranCard
frames 3
expect-scene "Multi-Velmoran Princess-AB1"
)";

HarnessDef gameLaunch(const std::string& dataDir) {
  HarnessDef d;
  d.dataDir = dataDir;
  d.fresh = true;
  d.seed = 777;
  d.onLaunch = [](Harness& h) {
    launchGame(h.scenes());
    h.scenes().loadSceneImmediate(0);
  };
  return d;
}

class VersusRoundThreads : public ::testing::Test {
 protected:
  void TearDown() override { sdk::SdkWorker::setRealTime(false); }
};

TEST_F(VersusRoundThreads, AWholeRoundOnTheGameLaunchBesideTheSdkThreads) {
  struct Case {
    const char* clocks;
    bool realTime;  // the ad SDKs' workers on their own clocks, as beside the window
  };
  for (const Case& c : {Case{"the ad SDKs stepped with the frames", false}, Case{"the ad SDKs on real time", true}}) {
    SCOPED_TRACE(c.clocks);
    sdk::SdkWorker::setRealTime(c.realTime);
    Reachability::setOverride(NetworkReachability::ViaLocalAreaNetwork);
    TempDir dir("versus-round-threads");
    EventThreads threads;  // outlives the harness, whose quit ends the SDKs' work
    Harness harness(gameLaunch(dir.path().string()));

    // The launch has already reset MAX, its subscribers too; MAX starts only once the privacy
    // panel is accepted, so these see every event of the run.
    max::MaxSdkCallbacks::OnSdkInitializedEvent().Add([&](const max::SdkConfiguration&) { threads.seen("sdk started"); });
    max::FullScreenAdEvents& inter = max::MaxSdkCallbacks::Interstitial();
    inter.OnAdLoadedEvent.Add(threads.watcher("interstitial loaded"));
    inter.OnAdDisplayedEvent.Add(threads.watcher("interstitial displayed"));
    inter.OnAdHiddenEvent.Add(threads.watcher("interstitial hidden"));
    inter.OnAdRevenuePaidEvent.Add(threads.watcher("interstitial revenue"));
    for (auto [name, events] : {std::pair{"banner", &max::MaxSdkCallbacks::Banner()}, std::pair{"mrec", &max::MaxSdkCallbacks::MRec()}}) {
      events->OnAdLoadedEvent.Add(threads.watcher(std::string(name) + " loaded"));
      events->OnAdRevenuePaidEvent.Add(threads.watcher(std::string(name) + " revenue"));
    }

    ScenarioSteps steps = ScenarioSteps::builtins();
    registerGameScenarioSteps(steps);
    ScenarioRunner runner(harness, std::move(steps));
    const ScenarioOutcome launched = runner.runText(kToTheRound, "to-the-round");
    ASSERT_EQ(launched.exitCode, 0) << launched.message;

    // The round: about 143 s of play, submitted at 118 s of the contest clock, to the gift box.
    dressup::VersusRoundPlay play(harness);
    dressup::VersusRoundDraws draws;
    ASSERT_TRUE(play.playLoaded({}, draws)) << play.problem();
    EXPECT_TRUE(draws.won);
    EXPECT_GT(draws.reward, 0);
    EXPECT_EQ(draws.coins, draws.reward) << "a fresh device holds no coins before the award";
    EXPECT_EQ(Prefs::getInt("TotalWins"), 1);
    EXPECT_EQ(Prefs::getInt("MultiLevelPlayed"), 1);

    // What reached the services on the frames' clock: the consent update, the remote fetch and
    // activation, the round's reports.
    expectReceived({
        {"ump", {{"type", "consent_update"}, {"status", "NotRequired"}}},
        {"firebase", {{"type", "remote_fetch"}, {"status", "Success"}}},
        {"firebase", {{"type", "remote_activate"}, {"activated", true}}},
        {"appmetrica", {{"type", "event"}, {"name", "GamePlay"}, {"parameters", {{"Velmoran", "Start"}}}}},
        {"appmetrica", {{"type", "event"}, {"name", "GamePlay"}, {"parameters", {{"Velmoran", "Complete"}}}}},
        {"firebase", {{"type", "event"}, {"name", "GamePlay"}, {"parameters", {{"Velmoran", "Complete"}}}}},
    });
    EXPECT_EQ(firebase::FirebaseRemoteConfig::GetInfo().last_fetch_status, firebase::LastFetchStatus::Success);

    // MAX raises its events on its own thread, never on the main one. On real time the ads come
    // when the machine's speed lets them; on the stepped clock every one of them comes, and the
    // in-game and the judges' interstitials pay revenue that every analytics network hears of.
    const char* const events[] = {"sdk started", "interstitial loaded", "interstitial displayed", "interstitial hidden",
                                  "interstitial revenue", "banner loaded", "banner revenue", "mrec loaded", "mrec revenue"};
    for (const char* event : events) {
      const std::string on = threads.of(event);
      EXPECT_TRUE(on == "sdk thread" || (c.realTime && on == "never")) << event << ": " << on;
    }
    if (c.realTime) continue;
    expectReceived({
        {"appmetrica", {{"type", "ad_revenue"}, {"adType", "interstitial"}, {"adPlacementName", "Sec_InGameAd"}}},
        {"appmetrica", {{"type", "ad_revenue"}, {"adType", "interstitial"}, {"adPlacementName", "JudgeScene_Ad"}}},
        {"adjust", {{"type", "ad_revenue"}, {"adRevenuePlacement", "JudgeScene_Ad"}}},
        {"firebase", {{"type", "event"}, {"name", "ad_impression"}, {"parameters", {{"ad_placement", "JudgeScene_Ad"}}}}},
        {"appmetrica", {{"type", "ad_revenue"}, {"adType", "banner"}}},
        {"adjust", {{"type", "ad_revenue"}, {"adRevenuePlacement", "none"}}},
    });
  }
}

}  // namespace
}  // namespace qv::test
