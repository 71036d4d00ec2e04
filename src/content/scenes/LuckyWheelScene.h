#pragma once
// "LuckyWheel": the eight-sector wheel with its pointer, the spin button under its video lock, the
// prize popup with the doubled claim, the coin counters and the home button.
namespace qv {

class World;

void buildLuckyWheelScene(World& world);

}  // namespace qv
