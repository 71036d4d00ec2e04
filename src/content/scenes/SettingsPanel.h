#pragma once
// The settings panel of the main menu and the hubs, "SettingsPanel" (a popup), opened by the
// round "Settings" control of their bottom rows:
//
//   SoundRow        (the hubs) the sound switch "SoundRow/SoundSwitch", its icon "sound"; the
//                   row carries SettingPanel, so the icon shows the switch's state whenever the
//                   panel opens, and after each press (the row is shown anew)
//   PolicyButton    the privacy-policy page
//   PrivacyChoices  the consent-preferences button "PrivacyChoices/ChoicesButton"; the row shows
//                   only where the regulation asks for it (ConsentPreferencesButton)
//   Close           closes the panel
#include "engine/scene/SceneAuthoring.h"

namespace qv {

class GameObject;
class World;

struct SettingsPanelDef {
  GameObject* controller = nullptr;  // the scene's menu controller, which the buttons call
  const char* component = nullptr;   // its component name ("MainMenu", "MainSelection")
  const char* policyOp = nullptr;    // opens the privacy-policy page
  const char* soundOp = nullptr;     // switches the sound; nullptr: no sound row
};

// Returns the panel (closed).
GameObject& addSettingsPanel(World& world, GameObject& canvas, const SettingsPanelDef& def);

}  // namespace qv
