#include "content/scenes/FreeCoinsPanel.h"

#include "content/ContentPalette.h"
#include "content/ContentPictures.h"
#include "content/scenes/RewardButtons.h"
#include "content/scenes/SceneServices.h"
#include "content/scenes/SceneSounds.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneAuthoring.h"
#include "game/ads/AdPlacements.h"
#include "game/effects/ScaleObject.h"
#include "game/flow/SceneNames.h"
#include "game/rewards/AddCoinsAsReward.h"
#include "game/rewards/Claimed_Controller.h"
#include "game/rewards/CoinUpdate.h"
#include "game/rewards/PanelOnAchiv.h"
#include "game/rewards/PanelReward.h"

namespace qv {

using namespace scenes;

namespace {

using namespace palette;

constexpr Vec2 kFreeCoinsButton{-270, 850};  // in the top bar, between home and the title
// The content slides to x 299.4 of its track; the track sits that far left, so the content ends
// centred in the window.
constexpr float kTrackX = -299.4f;

// The lucky wheel's free spin countdown (the wheel screen's own, under the same number): once the
// day is over its button takes the player to the wheel; its cross puts the row away.
void spinCountdown(World& world, GameObject& content) {
  GameObject& row = world.create("SpinCountdown", &content);
  row.transform().setLocalPosition({0, -420, 0});
  box(world, row, {.name = "Plate", .size = {800, 170}, .color = Color::rgb(0xF8BBD0), .sprite = "UI/Bar", .raycastTarget = false});
  ui::Button& spin = button(world, row, {.name = "Button", .position = {-300, 0}, .size = {150, 150}, .sprite = "UI/ButtonRound/Pink"});
  box(world, spin.gameObject(), {.name = "Icon", .size = {90, 90}, .sprite = "UI/Icon/Play", .raycastTarget = false});
  spin.onClick.addListener([] {
    if (SceneManager* scenes = SceneManager::of(World::current())) scenes->loadScene(sceneNames::LuckyWheel);
  });
  ui::Image& mark = box(world, row, {.name = "Warning", .position = {-245, 55}, .size = {50, 50}, .color = Color::rgb(0xE53935), .sprite = "UI/Dot", .raycastTarget = false});
  label(world, mark.gameObject(), {.name = "Mark", .size = {50, 50}, .text = "!", .fontSize = type::kCaption, .color = Color::white(), .bold = true});
  label(world, row, {.name = "Caption", .position = {-20, 35}, .size = {330, 50}, .text = "Next free spin", .fontSize = type::kCaption, .color = kPlum, .bold = true});
  ui::Image& timer = box(world, row, {.name = "Timer", .position = {-20, -35}, .size = {260, 64}, .sprite = "UI/Bar", .raycastTarget = false});
  ui::Text& count = label(world, timer.gameObject(), {.name = "Count", .size = {240, 56}, .fontSize = type::kCaption, .color = kPlum, .bold = true});
  auto& countdown = row.addComponent<Claimed_Controller>();
  countdown.ID = 1;
  countdown.TotalTimeInHours = 24;
  countdown.SpinnerBtn = &spin.gameObject();
  countdown.WarningIcon = &mark.gameObject();
  countdown.Timer = &timer.gameObject();
  countdown.timerText = &count;
  ui::Button& cross = closeButton(world, row, {300, 0});
  cross.onClick.addBinding(row, "Claimed_Controller", "OnChechCross");
}

}  // namespace

GameObject& addFreeCoinsPanel(World& world, GameObject& c) {
  GameObject& rewardsObject = world.create("AddCoinsAsReward");
  auto& reward = rewardsObject.addComponent<AddCoinsAsReward>();
  reward.CoinSound = &soundSource(world, c, "CoinSound", "Sounds/Coin");
  GameObject& dim = panelPopup(world, c, {.name = "FreeCoins", .size = {900, 1150}, .window = kCream});
  GameObject& window = dim.transform().find("Window")->gameObject();
  GameObject& track = world.create("Track", &window);
  track.transform().setLocalPosition({kTrackX, 0, 0});
  GameObject& content = world.create("Content", &track);
  content.transform().setLocalPosition({-kTrackX, 15.90007f, 0});
  dim.addComponent<PanelOnAchiv>().Content = &content;

  label(world, content, {.name = "Title", .position = {0, 460}, .size = {640, 100}, .text = "Free coins", .fontSize = type::kTitle, .color = kPlum, .bold = true});
  box(world, content, {.name = "Coin", .position = {0, 280}, .size = {200, 200}, .sprite = "UI/Coin", .raycastTarget = false});
  reward.txt = &label(world, content, {.name = "Amount", .position = {0, 110}, .size = {500, 110}, .text = "100", .fontSize = type::kDisplay, .color = kPlum, .bold = true});

  // "Coins added!" over the coin for a moment after each reward.
  ui::Image& notice = box(world, content, {.name = "CoinsAdded", .position = {0, 280}, .size = {620, 120}, .color = Color::rgb(0x4A148C, 0.92f), .raycastTarget = false});
  label(world, notice.gameObject(), {.name = "Text", .size = {580, 90}, .text = "Coins added!", .fontSize = type::kButton, .color = Color::white(), .bold = true});
  notice.gameObject().addComponent<PanelReward>();
  notice.gameObject().setActive(false);
  const auto showNotice = [shown = Ref<GameObject>(notice.gameObject())] {
    if (GameObject* o = shown.get()) o->setActive(true);
  };

  ui::Button& get = videoButton(world, content, {.name = "Get100", .position = {0, -60}, .size = {560, 140}, .sprite = "UI/Button/Green", .caption = "Get 100", .fontSize = type::kButton, .captionOffset = {40, 0}},
                                placements::FreeCoinsReward);
  videoReward(get).addBinding(rewardsObject, "AddCoinsAsReward", "AddCoinsReward");
  videoReward(get).addListener(showNotice);
  ui::Button& twice = videoButton(world, content, {.name = "GetDouble", .position = {0, -230}, .size = {560, 140}, .sprite = "UI/Button/Orange", .caption = "Double it", .fontSize = type::kButton, .captionOffset = {40, 0}},
                                  placements::FreeCoinsDoubleReward);
  videoReward(twice).addBinding(rewardsObject, "AddCoinsAsReward", "DoubleREward");
  videoReward(twice).addListener(showNotice);
  twice.gameObject().addComponent<ScaleObject>();
  reward.DoubleRewardbtn = &twice;
  spinCountdown(world, content);

  // The balance, counting every reward in at once.
  ui::Image& balance = box(world, window, {.name = "Balance", .position = {-300, 490}, .size = {220, 80}, .sprite = "UI/Bar", .raycastTarget = false});
  box(world, balance.gameObject(), {.name = "Coin", .position = {-75, 0}, .size = {60, 60}, .sprite = "UI/Coin", .raycastTarget = false});
  balance.gameObject().addComponent<CoinUpdate>().CoinsAre = &label(world, balance.gameObject(), {.name = "CoinsAre", .position = {25, 0}, .size = {140, 60}, .text = "00", .fontSize = type::kCaption, .color = kPlum, .bold = true});
  reward.CoinsP = &content::confettiBurst(world, window, "UI/Coin");
  setActiveOnClick(closeButton(world, window, {370, 490}), dim, false);

  ui::Button& open = button(world, c, {.name = "FreeCoinsButton", .position = kFreeCoinsButton, .size = {140, 140}, .sprite = "UI/ButtonRound/Green"});
  box(world, open.gameObject(), {.name = "Icon", .size = {88, 88}, .sprite = "UI/Coin", .raycastTarget = false});
  setActiveOnClick(open, dim, true);
  return dim;
}

}  // namespace qv
