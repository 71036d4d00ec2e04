/*
 * Gives the full-screen ad formats one load path and one show path, both reporting through tasks
 * on the AdMob worker. A load builds the concrete ad through the caller's factory and stamps its
 * load time. A show checks whether the ad is still usable, then hands a card to FullScreenAdScreen
 * with callbacks that raise the ad's events. The ad must be owned by a shared_ptr, because Present
 * captures the ad itself in those callbacks.
 */
#include "sdk/admob/FullScreenAd.h"

#include "engine/core/Log.h"
#include "sdk/adsim/FullScreenAdScreen.h"
#include "sdk/admob/AdmobSim.h"

namespace qv::admob {
namespace {

constexpr std::string_view kLogTag = "AdmobSdk";
constexpr double kAppOpenExpirySeconds = 4 * 3600.0;

}  // namespace

bool FullScreenAd::CanShowAd() const {
  if (used_.load() || destroyed_.load()) return false;
  // Only app-open ads age: one loaded at 100 s can still be shown at 14500 s, the limit itself
  // included.
  return kind_ != sdk::AdKind::AppOpen || sim::worker().now() - loadedAt_.load() <= kAppOpenExpirySeconds;
}

void FullScreenAd::Destroy() { destroyed_.store(true); }

void FullScreenAd::LoadAd(sdk::AdKind kind, const std::string& adUnitId, const AdRequest&,
                          std::function<std::shared_ptr<FullScreenAd>(const std::string&)> make,
                          std::function<void(std::shared_ptr<FullScreenAd>, const LoadAdError*)> done) {
  if (!sim::started()) {
    Log::warning(kLogTag, "load before the SDK has started; ignored");
    return;
  }
  const sdk::AdFormatProfile profile = sdk::AdProfiles::get(sim::kNetwork).format(kind);
  sim::worker().post(profile.loadSeconds, [adUnitId, profile, make = std::move(make), done = std::move(done)] {
    if (profile.outcome != sdk::AdOutcome::Fill) {
      const LoadAdError error = sim::loadError(profile);
      // The error pointer is valid only while done runs; a callback that needs the error later
      // must copy it.
      sim::deliver([done, error] { done(nullptr, &error); });
      return;
    }
    std::shared_ptr<FullScreenAd> ad = make(adUnitId);
    ad->loadedAt_.store(sim::worker().now());
    sim::deliver([done, ad] { done(ad, nullptr); });
  });
}

void FullScreenAd::Present(std::function<void(Reward)> onReward) {
  auto self = shared_from_this();
  auto fail = [self](int code, const char* message) {
    sim::worker().post(0, [self, code, message] {
      sim::deliver([self, code, message] { self->OnAdFullScreenContentFailed.Invoke(AdError{code, message}); });
    });
  };
  // A shown ad reports AdReused even if it was also destroyed; a destroyed or expired one that was
  // never shown reports NotReady.
  if (!CanShowAd()) return fail(used_.load() ? ErrorCode::AdReused : ErrorCode::NotReady, "The ad can not be shown.");
  const sdk::AdNetworkProfile profile = sdk::AdProfiles::get(sim::kNetwork);
  sdk::FullScreenAdScreen::Ad ad;
  ad.network = sim::kNetwork;
  ad.kind = kind_;
  ad.adUnitId = adUnitId_;
  ad.countdownSeconds = profile.countdownSeconds;
  ad.closeButtonSeconds = profile.closeButtonSeconds;
  ad.worker = &sim::worker();
  if (onReward) {
    ad.onCountdownDone = [onReward, rewards = profile.rewardEvents] {
      for (int i = 0; i < rewards; ++i) sim::deliver([onReward] { onReward(Reward{}); });
    };
  }
  ad.onClosed = [self] { sim::deliver([self] { self->OnAdFullScreenContentClosed.Invoke(); }); };
  if (!sdk::FullScreenAdScreen::present(std::move(ad))) return fail(ErrorCode::InternalError, "An ad is already showing.");
  // Marked only once the screen has accepted the ad, so a refusal because another ad is showing
  // leaves this one usable.
  used_.store(true);
  const AdValue value{static_cast<int64_t>(profile.format(kind_).revenue), "USD", 3};
  sim::worker().post(0, [self, value] {
    sim::deliver([self, value] {
      self->OnAdFullScreenContentOpened.Invoke();
      self->OnAdPaid.Invoke(value);
    });
  });
}

}  // namespace qv::admob
