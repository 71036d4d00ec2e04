/*
 * Keeps toasts in one process-wide list as a schedule: showToast gives each a start time, and
 * current() looks up which one covers a given moment. Entries stay after they expire, which is
 * what lets wasShown and shown() report past toasts, until clear() empties the list.
 */
#include "sdk/android/PlatformOverlay.h"

#include <algorithm>

#include "engine/core/World.h"

namespace qv::android {
namespace {

std::vector<PlatformOverlay::ToastRecord>& toasts() {
  static std::vector<PlatformOverlay::ToastRecord> t;
  return t;
}

double now() {
  World* w = World::currentOrNull();
  return w ? w->time().unscaledTime : 0.0;
}

}  // namespace

void PlatformOverlay::showToast(std::string text, float seconds) {
  auto& list = toasts();
  double start = now();
  // A 2 s toast started at 10.0 makes one added at 10.5 start at 12.0, while one added at 15.0
  // starts at once.
  if (!list.empty()) start = std::max(start, list.back().startsAt + list.back().seconds);
  list.push_back({std::move(text), start, seconds});
}

std::optional<PlatformOverlay::ToastRecord> PlatformOverlay::current(double at) {
  for (const auto& t : toasts()) {
    if (t.visibleAt(at)) return t;
  }
  return std::nullopt;
}

std::optional<PlatformOverlay::ToastRecord> PlatformOverlay::current() { return current(now()); }

const std::vector<PlatformOverlay::ToastRecord>& PlatformOverlay::shown() { return toasts(); }

bool PlatformOverlay::wasShown(std::string_view text) {
  return std::any_of(toasts().begin(), toasts().end(), [&](const ToastRecord& t) { return t.text == text; });
}

void PlatformOverlay::clear() { toasts().clear(); }

}  // namespace qv::android
