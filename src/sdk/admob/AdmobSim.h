#pragma once
// Internals shared by the AdMob stand-in's ad classes: the SDK's worker, event delivery, the
// profile's outcome of a load. Not for callers outside src/sdk/admob.
#include <functional>

#include "sdk/adsim/AdProfile.h"
#include "sdk/adsim/SdkWorker.h"
#include "sdk/admob/MobileAds.h"

namespace qv::admob::sim {

inline constexpr const char* kNetwork = "admob";

sdk::SdkWorker& worker();
bool started();
// Raises an event from the worker thread, or queues it for the main thread when asked.
void deliver(std::function<void()> raise);
// The load error for a profile that does not fill.
LoadAdError loadError(const sdk::AdFormatProfile& format);

}  // namespace qv::admob::sim
