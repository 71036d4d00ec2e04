/*
 * Groups the SDK's events by ad kind behind static accessors, which return references to shared
 * objects so that subscribers and the code raising events meet on the same instance.
 */
#pragma once
// The MAX SDK stand-in's events (MaxSdk.h), raised on the SDK's thread.
#include <string>

#include "sdk/adsim/SdkEvent.h"
#include "sdk/max/MaxSdk.h"

namespace qv::max {

struct FullScreenAdEvents {
  sdk::SdkEvent<std::string, AdInfo> OnAdLoadedEvent;
  sdk::SdkEvent<std::string, ErrorInfo> OnAdLoadFailedEvent;
  sdk::SdkEvent<std::string, AdInfo> OnAdDisplayedEvent;
  // Carries the error together with the info of the attempted show, so a handler can still read
  // its placement.
  sdk::SdkEvent<std::string, ErrorInfo, AdInfo> OnAdDisplayFailedEvent;
  sdk::SdkEvent<std::string, AdInfo> OnAdHiddenEvent;
  sdk::SdkEvent<std::string, AdInfo> OnAdClickedEvent;
  sdk::SdkEvent<std::string, AdInfo> OnAdRevenuePaidEvent;
  sdk::SdkEvent<std::string, Reward, AdInfo> OnAdReceivedRewardEvent;  // rewarded only
  void Clear();
};

struct AdViewEvents {
  sdk::SdkEvent<std::string, AdInfo> OnAdLoadedEvent;
  sdk::SdkEvent<std::string, ErrorInfo> OnAdLoadFailedEvent;
  sdk::SdkEvent<std::string, AdInfo> OnAdClickedEvent;
  sdk::SdkEvent<std::string, AdInfo> OnAdRevenuePaidEvent;
  void Clear();
};

struct MaxSdkCallbacks {
  static sdk::SdkEvent<SdkConfiguration>& OnSdkInitializedEvent();
  static FullScreenAdEvents& Interstitial();
  static FullScreenAdEvents& Rewarded();
  static FullScreenAdEvents& AppOpen();
  static AdViewEvents& Banner();
  static AdViewEvents& MRec();
  // Drops the handlers of each group and of the initialized event; subscribers must register again
  // afterwards.
  static void Clear();
};

}  // namespace qv::max
