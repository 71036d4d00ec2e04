#pragma once
// Stand-in for the Adjust SDK: start with token, environment and log level, ad revenue,
// third-party sharing, and the attribution callback.
//
// Reports go to the outbox of the service "adjust" (sdk/Outbox.h): {"type":"start"},
// {"type":"ad_revenue"}, {"type":"third_party_sharing"}. The app token is never reported; an
// empty token refuses the start (logged). Calls before the start are dropped with one log line.
// 1 s of engine time after the start the first attribution (organic) reaches the configuration's
// delegate on an Adjust thread (sdk/SdkClock.h); SetAttribution delivers a new one the same way.
//
// Safe to call from any thread.
#include "sdk/adjust/AdjustTypes.h"

namespace qv::adjust {

class Adjust {
 public:
  Adjust() = delete;

  static constexpr double kAttributionSeconds = 1.0;

  // A second start is ignored.
  static void InitSdk(const AdjustConfig& config);
  static bool IsStarted();
  static void TrackAdRevenue(const AdjustAdRevenue& adRevenue);
  static void TrackThirdPartySharing(const AdjustThirdPartySharing& sharing);

  // The attribution changes (as the server would report it); delivered at once on an Adjust thread.
  static void SetAttribution(const AdjustAttribution& attribution);
  // Back to not started.
  static void Reset();
};

}  // namespace qv::adjust
