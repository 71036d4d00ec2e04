#include "game/flow/SelectionScene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "game/flow/CoinLock.h"
#include "game/flow/GameLinks.h"
#include "game/flow/MainSelection.h"
#include "game/flow/PopupHandler_ZK.h"
#include "game/flow/SceneNames.h"
#include "game/state/GameManager.h"
#include "game/state/StoredKeys.h"

namespace qv {

void SelectionScene::describe(OpTable<SelectionScene>& ops) {
  ops.add("EventSelection", &SelectionScene::EventSelection);
  ops.add("EventName", &SelectionScene::EventName);
  ops.add("Home", &SelectionScene::Home);
  ops.add("MultiSelection", &SelectionScene::MultiSelection);
  ops.add("LeftClick", &SelectionScene::LeftClick);
  ops.add("RightClick", &SelectionScene::RightClick);
  ops.add("YesRateApp", &SelectionScene::YesRateApp);
  ops.add("CrossFull", &SelectionScene::CrossFull);
  ops.add("Crosshalf", &SelectionScene::Crosshalf);
  ops.add("CrossRate", &SelectionScene::CrossRate);
  ops.add("LockedItems", &SelectionScene::LockedItems);
  ops.add("ShowUnlockOffer", &SelectionScene::ShowUnlockOffer);
}

void SelectionScene::remapRefs(const CloneMap& map) {
  Content.remap(map);
  Leftbtn.remap(map);
  Rightbtn.remap(map);
  for (auto& r : PopUps) r.remap(map);
  for (auto& r : SoundsArray) r.remap(map);
  CoinsAre.remap(map);
  for (auto& r : FreeModeEvents_Array) r.remap(map);
  for (auto& r : FreeModeEvents_ButtonArray) r.remap(map);
  for (auto& r : ChallengeModeEvents_Array) r.remap(map);
  for (auto& r : ChallengeModeEvents_ButtonArray) r.remap(map);
  refusedLock_.remap(map);
}

void SelectionScene::start() {
  Check = false;
  GameManager& session = GameManager::Instance();
  // The counters stand for three list positions: they add up to 4 and the click methods keep each
  // within 1..3, so from here two right steps are possible and no left one.
  session.RightCounter = 1;
  session.LeftCounter = 3;

  const bool freeMode = SceneManager::current().activeScene().name == sceneNames::SelectionFreeMode;
  const auto& locks = freeMode ? FreeModeEvents_Array : ChallengeModeEvents_Array;
  const auto& buttons = freeMode ? FreeModeEvents_ButtonArray : ChallengeModeEvents_ButtonArray;
  const auto& levels = freeMode ? FreeMode_LevelsName : Challenge_LevelsName;
  // The lists are matched by index, so only the shared length is used: 10 locks, 8 buttons and 9
  // levels give 8.
  const size_t count = std::min({locks.size(), buttons.size(), levels.size()});
  if (count != levels.size() || count != locks.size() || count != buttons.size()) {
    Log::write(LogLevel::Warning, "SelectionScene: the event lists differ in length; using the first " + std::to_string(count));
  }
  for (size_t i = 0; i < count; ++i) {
    // The level name doubles as the Prefs key; a missing key reads 0 and leaves the event as the
    // scene set it.
    if (Prefs::getInt(levels[i], 0) != 1) continue;
    if (ui::Button* b = buttons[i].get()) b->setEnabled(true);
    if (GameObject* lock = locks[i].get()) lock->setActive(false);
  }

  if (GameObject* list = Content.get()) {
    // The scroll view is off during the tween so that the two do not both move the list. The
    // callback holds a Ref and checks it again, because the holder may be gone by then.
    Ref<GameObject> holder = list->transform().parent() ? &list->transform().parent()->gameObject() : nullptr;
    if (GameObject* h = holder.get()) {
      if (auto* scroll = h->getComponent<ui::ScrollRect>()) scroll->setEnabled(false);
    }
    Tweens::moveLocal(*list, kContentEnd, kContentSeconds).setEase(Ease::Linear).setOnComplete([holder] {
      if (GameObject* h = holder.get()) {
        if (auto* scroll = h->getComponent<ui::ScrollRect>()) scroll->setEnabled(true);
      }
    });
  }

  // EventSelection sets this flag, but it is read here at start, so a pick takes effect the next
  // time such a scene opens.
  if (auto* handler = gameObject().getComponent<PopupHandler_ZK>()) handler->setEnabled(session.PopOnHandler);
}

void SelectionScene::update() {
  // Reading the stored total each frame means that nothing has to announce a change.
  if (ui::Text* coins = CoinsAre.get()) coins->text = MainSelection::TwoDigits(Prefs::getInt(keys::TotalCoins, 0));
  if (Input::getKeyUp(KeyCode::Escape)) Home();
}

void SelectionScene::SoundsPlay() {
  const int i = Random::range(0, 3);
  Log::write(LogLevel::Info, " Sound Played is = " + std::to_string(i));
  // A shorter array, or an empty entry, stays silent for that pick.
  if (i < static_cast<int>(SoundsArray.size())) {
    if (AudioSource* click = SoundsArray[i].get()) click->play();
  }
}

void SelectionScene::EventSelection(int num) {
  SoundsPlay();
  GameManager& session = GameManager::Instance();
  session.PopOnHandler = true;
  session.EventNo = num;
}

void SelectionScene::EventName(const std::string& sceneName) {
  GameManager::Instance().ScenetoLoad = sceneName;
  SceneManager::current().loadScene(sceneName);
}

void SelectionScene::moveLists(float content1, float content2) {
  World& world = gameObject().world();
  const std::pair<const char*, float> lists[] = {{"Content1", content1}, {"Content2", content2}};
  for (auto [name, dx] : lists) {
    GameObject* list = world.find(name);
    if (!list) continue;
    const Vec3 at = list->transform().localPosition();
    // From where the last step aimed: a press while the list still moves adds a whole step.
    const auto aimed = aimedX_.find(name);
    const float fromX = aimed != aimedX_.end() ? aimed->second : at.x;
    const Vec3 to{fromX + dx, at.y, at.z};
    aimedX_[name] = to.x;
    Tweens::cancel(*list);
    Tweens::moveLocal(*list, to, kStepSeconds);
    Log::write(LogLevel::Info, std::string(name) + " moves to x " + std::to_string(static_cast<int>(to.x)));
  }
}

void SelectionScene::LeftClick() {
  Log::write(LogLevel::Info, "  Left click  ");
  SoundsPlay();
  GameManager& session = GameManager::Instance();
  // A count of 3 is the end stop: the press still logs and clicks, but nothing moves.
  if (session.LeftCounter > 2) return;
  session.LeftCounter += 1;
  if (session.RightCounter > 0) session.RightCounter -= 1;
  moveLists(kStep, -kStep);
}

void SelectionScene::RightClick() {
  SoundsPlay();
  Log::write(LogLevel::Info, "  Right Click  ");
  GameManager& session = GameManager::Instance();
  if (session.RightCounter > 2) return;
  session.RightCounter += 1;
  if (session.LeftCounter > 0) session.LeftCounter -= 1;
  moveLists(-kStep, kStep);
}

void SelectionScene::Home() {
  SoundsPlay();
  SceneManager::current().loadScene(sceneNames::MainSelection);
}

void SelectionScene::MultiSelection() {
  SoundsPlay();
  SceneManager::current().loadScene(sceneNames::SelectionMultiEvents);
}

void SelectionScene::YesRateApp() {
  Log::write(LogLevel::Info, "Rating Link");
  SoundsPlay();
  Application::openURL(GameLinks::get(GameLinks::RateApp));
}

void SelectionScene::hidePopUp(size_t index) {
  SoundsPlay();
  if (index < PopUps.size()) {
    if (GameObject* popup = PopUps[index].get()) popup->setActive(false);
  }
}

void SelectionScene::CrossFull() { hidePopUp(0); }
void SelectionScene::Crosshalf() { hidePopUp(1); }
void SelectionScene::CrossRate() { hidePopUp(2); }

void SelectionScene::LockedItems(int price) {
  GameObject* pressed = ui::EventSystem::current().currentSelectedGameObject();
  if (!pressed || !pressed->getComponent<ui::Button>()) {
    Log::write(LogLevel::Warning, "LockedItems: no lock button is pressed");
    return;
  }
  switch (CoinLock::Buy(*pressed, price)) {
    case CoinLock::Result::Bought: SoundsPlay(); break;
    case CoinLock::Result::TooFewCoins:
      refusedLock_ = pressed;
      invoke("ShowUnlockOffer", kOfferDelay);
      break;
    case CoinLock::Result::Refused: break;
  }
}

void SelectionScene::ShowUnlockOffer() {
  GameObject* lock = refusedLock_.get();
  if (!lock || !lock->activeInHierarchy() || PopUps.size() < 2) return;
  if (GameObject* offer = PopUps[1].get()) offer->setActive(true);
}

}  // namespace qv
