#pragma once
// The congratulation panel with its gift box, for the dress-up scenes: the box, the coin card
// whose reveal animation drives the reward display, the coin bursts into the coin bar, the
// experience bar, the doubled reward and the continue button, and the avatar offer with its
// rewarded video. Inactive until the round's end opens it; the round's figures come from the
// scene's dress-up controller.
namespace qv {

class GameObject;
class World;

// Returns the panel ("Congo").
GameObject& addGiftBoxPanel(World& world, GameObject& canvas);

}  // namespace qv
