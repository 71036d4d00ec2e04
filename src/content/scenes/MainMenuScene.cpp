#include "content/scenes/MainMenuScene.h"

#include <memory>

#include "content/AdSpace.h"
#include "content/ContentPalette.h"
#include "content/scenes/RewardButtons.h"
#include "content/scenes/SceneServices.h"
#include "content/scenes/SceneSounds.h"
#include "content/scenes/SettingsPanel.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneAuthoring.h"
#include "game/ads/BigBannerExit.h"
#include "game/flow/GameLinks.h"
#include "game/flow/MainMenu.h"
#include "game/flow/MoodScript.h"
#include "game/flow/Youtubebtn.h"

namespace qv {

using namespace scenes;

namespace {

using namespace palette;

// The menu from the bottom up: the banner's strip (content/AdSpace.h), the video-channel reward,
// the round buttons with their captions, the fill bar, PLAY.
constexpr float kChannelHeight = 160;
constexpr float kChannelY = adspace::aboveBanner(kChannelHeight, 25);  // -675
constexpr float kRoundSide = 180, kRoundCaptionDrop = 130;
constexpr float kRoundStep = 216;  // five round buttons across, their captions apart
constexpr float kRoundY = kChannelY + kChannelHeight / 2 + 15 + 30 + kRoundCaptionDrop;  // -420: captions 15 above the reward
// The exit question shows an MRec at the screen's bottom centre: its window ends 100 above it.
constexpr Vec2 kExitWindow{900, 800};
constexpr float kExitWindowY = adspace::kMRecTop + 100 + kExitWindow.y / 2;  // 290

// A round purple button with a white icon and a caption below; the icon takes presses too, so a
// press on it reaches the button. Returns the icon.
ui::Image& roundButton(World& world, GameObject& parent, const char* name, const char* iconName, float x,
                       const char* icon, const char* caption, ui::Button*& face) {
  face = &button(world, parent,
                 {.name = name, .position = {x, kRoundY}, .size = {kRoundSide, kRoundSide}, .sprite = "UI/ButtonRound/Purple"});
  ui::Image& glyph = box(world, face->gameObject(), {.name = iconName, .position = {0, 6}, .size = {96, 96}, .sprite = icon});
  label(world, face->gameObject(),
        {.name = "Caption", .position = {0, -kRoundCaptionDrop}, .size = {kRoundStep - 16, 60}, .text = caption, .fontSize = type::kCaption,
         .color = kPlum, .bold = true});
  return glyph;
}

ui::Button& roundButton(World& world, GameObject& parent, const char* name, float x, const char* icon,
                        const char* caption) {
  ui::Button* face = nullptr;
  // The longer overload does the building. Here the icon stops taking presses, so they land on the
  // round face behind it.
  roundButton(world, parent, name, "Icon", x, icon, caption, face).raycastTarget = false;
  return *face;
}

// The exit popup's three states: the question, then one face for 1 s before its MoodScript call.
void exitAnimations(GameObject& popup) {
  // Puts back what the two face states change: both faces hidden, the answer buttons shown. A face
  // state ends with the buttons still hidden, so the question cannot be answered again until this
  // state has run.
  auto ask = std::make_shared<AnimationClip>("Ask", 0.1f);
  ask->addActive("Window/happy", {{0, false}});
  ask->addActive("Window/sad", {{0, false}});
  ask->addActive("Window/Buttons", {{0, true}});
  // Builds the state for one answer. `shown` and `hidden` are object names under "Window", and
  // `call` is the method that the event at the end names. Hiding the other face as well keeps the
  // two from showing together, whatever ran before.
  auto face = [](const char* state, const char* shown, const char* hidden, const char* call) {
    auto clip = std::make_shared<AnimationClip>(state, 1.f);
    const std::string path = std::string("Window/") + shown;
    clip->addActive(path, {{0, true}, {1.f, false}});  // the face goes with its call
    clip->addActive(std::string("Window/") + hidden, {{0, false}});
    // Hidden from the first moment, so a second answer cannot be pressed while the face is
    // playing.
    clip->addActive("Window/Buttons", {{0, false}});
    // The face pops in: from 0.3 of its size past the full size to 1.15 at 0.4 s, then back to 1
    // at 0.6 s. The remaining 0.4 s it stands still before the call.
    clip->addScale(path, {{0, {0.3f, 0.3f, 1}}, {0.4f, {1.15f, 1.15f, 1}}, {0.6f, Vec3::one()}});
    clip->addEvent(1.f, call);
    return clip;
  };
  auto& animator = popup.addComponent<Animator>();
  animator.addState("Ask", ask);
  // The states are started by the buttons with the opposite mood: "No" plays Happy and ends in
  // NoExitBtn, "Yes" plays Sad and ends in PanelOff. The state names must match the texts given to
  // the buttons' Play bindings.
  animator.addState("Happy", face("Happy", "happy", "sad", "NoExitBtn"));
  animator.addState("Sad", face("Sad", "sad", "happy", "PanelOff"));
  animator.setDefaultState("Ask");
  // On the same object as the Animator, whose clip events name this component's methods.
  popup.addComponent<MoodScript>();
}

}  // namespace

void buildMainMenuScene(World& world) {
  mainCamera(world);
  GameObject& c = canvas(world, "MainMenuCanvas");
  // Wider than the canvas, so that a wider window shows no edge.
  box(world, c, {.name = "Background", .size = {1400, 2400}, .sprite = "UI/Backdrop", .raycastTarget = false});
  titleLogo(world, c, "Logo", "Title", 600);
  box(world, c, {.name = "PrincessFrame", .position = {0, 170}, .size = {400, 400}, .sprite = "UI/Frame", .raycastTarget = false});
  box(world, c, {.name = "Princess", .position = {0, 170}, .size = {350, 350}, .sprite = "Avatars/1", .raycastTarget = false});

  GameObject& menuObject = world.create("MainMenu");
  auto& menu = menuObject.addComponent<MainMenu>();

  menu.SoundsArray = clickSounds(world, c);

  ui::Button& play = button(world, c,
                            {.name = "Play", .position = {0, -150}, .size = {600, 200}, .sprite = "UI/Button/Pink",
                             .caption = "PLAY", .fontSize = type::kLarge, .captionOffset = {0, 6}});
  play.onClick.addBinding(menuObject, "MainMenu", "Play");
  menu.Playbtn = &play;
  // Empty until PLAY fills it on the way to the hub.
  menu.Bar = &fillBar(world, c, {.name = "Bar", .position = {0, -290}, .size = {600, 40}, .sprite = "UI/BarFill"});

  ui::Button* soundFace = nullptr;
  roundButton(world, c, "SoundButton", MainMenu::kSoundObject, -2 * kRoundStep, MainMenu::kSoundOnPicture, "Sound", soundFace);
  soundFace->onClick.addBinding(menuObject, "MainMenu", "SoundOnOff");
  roundButton(world, c, "Privacy", -kRoundStep, "UI/Icon/Privacy", "Privacy")
      .onClick.addBinding(menuObject, "MainMenu", "PrivacyClick");
  roundButton(world, c, "Rate", 0, "UI/Icon/Rate", "Rate").onClick.addBinding(menuObject, "MainMenu", "YesRateApp");
  roundButton(world, c, "More", kRoundStep, "UI/Icon/More", "More").onClick.addBinding(menuObject, "MainMenu", "MoreGm");
  // The settings: the privacy policy and, where the regulation asks for it, the consent choices.
  GameObject& settings = addSettingsPanel(world, c, {.controller = &menuObject, .component = "MainMenu", .policyOp = "VisitSite"});
  setActiveOnClick(roundButton(world, c, "Settings", 2 * kRoundStep, "UI/Icon/Settings", "Settings"), settings, true);

  // The one-time video-channel reward.
  ui::Button& channel = button(world, c,
                               {.name = "YouTube",
                                .position = {0, kChannelY},
                                .size = {620, kChannelHeight},
                                .sprite = "UI/Button/Red",
                                .caption = "Subscribe  +500",
                                .fontSize = type::kButton,
                                .captionOffset = {0, 4}});
  auto& reward = channel.gameObject().addComponent<Youtubebtn>();
  reward.URL = GameLinks::get(GameLinks::VideoChannel);
  reward.CoinSound = &soundSource(world, c, "CoinSound", "Sounds/Coin");
  channel.onClick.addBinding(channel.gameObject(), "Youtubebtn", "GoToLink");
  GameObject& coins = world.create(Youtubebtn::kParticles, &c);
  coins.transform().setLocalPosition({0, kChannelY, 0});
  auto& burst = coins.addComponent<ParticleSystem>();
  burst.playOnAwake = false;
  burst.loop = false;
  burst.duration = 1;
  burst.rateOverTime = 0;
  burst.bursts = {{0, 30}};
  burst.startLifetime = {0.6f, 1.0f};
  burst.startSpeed = {300, 600};
  burst.startSize = {30, 50};
  burst.spread = 180;
  burst.gravity = {0, -900};
  burst.startColor = Color::rgb(0xFFC107);
  burst.sprite = Resources::sprite("UI/Coin");

  // PopUps[0]: the privacy popup.
  GameObject& privacy = panelPopup(world, c, {.name = "PrivacyPopup", .size = {900, 760}});
  GameObject& privacyWindow = privacy.transform().find("Window")->gameObject();
  label(world, privacyWindow,
        {.name = "Heading",
         .position = {0, 260},
         .size = {800, 100},
         .text = "Privacy Policy",
         .fontSize = type::kTitle,
         .color = kPlum,
         .bold = true});
  label(world, privacyWindow,
        {.name = "Body",
         .position = {0, 60},
         .size = {780, 260},
         .text = "We use your data only to run the game and to show ads. Read the whole policy on our site.",
         .fontSize = type::kBody,
         .color = kPlum});
  button(world, privacyWindow,
         {.name = "Visit",
          .position = {-200, -250},
          .size = {340, 150},
          .sprite = "UI/Button/Purple",
          .caption = "Read",
          .fontSize = type::kButton})
      .onClick.addBinding(menuObject, "MainMenu", "VisitSite");
  button(
      world, privacyWindow,
      {.name = "Accept", .position = {200, -250}, .size = {340, 150}, .sprite = "UI/Button/Pink", .caption = "OK", .fontSize = type::kButton})
      .onClick.addBinding(menuObject, "MainMenu", "AcceptPrivacy");

  // PopUps[1]: the exit popup with its two faces.
  GameObject& exit = panelPopup(world, c, {.name = "ExitPopup", .size = kExitWindow});
  exit.addComponent<BigBannerExit>();  // an MRec while the popup is open
  GameObject& exitWindow = exit.transform().find("Window")->gameObject();
  exitWindow.transform().setLocalPosition({0, kExitWindowY, 0});
  label(world, exitWindow,
        {.name = "Question",
         .position = {0, 300},
         .size = {800, 140},
         .text = "Do you really want to leave?",
         .fontSize = type::kTitle,
         .color = kPlum,
         .bold = true});
  ui::Image& happy =
      box(world, exitWindow, {.name = "happy", .position = {0, 20}, .size = {300, 300}, .sprite = "UI/FaceHappy"});
  happy.gameObject().setActive(false);
  ui::Image& sad =
      box(world, exitWindow, {.name = "sad", .position = {0, 20}, .size = {300, 300}, .sprite = "UI/FaceSad"});
  sad.gameObject().setActive(false);
  GameObject& choices = world.create("Buttons", &exitWindow);
  button(
      world, choices,
      {.name = "Yes", .position = {-200, -280}, .size = {340, 150}, .sprite = "UI/Button/Purple", .caption = "Yes", .fontSize = type::kButton})
      .onClick.addBinding(exit, "Animator", "Play", std::string("Sad"));
  button(world, choices,
         {.name = "No", .position = {200, -280}, .size = {340, 150}, .sprite = "UI/Button/Pink", .caption = "No", .fontSize = type::kButton})
      .onClick.addBinding(exit, "Animator", "Play", std::string("Happy"));
  exitAnimations(exit);

  menu.PopUps = {&privacy, &exit};
  menu.happy = &happy.gameObject();
  menu.sad = &sad.gameObject();
}

}  // namespace qv
