#pragma once
// Steps shared by the two layouts of the versus description panel (MultiDescriptionPanel and
// MultiDescriptionPanelABTest): the player's avatar on the card, the cards sliding in, the bars'
// fill draws and the hand-over to the opponent search. Missing references are skipped.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"

namespace qv::description {

// The round controller's MyPhoto shows MyProfilePhotos["PicNo" - 1] when "PicTrue" is 1, else
// MyProfilePhotos[0]; MyPhoto on, MyDefaultPhoto off. Nothing without a running controller.
void showPlayerAvatar();

// Where a card and its children 1 and 2 come to rest.
struct CardSlide {
  Vec3 card, child1, child2;
};
// Tweens the card to its place, then its child 1, then its child 2, each over `seconds` with
// `ease`; `done` runs when child 2 is in place (at once when the card is missing).
void slideCard(const Ref<GameObject>& card, const CardSlide& to, float seconds, Ease ease,
               std::function<void()> done = {});

// Tweens the image's fill amount from its current value to current + amount over 1 s.
void addFill(const Ref<ui::Image>& bar, float amount);

// The bars' values for "MultiLevelPlayed" = played: the player's, played / 7 (0.05 shown when
// nothing is played), and the opponent's draw, uniform in 0.1..0.9 once the player's passes 0.85,
// else in player's + 0.1 .. + 0.2.
struct BarValues {
  float barvalur = 0;  // played / 7
  float shown = 0;     // what the player's bar gains: barvalur, or 0.05 when played is 0
  float other = 0;     // the opponent's draw
};
BarValues drawBarValues(int played);

// When GameManager::DescriptionBool is set: clears it and starts the round controller's opponent
// search (CallIconCouroutin). Returns whether it handed over.
bool handOverToSearch();

}  // namespace qv::description
