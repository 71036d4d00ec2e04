#include "content/scenes/LuckyWheelScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/AdSpace.h"
#include "content/ContentPalette.h"
#include "content/ContentPictures.h"
#include "content/scenes/RewardButtons.h"
#include "content/scenes/SceneServices.h"
#include "content/scenes/SceneSounds.h"
#include "content/scenes/StarBarPanel.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneAuthoring.h"
#include "game/ads/AdPlacements.h"
#include "game/effects/ScaleObject.h"
#include "game/effects/Z.h"
#include "game/rewards/AddCoinsAsReward.h"
#include "game/rewards/Claimed_Controller.h"
#include "game/rewards/Claimed_Controller1.h"
#include "game/rewards/FlipCards.h"
#include "game/rewards/FreeSpinHint.h"
#include "game/rewards/GameController.h"
#include "game/rewards/PieceObject.h"
#include "game/rewards/Stopper.h"
#include "game/rewards/TimeControlerAppFlyer.h"
#include "game/rewards/UIProfileController.h"
#include "game/rewards/WinPrizes.h"

namespace qv {

using namespace scenes;

namespace {

using namespace palette;

// Sectors in wheel order: amounts and the thresholds of the controlled draw. The header shows
// sector 6's prize (GameController puts it there), which is not the wheel's highest amount, so
// its caption does not call it the top prize.
struct Sector {
  int amount;
  // Not a share of 100: the table runs 25, 45, 60, 72, 82, 90, 100, 100, so the steps between
  // neighbours are 20, 15, 12, 10, 8, 10 and 0. Changing one value changes the step on both of its
  // sides.
  int chance;
};
constexpr Sector kSectors[GameController::kSectors] = {{50, 25},  {100, 45}, {150, 60},  {200, 72},
                                                       {250, 82}, {300, 90}, {500, 100}, {1000, 100}};
constexpr int kHeaderSector = 6;
constexpr float kWheelY = 110;
// Under the wheel: the spin button, the first-spin note, then the timed rewards side by side,
// clear of the banner's strip (content/AdSpace.h).
constexpr float kSpinY = -400;
constexpr float kHintY = -545;
constexpr float kTimerSide = 150;
constexpr float kTimersY = adspace::aboveBanner(kTimerSide, 25);  // -680
constexpr float kLabelRadius = 275;
constexpr const char* kPointerFlick = "Flick";

// A pill with a coin and a number.
ui::Text& coinPill(World& world, GameObject& parent, const char* name, Vec2 position, const char* textName) {
  // The returned text is a direct child of the pill. The scene builder relies on that when it
  // takes the text's parent to register the whole counter.
  ui::Image& pill = box(world, parent, {.name = name, .position = position, .size = {300, 100}, .sprite = "UI/Bar", .raycastTarget = false});
  box(world, pill.gameObject(), {.name = "Coin", .position = {-110, 0}, .size = {80, 80}, .sprite = "UI/Coin", .raycastTarget = false});
  return label(world, pill.gameObject(), {.name = textName, .position = {30, 0}, .size = {200, 80}, .text = "0", .fontSize = type::kButton, .color = kPlum, .bold = true});
}

// Makes one sector as a pattern for the controller. Its parts are placed relative to the piece's
// own origin, so turning the piece carries the number and the coin round that origin without
// moving them against each other.
void pieceTemplate(World& world, GameObject& c, GameController& wheel) {
  GameObject& piece = world.create("PieceTemplate", &c);
  auto& values = piece.addComponent<PieceObject>();
  // The label sits where the pointer is when the wheel rests at the sector's angle.
  ui::Text& amount = label(world, piece, {.name = "Amount", .position = {-kLabelRadius, 0}, .size = {220, 80}, .fontSize = type::kTitle, .color = Color::white(), .bold = true});
  // A quarter turn sets the number across the radius; without it the text would run along the
  // radius at this place left of the centre.
  amount.transform().setLocalRotation(90);
  // 125 closer to the centre than the number, so at a radius of 150, on the same line through the
  // centre.
  ui::Image& icon = box(world, piece, {.name = "Icon", .position = {-kLabelRadius + 125, 0}, .size = {56, 56}, .sprite = "UI/Coin", .raycastTarget = false});
  icon.transform().setLocalRotation(90);
  values.rewardAmount = &amount;
  values.rewardIcon = &icon;
  // The pattern itself must not show on the canvas, so it is switched off once its parts are in
  // place.
  piece.setActive(false);
  wheel.pieceTemplate = &piece;
}

void prizePopup(World& world, GameObject& c, GameObject& controller, GameController& wheel) {
  GameObject& dim = panelPopup(world, c, {.name = "PrizePopup", .size = {860, 900}, .window = kCream});
  GameObject& window = dim.transform().find("Window")->gameObject();
  label(world, window, {.name = "Title", .position = {0, 340}, .size = {760, 110}, .text = "You won!", .fontSize = type::kLarge, .color = kPlum, .bold = true});
  ui::Image& rays = box(world, window, {.name = "Rays", .position = {0, 90}, .size = {420, 420}, .color = kGold, .sprite = "UI/Sparkle", .raycastTarget = false});
  rays.gameObject().addComponent<Z>().multiple = 40;
  wheel.rewardImagePopup = &box(world, window, {.name = "PrizeIcon", .position = {0, 110}, .size = {220, 220}, .sprite = "UI/Coin", .raycastTarget = false});
  wheel.rewardTextPopup = &label(world, window, {.name = "PrizeAmount", .position = {0, -60}, .size = {500, 110}, .fontSize = type::kDisplay, .color = kPlum, .bold = true});
  ui::Button& twice = videoButton(world, window, {.name = "DoubleClaim", .position = {0, -210}, .size = {560, 140}, .sprite = "UI/Button/Green", .caption = "Claim x2", .fontSize = type::kButton},
                                  placements::LuckyWheelDoubleReward);
  videoReward(twice).addBinding(controller, "GameController", "DoubleReward");
  twice.gameObject().addComponent<ScaleObject>();
  button(world, window, {.name = "Claim", .position = {0, -360}, .size = {420, 150}, .sprite = "UI/Button/Pink", .caption = "Claim", .fontSize = type::kButton})
      .onClick.addBinding(controller, "GameController", "ClaimReward");
  wheel.popupPanel = &dim;
}

// Prize cards in content order; the panel deals the amounts anew at each opening.
constexpr int kPrizeCards[] = {50, 100, 150, 200, 300, 500};

// One turn of a card in 0.4 s. The width shrinks to zero at 0.2 s and grows back, and the back is
// switched at exactly that moment, when the card is seen edge-on and the change cannot be noticed.
// With `open` true the back goes from shown to hidden; with false it goes from hidden to shown.
std::shared_ptr<AnimationClip> flipClip(const char* name, bool open) {
  auto clip = std::make_shared<AnimationClip>(name, 0.4f);
  clip->addScale("", {{0, Vec3::one()}, {0.2f, {0, 1, 1}}, {0.4f, Vec3::one()}});
  clip->addActive("Back", {{0, open}, {0.2f, !open}});
  return clip;
}

GameObject& prizePanel(World& world, GameObject& c, GameObject& rewards) {
  GameObject& dim = panelPopup(world, c, {.name = "PrizePanel", .size = {940, 1240}, .window = kCream});
  GameObject& window = dim.transform().find("Window")->gameObject();
  auto& prizes = dim.addComponent<WinPrizes>();
  label(world, window, {.name = "Title", .position = {60, 520}, .size = {700, 100}, .text = "Pick a gift card", .fontSize = type::kTitle, .color = kPlum, .bold = true});
  prizes.MyPic = &box(world, window, {.name = "MyPic", .position = {-360, 520}, .size = {130, 130}, .sprite = "Avatars/1", .raycastTarget = false});
  for (int n = 1; n <= 12; ++n) prizes.Photos.push_back(Resources::sprite("Avatars/" + std::to_string(n)));
  for (int i = 0; i < 6; ++i) {
    const Vec2 at{-290.f + 290.f * static_cast<float>(i % 3), 230.f - 360.f * static_cast<float>(i / 3)};
    ui::Button& card = button(world, window, {.name = "Card" + std::to_string(i + 1), .position = at, .size = {250, 320}, .sprite = "UI/Frame"});
    card.onClick.addBinding(dim, "WinPrizes", "PrizeGet", i);
    box(world, card.gameObject(), {.name = "Glow", .size = {290, 360}, .color = kGold, .sprite = "UI/FrameSelected", .raycastTarget = false});
    label(world, card.gameObject(), {.name = "Amount", .position = {0, -40}, .size = {220, 90}, .text = std::to_string(kPrizeCards[i]), .fontSize = type::kTitle, .color = kPlum, .bold = true});
    box(world, card.gameObject(), {.name = "Coin", .position = {0, 70}, .size = {110, 110}, .sprite = "UI/Coin", .raycastTarget = false});
    ui::Image& back = box(world, card.gameObject(), {.name = "Back", .size = {250, 320}, .color = Color::rgb(0xEC407A), .sprite = "UI/Frame", .raycastTarget = false});
    box(world, back.gameObject(), {.name = "Gift", .size = {170, 170}, .sprite = "UI/Gift", .raycastTarget = false});
    auto& animator = card.gameObject().addComponent<Animator>();
    animator.addState("Idle", std::make_shared<AnimationClip>("Idle", 0.1f));
    animator.addState("FlipCardOpen", flipClip("FlipCardOpen", true));
    animator.addState("FlipClose", flipClip("FlipClose", false));
    card.gameObject().addComponent<FlipCards>();
    prizes.GlowArray.push_back(&card);
    prizes.FlipCards.push_back(&card.gameObject());
  }
  ui::Button& video = videoButton(world, window, {.name = "WatchVideo", .position = {0, -440}, .size = {600, 140}, .sprite = "UI/Button/Green", .caption = "Open with a video", .fontSize = type::kButton, .captionOffset = {40, 0}},
                                  placements::PrizeCardReward);
  videoReward(video).addBinding(rewards, "AddCoinsAsReward", "AddPrizesReward");
  videoReward(video).addListener([panel = Ref<GameObject>(dim)] {
    if (GameObject* p = panel.get()) p->setActive(false);
  });
  // The panel dims its watch-video button's first child while no card is picked: the video mark.
  video.transform().find("Video")->setAsFirstSibling();
  prizes.watchvidoebtn = &video;
  setActiveOnClick(closeButton(world, window, {420, 580}), dim, false);
  return dim;
}

// A timed reward: a round button with its ready mark, and right of it the caption over the
// countdown.
template <class Controller>
Controller& timedReward(World& world, GameObject& c, const char* name, float x, const char* icon, const char* caption, int id, float hours) {
  GameObject& holder = world.create(name, &c);
  holder.transform().setLocalPosition({x, kTimersY, 0});
  constexpr float kButtonX = -135, kTextX = 75;
  ui::Button& b = button(world, holder, {.name = "Button", .position = {kButtonX, 0}, .size = {kTimerSide, kTimerSide}, .sprite = "UI/ButtonRound/Pink"});
  box(world, b.gameObject(), {.name = "Icon", .size = {96, 96}, .sprite = icon, .raycastTarget = false});
  label(world, holder, {.name = "Caption", .position = {kTextX, 40}, .size = {260, 50}, .text = caption, .fontSize = type::kCaption, .color = kPlum, .bold = true});
  ui::Image& mark = box(world, holder, {.name = "Warning", .position = {kButtonX + 55, 55}, .size = {50, 50}, .color = Color::rgb(0xE53935), .sprite = "UI/Dot", .raycastTarget = false});
  label(world, mark.gameObject(), {.name = "Mark", .size = {50, 50}, .text = "!", .fontSize = type::kCaption, .color = Color::white(), .bold = true});
  mark.gameObject().addComponent<ScaleObject>();
  ui::Image& timer = box(world, holder, {.name = "Timer", .position = {kTextX, -35}, .size = {240, 64}, .sprite = "UI/Bar", .raycastTarget = false});
  ui::Text& count = label(world, timer.gameObject(), {.name = "Count", .size = {220, 56}, .fontSize = type::kCaption, .color = kPlum, .bold = true});
  auto& controller = holder.addComponent<Controller>();
  controller.ID = id;
  controller.TotalTimeInHours = hours;
  controller.SpinnerBtn = &b.gameObject();
  controller.WarningIcon = &mark.gameObject();
  controller.Timer = &timer.gameObject();
  controller.timerText = &count;
  return controller;
}

// The pointer flicks aside while a peg passes under it (Stopper's "isPlay"), and each flick plays
// to its end before the pointer rests again.
void pointerAnimations(GameObject& pointer) {
  auto rest = std::make_shared<AnimationClip>("Idle", 0.1f);
  rest->addRotation("", {{0, 0}});
  auto flick = std::make_shared<AnimationClip>(kPointerFlick, 0.15f);
  flick->addRotation("", {{0, 0}, {0.05f, 18}, {0.15f, 0}});
  auto& animator = pointer.addComponent<Animator>();
  animator.addState("Idle", rest);
  animator.addState(kPointerFlick, flick);
  animator.addTransition("Idle", kPointerFlick, "isPlay", true);
  animator.addTransition({.from = kPointerFlick, .to = "Idle", .parameter = "isPlay", .value = false, .afterEnd = true});
}

}  // namespace

void buildLuckyWheelScene(World& world) {
  mainCamera(world);
  GameObject& c = canvas(world, "LuckyWheelCanvas");
  box(world, c, {.name = "Background", .size = {1400, 2400}, .sprite = "UI/Backdrop", .raycastTarget = false});

  GameObject& controller = world.create("GameController");
  auto& wheel = controller.addComponent<GameController>();
  wheel.turnCost = 0;
  wheel.controlResultReward = true;
  for (const Sector& s : kSectors) {
    PieceFeatures piece;
    piece.rewardAmount = s.amount;
    piece.rewardChance = s.chance;
    wheel.PiecesOfWheel.push_back(piece);
  }
  wheel.categoryIcons.push_back({RewardEnum::Gold, Resources::sprite("UI/Coin")});
  wheel.Wheelsound = &soundSource(world, c, "WheelSound", "Sounds/WheelSpin");
  wheel.Celebrationsound = &soundSource(world, c, "CelebrationSound", "Sounds/Celebration");

  // Top: home, title, the coin bar.
  ui::Button& home = button(world, c, {.name = "Home", .position = {-430, 830}, .size = {140, 140}, .sprite = "UI/ButtonRound/Purple"});
  home.onClick.addBinding(controller, "GameController", "GoToHome");
  box(world, home.gameObject(), {.name = "Icon", .size = {84, 84}, .sprite = "UI/Icon/Home", .raycastTarget = false});
  // The one coin counter: the coin bar, which also counts a claim up (the wheel's counter).
  wheel.CoinBarCoinText = &coinPill(world, c, "CoinBar", {330, 830}, "CoinBarCoinText");
  wheel.totalGoldText = wheel.CoinBarCoinText;
  auto& counters = c.addComponent<UIProfileController>();
  counters.UIProfileElements.push_back({RewardEnum::Gold, &wheel.CoinBarCoinText->transform().parent()->gameObject()});
  label(world, c, {.name = "Title", .position = {0, 690}, .size = {900, 120}, .text = "Lucky Wheel", .fontSize = type::kDisplay, .color = kPlum, .bold = true});

  // The header's prize, beside the pointer.
  ui::Image& header = box(world, c, {.name = "HeaderPrize", .position = {-270, 570}, .size = {420, 100}, .sprite = "UI/Bar", .raycastTarget = false});
  label(world, header.gameObject(), {.name = "Caption", .position = {-95, 0}, .size = {200, 60}, .text = "Spin to win", .fontSize = type::kCaption, .color = kPlum});
  wheel.rewardImageHeader = &box(world, header.gameObject(), {.name = "Icon", .position = {40, 0}, .size = {60, 60}, .sprite = "UI/Coin", .raycastTarget = false});
  wheel.rewardTextHeader = &label(world, header.gameObject(), {.name = "Amount", .position = {135, 0}, .size = {130, 60}, .text = std::to_string(kSectors[kHeaderSector].amount), .fontSize = type::kBody, .color = kPlum, .bold = true});

  // The wheel: its face (the art runs the other way round, so it is mirrored), the pegs and the
  // sectors made from the template.
  GameObject& wheelObject = world.create("Wheel", &c);
  wheelObject.transform().setLocalPosition({0, kWheelY, 0});
  ui::Image& face = box(world, wheelObject, {.name = "Face", .size = {820, 820}, .sprite = "UI/Wheel", .raycastTarget = false});
  face.transform().setLocalScale({-1, 1, 1});
  face.transform().setLocalRotation(90 + 22.5f);
  for (int i = 0; i < GameController::kSectors; ++i) {
    GameObject& peg = world.create("Peg" + std::to_string(i + 1), &wheelObject);
    peg.setTag("PinPoint");
    const float a = (22.5f + 45.f * i) * 3.14159265f / 180.f;
    peg.transform().setLocalPosition({395 * std::cos(a), 395 * std::sin(a), 0});
    peg.addComponent<Collider2D>(Vec2{16, 16});
  }
  wheel.wheelParent = &wheelObject;
  pieceTemplate(world, c, wheel);
  box(world, c, {.name = "Hub", .position = {0, kWheelY}, .size = {160, 160}, .sprite = "UI/WheelButton", .raycastTarget = false});
  ui::Image& pointer = box(world, c, {.name = "Pointer", .position = {0, kWheelY + 420}, .size = {120, 160}, .sprite = "UI/WheelPointer", .raycastTarget = false});
  pointer.gameObject().addComponent<Collider2D>(Vec2{40, 60});
  // The pegs reach the pointer through the world's trigger overlaps (one set per world).
  if (!Physics2D::of(world)) Physics2D::install(world);
  pointerAnimations(pointer.gameObject());
  pointer.gameObject().addComponent<Stopper>().anim = pointer.gameObject().getComponent<Animator>();

  // The spin button and the lock over it: a rewarded video opens one more spin.
  ui::Button& spin = button(world, c, {.name = "SpinButton", .position = {0, kSpinY}, .size = {520, 160}, .sprite = "UI/Button/Orange", .caption = "SPIN", .fontSize = type::kLarge});
  spin.onClick.addBinding(controller, "GameController", "TurnWheel");
  spin.gameObject().addComponent<ScaleObject>();
  wheel.turnButton = &spin;
  GameObject& rewards = world.create("AddCoinsAsReward");
  auto& reward = rewards.addComponent<AddCoinsAsReward>();
  reward.CoinSound = &soundSource(world, c, "CoinSound", "Sounds/Coin");
  ui::Button& lock = videoButton(world, spin.gameObject(), {.name = "SpinLock", .size = {520, 160}, .sprite = "UI/Button/Purple", .caption = "Free spin", .fontSize = type::kTitle, .captionOffset = {30, 0}},
                                 placements::LuckyWheelSpin);
  videoReward(lock).addBinding(rewards, "AddCoinsAsReward", "AddSpinWheelMove");
  box(world, lock.gameObject(), {.name = "Lock", .position = {220, 50}, .size = {80, 80}, .sprite = "UI/Lock", .raycastTarget = false});
  wheel.Spinlockbtn = &lock.gameObject();
  reward.SpinLockedbtn = &lock.gameObject();
  ui::Image& price = box(world, spin.gameObject(), {.name = "Price", .position = {200, -70}, .size = {150, 64}, .sprite = "UI/Bar", .raycastTarget = false});
  box(world, price.gameObject(), {.name = "Coin", .position = {-40, 0}, .size = {48, 48}, .sprite = "UI/Coin", .raycastTarget = false});
  wheel.turnCostText = &label(world, price.gameObject(), {.name = "TurnCost", .position = {25, 0}, .size = {80, 50}, .fontSize = type::kCaption, .color = kPlum, .bold = true});
  // Only while the first spin is free: gone once it starts.
  GameObject& hint = label(world, c, {.name = "Hint", .position = {0, kHintY}, .size = {900, 60}, .text = "The first spin is on us!", .fontSize = type::kBody, .color = kPlum}).gameObject();
  hint.addComponent<FreeSpinHint>();
  setActiveOnClick(spin, hint, false);

  prizePopup(world, c, controller, wheel);
  wheel.confetiEffect = &content::confettiBurst(world, c, "UI/Confetti/1");  // over the wheel when a prize is claimed

  // The timed rewards: a free spin a day, a prize gift every six hours.
  auto& freeSpin = timedReward<Claimed_Controller>(world, c, "FreeSpinTimer", -270, "UI/Icon/Play", "Free spin", 1, 24);
  freeSpin.SpinnerBtn->getComponent<ui::Button>()->onClick.addBinding(rewards, "AddCoinsAsReward", "AddSpinWheelMove");
  auto& gift = timedReward<Claimed_Controller1>(world, c, "GiftTimer", 270, "UI/Gift", "Gift cards", 2, 6);
  GameObject& prizes = prizePanel(world, c, rewards);
  setActiveOnClick(*gift.SpinnerBtn->getComponent<ui::Button>(), prizes, true);
  world.create("TimeControlerAppFlyer").addComponent<TimeControlerAppFlyer>();
  // Beside home in the top row: the star bar.
  addStarBarPanel(world, c);
  addInternetNotice(world, c);
}

}  // namespace qv
