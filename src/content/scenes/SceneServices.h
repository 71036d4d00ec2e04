#pragma once
// Pieces that several scenes carry:
//   addExitPanel      the back key's exit question "ExitPanel" (exitScript on "Exit"): "Yes"
//                     quits, "No" closes it (ComponentOff)
//   panelPopup        scenes::popup with the art's rounded window ("UI/Window") as its window
//   titleLogo         the game's logo ("UI/Logo") with the title "Princess Dress Up" on its ribbon
//   addInternetNotice the banner "NoInternet" that CheckingConnections (on "InternetCheck") shows
//                     while the internet is missing; the check also mutes the sound then
#include "engine/scene/SceneAuthoring.h"

namespace qv {

class GameObject;
class World;

GameObject& panelPopup(World& world, GameObject& parent, const scenes::PopupDef& def);
// The logo object `art` centred at `y` with the title text object `title` as its child.
GameObject& titleLogo(World& world, GameObject& parent, const char* art, const char* title, float y);

void addExitPanel(World& world, GameObject& canvas);
void addInternetNotice(World& world, GameObject& canvas);

}  // namespace qv
