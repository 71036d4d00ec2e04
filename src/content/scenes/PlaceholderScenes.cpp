#include "content/scenes/PlaceholderScenes.h"

#include <memory>

#include "content/scenes/FlowSceneBits.h"
#include "content/scenes/RateUsPrompt.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "game/flow/LoadPreviousLevel.h"
#include "game/flow/PlayAnimAfter.h"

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

// A selection scene: the title, a "Rate" button and the rate-us prompt above everything.
GameObject& selectionScene(World& world, const char* canvasName, const char* title) {
  GameObject& c = titleScene(world, canvasName, title);
  ui::Button& rate = button(world, c, "Rate", {400, 860}, {200, 110}, kPlum, "Rate", 40);
  bindOp(rate, addRateUsPrompt(world, c), "PopupHandler_ZK", "RateUs");
  return c;
}

// A card holder whose animator, off at first, has the card animation "Cards2".
GameObject& cardHolder(World& world, GameObject& parent, const char* name, Vec2 at) {
  GameObject& holder = world.create(name, &parent);
  holder.transform().setLocalPosition({at.x, at.y, 0});
  box(world, holder, "Card", {0, 0}, {300, 420}, Color::rgb(0xF8BBD0)).raycastTarget = false;
  auto idle = std::make_shared<AnimationClip>("Idle", 0.1f);
  auto cards = std::make_shared<AnimationClip>("Cards2", 0.8f);
  cards->addScale("Card", {{0, {0.6f, 0.6f, 1}}, {0.5f, {1.1f, 1.1f, 1}}, {0.8f, Vec3::one()}});
  auto& animator = holder.addComponent<Animator>();
  animator.addState("Idle", idle);
  animator.addState("Cards2", cards);
  animator.setEnabled(false);
  return holder;
}

}  // namespace

void buildMainSelectionScene(World& world) {
  GameObject& c = titleScene(world, "MainSelectionCanvas", "Mode Selection");
  auto& trigger = world.create("PlayAnimAfter", &c).addComponent<PlayAnimAfter>();
  trigger.IndiObj = &cardHolder(world, c, "IndiObj", {-250, -450});
  trigger.VelmoranObj = &cardHolder(world, c, "VelmoranObj", {250, -450});
  ui::Button& card = button(world, c, "IndianEventCard", {0, 100}, {400, 560}, Color::rgb(0xEC407A), "Indian Event");
  picture(*card.gameObject().getComponent<ui::Image>(), "UI/Card/Indian");
  card.gameObject().addComponent<LoadPreviousLevel>();
  bindOp(card, card.gameObject(), "LoadPreviousLevel", "PreviousLevelLoad", std::string("Multi-Indian Princess-AB1"));
  bindOp(card, card.gameObject(), "LoadPreviousLevel", "LoadButton");
  ui::Button& rate = button(world, c, "Rate", {400, 860}, {200, 110}, kPlum, "Rate", 40);
  bindOp(rate, addRateUsPrompt(world, c), "PopupHandler_ZK", "RateUs");
}

void buildEventSelectionAB1Scene(World& world) { selectionScene(world, "EventSelectionCanvas", "Event Selection"); }
void buildEventSelectionScene(World& world) { selectionScene(world, "EventSelectionCanvas", "Event Selection"); }
void buildSelectionFreeModeScene(World& world) { selectionScene(world, "SelectionCanvas", "Free Mode"); }
void buildSelectionMultiEventsScene(World& world) { selectionScene(world, "SelectionCanvas", "Challenges"); }
void buildLuckyWheelScene(World& world) { titleScene(world, "LuckyWheelCanvas", "Lucky Wheel"); }
void buildAdsTestScene(World& world) { titleScene(world, "AdsTestCanvas", "Ads Test"); }

}  // namespace qv
