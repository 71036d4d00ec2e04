#pragma once
// What the ad SDK stand-ins do, per network ("max", "admob") and format: whether loads fill, no-fill
// or fail and with which code, how long loads and start-up take, what an impression pays, the
// country the SDK reports, how a full-screen ad counts down, and how often its reward event comes
// and in which order with the ad's hidden event.
//
// The shipped profile is a data file ("AdSdkProfiles" under the data roots, see
// data/AdSdkProfiles.json); a run may load another file, and scenario steps change single entries.
// A file that does not parse is refused with one log line and the profile stays as it was; an entry
// with an unknown network, format or outcome is skipped with one log line.
//
//   { "max":   { "initSeconds": 1, "countryCode": "US", "adSource": "AppLovin", "rewardOrder": "hidden-first",
//                "formats": { "Interstitial": { "outcome": "fill", "loadSeconds": 0.5, "revenue": 0.012 },
//                             "Rewarded": { "outcome": "fail", "code": -1009 } } },
//     "admob": { ... "revenue" in micros ... } }
//
// Safe to call from any thread (the SDK threads read it at every load).
#include <array>
#include <string>
#include <string_view>

namespace qv::sdk {

enum class AdKind { Interstitial = 0, Rewarded = 1, AppOpen = 2, Banner = 3, MRec = 4 };
enum class AdOutcome { Fill, NoFill, Fail };
// When a rewarded ad watched to its end raises its reward events (MAX gives no order):
//   RewardFirst  at the end of the countdown, before the player closes the ad and it is hidden
//   HiddenFirst  after the hidden event, once the player has closed the ad
//   NoReward     never: the ad is hidden with no reward at all
enum class RewardOrder { RewardFirst, HiddenFirst, NoReward };

// "Interstitial", "Rewarded", "AppOpen", "Banner", "MRec" (also accepted in lower case).
bool parseAdKind(std::string_view text, AdKind& out);
std::string_view adKindName(AdKind kind);
// "fill", "nofill", "fail".
bool parseAdOutcome(std::string_view text, AdOutcome& out);
// "reward-first", "hidden-first", "no-reward".
bool parseRewardOrder(std::string_view text, RewardOrder& out);
std::string_view rewardOrderName(RewardOrder order);

struct AdFormatProfile {
  AdOutcome outcome = AdOutcome::Fill;
  int code = 0;              // the load error's code for NoFill and Fail (0: the SDK's own no-fill code)
  double loadSeconds = 0.5;  // from the load call to its event
  double revenue = 0;        // per impression: USD for MAX, micros for AdMob
};

struct AdNetworkProfile {
  bool initSucceeds = true;
  double initSeconds = 1.0;
  std::string countryCode = "US";
  std::string adSource;               // the network name reported with an impression
  double countdownSeconds = 5.0;      // a full-screen ad's countdown (the reward's wait)
  double closeButtonSeconds = 2.0;    // until the close button appears
  int rewardEvents = 1;               // reward events per completed rewarded ad (real SDKs repeat)
  RewardOrder rewardOrder = RewardOrder::RewardFirst;  // read by the MAX stand-in only: AdMob pays
                                                       // through its listener before dismissing
  double refreshSeconds = 30.0;       // banner and MRec auto refresh
  std::array<AdFormatProfile, 5> formats{};

  const AdFormatProfile& format(AdKind kind) const { return formats[static_cast<size_t>(kind)]; }
  AdFormatProfile& format(AdKind kind) { return formats[static_cast<size_t>(kind)]; }
};

class AdProfiles {
 public:
  AdProfiles() = delete;

  // "max" or "admob"; false for any other name.
  static bool knownNetwork(std::string_view network);
  // A copy of the network's current profile (the built-in one for an unknown name).
  static AdNetworkProfile get(std::string_view network);
  static void set(std::string_view network, const AdNetworkProfile& profile);
  // One format's outcome; false for an unknown network.
  static bool setOutcome(std::string_view network, AdKind kind, AdOutcome outcome, int code);
  // The rewarded ads' reward order; false for an unknown network.
  static bool setRewardOrder(std::string_view network, RewardOrder order);
  // Replaces the profiles with the defaults, then applies `json`; on a parse error nothing
  // changes and `error` says why.
  static bool loadText(std::string_view json, std::string& error);
  // loadText of a file; false with one log line when it cannot be read or parsed.
  static bool loadFile(const std::string& path);
  // The built-in profiles: everything fills.
  static void reset();
};

}  // namespace qv::sdk
