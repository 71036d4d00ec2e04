#pragma once
// What a wheel sector pays, and the descriptions a wheel is built from. Every kind pays coins.
#include <string>

#include "engine/core/Math.h"
#include "engine/resource/Sprite.h"

namespace qv {

enum class RewardEnum : int { None = 0, Gold = 1, Life = 2, Energy = 3, Gem1 = 4, Gem2 = 5, Gem3 = 6, Gem4 = 7, Money = 8 };

// One sector as the scene describes it.
struct PieceFeatures {
  RewardEnum rewardCategory = RewardEnum::Gold;
  Color backgroundColor = Color::white();
  SpritePtr backgroundSprite;
  SpritePtr rewardIcon;  // filled from the category icons when the wheel is built
  int rewardAmount = 0;
  int rewardChance = 0;  // 0..100: threshold of the controlled draw
  SpritePtr confetiIcon;
};

struct CategoryIcons {
  RewardEnum category = RewardEnum::None;
  SpritePtr rewardIcon;
};

}  // namespace qv
