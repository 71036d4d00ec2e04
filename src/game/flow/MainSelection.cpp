#include "game/flow/MainSelection.h"

#include <cstdlib>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTweens.h"
#include "game/analytics/AppMetrica_Calling.h"
#include "game/flow/CoinLock.h"
#include "game/flow/GameLinks.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SettingPanel.h"
#include "game/state/GameManager.h"
#include "game/state/StoredKeys.h"

namespace qv {

void MainSelection::describe(OpTable<MainSelection>& ops) {
  ops.add("SceneSelection", &MainSelection::SceneSelection);
  ops.add("LoadButton", &MainSelection::LoadButton);
  ops.add("LoadSelectedScene", &MainSelection::LoadSelectedScene);
  ops.add("GoToWheelPlay", &MainSelection::GoToWheelPlay);
  ops.add("soundsclick", &MainSelection::soundsclick);
  ops.add("LockedItems", &MainSelection::LockedItems);
  ops.add("YesRateApp", &MainSelection::YesRateApp);
  ops.add("VisitSite", &MainSelection::VisitSite);
  ops.add("MoreGames", &MainSelection::MoreGames);
  ops.add("ActivePressdBtnGlow", &MainSelection::ActivePressdBtnGlow);
}

// Covers the Ref fields only; Photos, OnS and OffS are SpritePtr fields and are not remapped here.
void MainSelection::remapRefs(const CloneMap& map) {
  for (auto& s : SoundsArray) s.remap(map);
  CoinsAre.remap(map);
  LevelNo.remap(map);
  MyPic.remap(map);
  MyPic2.remap(map);
  fillbar.remap(map);
  AnimatorContent.remap(map);
  StartBtn.remap(map);
  soundBtn.remap(map);
  Objbtn.remap(map);
}

void MainSelection::start() {
  Check = false;
  Instance.claim(*this);
  Input::setMultiTouchEnabled(false);
  GameManager& session = GameManager::Instance();
  session.FreeMode = true;
  session.FromMainSelection = false;
  // The settings panel's sound icon shows this hub's two pictures.
  SettingPanel::soundPicture = [self = Ref<MainSelection>(*this)](bool soundOn) -> SpritePtr {
    const MainSelection* hub = self.get();
    return hub ? (soundOn ? hub->OnS : hub->OffS) : nullptr;
  };

  if (!Photos.empty()) {
    size_t avatar = 0;
    if (Prefs::getInt(keys::PicTrue, 0) == 1) {
      const int picNo = Prefs::getInt(keys::PicNo, 0);
      if (picNo >= 1 && picNo <= static_cast<int>(Photos.size())) {
        avatar = static_cast<size_t>(picNo - 1);
      } else {
        Log::write(LogLevel::Warning, "\"PicNo\" " + std::to_string(picNo) + " is not an avatar; showing the first");
      }
    }
    for (ui::Image* pic : {MyPic.get(), MyPic2.get()}) {
      if (pic) pic->sprite = Photos[avatar];
    }
  }
  if (ui::Image* pic = MyPic.get()) pic->setEnabled(true);

  if (ui::Text* level = LevelNo.get()) level->text = std::to_string(Prefs::getInt(keys::XplevelNo, 0));
  if (GameObject* bar = fillbar.get()) {
    if (auto* image = bar->getComponent<ui::Image>()) {
      ui::UiTweens::fillAmount(*image, static_cast<float>(Prefs::getInt(keys::XpAmount, 0)) / 100.f, kFillSeconds);
    }
  }
}

void MainSelection::onDestroy() {
  SettingPanel::soundPicture = nullptr;
}

std::string MainSelection::TwoDigits(int value) {
  // Widened before taking the magnitude, because the lowest int has no positive counterpart in
  // int. The sign is put back after padding, so 5 gives "05", -5 gives "-05" and 123 stays "123".
  const long long magnitude = std::llabs(static_cast<long long>(value));
  std::string digits = std::to_string(magnitude);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

void MainSelection::update() {
  // Read from Prefs every frame, so a purchase or reward shows up without anyone having to notify
  // the hub.
  if (ui::Text* coins = CoinsAre.get()) coins->text = TwoDigits(Prefs::getInt(keys::TotalCoins, 0));
}

void MainSelection::SoundsPlay() {
  const int i = Random::range(0, 3);
  // A drawn index beyond the array plays nothing.
  if (i < static_cast<int>(SoundsArray.size())) {
    if (AudioSource* click = SoundsArray[i].get()) click->play();
  }
}

void MainSelection::SceneSelection(const std::string& sceneName) {
  SoundsPlay();
  GameManager& session = GameManager::Instance();
  // The session fields are filled before the routine starts, since the routine takes no argument
  // and finds its target in ScenetoLoad.
  session.EventSelected = sceneName;
  session.PopOnHandler = true;
  session.ScenetoLoad = session.EventSelected;
  startRoutine(LoadAfterAFrame());
}

// Sets no target itself: it loads whatever ScenetoLoad already holds.
void MainSelection::LoadButton() { startRoutine(LoadAfterAFrame()); }

void MainSelection::LoadSelectedScene() {
  GameManager& session = GameManager::Instance();
  // Copies the earlier pick into the field that LoadAfterAFrame reads; without this the routine
  // would load the previous target.
  session.ScenetoLoad = session.EventSelected;
  startRoutine(LoadAfterAFrame());
  AppMetrica_Calling::SendEvent_MainSelection(session.EventSelected, "Start");
}

Routine MainSelection::LoadAfterAFrame() {
  co_await NextFrame{};
  // ScenetoLoad is read after the wait, not when the routine is started, so a change made during
  // that frame decides which scene loads.
  SceneManager::current().loadScene(GameManager::Instance().ScenetoLoad);
}

void MainSelection::GoToWheelPlay() { SceneManager::current().loadScene(sceneNames::LuckyWheel); }

void MainSelection::soundsclick() {
  GameManager& session = GameManager::Instance();
  session.SoundOn = !session.SoundOn;
  // The flag is flipped first, so the volume and the icon both follow the new value.
  AudioListener::setVolume(session.SoundOn ? 1.f : 0.f);
  if (ui::Image* icon = soundBtn.get()) icon->sprite = session.SoundOn ? OnS : OffS;
}

void MainSelection::LockedItems(int price) {
  // The handler receives only a price, so the lock itself is taken from the event system's current
  // selection. A missing selection, or one without a Button, ends the call before anything is
  // recorded or bought.
  GameObject* pressed = ui::EventSystem::current().currentSelectedGameObject();
  ui::Button* lock = pressed ? pressed->getComponent<ui::Button>() : nullptr;
  if (!lock) {
    Log::write(LogLevel::Warning, "LockedItems: no lock button is pressed");
    return;
  }
  // Recorded before the purchase is tried, so the fields name the last pressed lock even when Buy
  // returns something other than Bought. A negative price leaves them unchanged.
  if (price >= 0) {
    Objbtn = lock;
    ObjName = pressed->name();
    count1 = price;
  }
  if (CoinLock::Buy(*pressed, price) == CoinLock::Result::Bought) SoundsPlay();
}

void MainSelection::YesRateApp() {
  SoundsPlay();
  Application::openURL(GameLinks::get(GameLinks::RateApp));
}

void MainSelection::VisitSite() { Application::openURL(GameLinks::get(GameLinks::PrivacyPolicy)); }

void MainSelection::MoreGames() {
  SoundsPlay();
  Application::openURL(GameLinks::get(GameLinks::DeveloperPage));
}

void MainSelection::ActivePressdBtnGlow(int) {
  if (GameObject* content = AnimatorContent.get()) {
    if (auto* animator = content->getComponent<Animator>()) animator->setEnabled(false);
  }
}

}  // namespace qv
