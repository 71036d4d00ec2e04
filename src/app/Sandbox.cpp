/*
 * Builds the scene from one table: a kPanels row gives a panel's place, size and builder,
 * buildPanel makes its frame, title and body, and the builder then fills that body. Assets are
 * registered before any object is made, because some builders look up sprites and sounds while
 * they run. Positions are reference pixels from the canvas centre, y up.
 */
#include "app/Sandbox.h"

#include <algorithm>

#include "app/SandboxPanels.h"
#include "content/GameAssets.h"
#include "engine/scene/SceneManager.h"
#include "sdk/android/ToastOverlayLayer.h"

namespace qv::app {

using namespace scenes;

namespace {

using namespace sandbox;

// Where a panel goes: horizontal centre and top edge in reference pixels, its size, its builder.
struct PanelDef {
  const char* name;
  const char* title;
  float x, top, width, height;
  void (*build)(World&, GameObject&, Vec2);
};

// Three columns of 344, two of 522, or the full 1056, with 12 between; rows from the top down.
constexpr float kCol3[] = {-356, 0, 356};
// Half a panel plus half the gap: 522 / 2 + 12 / 2 = 267.
constexpr float kCol2[] = {-267, 267};
constexpr float kThird = 344, kHalf = 522, kFull = 1056, kTwoThirds = 700;

// Each top is the one above less that row's height and the gap: 868 - 260 - 12 = 596, then 596 -
// 310 - 12 = 274. The last row ends at -948, 12 above the canvas edge, so a taller row has to be
// paid for by another.
const PanelDef kPanels[] = {
    {"Buttons Panel", "Buttons", kCol3[0], 868, kThird, 260, buildButtons},
    {"Toggle Panel", "Toggle", kCol3[1], 868, kThird, 260, buildToggle},
    {"Slider Panel", "Slider", kCol3[2], 868, kThird, 260, buildSlider},
    {"Scroll View Panel", "Scroll View", kCol3[0], 596, kThird, 310, buildScrollView},
    {"Fill Methods Panel", "Fill Methods", (kCol3[1] + kCol3[2]) / 2, 596, kTwoThirds, 310, buildFills},
    {"Eases Panel", "Eases", 0, 274, kFull, 620, buildEases},
    {"Tweens Panel", "Tweens", kCol3[0], -358, kThird, 310, buildTweens},
    {"Animator Panel", "Animator", kCol3[1], -358, kThird, 310, buildAnimator},
    {"Particles Panel", "Particles", kCol3[2], -358, kThird, 310, buildParticles},
    {"Overlay Panel", "Overlay", kCol2[0], -680, kHalf, 268, buildToast},
    {"Immediate GUI Panel", "Immediate GUI", kCol2[1], -680, kHalf, 268, buildGui},
};

// The panel sprite's header band is 110 of its 600 pixels high; the title sits in it.
constexpr float kHeaderShare = 110.f / 600.f;
constexpr float kPadding = 16;

void buildPanel(World& world, GameObject& canvas, const PanelDef& def) {
  const Vec2 size{def.width, def.height};
  ui::Image& frame = box(world, canvas,
                         {.name = def.name,
                          .position = {def.x, def.top - def.height / 2},
                          .size = size,
                          .sprite = kPanelSprite,
                          .raycastTarget = false});
  GameObject& panel = frame.gameObject();
  const float header = def.height * kHeaderShare;
  // A 260 high panel has a header of about 47.7 and a title of 29; the 620 high one would get 70
  // and is held at 40.
  const int titleSize = static_cast<int>(std::clamp(header * 0.62f, 26.f, 40.f));
  label(world, panel,
        {.name = "Title",
         .position = {0, def.height / 2 - header / 2 - 2},
         .size = {def.width - 40, header},
         .text = def.title,
         .fontSize = titleSize,
         .color = Color::white(),
         .bold = true});
  const Vec2 bodySize{def.width - 2 * kPadding, def.height - header - 2 * kPadding};
  GameObject& body = world.create("Body", &panel);
  // The area under the header is centred half a header below the panel's centre.
  body.transform().setLocalPosition({0, -header / 2, 0});
  body.transform().setSize(bodySize);
  def.build(world, body, bodySize);
}

}  // namespace

void buildSandbox(World& world) {
  registerGameAssets();
  android::ToastOverlayLayer::install();
  mainCamera(world);
  GameObject& canvas = scenes::canvas(world, "Sandbox");
  box(world, canvas, {.name = "Backdrop", .size = {1080, 1920}, .color = kBackdrop, .raycastTarget = false});
  label(world, canvas,
        {.name = "Heading",
         .position = {0, 922},
         .size = {1000, 76},
         .text = "Engine Sandbox",
         .fontSize = 52,
         .color = Color::white(),
         .bold = true});
  for (const PanelDef& def : kPanels) buildPanel(world, canvas, def);
}

// The check makes a second call harmless: the scene keeps its first entry.
void registerSandboxScene(SceneManager& scenes) {
  if (!scenes.hasScene(kSandboxScene)) scenes.registerScene(kSandboxScene, buildSandbox);
}

}  // namespace qv::app
