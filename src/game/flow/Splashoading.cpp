#include "game/flow/Splashoading.h"

#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/device/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/state/GameManager.h"
#include "game/state/StoredKeys.h"

namespace qv {

void Splashoading::start() {
  intance.claim(*this);
  Screen::setSleepTimeout(Screen::NeverSleep);
  Prefs::setInt(keys::FirstCheck, 0);
  GameManager::Instance().SceneSeq = 0;
  GameManager::Instance().SelectionABTest = 2;
  Input::setMultiTouchEnabled(false);
  isOK = false;
  Prefs::setInt(keys::ShowAppOpen, Prefs::hasKey(keys::ShowAppOpen) ? 1 : 0);
}

void Splashoading::LoadingFill() { StartGameOnIntance(); }

void Splashoading::StartGameOnIntance() {
  if (intance) intance->startRoutine(intance->StartGame());
}

Routine Splashoading::StartGame() {
  co_await WaitSeconds{2.f};
  isOK = true;
  GameObject* bar = Bar.get();
  ui::Image* image = bar ? bar->getComponent<ui::Image>() : nullptr;
  // Captures nothing, so the tween can call it after this routine has ended. The event is set
  // before the load so that the hub can read it.
  auto openHub = [] {
    GameManager::Instance().EventSelected = kDefaultEvent;
    SceneManager::current().loadScene(kHub);
  };
  if (!image) {
    openHub();
    co_return;
  }
  ui::UiTweens::fillAmount(*image, 1.f, 2.f).setOnComplete(openHub);
}

}  // namespace qv
