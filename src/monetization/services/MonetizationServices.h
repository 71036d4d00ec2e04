#pragma once
// The static services facade through which game code reaches the runtime. Six groups, each in its
// own header:
//
//   MonetizationServices::Ads         banners, medium rectangles, interstitials, rewarded, app-open
//   MonetizationServices::Analytics   events to the analytics services
//   MonetizationServices::Dispatcher  run an action on the main thread
//   MonetizationServices::Internet    availability and the no-internet panel
//   MonetizationServices::Remote      remote values and their defaults
//   MonetizationServices::SDK         the privacy-policy event, start-up, the policy page
//
// Every operation forwards at once and adds no state. Operations whose manager is not part of the
// build yet do nothing (reads return false or the type's zero value); each says so in its group.
namespace qv {

struct MonetizationServices {
  struct Ads;
  struct Analytics;
  struct Dispatcher;
  struct Internet;
  struct Remote;
  struct SDK;
};

}  // namespace qv

#include "monetization/services/MonetizationServicesAds.h"
#include "monetization/services/MonetizationServicesAnalytics.h"
#include "monetization/services/MonetizationServicesDispatcher.h"
#include "monetization/services/MonetizationServicesInternet.h"
#include "monetization/services/MonetizationServicesRemote.h"
#include "monetization/services/MonetizationServicesSDK.h"
