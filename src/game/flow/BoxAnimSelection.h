#pragma once
// The hub's surprise box: it picks the event for the player. On the object of the box's animator
// (its animation events call PlaySelectedSceneAnim and StartBtnAppear).
//
//   start                  SceneNo = a draw from 1 to kEvents (5) when "FirstCheck" is 1, else 1;
//                          EventSelected = LevelsNameToBeAssigned[SceneNo - 1] (logged
//                          "Scene is   <name>"); the animator enabled, "BoxAppear" played
//   PlaySelectedSceneAnim  (the box opens) plays SceneClip[SceneNo - 1]
//   StartBtnAppear         shows StartBtn and its first child; ScenetoLoad = EventSelected
//   ChangeSceneCard(n)     no = n;  GiveRewardOfScene: the animator off, only
//                          SelectedSceneGlow[no - 1] shown, ChangeBtns[no - 1] hidden,
//                          EventSelected = LevelsNameToBeAssigned[no - 1]
//   PickShownEvent         EventSelected = the event the box stands for (the drawn one, or the one
//                          a thumbnail chose since); the box's Play button calls it before it loads,
//                          so the card shuffle beside the box, which writes EventSelected too when it
//                          deals, never changes what that button starts
// Numbers outside the lists are refused with one log line.
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/studio/DressUpTheme.h"

namespace qv {

class BoxAnimSelection : public Script<BoxAnimSelection> {
 public:
  static void describe(OpTable<BoxAnimSelection>& ops);

  int SceneNo = 1;
  int no = 0;
  Ref<GameObject> BoxSelection;  // the animated box (its animator)
  Ref<GameObject> StartBtn;
  std::vector<std::string> SceneClip;  // one animation state per event
  std::vector<Ref<GameObject>> ChangeBtns;
  std::vector<Ref<GameObject>> SelectedSceneGlow;
  std::vector<std::string> LevelsNameToBeAssigned;

  static constexpr const char* kAppearState = "BoxAppear";
  static constexpr int kEvents = int(std::size(kDressUpThemes));  // one per theme

  void start() override;
  void remapRefs(const CloneMap& map) override;

  void ChangeSceneCard(int n);
  void GiveRewardOfScene();
  void PlaySelectedSceneAnim();
  void StartBtnAppear();
  void PickShownEvent();

 private:
  int shownEvent_ = 1;  // 1-based: SceneNo, then the last thumbnail chosen
};

}  // namespace qv
