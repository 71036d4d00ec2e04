#pragma once
// The remote ad-pacing record: the local default of the remote key "AdsSettings" and, once fetched,
// the live values. Serialized to JSON under its field names, in declaration order.
#include <string>

#include <nlohmann/json.hpp>

#include "monetization/configurations/RecordReader.h"

namespace qv {

struct RemoteConfiguration {
  bool ShowInternetPopup = true;
  bool UseAdmobCollapsible = true;
  bool DisableMaxOn2GBDevices = true;
  int NextInterstitialDelay = 10;  // seconds
  int InGameAd = 30;               // seconds

  void Read(RecordReader& r) {
    r.Read("ShowInternetPopup", ShowInternetPopup);
    r.Read("UseAdmobCollapsible", UseAdmobCollapsible);
    r.Read("DisableMaxOn2GBDevices", DisableMaxOn2GBDevices);
    r.Read("NextInterstitialDelay", NextInterstitialDelay);
    r.Read("InGameAd", InGameAd);
  }

  nlohmann::ordered_json ToJson() const {
    nlohmann::ordered_json j;
    j["ShowInternetPopup"] = ShowInternetPopup;
    j["UseAdmobCollapsible"] = UseAdmobCollapsible;
    j["DisableMaxOn2GBDevices"] = DisableMaxOn2GBDevices;
    j["NextInterstitialDelay"] = NextInterstitialDelay;
    j["InGameAd"] = InGameAd;
    return j;
  }
  // {"ShowInternetPopup":true,...}
  std::string ToJsonText() const { return ToJson().dump(); }
};

}  // namespace qv
