#include "content/scenes/PlaceholderScenes.h"

#include <memory>

#include "content/scenes/RateUsPrompt.h"
#include "engine/scene/SceneAuthoring.h"

namespace qv {

using namespace scenes;

namespace {

const Color kRose = Color::rgb(0xF7C6D9);
const Color kPlum = Color::rgb(0x7A2E5C);

GameObject& titleScene(World& world, const char* canvasName, const char* title) {
  mainCamera(world);
  GameObject& c = canvas(world, canvasName);
  box(world, c, {.name = "Background", .size = {1080, 1920}, .color = kRose, .raycastTarget = false});
  label(world, c,
        {.name = "Title",
         .position = {0, 600},
         .size = {1000, 200},
         .text = title,
         .fontSize = 84,
         .color = kPlum,
         .bold = true});
  return c;
}

// A selection scene: the title, a "Rate" button and the rate-us prompt above everything.
GameObject& selectionScene(World& world, const char* canvasName, const char* title) {
  GameObject& c = titleScene(world, canvasName, title);
  ui::Button& rate = button(
      world, c,
      {.name = "Rate", .position = {400, 860}, .size = {200, 110}, .color = kPlum, .caption = "Rate", .fontSize = 40});
  rate.onClick.addBinding(addRateUsPrompt(world, c), "PopupHandler_ZK", "RateUs");
  return c;
}

}  // namespace

void buildEventSelectionAB1Scene(World& world) { selectionScene(world, "EventSelectionCanvas", "Event Selection"); }
void buildEventSelectionScene(World& world) { selectionScene(world, "EventSelectionCanvas", "Event Selection"); }
void buildSelectionFreeModeScene(World& world) { selectionScene(world, "SelectionCanvas", "Free Mode"); }
void buildSelectionMultiEventsScene(World& world) { selectionScene(world, "SelectionCanvas", "Challenges"); }
void buildLuckyWheelScene(World& world) { titleScene(world, "LuckyWheelCanvas", "Lucky Wheel"); }
void buildAdsTestScene(World& world) { titleScene(world, "AdsTestCanvas", "Ads Test"); }

}  // namespace qv
