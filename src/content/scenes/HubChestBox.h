#pragma once
// The A/B hub's curtains and chest box: on entering the hub the curtains ("Curtains", with
// CutainsMove) draw apart over 1 s and their animation's last event opens the chest box
// ("ChestBox", ChestBoxAB1): its animator, off until then, plays the lid's bounce once.
namespace qv {

class GameObject;
class World;

void addHubChestBox(World& world, GameObject& canvas);

}  // namespace qv
