/*
 * Builds the buttons that reward panels share and wires what a press does, leaving the reward
 * itself to the caller through the adapter's completion event.
 */
#include "content/scenes/RewardButtons.h"

#include "engine/core/Ref.h"
#include "monetization/ads/RewardedAdAdapter.h"

namespace qv {

using namespace scenes;

ui::Button& videoButton(World& world, GameObject& parent, const ButtonDef& def, const char* placement) {
  ui::Button& b = button(world, parent, def);
  b.gameObject().addComponent<RewardedAdAdapter>().PlacementName = placement;
  b.onClick.addBinding(b.gameObject(), "RewardedAdAdapter", "CallRewardedAd");
  // Centres the mark 60 units in from the left edge: a 380-wide button puts it at x = -130.
  box(world, b.gameObject(), {.name = "Video", .position = {-def.size.x / 2 + 60, 0}, .size = {64, 64}, .sprite = "UI/Icon/Video", .raycastTarget = false});
  return b;
}

// Works only on a button made by videoButton, since the adapter is dereferenced without a check.
ui::UiEvent<>& videoReward(ui::Button& button) { return button.gameObject().getComponent<RewardedAdAdapter>()->OnRewardComplete; }

ui::Button& closeButton(World& world, GameObject& window, Vec2 at) {
  ui::Button& close = button(world, window, {.name = "Close", .position = at, .size = {140, 140}, .sprite = "UI/ButtonRound/Red"});
  box(world, close.gameObject(), {.name = "Icon", .size = {60, 60}, .sprite = "UI/Icon/Close", .raycastTarget = false});
  return close;
}

// The listener holds a Ref and looks the target up at each press, so a press after the target is
// gone does nothing.
void setActiveOnClick(ui::Button& button, GameObject& target, bool active) {
  button.onClick.addListener([to = Ref<GameObject>(target), active] {
    if (GameObject* o = to.get()) o->setActive(active);
  });
}

}  // namespace qv
