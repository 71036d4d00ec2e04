#include "sdk/admob/AppStateEventNotifier.h"

#include "sdk/admob/AdmobSim.h"

namespace qv::admob {

sdk::SdkEvent<AppState>& AppStateEventNotifier::AppStateChanged() {
  sim::worker();  // the notifier is watched from the SDK's frame hook
  static sdk::SdkEvent<AppState> e;
  return e;
}

const char* AppStateName(AppState state) { return state == AppState::Foreground ? "Foreground" : "Background"; }

}  // namespace qv::admob
