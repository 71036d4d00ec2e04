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
#include "game/flow/InAppReview.h"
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
constexpr Color kLetterGold = Color::rgb(0xF2B84B);  // the publisher's letters
constexpr Color kIntroNight = Color::rgb(0x1A237E);  // behind the publisher's blue backdrop

}  // namespace

void buildLaunchScene(World& world) {
  mainCamera(world);
  GameObject& c = canvas(world, "LaunchCanvas");
  box(world, c, {.name = "Background", .size = {1400, 2400}, .sprite = "UI/Backdrop"});
  GameObject& loading = world.create("Loading", &c);
  loading.setActive(false);  // shown once the policy is accepted
  titleLogo(world, loading, "TitleArt", "Title", 300);
  box(world, loading, {.name = "BarFrame", .position = {0, -600}, .size = {820, 70}, .sprite = "UI/Bar", .raycastTarget = false});
  ui::Image& bar =
      fillBar(world, loading, {.name = "FillBar", .position = {0, -600}, .size = {780, 40}, .sprite = "UI/BarFill"});

  // Application-wide helpers that live for the whole run.
  GameObject& services = world.create("AppServices");
  services.addComponent<PersistAcrossScenes>();
  services.addComponent<PerformanceHandler>();
  services.addComponent<InitializeFirebase_ZK>();
  services.addComponent<InAppReview>();  // the gift box asks it for the store's rating prompt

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
  // Dark and wider than the canvas, so that no light edge shows before or beside the blue backdrop.
  box(world, c, {.name = "Background", .size = {1400, 2400}, .color = kIntroNight});
  auto& intro = world.create("NewLoadingPlomixScript", &c).addComponent<NewLoadingPlomixScript>();
  ui::Image& blue = box(world, c, {.name = "BlueBackGround", .position = {0, -1920}, .size = {1400, 2400}, .color = Color::rgb(0x3F51B5)});
  intro.BlueBackGround = &blue.gameObject();
  ui::Image& girl = box(world, c, {.name = "Girl", .position = {0, 380}, .size = {420, 420}, .sprite = "Avatars/1"});
  // Scaled to 0 in x and y, the girl is active but unseen, ready to pop up by scaling; the letters
  // start the same way.
  girl.gameObject().transform().setLocalScale({0, 0, 1});
  intro.Girl = &girl.gameObject();
  const char* letters[] = {"Q", "V", "G"};
  for (int i = 0; i < 3; ++i) {
    ui::Text& letter = label(world, c, {.name = std::string("Letter") + letters[i], .position = {-220.f + 220.f * i, 0}, .size = {200, 220}, .text = letters[i], .fontSize = 180, .color = kLetterGold, .bold = true});
    letter.gameObject().transform().setLocalScale({0, 0, 1});
    intro.Letters[static_cast<size_t>(i)] = &letter.gameObject();
  }
  ui::Text& name = label(world, c, {.name = "TLKText", .position = {0, -220}, .size = {1000, 120}, .text = "Quorvane Games", .fontSize = type::kLarge, .color = Color::white(), .bold = true});
  name.gameObject().setActive(false);
  intro.TLKText = &name.gameObject();
  // A plain holder for the tagline inside the real canvas; only its name and the field are called
  // Canvas.
  GameObject& shown = world.create("Canvas", &c);
  label(world, shown, {.name = "Tagline", .position = {0, -360}, .size = {1000, 80}, .text = "Games for little princesses", .fontSize = type::kButton, .color = Color::white()});
  intro.Canvas = &shown;
  GameObject& girls = world.create("GirlsObj", &c);
  for (int i = 0; i < 3; ++i) {
    // The path is built in a temporary string that lives until this statement ends, so its pointer
    // is valid for the box call only. The girls use Avatars/2 to Avatars/4 at x -300, 0 and 300.
    box(world, girls, {.name = "Girl" + std::to_string(i + 1), .position = {-300.f + 300.f * i, -640}, .size = {220, 220}, .sprite = ("Avatars/" + std::to_string(i + 2)).c_str()});
  }
  auto dance = std::make_shared<AnimationClip>("Dance", 1.2f);
  // The empty path moves the holder, so the three girls rise 40 and sink together; the first and
  // last keys match, so the loop has no jump.
  dance->addPosition("", {{0, {0, 0, 0}}, {0.6f, {0, 40, 0}}, {1.2f, {0, 0, 0}}});
  dance->setLoop(true);
  auto& dancing = girls.addComponent<Animator>();
  dancing.addState("Dance", dance);
  dancing.setDefaultState("Dance");
  // Dance is the default state, so the animator is kept off until the intro wants the girls to
  // move.
  dancing.setEnabled(false);
  intro.GirlsObj = &girls;
  addExitPanel(world, c);
}

void buildSplashScene(World& world) {
  mainCamera(world);
  GameObject& c = canvas(world, "SplashCanvas");
  box(world, c, {.name = "Background", .size = {1400, 2400}, .sprite = "UI/Backdrop"});

  // The splash animation: the title grows in, then its end event starts the game.
  GameObject& anim = world.create("SplashAnimation", &c);
  titleLogo(world, anim, "Logo", "Title", 250);
  auto clip = std::make_shared<AnimationClip>("Splash", 1.5f);
  // The path has to match the logo object's name. The logo grows from 0.2 to 1.1 at 1 s and
  // settles at 1 by 1.5 s, the moment of the end event.
  clip->addScale("Logo", {{0, {0.2f, 0.2f, 1}}, {1.0f, {1.1f, 1.1f, 1}}, {1.5f, Vec3::one()}});
  clip->addEvent(1.5f, "AnimationEnd");
  auto& animator = anim.addComponent<Animator>();
  animator.addState("Splash", clip);
  animator.setDefaultState("Splash");
  anim.addComponent<SplashAnmation>();

  box(world, c, {.name = "BarFrame", .position = {0, -600}, .size = {820, 70}, .sprite = "UI/Bar"});
  ui::Image& bar = fillBar(world, c, {.name = "Bar", .position = {0, -600}, .size = {780, 40}, .sprite = "UI/BarFill"});
  world.create("Splashoading").addComponent<Splashoading>().Bar = &bar.gameObject();
  addExitPanel(world, c);
}

}  // namespace qv
