#pragma once
// The event lists' controller ("SelectionFreeMode" uses the free-mode lists, every other scene
// the challenge lists). Presses play one of the first three SoundsArray sources (logged
// " Sound Played is = <i>").
//
//   start              Check = false; RightCounter = 1, LeftCounter = 3; each event whose level
//                      key reads 1 gets its button enabled and its lock overlay hidden; Content
//                      tweens to the local (3.5022, -1690.276) over 1 s (linear), then the scroll
//                      view on its parent is turned on; the rate-us handler (PopupHandler_ZK) on
//                      this object runs only when GameManager::PopOnHandler is true
//   every frame        CoinsAre shows "TotalCoins" with at least two digits
//   EventSelection(n)  click; PopOnHandler = true; EventNo = n
//   EventName(scene)   ScenetoLoad = scene; loads it at once
//   LeftClick / RightClick  move "Content1" and "Content2" 550 the opposite ways over 0.1 s, at
//                      most while the counter of that side is 2 or less (logged). A step aims one
//                      whole step from where the step before it aimed, not from where a list
//                      stands mid-move, so quick presses move the lists as far as the counters say
//   Home               loads "MainSelection";  MultiSelection  loads "SelectionMultiEvents"
//   YesRateApp         the rating page;  CrossFull / Crosshalf / CrossRate  hide PopUps[0..2]
//   LockedItems(price) buys the pressed lock overlay (CoinLock.h), which writes its level key;
//                      refused for too few coins, the unlock offer PopUps[1] opens once the
//                      not-enough mark has had its kOfferDelay, unless the lock is open by then
//   back key           (on release) loads "MainSelection"
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace qv {

class SelectionScene : public Script<SelectionScene> {
 public:
  static void describe(OpTable<SelectionScene>& ops);

  Ref<GameObject> Content;  // its parent holds the scroll view
  Ref<GameObject> Leftbtn;
  Ref<GameObject> Rightbtn;
  std::vector<Ref<GameObject>> PopUps;  // 0 full, 1 half, 2 rate
  std::vector<Ref<AudioSource>> SoundsArray;
  Ref<ui::Text> CoinsAre;
  bool Check = false;
  std::vector<Ref<GameObject>> FreeModeEvents_Array;  // lock overlays
  std::vector<Ref<ui::Button>> FreeModeEvents_ButtonArray;
  std::vector<std::string> FreeMode_LevelsName;
  std::vector<Ref<GameObject>> ChallengeModeEvents_Array;
  std::vector<Ref<ui::Button>> ChallengeModeEvents_ButtonArray;
  std::vector<std::string> Challenge_LevelsName;

  static constexpr Vec3 kContentEnd{3.5022f, -1690.276f, 0};
  static constexpr float kContentSeconds = 1.f;
  static constexpr float kStep = 550.f;
  static constexpr float kStepSeconds = 0.1f;
  static constexpr float kOfferDelay = 2.f;  // seconds, as long as the not-enough mark shows

  void start() override;
  void update() override;
  void remapRefs(const CloneMap& map) override;

  void EventSelection(int num);
  void EventName(const std::string& sceneName);
  void Home();
  void MultiSelection();
  void LeftClick();
  void RightClick();
  void YesRateApp();
  void CrossFull();
  void Crosshalf();
  void CrossRate();
  void LockedItems(int price);
  void ShowUnlockOffer();
  void SoundsPlay();

 private:
  Ref<GameObject> refusedLock_;  // the lock whose purchase the offer follows up
  void moveLists(float content1, float content2);
  void hidePopUp(size_t index);

  std::map<std::string, float> aimedX_;  // per list: where its last counted step ends
};

}  // namespace qv
