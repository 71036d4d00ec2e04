#pragma once
// The runtime's start-up, run by the engine's start-up hooks without any scene code.
//
//   Activate            before the first scene: count the launch ("Session Count : N"), start
//                       AppMetrica.
//   OnGameInitialized   after the first scene has loaded: Initialize when SDKConfiguration's
//                       AutoInitialize is set.
//   Initialize          "Initializing QVMonetization v5.2.0"; the persistent "MonetizationObject"
//                       with its MonetizationRunner; the screen never sleeps; remote defaults;
//                       the privacy-policy panel.
//   LoadPrivacyPolicyPanel  personalised ads assumed until consent says otherwise; accepted
//                       before: OnAccepted at once; else the panel, with OnAccepted subscribed.
//   OnAccepted          waits (1 s real-time steps, main thread never blocked) until the internet
//                       is reachable, starts analytics, then InitAds after 1 s and GatherConsent
//                       after 2 s of real time.
//
// States: not started → started → waiting for the policy → accepted → analytics ready → ads and
// consent started. A relaunch repeats all but the panel. Main thread only.
namespace qv {

class MonetizationInitializeOnLoad {
 public:
  MonetizationInitializeOnLoad() = delete;

  static void Activate();
  static void OnGameInitialized();
  static void Initialize();
  static void LoadPrivacyPolicyPanel();
  static void OnAccepted();
  static void InitAds();
  static void GatherConsent();
  static void SetDefaultRemoteValues();
  static void VisitPrivacyPolicy();

  // True once OnAccepted has found the internet and started analytics in this run.
  static bool AnalyticsStarted();
  // Back to "not started" for a new launch in the same process (the harness's restart, tests):
  // runtime queues, subscriptions and flags.
  static void ResetForLaunch();
};

}  // namespace qv
