#pragma once
// Pieces that several scenes carry:
//   addExitPanel      the back key's exit question "ExitPanel" (exitScript on "Exit"): "Yes"
//                     quits, "No" closes it (ComponentOff)
//   addInternetNotice the banner "NoInternet" that CheckingConnections (on "InternetCheck") shows
//                     while the internet is missing; the check also mutes the sound then
namespace qv {

class GameObject;
class World;

void addExitPanel(World& world, GameObject& canvas);
void addInternetNotice(World& world, GameObject& canvas);

}  // namespace qv
