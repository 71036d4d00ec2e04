#pragma once
// The developer scene "TestAds": a button per ads-manager call and the reward count.
namespace qv {

class World;
void buildTestAdsScene(World& world);

}  // namespace qv
