#pragma once
// The ad units of both networks and the banner placement.
#include "monetization/configurations/AdNetworkInfo.h"
#include "monetization/configurations/BannerInfo.h"

namespace qv {

struct AdUnitsConfiguration {
  bool ShowAppopenOnLoad = true;
  bool TestAds = false;  // use Google's sample AdMob units instead of Admob
  BannerInfo BannerSettings;
  AdNetworkInfo Applovin;
  AdNetworkInfo Admob;

  void Read(RecordReader& r) {
    r.Read("ShowAppopenOnLoad", ShowAppopenOnLoad);
    r.Read("TestAds", TestAds);
    r.ReadObject("BannerSettings", BannerSettings);
    r.ReadObject("Applovin", Applovin);
    r.ReadObject("Admob", Admob);
  }
};

}  // namespace qv
