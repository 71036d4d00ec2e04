#include "content/scenes/MainSelectionScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/AdSpace.h"
#include "content/ContentPalette.h"
#include "content/EventThemes.h"
#include "content/scenes/HubChestBox.h"
#include "content/scenes/LooksGalleryPanel.h"
#include "content/scenes/ProfilePanels.h"
#include "content/scenes/RateUsPrompt.h"
#include "content/scenes/RewardButtons.h"
#include "content/scenes/SceneServices.h"
#include "content/scenes/SceneSounds.h"
#include "content/scenes/SettingsPanel.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneAuthoring.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "game/flow/ActivateDepthRendering.h"
#include "game/flow/BoxAnimSelection.h"
#include "game/flow/CardsShuffle.h"
#include "game/flow/CountryCheck.h"
#include "game/flow/DemoPosition.h"
#include "game/flow/LoadPreviousLevel.h"
#include "game/flow/MainSelection.h"
#include "game/flow/ModeCardLock.h"
#include "game/flow/MultiResolution.h"
#include "game/flow/PlayAnimAfter.h"
#include "game/flow/ScrollSnapRect.h"
#include "game/studio/DressUpTheme.h"
#include "game/flow/SelectionContent.h"
#include "game/effects/ScaleObject.h"
#include "game/effects/Z.h"
#include "game/effects/hidepanle.h"
#include "monetization/ads/AvoidAppOpen.h"

namespace qv {

using namespace scenes;

namespace {

using namespace palette;

// The hub's events in carousel order, one card per theme row (game/studio/DressUpTheme.h): a
// locked theme's card carries the coin lock named like its key, priced and named as the theme's
// entry says (content/EventThemes.h).
struct HubCard {
  std::string scene;
  std::string card;     // "IndianCard"
  std::string picture;  // "UI/Card/Indian"
  std::string theme;
  const char* lock;  // nullptr: open
};
const std::vector<HubCard>& hubCards() {
  static const std::vector<HubCard> cards = [] {
    std::vector<HubCard> all;
    for (const DressUpThemeRow& r : kDressUpThemes) {
      const std::string word(r.word);
      all.push_back({r.versusScene, word + "Card", content::cardPicture(r.word), word, r.hubLock});
    }
    return all;
  }();
  return cards;
}
// The hub from the bottom up: the banner's strip (content/AdSpace.h), the links with their captions
// under them, the mode buttons, then the carousel (or the surprise box beside the card shuffle)
// under the title.
constexpr float kLinkSide = 150, kLinkCaptionDrop = 105, kLinkCaptionHeight = 50;
constexpr float kLinkStep = 180;  // six links across, their captions apart
// The captions' lower edge 10 above the strip.
constexpr float kLinkY = adspace::kBannerTop + 10 + kLinkCaptionHeight / 2 + kLinkCaptionDrop;  // -640
constexpr float kModeHeight = 140;
constexpr float kModeY = kLinkY + kLinkSide / 2 + 15 + kModeHeight / 2;  // -480
constexpr float kContentTop = 600;  // under the title
constexpr float kContentBottom = kModeY + kModeHeight / 2 + 20;  // -390
constexpr float kContentY = (kContentTop + kContentBottom) / 2;
constexpr Vec2 kViewport{800, 900};
constexpr float kCarouselY = kContentBottom + 50 + kViewport.y / 2;  // 110: the page dots under it
constexpr float kPageIconsY = kContentBottom + 15;
// The standard layout's two panels: their headings, the gift's column, their start buttons.
constexpr float kPanelHeadingY = kContentTop - 55;
constexpr float kBoxX = -195;
constexpr float kPanelStartY = -290;
constexpr float kMarkSeconds = 2.f;  // the not-enough mark blinks, then hides
// The surprise box's column of choices: the first one's centre, the step down, a choice's size
// and the glow around the chosen one.
constexpr float kChoiceTop = 415, kChoiceStep = 158, kChoiceGlowMargin = 8;
constexpr Vec2 kChoice{130, 150};

// The top bar: avatar, level star, experience bar and the coin counter.
void topBar(World& world, GameObject& c, MainSelection& hub) {
  box(world, c, {.name = "TopBar", .position = {0, 850}, .size = {1080, 220}, .color = kPlum, .raycastTarget = false});
  box(world, c, {.name = "AvatarFrame", .position = {-420, 850}, .size = {190, 190}, .sprite = "UI/Frame", .raycastTarget = false});
  // Of the bar's widgets, the hub gets the picture, the level number, the experience fill and the
  // coin number; the rest is decoration. The starting texts are placeholders for the hub to
  // replace.
  hub.MyPic = &box(world, c, {.name = "MyPic", .position = {-420, 850}, .size = {160, 160}, .sprite = "Avatars/1", .raycastTarget = false});
  box(world, c, {.name = "LevelStar", .position = {-250, 880}, .size = {110, 110}, .sprite = "UI/Star", .raycastTarget = false});
  hub.LevelNo = &label(world, c, {.name = "LevelNo", .position = {-250, 874}, .size = {110, 60}, .text = "0", .fontSize = type::kButton, .color = kPlum, .bold = true});
  label(world, c, {.name = "XpCaption", .position = {-40, 900}, .size = {300, 50}, .text = "Level progress", .fontSize = type::kCaption, .color = Color::white(), .alignment = ui::TextAnchor::MiddleLeft});
  box(world, c, {.name = "XpFrame", .position = {-20, 840}, .size = {340, 46}, .sprite = "UI/Bar", .raycastTarget = false});
  ui::Image& xp = fillBar(world, c, {.name = "XpBar", .position = {-20, 840}, .size = {320, 30}, .color = kGold, .sprite = "UI/BarFill"});
  // The hub takes the fill's object here and not its image, unlike MyPic above.
  hub.fillbar = &xp.gameObject();
  box(world, c, {.name = "CoinPanel", .position = {360, 850}, .size = {300, 110}, .color = Color::rgb(0x5A1F45), .raycastTarget = false});
  box(world, c, {.name = "CoinIcon", .position = {250, 850}, .size = {90, 90}, .sprite = "UI/Coin", .raycastTarget = false});
  hub.CoinsAre = &label(world, c, {.name = "CoinsAre", .position = {390, 850}, .size = {200, 80}, .text = "00", .fontSize = type::kButton, .color = Color::white(), .bold = true, .alignment = ui::TextAnchor::MiddleLeft});
}

// A card of the carousel: its picture takes the press; a lock over it buys it open.
void hubCard(World& world, GameObject& page, GameObject& hubObject, const HubCard& def) {
  ui::Button& card = button(world, page, {.name = def.card, .size = {560, 784}, .sprite = def.picture.c_str()});
  card.onClick.addBinding(hubObject, "MainSelection", "LoadSelectedScene");
  box(world, card.gameObject(), {.name = "Banner", .position = {0, -300}, .size = {520, 120}, .color = Color{1, 1, 1, 0.85f}, .raycastTarget = false});
  label(world, card.gameObject(), {.name = "Caption", .position = {0, -282}, .size = {520, 60}, .text = content::princessTitle(def.theme), .fontSize = type::kButton, .color = kPlum, .bold = true});
  label(world, card.gameObject(), {.name = "Hint", .position = {0, -330}, .size = {520, 40}, .text = "Tap to play", .fontSize = type::kCaption, .color = kPurple});
  if (!def.lock) return;
  const int price = content::eventTheme(def.theme).price;
  card.setEnabled(false);  // opened by its lock
  // The lock dims the picture and leaves the name readable below it.
  ui::Button& lock = button(world, card.gameObject(), {.name = def.lock, .position = {0, 78}, .size = {530, 600}, .color = Color{0.15f, 0.05f, 0.15f, 0.7f}});
  // The lock's first child is the not-enough-coins mark.
  GameObject& mark = label(world, lock.gameObject(), {.name = "NotEnough", .position = {0, -240}, .size = {520, 70}, .text = "Not enough coins!", .fontSize = type::kButton, .color = Color::rgb(0xFF8A80), .bold = true}).gameObject();
  mark.addComponent<ScaleObject>();
  mark.addComponent<hidepanle>().time = kMarkSeconds;
  mark.setActive(false);
  box(world, lock.gameObject(), {.name = "Padlock", .position = {0, 120}, .size = {220, 220}, .sprite = "UI/Lock", .raycastTarget = false});
  box(world, lock.gameObject(), {.name = "PriceTag", .position = {0, -90}, .size = {360, 120}, .color = kGold, .raycastTarget = false});
  box(world, lock.gameObject(), {.name = "PriceCoin", .position = {-110, -90}, .size = {80, 80}, .sprite = "UI/Coin", .raycastTarget = false});
  label(world, lock.gameObject(), {.name = "Price", .position = {40, -90}, .size = {200, 90}, .text = std::to_string(price), .fontSize = type::kTitle, .color = kPlum, .bold = true});
  lock.onClick.addBinding(hubObject, "MainSelection", "LockedItems", price);
  lock.gameObject().addComponent<ModeCardLock>();
}

// The paged carousel with its arrows and indicator; its viewport slides in from below, then the
// pager is turned on.
void carousel(World& world, GameObject& c, GameObject& hubObject) {
  GameObject& view = world.create("ModeCarousel", &c);
  view.transform().setLocalPosition({0, kCarouselY, 0});
  view.transform().setSize(kViewport);
  GameObject& viewport = world.create("Viewport", &view);
  viewport.transform().setSize(kViewport);
  viewport.addComponent<ui::RectMask>();
  box(world, viewport, {.name = "Backdrop", .size = kViewport, .color = Color{1, 1, 1, 0.001f}});  // takes drags between cards
  // Pages one viewport apart from the content's left edge, as the pager lays them out.
  GameObject& content = world.create("Content", &viewport);
  content.transform().setPivot({0, 0.5f});
  content.transform().setSize({kViewport.x * static_cast<float>(hubCards().size()), kViewport.y});
  content.transform().setLocalPosition({-kViewport.x / 2, 0, 0});
  for (size_t i = 0; i < hubCards().size(); ++i) {
    GameObject& page = world.create("Page" + std::to_string(i + 1), &content);
    page.transform().setSize(kViewport);
    page.transform().setLocalPosition({kViewport.x * (static_cast<float>(i) + 0.5f), 0, 0});
    hubCard(world, page, hubObject, hubCards()[i]);
  }
  // The slide-in moves the viewport; this mask keeps the cards inside the carousel's place meanwhile.
  view.addComponent<ui::RectMask>();
  auto& scroll = view.addComponent<ui::ScrollRect>();
  scroll.content = &content;
  scroll.viewport = &viewport;
  scroll.horizontal = true;
  scroll.vertical = false;

  auto& pager = view.addComponent<ScrollSnapRect>();
  const auto arrow = [&](const char* name, float x, const char* icon) {
    ui::Button& b = button(world, c, {.name = name, .position = {x, kCarouselY}, .size = {140, 140}, .sprite = "UI/ButtonRound/Purple"});
    box(world, b.gameObject(), {.name = "Icon", .size = {80, 80}, .sprite = icon, .raycastTarget = false});
    return &b.gameObject();
  };
  pager.prevButton = arrow("Prev", -460, "UI/Icon/Back");
  pager.nextButton = arrow("Next", 460, "UI/Icon/Next");
  pager.selectedPage = Resources::sprite("UI/Dot/Selected");
  pager.unselectedPage = Resources::sprite("UI/Dot");
  GameObject& icons = world.create("PageIcons", &c);
  icons.transform().setLocalPosition({0, kPageIconsY, 0});
  for (size_t i = 0; i < hubCards().size(); ++i) {
    const float x = (static_cast<float>(i) - 2.f) * 70.f;
    box(world, icons, {.name = "Icon" + std::to_string(i + 1), .position = {x, 0}, .size = {44, 44}, .sprite = "UI/Dot", .raycastTarget = false});
  }
  pager.pageSelectionIcons = &icons;
  pager.setEnabled(false);  // the slide-in turns it on

  auto& slideIn = view.addComponent<SelectionContent>();
  slideIn.EndPos = {0, -1400, 0};
  slideIn.Pos = {0, 0, 0};
}

// The surprise box: it appears, opens and lifts out the drawn event's card; the thumbnails below
// choose another event, the start button plays the chosen one.
void surpriseBox(World& world, GameObject& c, GameObject& hubObject) {
  box(world, c, {.name = "BoxPanel", .position = {-265, kContentY}, .size = {510, kContentTop - kContentBottom}, .sprite = "UI/Window", .raycastTarget = false});
  label(world, c, {.name = "BoxHeading", .position = {-265, kPanelHeadingY}, .size = {460, 70}, .text = "Open the gift", .fontSize = type::kBody, .color = kPlum, .bold = true});
  // The gift and its lifted card right of the column of choices, the start button under them.
  GameObject& boxObject = world.create("BoxSelection", &c);
  boxObject.transform().setLocalPosition({kBoxX, 180, 0});
  GameObject& rays = box(world, boxObject, {.name = "Rays", .position = {0, -120}, .size = {380, 380}, .color = Color{1, 0.85f, 0.3f, 0.8f}, .sprite = "UI/Sparkle", .raycastTarget = false}).gameObject();
  rays.addComponent<Z>().multiple = 60;
  box(world, boxObject, {.name = "Gift", .position = {0, -120}, .size = {300, 300}, .sprite = "UI/Gift", .raycastTarget = false});
  auto& picker = boxObject.addComponent<BoxAnimSelection>();
  auto& animator = boxObject.addComponent<Animator>();
  auto appear = std::make_shared<AnimationClip>("BoxAppear", 1.f);
  appear->addScale("Gift", {{0, {0.1f, 0.1f, 1}}, {0.6f, {1.15f, 1.15f, 1}}, {0.8f, {0.95f, 0.95f, 1}}, {1.f, Vec3::one()}});
  appear->addEvent(1.f, "PlaySelectedSceneAnim");
  animator.addState("BoxAppear", appear);
  for (size_t i = 0; i < hubCards().size(); ++i) {
    const std::string card = "Card" + std::to_string(i + 1);
    box(world, boxObject, {.name = card, .position = {0, 120}, .size = {300, 420}, .sprite = hubCards()[i].picture.c_str(), .raycastTarget = false})
        .gameObject()
        .setActive(false);
    auto lift = std::make_shared<AnimationClip>("Scene" + std::to_string(i + 1), 1.f);
    lift->addActive(card, {{0, true}});
    lift->addPosition(card, {{0, {0, -120, 0}}, {0.8f, {0, 55, 0}}});  // under the heading
    lift->addScale(card, {{0, {0.2f, 0.2f, 1}}, {0.8f, {1.05f, 1.05f, 1}}, {1.f, Vec3::one()}});
    lift->addScale("Gift", {{0, Vec3::one()}, {0.3f, {1.1f, 0.8f, 1}}, {0.6f, Vec3::one()}});
    lift->addEvent(1.f, "StartBtnAppear");
    animator.addState(lift->name(), lift);
    picker.SceneClip.push_back(lift->name());
    picker.LevelsNameToBeAssigned.push_back(hubCards()[i].scene);
  }
  animator.setEnabled(false);
  picker.BoxSelection = &boxObject;

  // A column of choices along the panel's left edge, each taking a finger, above the mode buttons:
  // with more themes than five they stand closer and lower, never below a finger's 130.
  const size_t choices = hubCards().size();
  const float room = kChoiceTop - (kContentBottom + kChoiceGlowMargin + kChoice.y / 2);
  const float step = choices > 1 ? std::min(kChoiceStep, room / static_cast<float>(choices - 1)) : kChoiceStep;
  const Vec2 choice{kChoice.x, std::clamp(step - 8, kChoice.x, kChoice.y)};
  const Vec2 choiceGlow{choice.x + 2 * kChoiceGlowMargin, choice.y + 2 * kChoiceGlowMargin};
  for (size_t i = 0; i < choices; ++i) {
    const Vec2 at{-435.f, kChoiceTop - step * static_cast<float>(i)};
    ui::Image& glow = box(world, c, {.name = "Glow" + std::to_string(i + 1), .position = at, .size = choiceGlow, .color = kGold, .raycastTarget = false});
    glow.gameObject().setActive(false);
    picker.SelectedSceneGlow.push_back(&glow.gameObject());
    ui::Button& change = button(world, c, {.name = "Change" + std::to_string(i + 1), .position = at, .size = choice, .sprite = hubCards()[i].picture.c_str()});
    change.gameObject().getComponent<ui::Image>()->preserveAspect = true;
    change.onClick.addBinding(boxObject, "BoxAnimSelection", "ChangeSceneCard", static_cast<int>(i + 1));
    change.onClick.addBinding(boxObject, "BoxAnimSelection", "GiveRewardOfScene");
    picker.ChangeBtns.push_back(&change.gameObject());
  }
  ui::Button& start = button(world, c, {.name = "BoxStart", .position = {kBoxX, kPanelStartY}, .size = {320, 150}, .sprite = "UI/Button/Pink", .caption = "Play", .fontSize = type::kButton});
  start.onClick.addBinding(boxObject, "BoxAnimSelection", "PickShownEvent");  // the box's own event, not the shuffle's
  start.onClick.addBinding(hubObject, "MainSelection", "LoadSelectedScene");
  start.gameObject().addComponent<ScaleObject>();
  start.gameObject().setActive(false);
  picker.StartBtn = &start.gameObject();
}

// The card shuffle: nine card backs gather and deal, then the dealt card shows the event of the
// rotation; the card starts it through "Loading2", the button directly, "Again" deals anew.
void cardShuffle(World& world, GameObject& c, GameObject& hubObject, MainSelection& hub) {
  box(world, c, {.name = "ShufflePanel", .position = {265, kContentY}, .size = {510, kContentTop - kContentBottom}, .sprite = "UI/Window", .raycastTarget = false});
  label(world, c, {.name = "ShuffleHeading", .position = {225, kPanelHeadingY}, .size = {360, 70}, .text = "Pick a card", .fontSize = type::kBody, .color = kPlum, .bold = true});
  GameObject& shuffleObject = world.create("CardShuffle", &c);
  shuffleObject.transform().setLocalPosition({265, 230, 0});
  GameObject& deck = world.create("Deck", &shuffleObject);
  auto& deal = deck.addComponent<DemoPosition>();
  for (int i = 0; i < DemoPosition::kCards; ++i) {
    const Vec3 slot{(static_cast<float>(i % 3) - 1.f) * 140.f, 180.f - static_cast<float>(i / 3) * 170.f, 0};
    ui::Image& back = box(world, deck, {.name = "Back" + std::to_string(i + 1), .position = {slot.x, slot.y}, .size = {120, 160}, .color = kPurple, .sprite = "UI/Frame", .raycastTarget = false});
    deal.Cards_Array[static_cast<size_t>(i)] = &back.gameObject();
    deal.Position_Card_Array[static_cast<size_t>(i)] = slot;
  }
  auto& picker = shuffleObject.addComponent<CardsShuffle>();
  for (const HubCard& e : hubCards()) {
    picker.Cards.push_back(Resources::sprite(e.picture));
    picker.LevelsNameToBeAssigned.push_back(e.scene);
  }
  picker.LastCard = &box(world, shuffleObject, {.name = "LastCard", .position = {185, 300}, .size = {90, 126}, .sprite = hubCards()[0].picture.c_str(), .raycastTarget = false});
  ui::Button& dealt = button(world, shuffleObject, {.name = "CardBtn", .position = {0, 20}, .size = {300, 420}, .sprite = hubCards()[0].picture.c_str()});
  dealt.gameObject().addComponent<LoadPreviousLevel>();
  dealt.onClick.addBinding(shuffleObject, "CardsShuffle", "PickDealtEvent");  // the dealt event, not the box's
  dealt.onClick.addBinding(dealt.gameObject(), "LoadPreviousLevel", "LoadButton");
  dealt.gameObject().setActive(false);
  picker.CardBtn = &dealt.gameObject();

  // The deal takes 4.8 s (DemoPosition); "Cards2" deals again with a wobble of the deck.
  auto& animator = shuffleObject.addComponent<Animator>();
  auto shuffle = std::make_shared<AnimationClip>("Shuffle", 4.9f);
  shuffle->addEvent(4.9f, "ShufflingComplete");
  auto again = std::make_shared<AnimationClip>("Cards2", 1.2f);
  again->addActive("CardBtn", {{0, false}, {1.2f, true}});
  again->addRotation("Deck", {{0, 0}, {0.3f, 8}, {0.6f, -8}, {0.9f, 4}, {1.2f, 0}});
  again->addEvent(1.2f, "ShufflingComplete");
  animator.addState("Shuffle", shuffle);
  animator.addState("Cards2", again);
  animator.setDefaultState("Shuffle");

  ui::Button& change = button(world, c, {.name = "ShuffleAgain", .position = {265, -125}, .size = {320, 140}, .sprite = "UI/Button/Purple", .caption = "Again", .fontSize = type::kButton});
  change.onClick.addBinding(shuffleObject, "CardsShuffle", "Changebtnpresed");
  change.onClick.addBinding(shuffleObject, "CardsShuffle", "GiveRewardOfScene");
  change.setInteractable(false);
  picker.ChangeBtn = &change.gameObject();
  ui::Button& start = button(world, c, {.name = "ShuffleStart", .position = {265, kPanelStartY}, .size = {320, 150}, .sprite = "UI/Button/Pink", .caption = "Play", .fontSize = type::kButton});
  start.onClick.addBinding(shuffleObject, "CardsShuffle", "PickDealtEvent");
  start.onClick.addBinding(hubObject, "MainSelection", "LoadSelectedScene");
  start.gameObject().addComponent<ScaleObject>();
  start.gameObject().setActive(false);
  picker.Startbtn = &start.gameObject();
  hub.StartBtn = &start.gameObject();
}

GameObject& roundLink(World& world, GameObject& c, const char* name, float x, const char* icon, const char* caption) {
  ui::Button& b = button(world, c, {.name = name, .position = {x, kLinkY}, .size = {kLinkSide, kLinkSide}, .sprite = "UI/ButtonRound/Purple"});
  box(world, b.gameObject(), {.name = "Icon", .size = {90, 90}, .sprite = icon, .raycastTarget = false});
  label(world, b.gameObject(), {.name = "Caption", .position = {0, -kLinkCaptionDrop}, .size = {kLinkStep - 10, kLinkCaptionHeight}, .text = caption, .fontSize = type::kCaption, .color = kPlum, .bold = true});
  return b.gameObject();
}

// A card holder of the card trigger: its animator, off at first, grows the carousel in ("Cards2").
void cardHolder(World& world, GameObject& parent, const char* name) {
  GameObject& holder = world.create(name, &parent);
  // Two states that concern this holder alone. "Cards2" has the same name as a state of the card
  // shuffle but is a separate clip on a separate Animator.
  auto idle = std::make_shared<AnimationClip>("Idle", 0.1f);
  auto cards = std::make_shared<AnimationClip>("Cards2", 0.8f);
  cards->addScale("Glow", {{0, {0.6f, 0.6f, 1}}, {0.5f, {1.15f, 1.15f, 1}}, {0.8f, Vec3::one()}});
  box(world, holder, {.name = "Glow", .position = {0, 560}, .size = {520, 90}, .color = Color{1, 1, 1, 0}, .raycastTarget = false});
  auto& animator = holder.addComponent<Animator>();
  animator.addState("Idle", idle);
  animator.addState("Cards2", cards);
  // Switched off so that adding the holder does not play anything; the components that receive the
  // holders can turn it on.
  animator.setEnabled(false);
}

void buildHub(World& world, bool carouselLayout) {
  mainCamera(world);
  GameObject& c = canvas(world, "MainSelectionCanvas");
  box(world, c, {.name = "Background", .size = {1400, 2400}, .sprite = "UI/Backdrop", .raycastTarget = false});
  // The carousel's card; the surprise box and the card shuffle have panels of their own.
  box(world, c, {.name = "Glow", .position = {0, kContentY}, .size = {1000, kContentTop - kContentBottom}, .color = carouselLayout ? Color::white() : Color::clear(), .sprite = "UI/Window", .raycastTarget = false});

  GameObject& hubObject = world.create("MainSelection");
  auto& hub = hubObject.addComponent<MainSelection>();
  hub.SoundsArray = clickSounds(world, c);
  for (int n = 1; n <= 12; ++n) hub.Photos.push_back(Resources::sprite("Avatars/" + std::to_string(n)));
  for (const HubCard& e : hubCards()) hub.LevelsNameToBeAssigned.push_back(e.scene);

  topBar(world, c, hub);
  if (carouselLayout) {
    label(world, c, {.name = "Title", .position = {60, 660}, .size = {880, 110}, .text = "Choose your contest", .fontSize = type::kTitle, .color = kPlum, .bold = true});
    carousel(world, c, hubObject);
    hub.AnimatorContent = world.find("ModeCarousel");
  } else {
    label(world, c, {.name = "Title", .position = {60, 660}, .size = {880, 110}, .text = "Let fate choose!", .fontSize = type::kTitle, .color = kPlum, .bold = true});
    surpriseBox(world, c, hubObject);
    cardShuffle(world, c, hubObject, hub);
    hub.AnimatorContent = world.find("CardShuffle");
  }

  const auto modeButton = [&](const char* name, float x, const char* face, const char* caption) -> ui::Button& {
    return button(world, c, {.name = name, .position = {x, kModeY}, .size = {340, kModeHeight}, .sprite = face, .caption = caption, .fontSize = type::kBody, .captionOffset = {0, 4}});
  };
  modeButton("FreeMode", -355, "UI/Button/Pink", "Free Style").onClick.addBinding(hubObject, "MainSelection", "SceneSelection", std::string("SelectionFreeMode"));
  modeButton("Challenges", 0, "UI/Button/Purple", "Challenges").onClick.addBinding(hubObject, "MainSelection", "SceneSelection", std::string("SelectionMultiEvents"));
  ui::Button& wheel = modeButton("Wheel", 355, "UI/Button/Orange", "Lucky Wheel");
  wheel.onClick.addBinding(hubObject, "MainSelection", "GoToWheelPlay");
  wheel.gameObject().addComponent<ScaleObject>();

  GameObject& sound = roundLink(world, c, "SoundBtn", -2.5f * kLinkStep, "bag/On", "Sound");
  sound.getComponent<ui::Button>()->onClick.addBinding(hubObject, "MainSelection", "soundsclick");
  hub.soundBtn = sound.transform().find("Icon")->gameObject().getComponent<ui::Image>();
  hub.OnS = Resources::sprite("bag/On");
  hub.OffS = Resources::sprite("bag/Off");
  roundLink(world, c, "Rate", -1.5f * kLinkStep, "UI/Icon/Rate", "Rate").getComponent<ui::Button>()->onClick.addBinding(hubObject, "MainSelection", "YesRateApp");
  roundLink(world, c, "Privacy", -0.5f * kLinkStep, "UI/Icon/Privacy", "Privacy").getComponent<ui::Button>()->onClick.addBinding(hubObject, "MainSelection", "VisitSite");
  roundLink(world, c, "More", 0.5f * kLinkStep, "UI/Icon/More", "More").getComponent<ui::Button>()->onClick.addBinding(hubObject, "MainSelection", "MoreGames");

  // The second place of the avatar: the profile corner above the carousel.
  hub.MyPic2 = &box(world, c, {.name = "MyPic2", .position = {-420, 660}, .size = {90, 90}, .sprite = "Avatars/1", .raycastTarget = false});

  auto& trigger = world.create("PlayAnimAfter", &c).addComponent<PlayAnimAfter>();
  cardHolder(world, c, "IndiObj");
  cardHolder(world, c, "VelmoranObj");
  trigger.IndiObj = world.find("IndiObj");
  trigger.VelmoranObj = world.find("VelmoranObj");
  auto& country = c.addComponent<CountryCheck>();
  country.IndiObj = trigger.IndiObj;
  country.VelmoranObj = trigger.VelmoranObj;
  // Narrow screens shrink the hub's middle a little; the camera renders depth for the effects.
  auto& fit = c.addComponent<MultiResolution>();
  fit.Scale_Minus_Amount = 0.1f;
  fit.Objects_To_ReScale_Array = {world.find(carouselLayout ? "ModeCarousel" : "BoxSelection"), world.find(carouselLayout ? "PageIcons" : "CardShuffle")};
  world.find("Main Camera")->addComponent<ActivateDepthRendering>();
  // The saved looks: a page of its own, drawn above the rest of the hub as every popup is (ui::PopupLayer).
  roundLink(world, c, "Looks", 1.5f * kLinkStep, "UI/Icon/Camera", "My looks").getComponent<ui::Button>()->onClick.addBinding(hubObject, "LooksGallery", "Open");
  buildLooksGalleryPanel(world, c, hubObject);
  // The settings: the sound, the privacy policy and, where the regulation asks for it, the consent choices.
  GameObject& settings = addSettingsPanel(world, c, {.controller = &hubObject, .component = "MainSelection", .policyOp = "VisitSite", .soundOp = "soundsclick"});
  setActiveOnClick(*roundLink(world, c, "Settings", 2.5f * kLinkStep, "UI/Icon/Settings", "Settings").getComponent<ui::Button>(), settings, true);
  addProfilePanels(world, c, hub);
  addInternetNotice(world, c);
  addExitPanel(world, c);
  addRateUsPrompt(world, c);
}

}  // namespace

void buildMainSelectionAB1Scene(World& world) {
  buildHub(world, true);
  // buildHub returns nothing, so the canvas is fetched by its name, which is possible only after
  // the hub is built.
  addHubChestBox(world, *world.find("MainSelectionCanvas"));
  // The first scene the player can touch: the first touch cancels the on-load app-open ad.
  world.create("AvoidAppOpen").addComponent<AvoidAppOpen>();
}
// The same hub with the box and the shuffle in place of the carousel; the chest and the
// AvoidAppOpen object are added by the other builder alone.
void buildMainSelectionScene(World& world) { buildHub(world, false); }

}  // namespace qv
