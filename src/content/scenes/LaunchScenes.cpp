#include "content/scenes/LaunchScenes.h"

#include <memory>

#include "content/ContentPalette.h"
#include "content/scenes/SceneServices.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneAuthoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/flow/DummySplashLoading.h"
#include "game/flow/InitializeFirebase_ZK.h"
#include "game/flow/NewLoadingPlomixScript.h"
#include "game/flow/PerformanceHandler.h"
#include "game/flow/PersistAcrossScenes.h"
#include "game/flow/SplashAnmation.h"
#include "game/flow/Splashoading.h"

namespace qv {

using namespace scenes;

namespace {

using namespace palette;
const Color kGold = Color::rgb(0xF2B84B);

}  // namespace

void buildLaunchScene(World& world) {
  mainCamera(world);
  GameObject& c = canvas(world, "LaunchCanvas");
  box(world, c, {.name = "Background", .size = {1080, 1920}, .color = kRose});
  GameObject& loading = world.create("Loading", &c);
  loading.setActive(false);  // shown once the policy is accepted
  label(world, loading,
        {.name = "Title",
         .position = {0, 200},
         .size = {1000, 200},
         .text = "Princess Dress Up",
         .fontSize = 90,
         .color = kPlum,
         .bold = true});
  box(world, loading, {.name = "BarFrame", .position = {0, -600}, .size = {820, 64}, .color = Color::rgb(0xFFFFFF)});
  ui::Image& bar =
      fillBar(world, loading, {.name = "FillBar", .position = {0, -600}, .size = {800, 44}, .color = kPlum});

  // Application-wide helpers that live for the whole run.
  GameObject& services = world.create("AppServices");
  services.addComponent<PersistAcrossScenes>();
  services.addComponent<PerformanceHandler>();
  services.addComponent<InitializeFirebase_ZK>();

  auto& gate = world.create("DummySplashLoading").addComponent<DummySplashLoading>();
  gate.fillImage = &bar;
  gate.loadingDuration = 2.f;
  gate.canvas = &loading;
  addExitPanel(world, c);
}

// The publisher-logo intro: the blue backdrop slides in, the girl and the three letters pop up,
// then the name and the dancing girls show.
void buildLogoIntroScene(World& world) {
  mainCamera(world);
  GameObject& c = canvas(world, "LogoCanvas");
  box(world, c, {.name = "Background", .size = {1080, 1920}, .color = Color::white()});
  auto& intro = world.create("NewLoadingPlomixScript", &c).addComponent<NewLoadingPlomixScript>();
  ui::Image& blue = box(world, c, {.name = "BlueBackGround", .position = {0, -1920}, .size = {1080, 1920}, .color = Color::rgb(0x3F51B5)});
  intro.BlueBackGround = &blue.gameObject();
  ui::Image& girl = box(world, c, {.name = "Girl", .position = {0, 380}, .size = {420, 420}, .sprite = "Avatars/1"});
  girl.gameObject().transform().setLocalScale({0, 0, 1});
  intro.Girl = &girl.gameObject();
  const char* letters[] = {"Q", "V", "G"};
  for (int i = 0; i < 3; ++i) {
    ui::Text& letter = label(world, c, {.name = std::string("Letter") + letters[i], .position = {-220.f + 220.f * i, 0}, .size = {200, 220}, .text = letters[i], .fontSize = 180, .color = kGold, .bold = true});
    letter.gameObject().transform().setLocalScale({0, 0, 1});
    intro.Letters[static_cast<size_t>(i)] = &letter.gameObject();
  }
  ui::Text& name = label(world, c, {.name = "TLKText", .position = {0, -220}, .size = {1000, 120}, .text = "Quorvane Games", .fontSize = 80, .color = Color::white(), .bold = true});
  name.gameObject().setActive(false);
  intro.TLKText = &name.gameObject();
  GameObject& shown = world.create("Canvas", &c);
  label(world, shown, {.name = "Tagline", .position = {0, -360}, .size = {1000, 80}, .text = "Games for little princesses", .fontSize = 44, .color = Color::white()});
  intro.Canvas = &shown;
  GameObject& girls = world.create("GirlsObj", &c);
  for (int i = 0; i < 3; ++i) {
    box(world, girls, {.name = "Girl" + std::to_string(i + 1), .position = {-300.f + 300.f * i, -640}, .size = {220, 220}, .sprite = ("Avatars/" + std::to_string(i + 2)).c_str()});
  }
  auto dance = std::make_shared<AnimationClip>("Dance", 1.2f);
  dance->addPosition("", {{0, {0, 0, 0}}, {0.6f, {0, 40, 0}}, {1.2f, {0, 0, 0}}});
  dance->setLoop(true);
  auto& dancing = girls.addComponent<Animator>();
  dancing.addState("Dance", dance);
  dancing.setDefaultState("Dance");
  dancing.setEnabled(false);
  intro.GirlsObj = &girls;
  addExitPanel(world, c);
}

void buildSplashScene(World& world) {
  mainCamera(world);
  GameObject& c = canvas(world, "SplashCanvas");
  box(world, c, {.name = "Background", .size = {1080, 1920}, .color = kRose});

  // The splash animation: the title grows in, then its end event starts the game.
  GameObject& anim = world.create("SplashAnimation", &c);
  label(world, anim,
        {.name = "Logo",
         .position = {0, 250},
         .size = {1000, 240},
         .text = "Princess Dress Up",
         .fontSize = 96,
         .color = kPlum,
         .bold = true});
  auto clip = std::make_shared<AnimationClip>("Splash", 1.5f);
  clip->addScale("Logo", {{0, {0.2f, 0.2f, 1}}, {1.0f, {1.1f, 1.1f, 1}}, {1.5f, Vec3::one()}});
  clip->addEvent(1.5f, "AnimationEnd");
  auto& animator = anim.addComponent<Animator>();
  animator.addState("Splash", clip);
  animator.setDefaultState("Splash");
  anim.addComponent<SplashAnmation>();

  box(world, c, {.name = "BarFrame", .position = {0, -600}, .size = {820, 64}});
  ui::Image& bar = fillBar(world, c, {.name = "Bar", .position = {0, -600}, .size = {800, 44}, .color = kGold});
  world.create("Splashoading").addComponent<Splashoading>().Bar = &bar.gameObject();
  addExitPanel(world, c);
}

}  // namespace qv
