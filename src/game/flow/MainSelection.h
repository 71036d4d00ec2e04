#pragma once
// The hub's controller ("MainSelection-AB1" and "MainSelection"): the player's avatar, level,
// experience and coins; starting the picked event; the coin locks of the mode cards; the wheel,
// the sound switch and the links. Presses play one of the first three SoundsArray sources.
//
//   awake / start       Instance.claim(*this); Check = false; multi-touch off; FreeMode = true,
//                       FromMainSelection = false; MyPic and MyPic2 show Photos["PicNo" - 1] when
//                       "PicTrue" is 1, else Photos[0]; LevelNo shows "XplevelNo"; fillbar's fill
//                       tweens to "XpAmount" / 100 over 0.3 s; the settings panel's sound icon
//                       takes OnS / OffS (SettingPanel::soundPicture) until the hub goes
//   every frame         CoinsAre shows "TotalCoins" with at least two digits
//   SceneSelection(n)   click; EventSelected = ScenetoLoad = n, PopOnHandler = true; loads it a
//                       frame later
//   LoadButton          loads ScenetoLoad a frame later
//   LoadSelectedScene   ScenetoLoad = EventSelected, loaded a frame later; at once "GamePlay"
//                       {theme: "Start"} for the five versus scenes (AppMetrica_Calling)
//   GoToWheelPlay       loads "LuckyWheel"
//   LockedItems(price)  buys the pressed lock button (CoinLock.h); a click when bought
//   soundsclick         flips GameManager::SoundOn: listener volume 1 or 0, soundBtn OnS or OffS
//   YesRateApp, VisitSite, MoreGames  the store page, the privacy page, the developer page
//   ActivePressdBtnGlow disables AnimatorContent's animator
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/resource/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qv {

class MainSelection : public Script<MainSelection> {
 public:
  static void describe(OpTable<MainSelection>& ops);

  static inline Singleton<MainSelection> Instance;

  std::vector<Ref<AudioSource>> SoundsArray;  // at least 3 click sounds
  Ref<ui::Text> CoinsAre;
  Ref<ui::Text> LevelNo;
  std::vector<SpritePtr> Photos;  // avatar n is Photos[n - 1]
  Ref<ui::Image> MyPic;
  Ref<ui::Image> MyPic2;
  Ref<GameObject> fillbar;
  Ref<GameObject> AnimatorContent;
  Ref<GameObject> StartBtn;
  Ref<ui::Image> soundBtn;
  SpritePtr OnS;
  SpritePtr OffS;
  std::vector<std::string> LevelsNameToBeAssigned;  // one event scene per carousel page
  Ref<ui::Button> Objbtn;
  std::string ObjName;
  int count1 = 0;
  bool Check = false;

  static constexpr float kFillSeconds = 0.3f;

  void awake() override { Instance.claim(*this); }
  void start() override;
  void update() override;
  void onDestroy() override;
  void remapRefs(const CloneMap& map) override;

  void SceneSelection(const std::string& sceneName);
  void LoadButton();
  void LoadSelectedScene();
  void GoToWheelPlay();
  void soundsclick();
  void LockedItems(int price);
  void YesRateApp();
  void VisitSite();
  void MoreGames();
  void ActivePressdBtnGlow(int);
  void SoundsPlay();

  // "{0:00}": at least two digits.
  static std::string TwoDigits(int value);

 private:
  Routine LoadAfterAFrame();
};

}  // namespace qv
