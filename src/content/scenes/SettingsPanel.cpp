#include "content/scenes/SettingsPanel.h"

#include "content/ContentPalette.h"
#include "content/scenes/RewardButtons.h"
#include "content/scenes/SceneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/flow/MainMenu.h"
#include "game/flow/SettingPanel.h"
#include "monetization/consent/ConsentPreferencesButton.h"

namespace qv {

using namespace scenes;

namespace {

using namespace palette;

constexpr float kWindowWidth = 860;
constexpr float kTop = 200, kBottom = 60;  // the heading's room above the rows, the margin below
constexpr Vec2 kRowButton{620, 150};
constexpr float kRowStep = 190;

// A wide button with a white icon on its left and its caption beside it.
ui::Button& rowButton(World& world, GameObject& parent, const char* name, float y, const char* face, const char* iconName,
                      const char* icon, const char* caption) {
  ui::Button& b = button(world, parent, {.name = name, .position = {0, y}, .size = kRowButton, .sprite = face});
  box(world, b.gameObject(), {.name = iconName, .position = {-kRowButton.x / 2 + 80, 0}, .size = {90, 90}, .sprite = icon, .raycastTarget = false});
  label(world, b.gameObject(), {.name = "Caption", .position = {50, 4}, .size = {440, 80}, .text = caption, .fontSize = type::kButton, .color = Color::white(), .bold = true});
  return b;
}

}  // namespace

GameObject& addSettingsPanel(World& world, GameObject& canvas, const SettingsPanelDef& def) {
  // The heading, then one row per setting (sound in the hubs, the policy, the consent choices).
  const int rows = def.soundOp ? 3 : 2;
  const Vec2 size{kWindowWidth, kTop + kRowStep * static_cast<float>(rows) + kBottom};
  GameObject& panel = panelPopup(world, canvas, {.name = "SettingsPanel", .size = size});
  GameObject& window = panel.transform().find("Window")->gameObject();
  const float top = size.y / 2;
  label(world, window, {.name = "Heading", .position = {0, top - 110}, .size = {560, 100}, .text = "Settings", .fontSize = type::kTitle, .color = kPlum, .bold = true});
  setActiveOnClick(closeButton(world, window, {size.x / 2 - 80, top - 80}), panel, false);

  float y = top - kTop - kRowStep / 2;
  if (def.soundOp) {
    GameObject& row = world.create("SoundRow", &window);
    row.addComponent<SettingPanel>();
    ui::Button& sound = rowButton(world, row, "SoundSwitch", y, "UI/Button/Purple", MainMenu::kSoundObject, MainMenu::kSoundOnPicture, "Sound");
    sound.onClick.addBinding(*def.controller, def.component, def.soundOp);
    // Shown anew, the row's SettingPanel gives the icon the switch's new state.
    setActiveOnClick(sound, row, false);
    setActiveOnClick(sound, row, true);
    y -= kRowStep;
  }
  rowButton(world, window, "PolicyButton", y, "UI/Button/Purple", "Icon", "UI/Icon/Privacy", "Privacy policy")
      .onClick.addBinding(*def.controller, def.component, def.policyOp);
  y -= kRowStep;

  GameObject& choices = world.create("PrivacyChoices", &window);
  ui::Button& form = rowButton(world, choices, "ChoicesButton", y, "UI/Button/Pink", "Icon", "UI/Icon/Check", "Privacy choices");
  auto& consent = form.gameObject().addComponent<ConsentPreferencesButton>();
  consent.buttonParent = &choices;
  form.onClick.addBinding(form.gameObject(), "ConsentPreferencesButton", "OpenSettings");
  return panel;
}

}  // namespace qv
