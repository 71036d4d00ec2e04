#pragma once
// The hub's card shuffle: it deals the event for the player, in a fixed rotation within a run.
// On the object of its own animator (the shuffle's end event calls ShufflingComplete).
//
//   start              ChangeBtn shown only when "FirstCheck" is 1
//   ShufflingComplete  "FirstCheck" 1: SceneSeq + 1 (kRotation, 5, wraps to 0), EventSelected =
//                      LevelsNameToBeAssigned[SceneSeq], LastCard and CardBtn show Cards[SceneSeq],
//                      ChangeBtn interactive; otherwise entry 0 and Cards[0]. Then CardBtn, the
//                      hub's StartBtn and Startbtn are shown
//   Changebtnpresed    ChangeBtn not interactive;  GiveRewardOfScene  the animator enabled,
//                      rebound and "Cards2" played (a new shuffle)
//   PickDealtEvent     EventSelected = the dealt card's event (nothing before the first deal); the
//                      shuffle's Play button and its card call it before they load, so the surprise
//                      box beside the shuffle, which writes EventSelected too, never changes what
//                      they start
// So the events come 1, 2, 3, 4, 0, 1, ... within a run, and entry 0 until a versus round has been
// finished. Lists shorter than five are refused with one log line.
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resource/Sprite.h"
#include "engine/ui/Image.h"
#include "game/studio/DressUpTheme.h"

namespace qv {

class CardsShuffle : public Script<CardsShuffle> {
 public:
  static void describe(OpTable<CardsShuffle>& ops);

  Ref<ui::Image> LastCard;
  Ref<GameObject> Startbtn;
  Ref<GameObject> CardBtn;
  Ref<GameObject> ChangeBtn;
  std::vector<SpritePtr> Cards;  // one per event
  std::vector<std::string> LevelsNameToBeAssigned;

  static constexpr int kRotation = int(std::size(kDressUpThemes));  // one per theme
  static constexpr const char* kShuffleState = "Cards2";

  void start() override;
  void remapRefs(const CloneMap& map) override;

  void ShufflingComplete();
  void Changebtnpresed();
  void GiveRewardOfScene();
  void PickDealtEvent();

 private:
  int dealt_ = -1;  // the entry of the card on show; -1 before the first deal
};

}  // namespace qv
