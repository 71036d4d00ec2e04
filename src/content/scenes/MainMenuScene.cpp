#include "content/scenes/MainMenuScene.h"

#include <memory>

#include "content/scenes/FlowSceneBits.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/resource/Resources.h"
#include "game/ads/BigBannerExit.h"
#include "game/flow/GameLinks.h"
#include "game/flow/MainMenu.h"
#include "game/flow/MoodScript.h"
#include "game/flow/Youtubebtn.h"

namespace qv {

using namespace scenes;

namespace {

const Color kRose = Color::rgb(0xF7C6D9);
const Color kPlum = Color::rgb(0x7A2E5C);
const Color kPink = Color::rgb(0xEC407A);
const Color kPurple = Color::rgb(0x8E5BC4);

AudioSource& sound(World& world, GameObject& parent, const char* name, const char* clip) {
  auto& source = world.create(name, &parent).addComponent<AudioSource>();
  source.clip = Resources::sound(clip);
  source.playOnAwake = false;
  return source;
}

ui::Button& roundButton(World& world, GameObject& parent, const char* name, float x, const char* icon,
                        const char* caption) {
  ui::Button& b = button(world, parent, name, {x, -560}, {170, 170}, kPurple);
  ui::Image& face = *b.gameObject().getComponent<ui::Image>();
  picture(face, icon);
  label(world, b.gameObject(), "Caption", {0, -125}, {240, 60}, caption, 36, kPlum);
  return b;
}

// The exit popup's three states: the question, then one face for 1 s before its MoodScript call.
void exitAnimations(GameObject& popup) {
  auto ask = std::make_shared<AnimationClip>("Ask", 0.1f);
  ask->addActive("Window/happy", {{0, false}});
  ask->addActive("Window/sad", {{0, false}});
  ask->addActive("Window/Buttons", {{0, true}});
  auto face = [](const char* state, const char* shown, const char* hidden, const char* call) {
    auto clip = std::make_shared<AnimationClip>(state, 1.f);
    const std::string path = std::string("Window/") + shown;
    clip->addActive(path, {{0, true}, {1.f, false}});  // the face goes with its call
    clip->addActive(std::string("Window/") + hidden, {{0, false}});
    clip->addActive("Window/Buttons", {{0, false}});
    clip->addScale(path, {{0, {0.3f, 0.3f, 1}}, {0.4f, {1.15f, 1.15f, 1}}, {0.6f, Vec3::one()}});
    clip->addEvent(1.f, call);
    return clip;
  };
  auto& animator = popup.addComponent<Animator>();
  animator.addState("Ask", ask);
  animator.addState("Happy", face("Happy", "happy", "sad", "NoExitBtn"));
  animator.addState("Sad", face("Sad", "sad", "happy", "PanelOff"));
  animator.setDefaultState("Ask");
  popup.addComponent<MoodScript>();
}

}  // namespace

void buildMainMenuScene(World& world) {
  mainCamera(world);
  GameObject& c = canvas(world, "MainMenuCanvas");
  box(world, c, "Background", {0, 0}, {1080, 1920}, kRose).raycastTarget = false;
  label(world, c, "Title", {0, 560}, {1000, 240}, "Princess Dress Up", 96, kPlum).bold = true;

  GameObject& menuObject = world.create("MainMenu");
  auto& menu = menuObject.addComponent<MainMenu>();

  GameObject& sounds = world.create("Sounds", &c);
  menu.SoundsArray = {&sound(world, sounds, "Click1", "Sounds/Click1"), &sound(world, sounds, "Click2", "Sounds/Click2"),
                      &sound(world, sounds, "Click3", "Sounds/Click3")};

  ui::Button& play = button(world, c, "Play", {0, -120}, {560, 170}, kPink, "PLAY", 64);
  bindOp(play, menuObject, "MainMenu", "Play");
  menu.Playbtn = &play;
  box(world, c, "BarFrame", {0, -290}, {720, 56}, Color::white()).raycastTarget = false;
  menu.Bar = &fillBar(world, c, "Bar", {0, -290}, {700, 36}, kPink);

  ui::Button& soundButton = roundButton(world, c, MainMenu::kSoundObject, -330, MainMenu::kSoundOnPicture, "Sound");
  bindOp(soundButton, menuObject, "MainMenu", "SoundOnOff");
  bindOp(roundButton(world, c, "Privacy", -110, "UI/Icon/Privacy", "Privacy"), menuObject, "MainMenu", "PrivacyClick");
  bindOp(roundButton(world, c, "Rate", 110, "UI/Icon/Rate", "Rate"), menuObject, "MainMenu", "YesRateApp");
  bindOp(roundButton(world, c, "More", 330, "UI/Icon/More", "More"), menuObject, "MainMenu", "MoreGm");

  // The one-time video-channel reward.
  ui::Button& channel = button(world, c, "YouTube", {0, -800}, {620, 140}, Color::rgb(0xE53935), "Subscribe  +500", 52);
  auto& reward = channel.gameObject().addComponent<Youtubebtn>();
  reward.URL = GameLinks::get(GameLinks::VideoChannel);
  reward.CoinSound = &sound(world, c, "CoinSound", "Sounds/Coin");
  bindOp(channel, channel.gameObject(), "Youtubebtn", "GoToLink");
  GameObject& coins = world.create(Youtubebtn::kParticles, &c);
  coins.transform().setLocalPosition({0, -800, 0});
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
  GameObject& privacy = popup(world, c, "PrivacyPopup", {900, 760}, Color::white());
  GameObject& privacyWindow = privacy.transform().find("Window")->gameObject();
  label(world, privacyWindow, "Heading", {0, 260}, {800, 100}, "Privacy Policy", 64, kPlum).bold = true;
  label(world, privacyWindow, "Body", {0, 60}, {780, 260},
        "We use your data only to run the game and to show ads. Read the whole policy on our site.", 40, kPlum);
  bindOp(button(world, privacyWindow, "Visit", {-200, -250}, {320, 130}, kPurple, "Read"), menuObject, "MainMenu",
         "VisitSite");
  bindOp(button(world, privacyWindow, "Accept", {200, -250}, {320, 130}, kPink, "OK"), menuObject, "MainMenu",
         "AcceptPrivacy");

  // PopUps[1]: the exit popup with its two faces.
  GameObject& exit = popup(world, c, "ExitPopup", {900, 900}, Color::white());
  exit.addComponent<BigBannerExit>();  // an MRec while the popup is open
  GameObject& exitWindow = exit.transform().find("Window")->gameObject();
  label(world, exitWindow, "Question", {0, 330}, {800, 140}, "Do you really want to leave?", 56, kPlum).bold = true;
  ui::Image& happy = box(world, exitWindow, "happy", {0, 20}, {300, 300}, Color::white());
  picture(happy, "UI/FaceHappy");
  happy.gameObject().setActive(false);
  ui::Image& sad = box(world, exitWindow, "sad", {0, 20}, {300, 300}, Color::white());
  picture(sad, "UI/FaceSad");
  sad.gameObject().setActive(false);
  GameObject& choices = world.create("Buttons", &exitWindow);
  bindOp(button(world, choices, "Yes", {-200, -320}, {320, 130}, kPurple, "Yes"), exit, "Animator", "Play",
         std::string("Sad"));
  bindOp(button(world, choices, "No", {200, -320}, {320, 130}, kPink, "No"), exit, "Animator", "Play",
         std::string("Happy"));
  exitAnimations(exit);

  menu.PopUps = {&privacy, &exit};
  menu.happy = &happy.gameObject();
  menu.sad = &sad.gameObject();
}

}  // namespace qv
