/*
 * Records what the game reports to the service in the Outbox and answers with an attribution.
 * InitSdk opens the gate: until then the Track calls are dropped by ready, and deliver does
 * nothing. Attributions, whether the first one or those from SetAttribution, pass through deliver,
 * which calls the delegate from an SdkClock task. One mutex guards the started flag, the warning
 * flag and the delegate.
 */
#include "sdk/adjust/Adjust.h"

#include <atomic>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "sdk/Outbox.h"
#include "sdk/SdkClock.h"

namespace qv::adjust {
namespace {

constexpr const char* kService = "adjust";
constexpr const char* kTag = "Adjust";

struct AdjustState {
  std::mutex mutex;
  bool started = false;
  bool droppedLogged = false;
  std::function<void(const AdjustAttribution&)> delegate;
};

AdjustState& state() {
  static AdjustState s;
  return s;
}

bool ready(const char* what) {
  std::lock_guard lock(state().mutex);
  if (state().started) return true;
  // One warning covers every dropped call until Reset, whichever kind of call came first.
  if (!state().droppedLogged) {
    state().droppedLogged = true;
    Log::warning(kTag, std::string(what) + " before the SDK started; dropped");
  }
  return false;
}

void deliver(const AdjustAttribution& attribution) {
  std::function<void(const AdjustAttribution&)> delegate;
  {
    // The lock ends before Schedule because, without a current world, the task runs on another
    // thread while this one waits for it. A delegate that called IsStarted would then block
    // forever.
    std::lock_guard lock(state().mutex);
    if (!state().started) return;
    delegate = state().delegate;
  }
  sdk::SdkClock::Schedule(0, [delegate, attribution] {
    // The delegate was copied when the task was scheduled, so a later Reset does not stop this
    // call. Calling an empty std::function would throw, hence the test.
    if (delegate) delegate(attribution);
  });
}

}  // namespace

std::string AdjustAttribution::ToJsonText() const {
  return nlohmann::json{{"trackerToken", trackerToken}, {"trackerName", trackerName}, {"network", network},
                        {"campaign", campaign},         {"adgroup", adgroup},         {"creative", creative},
                        {"clickLabel", clickLabel}}
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const char* environmentName(AdjustEnvironment environment) {
  return environment == AdjustEnvironment::Production ? "production" : "sandbox";
}

const char* logLevelName(AdjustLogLevel level) {
  switch (level) {
    case AdjustLogLevel::Verbose: return "verbose";
    case AdjustLogLevel::Debug: return "debug";
    case AdjustLogLevel::Info: return "info";
    case AdjustLogLevel::Warn: return "warn";
    case AdjustLogLevel::Error: return "error";
    case AdjustLogLevel::Assert: return "assert";
    case AdjustLogLevel::Suppress: return "suppress";
  }
  // Reached only by a value outside the listed levels.
  return "info";
}

void Adjust::InitSdk(const AdjustConfig& config) {
  if (config.appToken.empty()) {
    Log::error(kTag, "start refused: the app token is empty");
    return;
  }
  {
    // Testing and setting the flag under one lock lets a single caller through when several start
    // at once. The lock must end before ScheduleOnMain: without a world, that runs deliver at
    // once, which locks the same mutex.
    std::lock_guard lock(state().mutex);
    if (state().started) return;
    state().started = true;
    state().delegate = config.attributionChangedDelegate;
  }
  sdk::Outbox::append(kService, {{"type", "start"},
                                 {"environment", environmentName(config.environment)},
                                 {"logLevel", logLevelName(config.logLevel)}});
  AdjustAttribution organic;
  organic.trackerName = "Organic";
  organic.network = "Organic";
  // The delegate is reached in two steps: this task runs on the main thread, then deliver
  // schedules the call on an SDK thread, which in a running world comes one Input phase later. A
  // Reset before the first step drops the attribution.
  sdk::SdkClock::ScheduleOnMain(kAttributionSeconds, [organic] { deliver(organic); });
}

bool Adjust::IsStarted() {
  std::lock_guard lock(state().mutex);
  return state().started;
}

void Adjust::TrackAdRevenue(const AdjustAdRevenue& r) {
  if (!ready("ad revenue")) return;
  sdk::Outbox::append(kService, {{"type", "ad_revenue"},
                                 {"source", r.source},
                                 {"revenue", r.revenue},
                                 {"currency", r.currency},
                                 {"adRevenueNetwork", r.adRevenueNetwork},
                                 {"adRevenueUnit", r.adRevenueUnit},
                                 {"adRevenuePlacement", r.adRevenuePlacement}});
}

void Adjust::TrackThirdPartySharing(const AdjustThirdPartySharing& sharing) {
  if (!ready("third-party sharing")) return;
  nlohmann::json record{{"type", "third_party_sharing"}};
  // An unset choice is written as null, which keeps it distinct from an explicit false.
  record["enabled"] = sharing.enabled ? nlohmann::json(*sharing.enabled) : nlohmann::json(nullptr);
  nlohmann::json options = nlohmann::json::object();
  // Options are grouped by partner, then key. Two keys for one partner share an object; a repeated
  // partner and key keeps the last value.
  for (const auto& o : sharing.granularOptions) options[o.partner][o.key] = o.value;
  record["granularOptions"] = std::move(options);
  sdk::Outbox::append(kService, std::move(record));
}

void Adjust::SetAttribution(const AdjustAttribution& attribution) { deliver(attribution); }

void Adjust::Reset() {
  std::lock_guard lock(state().mutex);
  state().started = false;
  state().droppedLogged = false;
  state().delegate = nullptr;
}

}  // namespace qv::adjust
