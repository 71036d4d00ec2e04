#pragma once
// Buttons the reward panels share: a rewarded-video button, a round close button, and a press
// that shows or hides a panel.
#include "engine/core/Math.h"
#include "engine/scene/SceneAuthoring.h"
#include "engine/ui/UiEvent.h"

namespace qv {

// A button with a video mark that asks for a rewarded video of `placement`; bind the reward to
// videoReward(button).
ui::Button& videoButton(World& world, GameObject& parent, const scenes::ButtonDef& def, const char* placement);
// What runs once the button's video has been watched to its end.
ui::UiEvent<>& videoReward(ui::Button& button);
// A red round button with a cross.
ui::Button& closeButton(World& world, GameObject& window, Vec2 at);
// Pressing `button` shows (or hides) `target`.
void setActiveOnClick(ui::Button& button, GameObject& target, bool active);

}  // namespace qv
