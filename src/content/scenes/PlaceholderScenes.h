#pragma once
// Minimal scenes for the names of the build table whose own content comes with their subsystems:
// a title each, so that every route of the game reaches a scene of the build.
//   "LuckyWheel"
namespace qv {

class World;

void buildLuckyWheelScene(World& world);

}  // namespace qv
