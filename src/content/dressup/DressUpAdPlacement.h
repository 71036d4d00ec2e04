#pragma once
// The advertising of a dress-up scene: the in-game ad timer with its hidden "Loading Ad in N"
// label and backdrop, and a rewarded-video lock on the item before the last of the first category (three
// videos open it; the count is stored under the lock's name).
#include <string>

namespace qv {
class GameObject;
class World;
}  // namespace qv

namespace qv::dressup {

void placeDressUpAds(World& world, GameObject& canvas, GameObject& lockedItem, const std::string& lockName);

}  // namespace qv::dressup
