#include "content/scenes/GiftBoxPanel.h"

#include <memory>
#include <string>

#include "content/ContentPalette.h"
#include "content/ContentPictures.h"
#include "content/scenes/SceneServices.h"
#include "content/scenes/RewardButtons.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneAuthoring.h"
#include "game/ads/AdPlacements.h"
#include "game/contest/Congo.h"
#include "game/profile/CongoAvtar.h"
#include "game/effects/ScaleObject.h"
#include "game/effects/Z.h"
#include "game/rewards/AddCoinsAsReward.h"
#include "game/rewards/CoinCard.h"
#include "game/rewards/CoinsGenerator.h"
#include "game/rewards/GiftBoxScript.h"
#include "game/rewards/MoveCoins.h"

namespace qv {

using namespace scenes;

namespace {

using namespace palette;

constexpr Vec2 kCoinBar{300, 470};

// A burst of coins from the box into the coin bar.
GameObject& coinBurst(World& world, GameObject& parent, const char* name, GameObject& target) {
  // The holder groups the coin and its generator, so one setActive call shows or hides the whole
  // burst. The panel later finds the generator by the name CoinsGenerator, as a direct child of
  // this holder.
  GameObject& holder = world.create(name, &parent);
  GameObject& coin = box(world, holder, {.name = "Coin", .size = {70, 70}, .sprite = "UI/Coin", .raycastTarget = false}).gameObject();
  coin.transform().setLocalScale({0.4f, 0.4f, 1});
  coin.addComponent<MoveCoins>().target = &target;
  coin.setActive(false);
  auto& burst = world.create("CoinsGenerator", &holder).addComponent<CoinsGenerator>();
  burst.coin = &coin;
  burst.parent = &holder;
  burst.totalNumOfCoins = 8;
  burst.startingPosition = {0, 60, 0};
  holder.setActive(false);
  return holder;
}

}  // namespace

GameObject& addGiftBoxPanel(World& world, GameObject& c) {
  GameObject& rewardsObject = world.create("AddCoinsAsReward");
  rewardsObject.addComponent<AddCoinsAsReward>();

  GameObject& dim = panelPopup(world, c, {.name = "Congo", .size = {960, 1500}, .window = kCream});
  GameObject& window = dim.transform().find("Window")->gameObject();
  auto& gift = window.addComponent<GiftBoxScript>();
  // The window's first child holds, in its own first child, the frozen copy of the dressed
  // princess that the finished look's DONE puts here (DressUp::ShowChar), left of the box.
  GameObject& stage = world.create("Stage", &window);
  stage.transform().setLocalPosition({-360, 150, 0});
  stage.transform().setLocalScale({0.6f, 0.6f, 1});
  world.create("CharHolder", &stage);
  for (int n = 1; n <= content::kAvatarPictures; ++n) {
    gift.AvatarImgs.push_back(Resources::sprite("Avatars/" + std::to_string(n)));
    gift.profilePics.push_back(Resources::sprite("Avatars/" + std::to_string(n)));
  }

  gift.Congratulation_Banner = &label(world, window, {.name = "Banner", .position = {0, 640}, .size = {800, 120}, .text = "Well done!", .fontSize = type::kDisplay, .color = kPlum, .bold = true}).gameObject();
  gift.profileImge = &box(world, window, {.name = "Avatar", .position = {-360, 470}, .size = {130, 130}, .sprite = "Avatars/1", .raycastTarget = false});
  ui::Image& coinBar = box(world, window, {.name = "CoinBar", .position = kCoinBar, .size = {280, 90}, .sprite = "UI/Bar", .raycastTarget = false});
  box(world, coinBar.gameObject(), {.name = "Coin", .position = {-100, 0}, .size = {70, 70}, .sprite = "UI/Coin", .raycastTarget = false});
  gift.CoinBarCoinText = &label(world, coinBar.gameObject(), {.name = "Balance", .position = {30, 0}, .size = {190, 70}, .fontSize = type::kButton, .color = kPlum, .bold = true});

  // The box over its rays; the coin card rises out of it.
  ui::Image& rays = box(world, window, {.name = "Rays", .position = {0, 190}, .size = {640, 640}, .color = kGold, .sprite = "UI/Sparkle", .raycastTarget = false});
  rays.gameObject().addComponent<Z>().multiple = 30;
  GameObject& boxObject = world.create("Box", &window);
  boxObject.transform().setLocalPosition({0, 150, 0});
  GameObject& boxInner = world.create("Inner", &boxObject);
  box(world, boxInner, {.name = "Lid", .position = {0, 90}, .size = {340, 120}, .sprite = "UI/Gift", .raycastTarget = false});
  box(world, boxInner, {.name = "Body", .size = {320, 320}, .sprite = "UI/Gift", .raycastTarget = false});
  box(world, boxInner, {.name = "Shine", .size = {360, 360}, .color = Color{1, 1, 1, 0.4f}, .sprite = "UI/Sparkle", .raycastTarget = false});
  box(world, boxInner, {.name = "Ribbon", .position = {0, 150}, .size = {120, 80}, .color = kGold, .sprite = "UI/Heart", .raycastTarget = false});
  auto& boxAnimator = boxObject.addComponent<Animator>();
  auto idle = std::make_shared<AnimationClip>("Idle", 0.1f);
  auto back = std::make_shared<AnimationClip>("BoxReturn", 0.5f);
  back->addScale("", {{0, Vec3::one()}, {0.5f, {0.8f, 0.8f, 1}}});
  boxAnimator.addState("Idle", idle);
  boxAnimator.addState("BoxReturn", back);
  gift.Box = &boxObject;

  GameObject& card = box(world, window, {.name = "CoinCard", .position = {0, 160}, .size = {300, 200}, .sprite = "UI/Frame", .raycastTarget = false}).gameObject();
  box(world, card, {.name = "Coin", .position = {-70, 0}, .size = {100, 100}, .sprite = "UI/Coin", .raycastTarget = false});
  gift.PanleCoinsText = &label(world, card, {.name = "Amount", .position = {50, 0}, .size = {180, 90}, .text = "0", .fontSize = type::kTitle, .color = kPlum, .bold = true});
  // The panel's reveal: the card grows out of the box; its events start the reward display.
  window.addComponent<CoinCard>();
  auto reveal = std::make_shared<AnimationClip>("Reveal", 1.2f);
  reveal->addScale("CoinCard", {{0, {0.2f, 0.2f, 1}}, {0.5f, {1.1f, 1.1f, 1}}, {0.7f, Vec3::one()}});
  reveal->addEvent(0.1f, "CoinBoardShow");
  reveal->addEvent(0.6f, "DiamondAdd");
  reveal->addEvent(0.9f, "XpCoinsAdd");
  reveal->addEvent(1.2f, "XpPanelShow");
  window.addComponent<Animator>().addState("Reveal", reveal);
  gift.CoinCard = &card;

  GameObject& barTarget = coinBar.gameObject();
  gift.CoinsGenraterCanvace = &coinBurst(world, window, "Coins", barTarget);
  gift.CoinsGenrateOb = &gift.CoinsGenraterCanvace->transform().find("CoinsGenerator")->gameObject();
  gift.CoinsGenraterCanvace1 = &coinBurst(world, window, "DoubledCoins", barTarget);
  gift.CoinsGenrateOb1 = &gift.CoinsGenraterCanvace1->transform().find("CoinsGenerator")->gameObject();

  // Experience: the level star, the bar, the points just won and the level reached.
  box(world, window, {.name = "LevelStar", .position = {-330, -170}, .size = {120, 120}, .sprite = "UI/Star", .raycastTarget = false});
  gift.LevelNo = &label(world, window, {.name = "LevelNo", .position = {-330, -176}, .size = {110, 60}, .text = "0", .fontSize = type::kButton, .color = kPlum, .bold = true});
  box(world, window, {.name = "XpFrame", .position = {60, -170}, .size = {560, 50}, .sprite = "UI/Bar", .raycastTarget = false});
  gift.fillbar = &fillBar(world, window, {.name = "XpBar", .position = {60, -170}, .size = {540, 32}, .color = kGold, .sprite = "UI/BarFill"});
  ui::Text& xp = label(world, window, {.name = "XPValueText", .position = {60, -250}, .size = {400, 70}, .text = "0", .fontSize = type::kButton, .color = kPlum, .bold = true});
  xp.transform().setLocalScale({0.5f, 0.5f, 1});
  gift.XPValueText = &xp;
  // The level reached, under the star, only after a level-up.
  gift.LevelUpTextAnimated = &label(world, window, {.name = "LevelUpText", .position = {-330, -265}, .size = {200, 60}, .fontSize = type::kBody, .color = Color::rgb(0xEC407A), .bold = true});

  ui::Button& twice = videoButton(world, window, {.name = "DoubleReward", .position = {0, -470}, .size = {560, 140}, .sprite = "UI/Button/Green", .caption = "Double coins", .fontSize = type::kButton, .captionOffset = {40, 0}},
                                  placements::LevelEndDoubleReward);
  videoReward(twice).addBinding(window, "GiftBoxScript", "DoubleRewardFun");
  twice.gameObject().addComponent<ScaleObject>();
  twice.gameObject().setActive(false);
  gift.DoubleRewardBtn = &twice;
  ui::Button& next = button(world, window, {.name = "Next", .position = {0, -630}, .size = {400, 120}, .sprite = "UI/Button/Pink", .caption = "Continue", .fontSize = type::kButton});
  next.onClick.addBinding(window, "GiftBoxScript", "Continue");
  next.gameObject().addComponent<Congo>();  // hides the banner, settles after 4 s
  next.gameObject().setActive(false);
  gift.NothanksBtn = &next.gameObject();
  gift.ContinueBtnSprite = Resources::sprite("UI/Button/Purple");

  // The avatar offer.
  GameObject& offer = panelPopup(world, c, {.name = "AvatarOffer", .size = {860, 1000}, .window = kCream});
  GameObject& offerWindow = offer.transform().find("Window")->gameObject();
  label(world, offerWindow, {.name = "Title", .position = {0, 390}, .size = {760, 100}, .text = "New avatar!", .fontSize = type::kLarge, .color = kPlum, .bold = true});
  GameObject& one = world.create("AvatarImg1", &offerWindow);
  box(world, one, {.name = "Picture", .position = {0, 110}, .size = {320, 320}, .sprite = "Avatars/2", .raycastTarget = false});
  GameObject& two = world.create("AvatarImg2", &offerWindow);
  box(world, two, {.name = "Picture1", .position = {-190, 110}, .size = {300, 300}, .sprite = "Avatars/2", .raycastTarget = false});
  box(world, two, {.name = "Picture2", .position = {190, 110}, .size = {300, 300}, .sprite = "Avatars/3", .raycastTarget = false});
  one.setActive(false);
  two.setActive(false);
  gift.AvatarImg1 = &one;
  gift.AvatarImg2 = &two;
  ui::Button& unlock = videoButton(world, offerWindow, {.name = "Unlock", .position = {0, -200}, .size = {560, 140}, .sprite = "UI/Button/Green", .caption = "Unlock", .fontSize = type::kButton},
                                   placements::AvatarUnlock);
  videoReward(unlock).addBinding(rewardsObject, "AddCoinsAsReward", "Unlock_Avartar_VideoWatch");
  videoReward(unlock).addBinding(window, "GiftBoxScript", "ApplyAvatarImg");
  ui::Button& noThanks = button(world, offerWindow, {.name = "NoThanks", .position = {0, -360}, .size = {360, 100}, .color = Color{1, 1, 1, 0}, .caption = "No, thanks", .fontSize = type::kBody, .captionColor = kPlum});
  noThanks.onClick.addBinding(window, "GiftBoxScript", "GoBackToSelection");
  noThanks.gameObject().setActive(false);
  gift.AvatarPanel = &offer;
  gift.AvatarNoThanks = &noThanks.gameObject();

  // Once the unlock video has been watched: the avatars just opened, over the offer, until the
  // box goes back to the selection screens (a second later).
  GameObject& unlocked = panelPopup(world, c, {.name = "AvatarUnlocked", .size = {860, 800}, .window = kCream});
  GameObject& unlockedWindow = unlocked.transform().find("Window")->gameObject();
  label(world, unlockedWindow, {.name = "Title", .position = {0, 290}, .size = {760, 100}, .text = "Avatar unlocked!", .fontSize = type::kLarge, .color = kPlum, .bold = true});
  GameObject& shownOne = world.create("AvatarImg1", &unlockedWindow);
  box(world, shownOne, {.name = "Picture", .position = {0, -40}, .size = {360, 360}, .sprite = "Avatars/2", .raycastTarget = false});
  GameObject& shownTwo = world.create("AvatarImg2", &unlockedWindow);
  box(world, shownTwo, {.name = "Picture1", .position = {-190, -40}, .size = {320, 320}, .sprite = "Avatars/2", .raycastTarget = false});
  box(world, shownTwo, {.name = "Picture2", .position = {190, -40}, .size = {320, 320}, .sprite = "Avatars/3", .raycastTarget = false});
  shownOne.setActive(false);
  shownTwo.setActive(false);
  auto& congrats = unlocked.addComponent<CongoAvtar>();
  congrats.AvatarImg1 = &shownOne;
  congrats.AvatarImg2 = &shownTwo;
  videoReward(unlock).addListener([shown = Ref<GameObject>(unlocked)] {
    if (GameObject* o = shown.get()) o->setActive(true);
  });
  unlocked.setActive(false);

  card.setActive(false);
  dim.setActive(false);
  return dim;
}

}  // namespace qv
