#pragma once
// "LuckyWheel": the eight-sector wheel with its pointer, the header's top prize "HeaderPrize"
// (the wheel's highest sector), the spin button under its video lock, the first-spin note "Hint"
// (FreeSpinHint), the prize popup with the doubled claim, the one coin counter "CoinBar" (text
// "CoinBarCoinText", also the wheel's counting counter), the timed rewards "FreeSpinTimer" and
// "GiftTimer" above the banner's strip, and the home button.
namespace qv {

class World;

void buildLuckyWheelScene(World& world);

}  // namespace qv
