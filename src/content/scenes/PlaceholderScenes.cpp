#include "content/scenes/PlaceholderScenes.h"

#include "content/scenes/FlowSceneBits.h"
#include "game/flow/LoadPreviousLevel.h"

namespace qv {

using namespace scenes;

namespace {

const Color kRose = Color::rgb(0xF7C6D9);
const Color kPlum = Color::rgb(0x7A2E5C);

GameObject& titleScene(World& world, const char* canvasName, const char* title) {
  mainCamera(world);
  GameObject& c = canvas(world, canvasName);
  box(world, c, "Background", {0, 0}, {1080, 1920}, kRose).raycastTarget = false;
  label(world, c, "Title", {0, 600}, {1000, 200}, title, 84, kPlum).bold = true;
  return c;
}

}  // namespace

void buildMainSelectionScene(World& world) {
  GameObject& c = titleScene(world, "MainSelectionCanvas", "Mode Selection");
  ui::Button& card = button(world, c, "IndianEventCard", {0, 0}, {400, 560}, Color::rgb(0xEC407A), "Indian Event");
  picture(*card.gameObject().getComponent<ui::Image>(), "UI/Card/Indian");
  card.gameObject().addComponent<LoadPreviousLevel>();
  bindOp(card, card.gameObject(), "LoadPreviousLevel", "PreviousLevelLoad", std::string("Multi-Indian Princess-AB1"));
  bindOp(card, card.gameObject(), "LoadPreviousLevel", "LoadButton");
}

void buildEventSelectionAB1Scene(World& world) { titleScene(world, "EventSelectionCanvas", "Event Selection"); }
void buildEventSelectionScene(World& world) { titleScene(world, "EventSelectionCanvas", "Event Selection"); }
void buildSelectionFreeModeScene(World& world) { titleScene(world, "SelectionCanvas", "Free Mode"); }
void buildSelectionMultiEventsScene(World& world) { titleScene(world, "SelectionCanvas", "Challenges"); }
void buildLuckyWheelScene(World& world) { titleScene(world, "LuckyWheelCanvas", "Lucky Wheel"); }
void buildAdsTestScene(World& world) { titleScene(world, "AdsTestCanvas", "Ads Test"); }

}  // namespace qv
