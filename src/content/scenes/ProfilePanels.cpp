#include "content/scenes/ProfilePanels.h"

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
#include "game/flow/MainSelection.h"
#include "game/profile/PanelCloseScenerio.h"
#include "game/profile/PictureSelection.h"
#include "game/profile/ProfilePanel.h"

namespace qv {

using namespace scenes;

namespace {

using namespace palette;
constexpr Color kGreen = Color::rgb(0x43A047);

// The badges of the seven style tags, in tag order.
constexpr const char* kTagBadges[] = {"UI/Heart", "UI/Star", "UI/Sparkle", "UI/Icon/Dress", "UI/Icon/Makeup", "UI/Icon/Trophy", "UI/Versus"};

// One statistics row: a caption on the left, the value on the right.
Ref<ui::Text> statRow(World& world, GameObject& window, const char* name, const char* caption, float y) {
  box(world, window, {.name = std::string(name) + "Row", .position = {0, y}, .size = {820, 76}, .color = Color{1, 1, 1, 0.7f}, .sprite = "UI/Bar", .raycastTarget = false});
  label(world, window, {.name = std::string(name) + "Caption", .position = {-130, y}, .size = {500, 60}, .text = caption, .fontSize = type::kCaption, .color = kPlum, .alignment = ui::TextAnchor::MiddleLeft});
  return &label(world, window, {.name = name, .position = {270, y}, .size = {260, 60}, .text = "0", .fontSize = type::kBody, .color = kPlum, .bold = true, .alignment = ui::TextAnchor::MiddleRight});
}

// Both clips scale the child "Window", not the panel that holds the Animator, so renaming that
// child would leave the tracks without a target. Opening overshoots to 1.05 at 0.28 s, then
// settles at 1 by 0.4 s.
void panelAnimations(GameObject& panel) {
  auto open = std::make_shared<AnimationClip>("ProfileOpen", 0.4f);
  open->addScale("Window", {{0, {0.6f, 0.6f, 1}}, {0.28f, {1.05f, 1.05f, 1}}, {0.4f, Vec3::one()}});
  auto close = std::make_shared<AnimationClip>("ProfileClose", 0.25f);
  close->addScale("Window", {{0, Vec3::one()}, {0.25f, {0.6f, 0.6f, 1}}});
  // Placed at the clip's full length of 0.25 s, so "closePanel" comes once the window has finished
  // shrinking. Change the clip's duration and this time together.
  close->addEvent(0.25f, "closePanel");
  auto& animator = panel.addComponent<Animator>();
  animator.addState("ProfileOpen", open);
  animator.addState("ProfileClose", close);
}

GameObject& avatarList(World& world, GameObject& c, MainSelection& hub, GameObject& profile) {
  GameObject& dim = panelPopup(world, c, {.name = "AvatarList", .size = {960, 1260}, .window = kCream});
  GameObject& window = dim.transform().find("Window")->gameObject();
  label(world, window, {.name = "Title", .position = {0, 540}, .size = {760, 100}, .text = "Choose your avatar", .fontSize = type::kTitle, .color = kPlum, .bold = true});
  auto& list = dim.addComponent<PictureSelection>();
  list.MyPic = hub.MyPic;
  for (int n = 1; n <= content::kAvatarPictures; ++n) {
    const int i = n - 1;
    const Vec2 at{-330.f + 220.f * static_cast<float>(i % 4), 330.f - 260.f * static_cast<float>(i / 4)};
    ui::Button& pick = button(world, window, {.name = "Avatar" + std::to_string(n), .position = at, .size = {190, 190}, .sprite = "UI/Frame"});
    box(world, pick.gameObject(), {.name = "Picture", .size = {160, 160}, .sprite = ("Avatars/" + std::to_string(n)).c_str(), .raycastTarget = false});
    pick.onClick.addBinding(dim, "PictureSelection", "SelectPic", n);
    ui::Image& tick = box(world, pick.gameObject(), {.name = "Tick", .position = {65, -65}, .size = {64, 64}, .color = kGreen, .sprite = "UI/Dot", .raycastTarget = false});
    box(world, tick.gameObject(), {.name = "Check", .size = {44, 44}, .sprite = "UI/Icon/Check", .raycastTarget = false});
    tick.gameObject().setActive(false);
    list.Ticks.push_back(&tick.gameObject());
    if (n == 1) continue;
    ui::Image& lock = box(world, pick.gameObject(), {.name = "Lock", .size = {190, 190}, .color = Color{0.2f, 0.1f, 0.2f, 0.55f}, .raycastTarget = false});
    box(world, lock.gameObject(), {.name = "Icon", .size = {90, 90}, .sprite = "UI/Lock", .raycastTarget = false});
    pick.setInteractable(false);
    list.AvtarLocks.push_back(&lock.gameObject());
  }
  label(world, window, {.name = "Hint", .position = {0, -470}, .size = {820, 60}, .text = "Open more avatars in the gift boxes", .fontSize = type::kCaption, .color = kPlum});
  ui::Button& done = button(world, window, {.name = "Done", .position = {0, -560}, .size = {400, 150}, .sprite = "UI/Button/Pink", .caption = "Done", .fontSize = type::kButton});
  for (ui::Button* b : {&done, &closeButton(world, window, {430, 580})}) {
    setActiveOnClick(*b, dim, false);
    setActiveOnClick(*b, profile, true);
  }
  return dim;
}

}  // namespace

void addProfilePanels(World& world, GameObject& c, MainSelection& hub) {
  GameObject& dim = panelPopup(world, c, {.name = "ProfilePanel", .size = {960, 1500}, .window = kCream});
  GameObject& window = dim.transform().find("Window")->gameObject();
  auto& profile = dim.addComponent<ProfilePanel>();
  panelAnimations(dim);
  for (int n = 1; n <= content::kAvatarPictures; ++n) profile.Photos.push_back(Resources::sprite("Avatars/" + std::to_string(n)));
  for (const char* badge : kTagBadges) profile.TagsImages.push_back(Resources::sprite(badge));

  label(world, window, {.name = "Title", .position = {0, 660}, .size = {760, 100}, .text = "My Profile", .fontSize = type::kTitle, .color = kPlum, .bold = true});
  box(world, window, {.name = "AvatarFrame", .position = {-250, 440}, .size = {290, 290}, .sprite = "UI/Frame", .raycastTarget = false});
  ui::Button& change = button(world, window, {.name = "ChangeAvatar", .position = {-250, 440}, .size = {250, 250}, .sprite = "Avatars/1"});
  profile.MyPic = change.gameObject().getComponent<ui::Image>();
  label(world, change.gameObject(), {.name = "Hint", .position = {0, -100}, .size = {250, 40}, .text = "Tap to choose", .fontSize = type::kCaption, .color = kPlum});
  ui::Image& edit = box(world, change.gameObject(), {.name = "Edit", .position = {100, -100}, .size = {70, 70}, .color = kPink, .sprite = "UI/Dot", .raycastTarget = false});
  box(world, edit.gameObject(), {.name = "Icon", .size = {44, 44}, .sprite = "UI/Icon/Plus", .raycastTarget = false});

  // Right of the avatar, under the title and clear of the close button: the coins, the style tag.
  ui::Image& coins = box(world, window, {.name = "CoinPill", .position = {150, 570}, .size = {220, 80}, .sprite = "UI/Bar", .raycastTarget = false});
  profile.TagImage = &box(world, window, {.name = "TagBadge", .position = {150, 455}, .size = {130, 130}, .sprite = "UI/Heart", .raycastTarget = false});
  profile.Tagtxt = &label(world, window, {.name = "Tagtxt", .position = {150, 350}, .size = {360, 70}, .text = "Immature", .fontSize = type::kButton, .color = kPink, .bold = true});
  box(world, coins.gameObject(), {.name = "Coin", .position = {-75, 0}, .size = {60, 60}, .sprite = "UI/Coin", .raycastTarget = false});
  profile.Totalcoins2 = &label(world, coins.gameObject(), {.name = "Totalcoins2", .position = {25, 0}, .size = {140, 60}, .text = "0", .fontSize = type::kCaption, .color = kPlum, .bold = true});

  float y = 230;
  const auto row = [&](const char* name, const char* caption) {
    Ref<ui::Text> text = statRow(world, window, name, caption, y);
    y -= 92;
    return text;
  };
  profile.Levelcount = row("Levelcount", "Level");
  profile.Totalcoins = row("Totalcoins", "Coins");
  profile.TotalLevel = row("TotalLevel", "Free rounds won");
  profile.TotalEarnedCoins = row("TotalEarnedCoins", "Coins from free rounds");
  profile.TotalRating = row("TotalRating", "Rating");
  profile.TotalScore = row("TotalScore", "Average score");
  profile.TotalMultiLevelPlayed = row("TotalMultiLevelPlayed", "Contests played");
  profile.TotalWins = row("TotalWins", "Contests won");
  profile.TotalMultiOutOf = row("TotalMultiOutOf", "Contests entered");
  profile.TotalCoinsMulti = row("TotalCoinsMulti", "Coins from contests");

  GameObject& controller = world.create("PanelCloseScenerio");
  controller.addComponent<PanelCloseScenerio>().Panel = &dim;
  closeButton(world, window, {430, 700}).onClick.addBinding(controller, "PanelCloseScenerio", "CloseProfile");

  // The avatar in the top bar opens the profile.
  button(world, c, {.name = "ProfileButton", .position = {-420, 850}, .size = {190, 190}, .color = Color{1, 1, 1, 0}})
      .onClick.addBinding(controller, "PanelCloseScenerio", "OpenProfile");

  GameObject& list = avatarList(world, c, hub, dim);
  setActiveOnClick(change, list, true);
  setActiveOnClick(change, dim, false);
}

}  // namespace qv
