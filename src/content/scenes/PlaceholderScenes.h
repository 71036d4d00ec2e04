#pragma once
// Minimal scenes for the names of the build table whose own content comes with their subsystems:
// a title each, so that every route of the game reaches a scene of the build.
//   "LuckyWheel"
//   "AdsTest"                the developer scene of the ads test panel
namespace qv {

class World;

void buildLuckyWheelScene(World& world);
void buildAdsTestScene(World& world);

}  // namespace qv
