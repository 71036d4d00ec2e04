#pragma once
// The hub's profile: the avatar in the top bar opens the profile panel (statistics, style tag,
// level), whose avatar button opens the avatar list (twelve avatars, 2 to 12 locked until the gift
// box opens them in order).
namespace qv {

class GameObject;
class MainSelection;
class World;

void addProfilePanels(World& world, GameObject& canvas, MainSelection& hub);

}  // namespace qv
