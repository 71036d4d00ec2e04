#include "monetization/internet/InternetPanelObject.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/SystemInfo.h"
#include "monetization/services/MonetizationServices.h"
#include "monetization/logger/MobileToast.h"
#include "sdk/android/Activity.h"

namespace qv {
namespace {
constexpr const char* kNoInternet = "No Internet Connection!";
constexpr const char* kPanelLogTag = "InternetPanel";
}  // namespace

void InternetPanelObject::start() {
  Pause(true);
  MonetizationServices::Analytics::SendEvent("Monetization", {{"InternetPopup", "Show"}});
}

void InternetPanelObject::onDestroy() {
  // A panel destroyed before start leaves time scale and sound alone and sends no "Hide" without a
  // "Show".
  if (!paused_) return;  // never started
  Pause(false);
  MonetizationServices::Analytics::SendEvent("Monetization", {{"InternetPopup", "Hide"}});
}

void InternetPanelObject::Pause(bool paused) {
  paused_ = paused;
  // The configuration is read again on release, so it must not change while the panel is up, or
  // the time scale could stay at 0.
  if (configuration.PauseTimeScale) Time::setTimeScale(paused ? 0.f : 1.f);
  if (configuration.MuteAudioListener) AudioListener::setPause(paused);
}

// Invoke walks a copy of the handlers, so one of them may close this panel during the call.
void InternetPanelObject::PanelRetryButton() { onRetry_.Invoke(); }

void InternetPanelObject::ShowToast() {
  if (SystemInfo::systemLanguage() == "English") {
    MobileToast::Show(kNoInternet);
  } else {
    OpenWifiSettings();
  }
}

void InternetPanelObject::OpenWifiSettings() {
  if (android::Activity::current().startActivity("android.net.wifi.PICK_WIFI_NETWORK")) return;
  Log::error(kPanelLogTag, "the Wi-Fi settings could not be opened");
  MobileToast::Show(kNoInternet);
}

}  // namespace qv
