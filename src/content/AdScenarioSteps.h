#pragma once
// Scenario steps of advertising, added to the runner's step table:
//
//   ads NETWORK FORMAT fill|nofill|fail [CODE]   what the ad SDK stand-in NETWORK (max, admob)
//                                     does from now on with FORMAT (Interstitial, Rewarded,
//                                     AppOpen, Banner, MRec); CODE: the load error's code (default:
//                                     the network's own no-fill code), e.g. ads max Rewarded fail -1009
//   ad-close                          the player closes the full-screen ad on screen
//   ad-complete                       the player watches the ad on screen to its end, then closes it
//   expect-ad FORMAT                  a full-screen ad of FORMAT is on screen
//   expect-no-ad                      no full-screen ad is on screen
//   expect-banner shown|hidden        a banner is on screen, or none is
//   expect-mrec shown|hidden          the same for medium rectangles
//   call PATH OPERATION [ARG]         the named operation of a behaviour on the object at PATH, as a
//                                     button bound to it would (ARG: a number or a text)
//
// `ads` lasts until the next launch (`restart` starts from the profile file again). Unknown
// networks, formats or outcomes are refused before the scenario runs.
namespace qv {

class ScenarioSteps;

void addAdScenarioSteps(ScenarioSteps& steps);

}  // namespace qv
