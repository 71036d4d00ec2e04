#include "sdk/adsim/FullScreenAdScreen.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "sdk/adsim/SdkWorker.h"

namespace qv::sdk {
namespace {

struct OnScreen {
  FullScreenAdScreen::Ad ad;
  uint64_t id = 0;
  double shownAt = 0;
  bool completed = false;
  bool closing = false;  // the player closed it; its worker has yet to raise the closed events
};

struct AdScreenState {
  std::mutex mutex;
  std::optional<OnScreen> current;
  uint64_t nextId = 1;
  std::vector<std::string> presented;
};

AdScreenState& adScreenState() {
  static AdScreenState s;
  return s;
}

// On the ad's worker: the countdown of ad `id` is over.
void countdownDone(uint64_t id) {
  std::function<void()> done;
  {
    AdScreenState& s = adScreenState();
    std::lock_guard lock(s.mutex);
    if (!s.current || s.current->id != id || s.current->completed) return;
    s.current->completed = true;
    done = s.current->ad.onCountdownDone;
  }
  if (done) done();
}

// On the ad's worker: ad `id` leaves the screen.
void closed(uint64_t id) {
  std::function<void()> onClosed;
  {
    AdScreenState& s = adScreenState();
    std::lock_guard lock(s.mutex);
    if (!s.current || s.current->id != id) return;
    onClosed = std::move(s.current->ad.onClosed);
    s.current.reset();
  }
  if (onClosed) onClosed();
}

}  // namespace

bool FullScreenAdScreen::present(Ad ad) {
  AdScreenState& s = adScreenState();
  std::lock_guard lock(s.mutex);
  if (s.current || !ad.worker) return false;
  s.presented.emplace_back(adKindName(ad.kind));
  const uint64_t id = s.nextId++;
  SdkWorker* worker = ad.worker;
  const double countdown = ad.countdownSeconds;
  s.current = OnScreen{std::move(ad), id, worker->now(), false};
  worker->post(countdown, [id] { countdownDone(id); });
  return true;
}

bool FullScreenAdScreen::showing() {
  AdScreenState& s = adScreenState();
  std::lock_guard lock(s.mutex);
  return s.current && !s.current->closing;
}

std::optional<FullScreenAdScreen::View> FullScreenAdScreen::view() {
  AdScreenState& s = adScreenState();
  std::lock_guard lock(s.mutex);
  if (!s.current || s.current->closing) return std::nullopt;
  const OnScreen& c = *s.current;
  const double elapsed = c.ad.worker->now() - c.shownAt;
  return View{c.ad.network, c.ad.kind, c.ad.placement, std::max(0.0, c.ad.countdownSeconds - elapsed),
              elapsed >= c.ad.closeButtonSeconds, c.completed};
}

bool FullScreenAdScreen::close() {
  AdScreenState& s = adScreenState();
  std::lock_guard lock(s.mutex);
  if (!s.current || s.current->closing) return false;
  s.current->closing = true;
  const uint64_t id = s.current->id;
  s.current->ad.worker->post(0, [id] { closed(id); });
  return true;
}

bool FullScreenAdScreen::complete() {
  AdScreenState& s = adScreenState();
  std::lock_guard lock(s.mutex);
  if (!s.current || s.current->closing) return false;
  s.current->closing = true;
  const uint64_t id = s.current->id;
  s.current->ad.worker->post(0, [id] { countdownDone(id); });
  s.current->ad.worker->post(0, [id] { closed(id); });
  return true;
}

void FullScreenAdScreen::closeButtonRect(float screenW, float, float& x, float& y, float& size) {
  // A 540 px wide screen gives scale 0.5, so size 55, x = 540 - 55 - 20 = 465 and y = 30.
  const float scale = screenW / 1080.f;
  size = 110.f * scale;
  x = screenW - size - 40.f * scale;
  y = 60.f * scale;
}

std::vector<std::string> FullScreenAdScreen::presented() {
  AdScreenState& s = adScreenState();
  std::lock_guard lock(s.mutex);
  return s.presented;
}

void FullScreenAdScreen::clear() {
  AdScreenState& s = adScreenState();
  std::lock_guard lock(s.mutex);
  s.current.reset();
  s.presented.clear();
}

}  // namespace qv::sdk
