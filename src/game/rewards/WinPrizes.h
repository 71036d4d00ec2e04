#pragma once
// The prize-card panel: face-down cards with coin amounts; the player picks one, watches a
// rewarded video (its completion calls AddCoinsAsReward.AddPrizesReward) and gets its coins.
//
//   enabled      the player's avatar in MyPic; the amounts dealt anew among the cards (when
//                shuffleAmounts); the video button locked and half transparent; no glow
//   PrizeGet(k)  card k glows and flips; its amount (child 1's text) becomes the pending prize
//                (AddCoinsAsReward.PrizeAmnt; a text that is not a number grants nothing and logs);
//                the video button usable, opaque and pulsing; every card button locked
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resource/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace qv {

class WinPrizes : public Script<WinPrizes> {
 public:
  static void describe(OpTable<WinPrizes>& ops);

  std::vector<Ref<ui::Button>> GlowArray;  // child 0: the glow, child 1: the amount text
  std::vector<Ref<GameObject>> FlipCards;  // one per card, with "FlipCardOpen" and "FlipClose"
  Ref<ui::Button> watchvidoebtn;           // child 0: an image
  Ref<ui::Image> MyPic;
  std::vector<SpritePtr> Photos;  // the avatars, avatar n is Photos[n - 1]
  bool shuffleAmounts = true;

  void onEnable() override;
  void remapRefs(const CloneMap& map) override;

  void PrizeGet(int card);

 private:
  void SetVideoButton(bool usable);
};

}  // namespace qv
