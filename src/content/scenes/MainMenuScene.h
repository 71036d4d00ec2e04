#pragma once
// Builder of the "MainMenu" scene:
//   "Play" with its fill "Bar"; round buttons "sound" (bag/On, bag/Off), "Privacy", "Rate", "More",
//   "Settings" with its "SettingsPanel" (SettingsPanel.h, no sound row: the menu's switch is beside it);
//   the video-channel button "YouTube" with "CoinsParticle" and "CoinSound";
//   "PrivacyPopup" (PopUps[0]: "Visit", "Accept") and "ExitPopup" (PopUps[1], the back key):
//   "Yes" plays the popup's "Sad" state, "No" its "Happy" state; each face's state ends after 1 s
//   with the MoodScript call that leaves or stays.
namespace qv {

class World;

void buildMainMenuScene(World& world);

}  // namespace qv
