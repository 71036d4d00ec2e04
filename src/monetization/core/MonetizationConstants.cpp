/*
 * Collects small helpers for logging, ad requests, test units and the advertising identifier. They
 * keep no state of their own and read the stored preferences on every call.
 */
#include "monetization/core/MonetizationConstants.h"

#include "engine/store/Prefs.h"
#include "monetization/core/MonetizationPreferences.h"
#include "monetization/logger/MobileToast.h"
#include "sdk/android/Activity.h"
#include "sdk/android/DeviceInfo.h"

namespace qv {

// EditorPlatform is a compile-time false here, so the stored value alone decides.
bool MonetizationConstants::UseLogs() { return EditorPlatform || Prefs::getInt("UseLogs", 0) == 1; }

void MonetizationConstants::EnableLogs() {
  MobileToast::Show("Logs Enabled");
  Prefs::setInt("UseLogs", 1);
  // Flushed at once so that the setting survives if the process ends soon after.
  Prefs::save();
}

admob::AdRequest MonetizationConstants::CreateAdRequest() {
  admob::AdRequest request;
  // "npa" means non-personalised ads, hence the inversion. The preference is read per request, so
  // a changed consent affects requests created afterwards, not those already made.
  request.Extras["npa"] = MonetizationPreferences::PersonalizedAds.Get() ? "0" : "1";
  return request;
}

AdNetworkInfo MonetizationConstants::GetAdmobTestAds() {
  AdNetworkInfo info;
  info.AppKey = "dummy~appkey";
  // Banner and MRec share one sample unit, so the unit id alone does not tell the formats apart.
  info.AdUnitsInfo = {
      {AdFormat::CollapsibleBanner, "ca-app-pub-3940256099942544/2014213617"},
      {AdFormat::Banner, "ca-app-pub-3940256099942544/6300978111"},
      {AdFormat::MRec, "ca-app-pub-3940256099942544/6300978111"},
      {AdFormat::Interstitial, "ca-app-pub-3940256099942544/1033173712"},
      {AdFormat::Rewarded, "ca-app-pub-3940256099942544/5224354917"},
  };
  return info;
}

std::string MonetizationConstants::GetAdvertisingID() {
  return android::DeviceInfo::getAdvertisingId(android::Activity::current());
}

}  // namespace qv
