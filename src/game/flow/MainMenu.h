#pragma once
// The main menu scene's controller: play bar, sound switch, privacy popup, links, back-key exit
// with its two faces. Every action but the sound switch plays a click sound first (SoundsPlay).
//
//   start        multi-touch off, banner requested, instance = this
//   Play         Playbtn off; Bar's fill tweens to 1 over 2.5 s, then "MainSelection" loads
//   SoundOnOff   flips GameManager::SoundOn: listener volume 0 or 1 and the picture "bag/Off" or
//                "bag/On" on the object named "sound"
//   PrivacyClick / AcceptPrivacy   show / hide PopUps[0]
//   VisitSite, YesRateApp, MoreGm  open the privacy page, the rating page, the developer page
//   back key     (on release) shows PopUps[1], the exit popup
//   NoExit       hides PopUps[1] and `happy`;  YesExit hides `sad` and quits
//                (both called by the faces' animations through MoodScript)
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace qv {

class MainMenu : public Script<MainMenu> {
 public:
  static void describe(OpTable<MainMenu>& ops);

  static inline Singleton<MainMenu> instance;

  std::vector<Ref<GameObject>> PopUps;         // 0: privacy popup, 1: exit popup
  std::vector<Ref<AudioSource>> SoundsArray;   // at least 3 click sounds
  Ref<ui::Image> Bar;
  Ref<ui::Button> Playbtn;
  Ref<GameObject> sad;
  Ref<GameObject> happy;

  static constexpr float kPlayFillSeconds = 2.5f;
  static constexpr const char* kSoundObject = "sound";
  static constexpr const char* kSoundOnPicture = "bag/On";
  static constexpr const char* kSoundOffPicture = "bag/Off";

  void start() override;
  void update() override;
  void remapRefs(const CloneMap& map) override;

  void Play();
  void SoundOnOff();
  void PrivacyClick();
  void AcceptPrivacy();
  void VisitSite();
  void YesRateApp();
  void MoreGm();
  void YesExit();
  void NoExit();
  void SoundsPlay();

 private:
  void showPopUp(size_t index, bool show);
};

}  // namespace qv
