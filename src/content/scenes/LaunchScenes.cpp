#include "content/scenes/LaunchScenes.h"

#include <memory>

#include "content/scenes/FlowSceneBits.h"
#include "content/scenes/SceneBits.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "monetization/ads/AvoidAppOpen.h"
#include "game/flow/DummySplashLoading.h"
#include "game/flow/InitializeFirebase_ZK.h"
#include "game/flow/LoadPreviousLevel.h"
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
  box(world, c, "Background", {0, 0}, {1080, 1920}, background);
  label(world, c, "Title", {0, 300}, {1000, 200}, title, 84).bold = true;
}

}  // namespace

void buildLaunchScene(World& world) {
  mainCamera(world);
  GameObject& c = canvas(world, "LaunchCanvas");
  box(world, c, "Background", {0, 0}, {1080, 1920}, kRose);
  GameObject& loading = world.create("Loading", &c);
  loading.setActive(false);  // shown once the policy is accepted
  label(world, loading, "Title", {0, 200}, {1000, 200}, "Princess Dress Up", 90, kPlum).bold = true;
  box(world, loading, "BarFrame", {0, -600}, {820, 64}, Color::rgb(0xFFFFFF));
  ui::Image& bar = fillBar(world, loading, "FillBar", {0, -600}, {800, 44}, kPlum);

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
  box(world, c, "Background", {0, 0}, {1080, 1920}, kRose);

  // The splash animation: the title grows in, then its end event starts the game.
  GameObject& anim = world.create("SplashAnimation", &c);
  label(world, anim, "Logo", {0, 250}, {1000, 240}, "Princess Dress Up", 96, kPlum).bold = true;
  auto clip = std::make_shared<AnimationClip>("Splash", 1.5f);
  clip->addScale("Logo", {{0, {0.2f, 0.2f, 1}}, {1.0f, {1.1f, 1.1f, 1}}, {1.5f, Vec3::one()}});
  clip->addEvent(1.5f, "AnimationEnd");
  auto& animator = anim.addComponent<Animator>();
  animator.addState("Splash", clip);
  animator.setDefaultState("Splash");
  anim.addComponent<SplashAnmation>();

  box(world, c, "BarFrame", {0, -600}, {820, 64}, Color::white());
  ui::Image& bar = fillBar(world, c, "Bar", {0, -600}, {800, 44}, kGold);
  world.create("Splashoading").addComponent<Splashoading>().Bar = &bar.gameObject();
}

// Until the hub's own mode cards are built, it lists every event: each card goes to its
// dress-up scene through "Loading2", as the hub's cards will.
struct HubEvent {
  const char* scene;
  const char* caption;
  const char* face;  // the button's picture
};
constexpr HubEvent kHubEvents[] = {
    {"Multi-Indian Princess-AB1", "Indian contest", "UI/Button/Pink"},
    {"Multi-Velmoran Princess-AB1", "Velmoran contest", "UI/Button/Pink"},
    {"Multi-Formal Princess-AB1", "Formal contest", "UI/Button/Pink"},
    {"Multi-Egyption Princess-AB1", "Egyption contest", "UI/Button/Pink"},
    {"Multi-Arabic Princess-AB1", "Arabic contest", "UI/Button/Pink"},
    {"Indian Princess", "Indian", "UI/Button/Purple"},
    {"Velmoran Princess", "Velmoran", "UI/Button/Purple"},
    {"Formal Princess", "Formal", "UI/Button/Purple"},
    {"Egyption Princess", "Egyption", "UI/Button/Purple"},
    {"Arabic Princess", "Arabic", "UI/Button/Purple"},
    {"HighSchool Princess", "High school", "UI/Button/Purple"},
};

void buildMainSelectionAB1Scene(World& world) {
  titleScene(world, "MainSelectionCanvas", "Mode Selection", kRose);
  GameObject& c = *world.find("MainSelectionCanvas");
  int i = 0;
  for (const HubEvent& e : kHubEvents) {
    const Vec2 at{i % 2 == 0 ? -250.f : 250.f, 60.f - static_cast<float>(i / 2) * 170.f};
    ui::Button& card = button(world, c, e.scene, at, {460, 150}, kPlum, e.caption, 44);
    picture(*card.gameObject().getComponent<ui::Image>(), e.face);
    card.gameObject().addComponent<LoadPreviousLevel>();
    bindOp(card, card.gameObject(), "LoadPreviousLevel", "PreviousLevelLoad", std::string(e.scene));
    bindOp(card, card.gameObject(), "LoadPreviousLevel", "LoadButton");
    ++i;
  }
  world.create("AvoidAppOpen").addComponent<AvoidAppOpen>();
}

}  // namespace qv
