#include "content/scenes/SelectionScenes.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "content/AdSpace.h"
#include "content/ContentPalette.h"
#include "content/EventThemes.h"
#include "content/scenes/FreeCoinsPanel.h"
#include "content/scenes/RateUsPrompt.h"
#include "content/scenes/SceneServices.h"
#include "content/scenes/SceneSounds.h"
#include "engine/scene/SceneAuthoring.h"
#include "engine/ui/ScrollRect.h"
#include "game/effects/Blink2.h"
#include "game/effects/ScaleObject.h"
#include "game/effects/hidepanle.h"
#include "game/flow/PopupHandler_ZK.h"
#include "game/flow/SelectionScene.h"
#include "game/flow/UnlockMultiplayerChar.h"
#include "game/flow/UnlockThemeGirls.h"
#include "game/studio/DressUpTheme.h"

namespace qv {

using namespace scenes;

namespace {

using namespace palette;

// The lists' events, one per theme row (game/studio/DressUpTheme.h) in the rows' order, the free
// list with the high-school scene sixth; the first two of each list carry no lock, every other
// one a coin lock named like its level key ("FreeEvent3", "ChallengeEvent3"), a purchase of its
// own priced as its theme's hub card (content/EventThemes.h).
struct ListEvent {
  std::string scene;
  std::string levelKey;
  std::string picture;
  std::string theme;
  bool locked;
};
constexpr size_t kOpenEvents = 2;

std::vector<ListEvent> listOf(const char* keyPrefix, std::vector<std::pair<std::string, std::string>> scenes) {
  std::vector<ListEvent> events;
  for (auto& [scene, theme] : scenes) {
    const size_t n = events.size() + 1;
    events.push_back({scene, keyPrefix + std::to_string(n), content::cardPicture(theme), theme, n > kOpenEvents});
  }
  return events;
}

// The high-school scene is the sixth free event: players who bought it hold "FreeEvent6", so a
// theme added after the first five follows it in the free list.
constexpr size_t kThemesBeforeHighSchool = 5;

const std::vector<ListEvent>& freeEvents() {
  static const std::vector<ListEvent> events = [] {
    std::vector<std::pair<std::string, std::string>> scenes;
    for (const DressUpThemeRow& r : kDressUpThemes) {
      if (scenes.size() == kThemesBeforeHighSchool) scenes.emplace_back(sceneNames::HighSchoolPrincess, "HighSchool");
      scenes.emplace_back(r.freeScene, r.word);
    }
    if (scenes.size() <= kThemesBeforeHighSchool) scenes.emplace_back(sceneNames::HighSchoolPrincess, "HighSchool");
    return listOf("FreeEvent", std::move(scenes));
  }();
  return events;
}

const std::vector<ListEvent>& challengeEvents() {
  static const std::vector<ListEvent> events = [] {
    std::vector<std::pair<std::string, std::string>> scenes;
    for (const DressUpThemeRow& r : kDressUpThemes) scenes.emplace_back(r.versusScene, r.word);
    return listOf("ChallengeEvent", std::move(scenes));
  }();
  return events;
}

// The list's scroll view: its rect is where the list ends up after sliding in (the controller's
// fixed end position), centred on the canvas a little below the middle.
constexpr Vec2 kListSize{1080, 1100};
constexpr float kListCentreY = -20;
constexpr float kCardStep = 550;  // one browse step
constexpr Vec2 kCardSize{460, 470};
// The rows sit apart by more than the browse arrows' height, so the arrows between them cover no card.
constexpr float kRowY = 310;

GameObject& eventCard(World& world, GameObject& row, GameObject& controller, const ListEvent& e, int number, float x,
                      SelectionScene& list, bool freeMode) {
  ui::Button& card = button(world, row, {.name = e.scene, .position = {x, 0}, .size = kCardSize, .sprite = e.picture.c_str()});
  card.onClick.addBinding(controller, "SelectionScene", "EventSelection", number);
  card.onClick.addBinding(controller, "SelectionScene", "EventName", e.scene);
  box(world, card.gameObject(), {.name = "Banner", .position = {0, -180}, .size = {430, 90}, .color = Color{1, 1, 1, 0.85f}, .raycastTarget = false});
  label(world, card.gameObject(), {.name = "Caption", .position = {0, -180}, .size = {430, 80}, .text = std::string(content::eventTheme(e.theme).title), .fontSize = type::kButton, .color = kPlum, .bold = true});
  GameObject* overlay = nullptr;
  if (e.locked) {
    const int price = content::eventTheme(e.theme).price;
    card.setEnabled(false);  // opened by its level key
    // The lock dims the picture and leaves the name readable below it.
    ui::Button& lock = button(world, card.gameObject(), {.name = e.levelKey, .position = {0, 45}, .size = {440, 350}, .color = Color{0.15f, 0.05f, 0.15f, 0.7f}});
    GameObject& mark = label(world, lock.gameObject(), {.name = "NotEnough", .position = {0, -145}, .size = {430, 60}, .text = "Not enough coins!", .fontSize = type::kBody, .color = Color::rgb(0xFF8A80), .bold = true}).gameObject();
    mark.addComponent<ScaleObject>();
    mark.addComponent<hidepanle>().time = 2.f;
    mark.setActive(false);  // the lock's first child
    box(world, lock.gameObject(), {.name = "Padlock", .position = {0, 50}, .size = {170, 170}, .sprite = "UI/Lock", .raycastTarget = false});
    box(world, lock.gameObject(), {.name = "PriceTag", .position = {0, -90}, .size = {280, 100}, .color = kGold, .raycastTarget = false});
    box(world, lock.gameObject(), {.name = "PriceCoin", .position = {-85, -90}, .size = {70, 70}, .sprite = "UI/Coin", .raycastTarget = false});
    label(world, lock.gameObject(), {.name = "Price", .position = {35, -90}, .size = {180, 80}, .text = std::to_string(price), .fontSize = type::kButton, .color = kPlum, .bold = true});
    lock.onClick.addBinding(controller, "SelectionScene", "LockedItems", price);
    overlay = &lock.gameObject();
  }
  auto& locks = freeMode ? list.FreeModeEvents_Array : list.ChallengeModeEvents_Array;
  auto& buttons = freeMode ? list.FreeModeEvents_ButtonArray : list.ChallengeModeEvents_ButtonArray;
  auto& levels = freeMode ? list.FreeMode_LevelsName : list.Challenge_LevelsName;
  locks.emplace_back(overlay);
  buttons.emplace_back(&card);
  levels.emplace_back(e.levelKey);
  return card.gameObject();
}

GameObject& popupWith(World& world, GameObject& c, GameObject& controller, const char* name, Vec2 size,
                      const char* text, const char* close) {
  GameObject& p = panelPopup(world, c, {.name = name, .size = size});
  GameObject& window = p.transform().find("Window")->gameObject();
  label(world, window, {.name = "Text", .position = {0, 60}, .size = {size.x - 80, size.y / 2}, .text = text, .fontSize = type::kButton, .color = kPlum, .bold = true});
  ui::Button& cross = button(world, window, {.name = "Close", .position = {size.x / 2 - 70, size.y / 2 - 70}, .size = {140, 140}, .sprite = "UI/ButtonRound/Pink"});
  box(world, cross.gameObject(), {.name = "Icon", .size = {60, 60}, .sprite = "UI/Icon/Close", .raycastTarget = false});
  cross.onClick.addBinding(controller, "SelectionScene", close);
  return p;
}

void buildList(World& world, const char* canvasName, const char* title, std::span<const ListEvent> events, bool freeMode) {
  mainCamera(world);
  GameObject& c = canvas(world, canvasName);
  box(world, c, {.name = "Background", .size = {1400, 2400}, .sprite = "UI/Backdrop", .raycastTarget = false});
  box(world, c, {.name = "TopBar", .position = {0, 850}, .size = {1080, 220}, .color = kPlum, .raycastTarget = false});
  label(world, c, {.name = "Title", .position = {0, 850}, .size = {620, 110}, .text = title, .fontSize = type::kTitle, .color = Color::white(), .bold = true});
  box(world, c, {.name = "CoinIcon", .position = {330, 850}, .size = {80, 80}, .sprite = "UI/Coin", .raycastTarget = false});
  ui::Text& coins = label(world, c, {.name = "CoinsAre", .position = {450, 850}, .size = {160, 80}, .text = "00", .fontSize = type::kButton, .color = Color::white(), .bold = true, .alignment = ui::TextAnchor::MiddleLeft});

  // The rate-us handler's object carries the controller; the controller decides whether it runs.
  GameObject& controller = addRateUsPrompt(world, c);
  controller.getComponent<PopupHandler_ZK>()->setEnabled(false);
  auto& list = controller.addComponent<SelectionScene>();
  list.SoundsArray = clickSounds(world, c);
  list.CoinsAre = &coins;

  GameObject& scroll = world.create("EventScroll", &c);
  const Vec3 end = SelectionScene::kContentEnd;
  scroll.transform().setLocalPosition({-end.x, kListCentreY - end.y, 0});
  scroll.transform().setSize(kListSize);
  scroll.transform().setPivot({0.5f - end.x / kListSize.x, 0.5f - end.y / kListSize.y});
  GameObject& content = world.create("Content", &scroll);
  content.transform().setSize(kListSize);
  content.transform().setLocalPosition({end.x, end.y - 1600, 0});  // below the screen until it slides in
  auto& scrollView = scroll.addComponent<ui::ScrollRect>();
  scrollView.content = &content;
  scrollView.horizontal = false;
  scrollView.setEnabled(false);
  list.Content = &content;

  // Two rows: the first fills from the left, the second from the right, so a right step shows
  // the next card of each.
  GameObject& row1 = world.create("Content1", &content);
  row1.transform().setLocalPosition({0, kRowY, 0});
  GameObject& row2 = world.create("Content2", &content);
  row2.transform().setLocalPosition({0, -kRowY, 0});
  const size_t firstRow = (events.size() + 1) / 2;
  for (size_t i = 0; i < events.size(); ++i) {
    const bool top = i < firstRow;
    const float slot = static_cast<float>(top ? i : i - firstRow);
    const float x = top ? -kCardStep / 2 + slot * kCardStep : kCardStep / 2 - slot * kCardStep;
    eventCard(world, top ? row1 : row2, controller, events[i], static_cast<int>(i + 1), x, list, freeMode);
  }

  const auto arrow = [&](const char* name, float x, const char* icon, const char* op) {
    ui::Button& b = button(world, c, {.name = name, .position = {x, kListCentreY}, .size = {140, 140}, .sprite = "UI/ButtonRound/Purple"});
    box(world, b.gameObject(), {.name = "Icon", .size = {80, 80}, .sprite = icon, .raycastTarget = false});
    b.onClick.addBinding(controller, "SelectionScene", op);
    return &b.gameObject();
  };
  list.Leftbtn = arrow("Left", -470, "UI/Icon/Back", "LeftClick");
  list.Rightbtn = arrow("Right", 470, "UI/Icon/Next", "RightClick");
  list.Rightbtn.get()->transform().find("Icon")->gameObject().addComponent<Blink2>();  // more events this way

  ui::Button& home = button(world, c, {.name = "Home", .position = {-440, 850}, .size = {140, 140}, .sprite = "UI/ButtonRound/Pink"});
  box(world, home.gameObject(), {.name = "Icon", .size = {80, 80}, .sprite = "UI/Icon/Home", .raycastTarget = false});
  home.onClick.addBinding(controller, "SelectionScene", "Home");
  // Under the list and clear of the banner's strip.
  constexpr float kBottomButtonsY = adspace::aboveBanner(140, 50);
  button(world, c, {.name = "Multi", .position = {-220, kBottomButtonsY}, .size = {380, 140}, .sprite = "UI/Button/Pink", .caption = "Contests", .fontSize = type::kButton})
      .onClick.addBinding(controller, "SelectionScene", "MultiSelection");
  button(world, c, {.name = "Rate", .position = {220, kBottomButtonsY}, .size = {380, 140}, .sprite = "UI/Button/Purple", .caption = "Rate us", .fontSize = type::kButton})
      .onClick.addBinding(controller, "PopupHandler_ZK", "RateUs");

  GameObject& full = popupWith(world, c, controller, "FullPopup", {900, 700}, "New events every week!", "CrossFull");
  GameObject& half = popupWith(world, c, controller, "HalfPopup", {900, 500}, "Unlock events with coins", "Crosshalf");
  // Its cross comes a moment later, so the offer is read first.
  GameObject& noThanks = half.transform().find("Window/Close")->gameObject();
  noThanks.setActive(false);
  half.addComponent<UnlockThemeGirls>().NothanksBtn = &noThanks;
  GameObject& rate = popupWith(world, c, controller, "RatePopup", {900, 600}, "Do you like the game?", "CrossRate");
  button(world, rate.transform().find("Window")->gameObject(), {.name = "Yes", .position = {0, -180}, .size = {340, 150}, .sprite = "UI/Button/Pink", .caption = "Rate", .fontSize = type::kButton})
      .onClick.addBinding(controller, "SelectionScene", "YesRateApp");
  list.PopUps = {&full, &half, &rate};
  if (!freeMode) {
    // The contest lists' rivals slide in from both sides above the list.
    GameObject& rivals = world.create("VersusGirls", &c);
    rivals.transform().setLocalPosition({0, 640, 0});
    box(world, rivals, {.name = "Player", .position = {-700, 0}, .size = {170, 170}, .sprite = "Avatars/1", .raycastTarget = false});
    box(world, rivals, {.name = "Rival", .position = {700, 0}, .size = {170, 170}, .sprite = "Opponents/Round/1", .raycastTarget = false});
    box(world, rivals, {.name = "Versus", .size = {180, 120}, .sprite = "UI/Versus", .raycastTarget = false});
    auto& slide = rivals.addComponent<UnlockMultiplayerChar>();
    slide.girlsPos1 = {-190, 0, 0};
    slide.girlsPos2 = {190, 0, 0};
  }
  addFreeCoinsPanel(world, c);
  addInternetNotice(world, c);
}

}  // namespace

void buildSelectionFreeModeScene(World& world) { buildList(world, "SelectionCanvas", "Free Style", freeEvents(), true); }
void buildSelectionMultiEventsScene(World& world) { buildList(world, "SelectionCanvas", "Contests", challengeEvents(), false); }
void buildEventSelectionAB1Scene(World& world) { buildList(world, "EventSelectionCanvas", "Contests", challengeEvents(), false); }
void buildEventSelectionScene(World& world) { buildList(world, "EventSelectionCanvas", "Contests", challengeEvents(), false); }

}  // namespace qv
