#include "game/flow/MainMenu.h"

#include <string>

#include "engine/device/Application.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiTweens.h"
#include "game/flow/GameLinks.h"
#include "game/flow/SceneNames.h"
#include "game/state/GameManager.h"
#include "monetization/services/MonetizationServices.h"

namespace qv {

void MainMenu::describe(OpTable<MainMenu>& ops) {
  ops.add("Play", &MainMenu::Play);
  ops.add("SoundOnOff", &MainMenu::SoundOnOff);
  ops.add("PrivacyClick", &MainMenu::PrivacyClick);
  ops.add("AcceptPrivacy", &MainMenu::AcceptPrivacy);
  ops.add("VisitSite", &MainMenu::VisitSite);
  ops.add("YesRateApp", &MainMenu::YesRateApp);
  ops.add("MoreGm", &MainMenu::MoreGm);
  ops.add("YesExit", &MainMenu::YesExit);
  ops.add("NoExit", &MainMenu::NoExit);
}

// References are remapped one by one, so a Ref field added to the class needs its own line here.
void MainMenu::remapRefs(const CloneMap& map) {
  for (auto& p : PopUps) p.remap(map);
  for (auto& s : SoundsArray) s.remap(map);
  Bar.remap(map);
  Playbtn.remap(map);
  sad.remap(map);
  happy.remap(map);
}

void MainMenu::start() {
  Input::setMultiTouchEnabled(false);
  MonetizationServices::Ads::ShowBanner();
  instance.claim(*this);
}

void MainMenu::update() {
  if (Input::getKeyUp(KeyCode::Escape)) showPopUp(1, true);
}

void MainMenu::SoundsPlay() {
  const int i = Random::range(0, 3);
  Log::write(LogLevel::Info, " Sound Played is = " + std::to_string(i));
  // The index is drawn without regard to the array's size, so an index past the end means a silent
  // press instead of an out-of-range read.
  if (i < static_cast<int>(SoundsArray.size())) {
    if (AudioSource* click = SoundsArray[i].get()) click->play();
  }
}

void MainMenu::showPopUp(size_t index, bool show) {
  // An index past the end is ignored: with a single popup assigned, the back key does nothing.
  if (index >= PopUps.size()) return;
  if (GameObject* popup = PopUps[index].get()) popup->setActive(show);
}

void MainMenu::Play() {
  SoundsPlay();
  // Disabled before the tween starts, so a second press during the fill cannot start another tween
  // and another load.
  if (ui::Button* play = Playbtn.get()) play->setInteractable(false);
  auto openSelection = [] { SceneManager::current().loadScene(sceneNames::MainSelection); };
  ui::Image* bar = Bar.get();
  // Without a bar there is no tween to wait for, so the scene loads at once.
  if (!bar) return openSelection();
  ui::UiTweens::fillAmount(*bar, 1.f, kPlayFillSeconds).setOnComplete(openSelection);
}

void MainMenu::SoundOnOff() {
  GameManager& session = GameManager::Instance();
  session.SoundOn = !session.SoundOn;
  AudioListener::setVolume(session.SoundOn ? 1.f : 0.f);
  // The icon is searched by name on each press; if it is missing, the flag and the volume have
  // still changed.
  if (GameObject* icon = gameObject().world().find(kSoundObject)) {
    if (auto* image = icon->getComponent<ui::Image>()) {
      image->sprite = Resources::sprite(session.SoundOn ? kSoundOnPicture : kSoundOffPicture);
    }
  }
}

void MainMenu::PrivacyClick() {
  SoundsPlay();
  showPopUp(0, true);
}

void MainMenu::AcceptPrivacy() {
  SoundsPlay();
  showPopUp(0, false);
}

void MainMenu::VisitSite() {
  Log::write(LogLevel::Info, "Privacy Link");
  SoundsPlay();
  Application::openURL(GameLinks::get(GameLinks::PrivacyPolicy));
}

void MainMenu::YesRateApp() {
  Log::write(LogLevel::Info, "Rating Link");
  SoundsPlay();
  Application::openURL(GameLinks::get(GameLinks::RateApp));
}

void MainMenu::MoreGm() {
  SoundsPlay();
  Application::openURL(GameLinks::get(GameLinks::DeveloperPage));
}

void MainMenu::NoExit() {
  SoundsPlay();
  showPopUp(1, false);
  if (GameObject* face = happy.get()) face->setActive(false);
}

void MainMenu::YesExit() {
  SoundsPlay();
  if (GameObject* face = sad.get()) face->setActive(false);
  Application::quit();
}

}  // namespace qv
