#pragma once
// Stand-in for the Google Mobile Ads application-state notifier: AppStateChanged is raised on the
// main thread, within the frame, when the application goes to the background (paused) or returns
// to the foreground.
#include "sdk/adsim/SdkEvent.h"

namespace qv::admob {

enum class AppState { Background, Foreground };

struct AppStateEventNotifier {
  static sdk::SdkEvent<AppState>& AppStateChanged();
};

// "Background", "Foreground".
const char* AppStateName(AppState state);

}  // namespace qv::admob
