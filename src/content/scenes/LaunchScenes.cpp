#include "content/scenes/LaunchScenes.h"

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneAuthoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/flow/DummySplashLoading.h"
#include "game/flow/InitializeFirebase_ZK.h"
#include "game/flow/PerformanceHandler.h"
#include "game/flow/PersistAcrossScenes.h"
#include "game/flow/SplashAnmation.h"
#include "game/flow/Splashoading.h"

namespace qv {

using namespace scenes;

namespace {

const Color kRose = Color::rgb(0xF7C6D9);
const Color kPlum = Color::rgb(0x7A2E5C);
const Color kGold = Color::rgb(0xF2B84B);

// A plain full-screen scene with a title, for scenes whose own content comes later.
void titleScene(World& world, const char* canvasName, const char* title, Color background) {
  mainCamera(world);
  GameObject& c = canvas(world, canvasName);
  box(world, c, {.name = "Background", .size = {1080, 1920}, .color = background});
  label(world, c,
        {.name = "Title",
         .position = {0, 300},
         .size = {1000, 200},
         .text = title,
         .fontSize = 84,
         .color = Color::white(),
         .bold = true});
}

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
}

void buildLogoIntroScene(World& world) { titleScene(world, "LogoCanvas", "Quorvane Games", Color::white()); }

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
}

}  // namespace qv
