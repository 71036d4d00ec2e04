#include "sdk/admob/BannerView.h"

#include "sdk/adsim/AdViews.h"
#include "sdk/admob/AdmobSim.h"

namespace qv::admob {
namespace {

sdk::ViewAnchor anchorOf(AdPosition p) {
  switch (p) {
    case AdPosition::Top: return sdk::ViewAnchor::TopCenter;
    case AdPosition::Bottom: return sdk::ViewAnchor::BottomCenter;
    case AdPosition::TopLeft: return sdk::ViewAnchor::TopLeft;
    case AdPosition::TopRight: return sdk::ViewAnchor::TopRight;
    case AdPosition::BottomLeft: return sdk::ViewAnchor::BottomLeft;
    case AdPosition::BottomRight: return sdk::ViewAnchor::BottomRight;
    case AdPosition::Center: return sdk::ViewAnchor::Centered;
  }
  return sdk::ViewAnchor::BottomCenter;
}

}  // namespace

std::shared_ptr<BannerView> BannerView::Create(const std::string& adUnitId, AdSize size, AdPosition position) {
  std::shared_ptr<BannerView> view(new BannerView());
  view->adUnitId_ = adUnitId;
  sdk::AdViewState state;
  state.network = sim::kNetwork;
  state.adUnitId = adUnitId;
  state.anchor = anchorOf(position);
  state.widthDp = static_cast<float>(size.Width);
  state.heightDp = static_cast<float>(size.Height);
  view->viewId_ = sdk::AdViews::create(state);
  return view;
}

BannerView::~BannerView() { Destroy(); }

void BannerView::LoadAd(const AdRequest&) {
  if (!sim::started() || viewId_.load() == 0 || loading_.exchange(true)) return;
  const sdk::AdNetworkProfile profile = sdk::AdProfiles::get(sim::kNetwork);
  const sdk::AdFormatProfile f = profile.format(sdk::AdKind::Banner);
  const uint64_t generation = ++generation_;
  std::weak_ptr<BannerView> weak = weak_from_this();
  sim::worker().post(f.loadSeconds, [weak, f, generation] {
    auto self = weak.lock();
    if (!self || self->generation_.load() != generation) return;
    self->loading_.store(false);
    const int id = self->viewId_.load();
    if (id == 0) return;
    if (f.outcome != sdk::AdOutcome::Fill) {
      const LoadAdError error = sim::loadError(f);
      sim::deliver([self, error] { self->OnBannerAdLoadFailed.Invoke(error); });
      return;
    }
    self->valueMicros_.store(static_cast<int64_t>(f.revenue));
    sdk::AdViews::setLoaded(id, true);
    if (!self->shownOnLoad_.exchange(true)) sdk::AdViews::setVisible(id, true);
    const AdValue value{static_cast<int64_t>(f.revenue), "USD", 3};
    sim::deliver([self, value, id] {
      self->OnBannerAdLoaded.Invoke();
      // The handlers have kept or hidden the banner: a hidden one pays when it is shown.
      if (sdk::AdViews::takeImpression(id)) self->OnAdPaid.Invoke(value);
    });
    self->ScheduleRefresh();
  });
}

void BannerView::ScheduleRefresh() {
  const uint64_t generation = generation_.load();
  std::weak_ptr<BannerView> weak = weak_from_this();
  sim::worker().post(sdk::AdProfiles::get(sim::kNetwork).refreshSeconds, [weak, generation] {
    auto self = weak.lock();
    if (self && self->generation_.load() == generation) self->LoadAd(AdRequest{});
  });
}

void BannerView::Show() {
  const int id = viewId_.load();
  sdk::AdViews::setVisible(id, true);
  if (!sdk::AdViews::takeImpression(id)) return;
  const AdValue value{valueMicros_.load(), "USD", 3};
  std::weak_ptr<BannerView> weak = weak_from_this();
  sim::worker().post(0, [weak, value] {
    if (auto self = weak.lock()) sim::deliver([self, value] { self->OnAdPaid.Invoke(value); });
  });
}
void BannerView::Hide() { sdk::AdViews::setVisible(viewId_.load(), false); }
bool BannerView::Visible() const { return sdk::AdViews::visible(viewId_.load()); }

void BannerView::Destroy() {
  // Swapping in 0 lets a second call, such as the destructor's after an explicit Destroy, find
  // nothing to remove.
  const int id = viewId_.exchange(0);
  ++generation_;
  if (id) sdk::AdViews::destroy(id);
}

void BannerView::Click() {
  std::weak_ptr<BannerView> weak = weak_from_this();
  sim::worker().post(0, [weak] {
    if (auto self = weak.lock()) sim::deliver([self] { self->OnAdClicked.Invoke(); });
  });
}

}  // namespace qv::admob
