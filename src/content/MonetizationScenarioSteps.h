#pragma once
// Scenario steps for the monetization runtime and its SDK stand-ins:
//
//   consent accept|reject|manage|PURPOSES  the player's answer on the consent form on screen
//                                 (PURPOSES: '0'/'1' per TCF purpose, e.g. 1111011111)
//   set-consent-region regulated|other     where the device is for the consent platform
//   remote-server FILE            the remote configuration's server values (a JSON object file,
//                                 relative to the scenario file) for the next fetch; without it
//                                 the launch serves the shipped data/RemoteConfigValues.json
//   remote-server-down on|off     while on, every fetch of this launch fails as a server error
//   expect-remote FIELD VALUE     a field of the live remote record, e.g. expect-remote InGameAd 45
//   expect-record SERVICE TYPE    a report of that type in SERVICE's outbox (start, ad_revenue,
//                                 third_party_sharing, consent, consent_form, ...)
//   expect-no-report SERVICE EVENT  no event report named EVENT in SERVICE's outbox
//   send-event NAME [KEY VALUE]   an analytics event through the services facade
//   report-ad-revenue PLATFORM FORMAT REVENUE  a paid impression to the analytics manager
//                                 (AppLovin|Admob, Interstitial|Rewarded|..., USD)
//   expect-time-scale SCALE       the game's time scale
//   expect-no-object PATH         no object, active or not, at PATH
//   show-internet-panel-if-required  what game code asks through the services facade
//   add-data-root DIR             a data folder searched before the others (relative to the
//                                 scenario file), for the next launch's configuration records
namespace qv {

class ScenarioSteps;

void addMonetizationScenarioSteps(ScenarioSteps& steps);

}  // namespace qv
