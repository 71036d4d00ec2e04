#pragma once
// The advertising of a dress-up scene: the in-game ad timer with its hidden "Loading Ad in N"
// label and backdrop "LoadingAdBg", which shows an MRec while it counts down (BigBannerLoading)
// and closes itself with the count (LoadingAdCounter). The video locks of the item grids are placed with the other locks
// (DressUpLocks.h).
namespace qv {
class GameObject;
class World;
}  // namespace qv

namespace qv::dressup {

void placeDressUpAds(World& world, GameObject& canvas);

}  // namespace qv::dressup
