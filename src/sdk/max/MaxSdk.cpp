#include "sdk/max/MaxSdk.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#include "engine/core/Log.h"
#include "sdk/adsim/AdProfile.h"
#include "sdk/adsim/AdViews.h"
#include "sdk/adsim/FullScreenAdScreen.h"
#include "sdk/adsim/SdkWorker.h"
#include "sdk/max/MaxSdkCallbacks.h"

namespace qv::max {
namespace {

constexpr std::string_view kLogTag = "MaxSdk";
constexpr const char* kNetwork = "max";
constexpr double kAppOpenExpirySeconds = 4 * 3600.0;

using sdk::AdKind;

// Progress of one ad unit: loading lasts from the request until its task reports, loaded from a
// fill until a successful show. The two are never set together, because a load is refused while
// either is true.
struct FullScreenState {
  bool loading = false;
  bool loaded = false;
  // In seconds of the worker's clock. It is written after a failed load too, so it means something
  // only while loaded is true.
  double loadedAt = 0;
};

struct ViewState {
  int viewId = 0;
  bool autoRefresh = false;
  bool loading = false;
  // Raised at each switch of auto refresh, so that a timer queued before the switch can tell that
  // it is out of date.
  uint64_t refreshGeneration = 0;
};

struct State {
  std::mutex mutex;
  // Set by the InitializeSdk call itself, whereas initialized waits for the start-up task and
  // stays false if the profile makes start-up fail. Calls are admitted on initialized, not on
  // this.
  bool started = false;
  bool initialized = false;
  bool hasUserConsent = false;
  bool doNotSell = false;
  std::vector<std::string> testDevices;
  // Keyed by ad kind and unit id, so the same id used for an interstitial and a rewarded ad has
  // two independent entries.
  std::map<std::pair<int, std::string>, FullScreenState> fullScreen;
  std::map<std::pair<bool, std::string>, ViewState> views;  // (mrec, id)
};

State& state() {
  static State s;
  return s;
}

// Atomic because callers set it while worker tasks read it, and neither side takes the state
// mutex.
std::atomic<bool> g_onMainThread{false};

sdk::SdkWorker& worker() {
  static sdk::SdkWorker w("max");
  return w;
}

// Raises an event from the worker thread: on it, or queued for the main thread when asked.
template <class F>
void deliver(F&& raise) {
  // The flag is read when the event is raised, not when the call was made, so a switch also
  // affects work that is already queued.
  if (g_onMainThread.load()) {
    worker().postToMain(std::forward<F>(raise));
  } else {
    raise();
  }
}

FullScreenAdEvents& eventsFor(AdKind kind) {
  if (kind == AdKind::Rewarded) return MaxSdkCallbacks::Rewarded();
  if (kind == AdKind::AppOpen) return MaxSdkCallbacks::AppOpen();
  return MaxSdkCallbacks::Interstitial();
}

const char* formatCode(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial: return "INTER";
    case AdKind::Rewarded: return "REWARDED";
    case AdKind::AppOpen: return "APPOPEN";
    case AdKind::Banner: return "BANNER";
    case AdKind::MRec: return "MREC";
  }
  return "";
}

AdInfo infoFor(AdKind kind, const std::string& id, const std::string& placement = "") {
  // The profile is read anew on each call, so revenue reflects the profile at the moment the info
  // is built.
  const sdk::AdNetworkProfile profile = sdk::AdProfiles::get(kNetwork);
  AdInfo info;
  info.AdUnitIdentifier = id;
  info.AdFormat = formatCode(kind);
  info.NetworkName = profile.adSource;
  info.Placement = placement;
  info.Revenue = profile.format(kind).revenue;
  return info;
}

ErrorInfo loadError(const sdk::AdFormatProfile& f) {
  ErrorInfo e;
  // A non-zero code in the profile wins and 0 means the default for the outcome: 204 for no fill,
  // -1 for other failures. The message of the other failures follows the final code, so -1009
  // reads "No Network" and -1 reads "Ad load failed".
  if (f.outcome == sdk::AdOutcome::NoFill) {
    e.Code = f.code ? f.code : ErrorCode::NoFill;
    e.Message = "No Fill";
  } else {
    e.Code = f.code ? f.code : -1;
    e.Message = e.Code == ErrorCode::NoNetwork        ? "No Network"
                : e.Code == ErrorCode::NetworkTimeout ? "Network Timeout"
                                                      : "Ad load failed";
  }
  return e;
}

bool started(const char* call) {
  State& s = state();
  {
    // The lock covers only the check and is gone before logging. Callers lock the same mutex again
    // afterwards, which would deadlock if it were still held.
    std::lock_guard lock(s.mutex);
    if (s.initialized) return true;
  }
  Log::warning(kLogTag, std::string(call) + " before the SDK has started; ignored");
  return false;
}

void loadFullScreen(AdKind kind, const std::string& id) {
  if (!started("load")) return;
  {
    State& s = state();
    std::lock_guard lock(s.mutex);
    FullScreenState& f = s.fullScreen[{static_cast<int>(kind), id}];
    // A repeated load while one is pending or an ad is in stock is dropped without an event; the
    // pending load still reports once.
    if (f.loading || f.loaded) return;
    f.loading = true;
  }
  // The copy taken here fixes the latency and outcome of this load, even if the profile changes
  // before the task runs.
  const sdk::AdFormatProfile profile = sdk::AdProfiles::get(kNetwork).format(kind);
  worker().post(profile.loadSeconds, [kind, id, profile] {
    {
      State& s = state();
      std::lock_guard lock(s.mutex);
      FullScreenState& f = s.fullScreen[{static_cast<int>(kind), id}];
      f.loading = false;
      f.loaded = profile.outcome == sdk::AdOutcome::Fill;
      f.loadedAt = worker().now();
    }
    // The state is updated and the mutex released before the event goes out. A handler running
    // directly on the worker can therefore see the ad as ready and call back into the SDK without
    // deadlocking.
    if (profile.outcome == sdk::AdOutcome::Fill) {
      deliver([kind, id] { eventsFor(kind).OnAdLoadedEvent.Invoke(id, infoFor(kind, id)); });
    } else {
      deliver([kind, id, e = loadError(profile)] { eventsFor(kind).OnAdLoadFailedEvent.Invoke(id, e); });
    }
  });
}

bool readyFullScreen(AdKind kind, const std::string& id) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  auto it = s.fullScreen.find({static_cast<int>(kind), id});
  // The lookup uses find, so asking about an unknown id does not create an entry.
  if (it == s.fullScreen.end() || !it->second.loaded) return false;
  // Only app-open ads expire. The limit is 4 * 3600 = 14400 seconds, inclusive: an ad loaded at
  // 100 is ready up to 14500 on the worker's clock.
  return kind != AdKind::AppOpen || worker().now() - it->second.loadedAt <= kAppOpenExpirySeconds;
}

void showFullScreen(AdKind kind, const std::string& id, const std::string& placement) {
  if (!started("show")) return;
  const AdInfo info = infoFor(kind, id, placement);
  auto fail = [&](int code, const char* message) {
    worker().post(0, [kind, id, info, code, message] {
      deliver([=] { eventsFor(kind).OnAdDisplayFailedEvent.Invoke(id, ErrorInfo{code, message}, info); });
    });
  };
  if (sdk::FullScreenAdScreen::showing()) return fail(ErrorCode::FullscreenAdAlreadyShowing, "Fullscreen ad already showing");
  if (!readyFullScreen(kind, id)) return fail(ErrorCode::FullscreenAdNotReady, "Fullscreen ad not ready");
  const sdk::AdNetworkProfile profile = sdk::AdProfiles::get(kNetwork);
  sdk::FullScreenAdScreen::Ad ad;
  ad.network = kNetwork;
  ad.kind = kind;
  ad.adUnitId = id;
  ad.placement = placement;
  ad.countdownSeconds = profile.countdownSeconds;
  ad.closeButtonSeconds = profile.closeButtonSeconds;
  ad.worker = &worker();
  auto hidden = [kind, id, info] { deliver([=] { eventsFor(kind).OnAdHiddenEvent.Invoke(id, info); }); };
  if (kind == AdKind::Rewarded) {
    // The reward comes before or after hidden, or not at all, as the profile says.
    const int rewards = profile.rewardEvents;
    const sdk::RewardOrder order = profile.rewardOrder;
    auto reward = [id, info, rewards] {
      for (int i = 0; i < rewards; ++i) {
        deliver([id, info] { MaxSdkCallbacks::Rewarded().OnAdReceivedRewardEvent.Invoke(id, Reward{}, info); });
      }
    };
    auto earned = std::make_shared<std::atomic<bool>>(false);
    ad.onCountdownDone = [order, reward, earned] {
      earned->store(true);
      if (order == sdk::RewardOrder::RewardFirst) reward();
    };
    ad.onClosed = [order, reward, earned, hidden] {
      hidden();
      if (order == sdk::RewardOrder::HiddenFirst && earned->load()) reward();
    };
  } else {
    ad.onClosed = hidden;
  }
  if (!sdk::FullScreenAdScreen::present(std::move(ad))) return fail(ErrorCode::FullscreenAdAlreadyShowing, "Fullscreen ad already showing");
  {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.fullScreen[{static_cast<int>(kind), id}].loaded = false;
  }
  worker().post(0, [kind, id, info] {
    deliver([=] {
      eventsFor(kind).OnAdDisplayedEvent.Invoke(id, info);
      eventsFor(kind).OnAdRevenuePaidEvent.Invoke(id, info);
    });
  });
}

AdViewEvents& viewEvents(bool mrec) { return mrec ? MaxSdkCallbacks::MRec() : MaxSdkCallbacks::Banner(); }

sdk::ViewAnchor anchorOf(AdViewPosition p) {
  switch (p) {
    case AdViewPosition::TopLeft: return sdk::ViewAnchor::TopLeft;
    case AdViewPosition::TopCenter: return sdk::ViewAnchor::TopCenter;
    case AdViewPosition::TopRight: return sdk::ViewAnchor::TopRight;
    // The anchors used here have a single centre, so the left and right centre positions are
    // placed in the middle as well.
    case AdViewPosition::CenterLeft:
    case AdViewPosition::Centered:
    case AdViewPosition::CenterRight: return sdk::ViewAnchor::Centered;
    case AdViewPosition::BottomLeft: return sdk::ViewAnchor::BottomLeft;
    case AdViewPosition::BottomCenter: return sdk::ViewAnchor::BottomCenter;
    case AdViewPosition::BottomRight: return sdk::ViewAnchor::BottomRight;
  }
  return sdk::ViewAnchor::BottomCenter;
}

// Declared ahead because scheduleRefresh and loadView call each other through worker tasks.
void loadView(bool mrec, const std::string& id);

// On the worker: the refresh timer of a view.
void scheduleRefresh(bool mrec, const std::string& id, double seconds) {
  uint64_t generation;
  {
    State& s = state();
    std::lock_guard lock(s.mutex);
    auto it = s.views.find({mrec, id});
    // Ends the refresh cycle when the view is gone or auto refresh is off, so loadView can call
    // this after each load without checking.
    if (it == s.views.end() || !it->second.autoRefresh) return;
    generation = it->second.refreshGeneration;
  }
  worker().post(seconds, [mrec, id, generation] {
    {
      State& s = state();
      std::lock_guard lock(s.mutex);
      auto it = s.views.find({mrec, id});
      // Everything is checked again because the view may have changed during the wait. If auto
      // refresh went on, off and on, the generation went 1, 2, 3; a timer queued at 1 finds 3 and
      // stops, leaving the refresh to the newer one.
      if (it == s.views.end() || !it->second.autoRefresh || it->second.refreshGeneration != generation) return;
    }
    loadView(mrec, id);
  });
}

void loadView(bool mrec, const std::string& id) {
  int viewId;
  {
    State& s = state();
    std::lock_guard lock(s.mutex);
    auto it = s.views.find({mrec, id});
    if (it == s.views.end() || it->second.loading) return;
    it->second.loading = true;
    viewId = it->second.viewId;
  }
  const AdKind kind = mrec ? AdKind::MRec : AdKind::Banner;
  const sdk::AdNetworkProfile profile = sdk::AdProfiles::get(kNetwork);
  const sdk::AdFormatProfile f = profile.format(kind);
  worker().post(f.loadSeconds, [mrec, id, viewId, kind, f, refresh = profile.refreshSeconds] {
    {
      State& s = state();
      std::lock_guard lock(s.mutex);
      auto it = s.views.find({mrec, id});
      if (it == s.views.end() || it->second.viewId != viewId) return;
      it->second.loading = false;
    }
    if (f.outcome == sdk::AdOutcome::Fill) {
      sdk::AdViews::setLoaded(viewId, true);
      const AdInfo info = infoFor(kind, id, "");
      deliver([=] {
        viewEvents(mrec).OnAdLoadedEvent.Invoke(id, info);
        // The handlers have shown or hidden the view: a view left hidden pays when it is shown.
        if (sdk::AdViews::takeImpression(viewId)) viewEvents(mrec).OnAdRevenuePaidEvent.Invoke(id, info);
      });
    } else {
      deliver([mrec, id, e = loadError(f)] { viewEvents(mrec).OnAdLoadFailedEvent.Invoke(id, e); });
    }
    scheduleRefresh(mrec, id, refresh);
  });
}

void createView(bool mrec, const std::string& id, sdk::ViewAnchor anchor, float x, float y) {
  if (!started(mrec ? "CreateMRec" : "CreateBanner")) return;
  sdk::AdViewState view;
  view.network = kNetwork;
  view.adUnitId = id;
  view.mrec = mrec;
  view.anchor = anchor;
  view.customX = x;
  view.customY = y;
  view.widthDp = mrec ? 300.f : 320.f;
  view.heightDp = mrec ? 250.f : 50.f;
  {
    State& s = state();
    std::lock_guard lock(s.mutex);
    auto it = s.views.find({mrec, id});
    // Creating an id again replaces its view; the old overlay view is destroyed first because its
    // id is lost when the entry is overwritten.
    if (it != s.views.end()) sdk::AdViews::destroy(it->second.viewId);
    // A fresh state starts with auto refresh off and no load pending, so the loadView call below
    // is not turned away by a load of the previous view.
    s.views[{mrec, id}] = ViewState{sdk::AdViews::create(view), false, false, 0};
  }
  loadView(mrec, id);
}

int viewIdOf(bool mrec, const std::string& id) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  auto it = s.views.find({mrec, id});
  // 0 stands for no such view, which ClickAdView relies on.
  return it == s.views.end() ? 0 : it->second.viewId;
}

void setAutoRefresh(bool mrec, const std::string& id, bool on) {
  double seconds;
  {
    State& s = state();
    std::lock_guard lock(s.mutex);
    auto it = s.views.find({mrec, id});
    // Setting the current value again leaves the generation alone, so a running timer keeps its
    // schedule.
    if (it == s.views.end() || it->second.autoRefresh == on) return;
    it->second.autoRefresh = on;
    ++it->second.refreshGeneration;
    // A load in progress calls scheduleRefresh when it completes; starting a timer here as well
    // would give the view two refresh cycles.
    if (!on || it->second.loading) return;
  }
  seconds = sdk::AdProfiles::get(kNetwork).refreshSeconds;
  scheduleRefresh(mrec, id, seconds);
}

// The view comes on screen: a loaded ad that has not made its impression pays now.
void showView(bool mrec, const std::string& id) {
  const int viewId = viewIdOf(mrec, id);
  sdk::AdViews::setVisible(viewId, true);
  if (!sdk::AdViews::takeImpression(viewId)) return;
  const AdInfo info = infoFor(mrec ? AdKind::MRec : AdKind::Banner, id, "");
  worker().post(0, [mrec, id, info] { deliver([=] { viewEvents(mrec).OnAdRevenuePaidEvent.Invoke(id, info); }); });
}

void destroyView(bool mrec, const std::string& id) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  auto it = s.views.find({mrec, id});
  if (it == s.views.end()) return;
  // Once the entry is erased, a pending load or timer finds nothing under this key and ends
  // without an event.
  sdk::AdViews::destroy(it->second.viewId);
  s.views.erase(it);
}

}  // namespace

void FullScreenAdEvents::Clear() {
  OnAdLoadedEvent.Clear();
  OnAdLoadFailedEvent.Clear();
  OnAdDisplayedEvent.Clear();
  OnAdDisplayFailedEvent.Clear();
  OnAdHiddenEvent.Clear();
  OnAdClickedEvent.Clear();
  OnAdRevenuePaidEvent.Clear();
  OnAdReceivedRewardEvent.Clear();
}

void AdViewEvents::Clear() {
  OnAdLoadedEvent.Clear();
  OnAdLoadFailedEvent.Clear();
  OnAdClickedEvent.Clear();
  OnAdRevenuePaidEvent.Clear();
}

// These accessors hand out function-local statics, built on first use and shared from then on.
// Clear empties them without replacing them, so references kept by callers stay valid.
sdk::SdkEvent<SdkConfiguration>& MaxSdkCallbacks::OnSdkInitializedEvent() {
  static sdk::SdkEvent<SdkConfiguration> e;
  return e;
}
FullScreenAdEvents& MaxSdkCallbacks::Interstitial() {
  static FullScreenAdEvents e;
  return e;
}
FullScreenAdEvents& MaxSdkCallbacks::Rewarded() {
  static FullScreenAdEvents e;
  return e;
}
FullScreenAdEvents& MaxSdkCallbacks::AppOpen() {
  static FullScreenAdEvents e;
  return e;
}
AdViewEvents& MaxSdkCallbacks::Banner() {
  static AdViewEvents e;
  return e;
}
AdViewEvents& MaxSdkCallbacks::MRec() {
  static AdViewEvents e;
  return e;
}
void MaxSdkCallbacks::Clear() {
  OnSdkInitializedEvent().Clear();
  Interstitial().Clear();
  Rewarded().Clear();
  AppOpen().Clear();
  Banner().Clear();
  MRec().Clear();
}

void MaxSdk::InitializeSdk() {
  {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Later calls return without a second event, also while start-up is pending.
    if (s.started) return;
    s.started = true;
  }
  const sdk::AdNetworkProfile profile = sdk::AdProfiles::get(kNetwork);
  worker().post(profile.initSeconds, [profile] {
    {
      State& s = state();
      std::lock_guard lock(s.mutex);
      // Set before the event goes out, so a handler of the initialized event can start loading at
      // once.
      s.initialized = profile.initSucceeds;
    }
    SdkConfiguration config{profile.initSucceeds, profile.countryCode};
    deliver([config] { MaxSdkCallbacks::OnSdkInitializedEvent().Invoke(config); });
  });
}

bool MaxSdk::IsInitialized() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  return s.initialized;
}

void MaxSdk::SetVerboseLogging(bool) {}

void MaxSdk::SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.testDevices = ids;
}

std::vector<std::string> MaxSdk::TestDeviceAdvertisingIdentifiers() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  return s.testDevices;
}

void MaxSdk::SetInvokeEventsOnUnityMainThread(bool onMainThread) { g_onMainThread.store(onMainThread); }

void MaxSdk::SetHasUserConsent(bool consent) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.hasUserConsent = consent;
}

void MaxSdk::SetDoNotSell(bool doNotSell) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.doNotSell = doNotSell;
}

bool MaxSdk::HasUserConsent() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  return s.hasUserConsent;
}

void MaxSdk::LoadInterstitial(const std::string& id) { loadFullScreen(AdKind::Interstitial, id); }
bool MaxSdk::IsInterstitialReady(const std::string& id) { return readyFullScreen(AdKind::Interstitial, id); }
void MaxSdk::ShowInterstitial(const std::string& id, const std::string& p) { showFullScreen(AdKind::Interstitial, id, p); }
void MaxSdk::LoadRewardedAd(const std::string& id) { loadFullScreen(AdKind::Rewarded, id); }
bool MaxSdk::IsRewardedAdReady(const std::string& id) { return readyFullScreen(AdKind::Rewarded, id); }
void MaxSdk::ShowRewardedAd(const std::string& id, const std::string& p) { showFullScreen(AdKind::Rewarded, id, p); }
void MaxSdk::LoadAppOpenAd(const std::string& id) { loadFullScreen(AdKind::AppOpen, id); }
bool MaxSdk::IsAppOpenAdReady(const std::string& id) { return readyFullScreen(AdKind::AppOpen, id); }
void MaxSdk::ShowAppOpenAd(const std::string& id, const std::string& p) { showFullScreen(AdKind::AppOpen, id, p); }

void MaxSdk::CreateBanner(const std::string& id, AdViewPosition position) { createView(false, id, anchorOf(position), 0, 0); }
void MaxSdk::SetBannerWidth(const std::string& id, float widthDp) { sdk::AdViews::setWidth(viewIdOf(false, id), widthDp); }
void MaxSdk::SetBannerExtraParameter(const std::string& id, const std::string& key, const std::string& value) {
  if (key == "adaptive_banner" && value == "true") sdk::AdViews::setWidth(viewIdOf(false, id), -1);
}
void MaxSdk::StartBannerAutoRefresh(const std::string& id) { setAutoRefresh(false, id, true); }
void MaxSdk::StopBannerAutoRefresh(const std::string& id) { setAutoRefresh(false, id, false); }
void MaxSdk::LoadBanner(const std::string& id) { loadView(false, id); }
void MaxSdk::ShowBanner(const std::string& id) { showView(false, id); }
void MaxSdk::HideBanner(const std::string& id) { sdk::AdViews::setVisible(viewIdOf(false, id), false); }
void MaxSdk::DestroyBanner(const std::string& id) { destroyView(false, id); }

void MaxSdk::CreateMRec(const std::string& id, AdViewPosition position) { createView(true, id, anchorOf(position), 0, 0); }
void MaxSdk::CreateMRec(const std::string& id, float x, float y) { createView(true, id, sdk::ViewAnchor::Custom, x, y); }
void MaxSdk::StartMRecAutoRefresh(const std::string& id) { setAutoRefresh(true, id, true); }
void MaxSdk::StopMRecAutoRefresh(const std::string& id) { setAutoRefresh(true, id, false); }
void MaxSdk::ShowMRec(const std::string& id) { showView(true, id); }
void MaxSdk::HideMRec(const std::string& id) { sdk::AdViews::setVisible(viewIdOf(true, id), false); }
void MaxSdk::DestroyMRec(const std::string& id) { destroyView(true, id); }

void MaxSdk::ClickAdView(const std::string& id) {
  // An id used for both a banner and an MRec gets one click event for each, an id without a view
  // none.
  for (bool mrec : {false, true}) {
    if (!viewIdOf(mrec, id)) continue;
    const AdInfo info = infoFor(mrec ? AdKind::MRec : AdKind::Banner, id);
    worker().post(0, [mrec, id, info] { deliver([=] { viewEvents(mrec).OnAdClickedEvent.Invoke(id, info); }); });
  }
}

void MaxSdk::Reset() {
  // Waiting tasks are dropped first, so they do not write results into the state emptied below.
  worker().clear();
  {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // The overlay views must be destroyed while the map still holds their ids.
    for (const auto& [key, view] : s.views) sdk::AdViews::destroy(view.viewId);
    s.started = false;
    s.initialized = false;
    s.hasUserConsent = false;
    s.doNotSell = false;
    s.testDevices.clear();
    s.fullScreen.clear();
    s.views.clear();
  }
  g_onMainThread.store(false);
  MaxSdkCallbacks::Clear();
}

}  // namespace qv::max
