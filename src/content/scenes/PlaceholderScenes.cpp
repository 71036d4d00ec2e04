#include "content/scenes/PlaceholderScenes.h"

#include <memory>

#include "content/scenes/RateUsPrompt.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneAuthoring.h"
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

// A card holder whose animator, off at first, has the card animation "Cards2".
GameObject& cardHolder(World& world, GameObject& parent, const char* name, Vec2 at) {
  GameObject& holder = world.create(name, &parent);
  holder.transform().setLocalPosition({at.x, at.y, 0});
  box(world, holder, {.name = "Card", .size = {300, 420}, .color = Color::rgb(0xF8BBD0), .raycastTarget = false});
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
  ui::Button& card = button(world, c,
                            {.name = "IndianEventCard",
                             .position = {0, 100},
                             .size = {400, 560},
                             .color = Color::rgb(0xEC407A),
                             .sprite = "UI/Card/Indian",
                             .caption = "Indian Event",
                             .fontSize = 48});
  card.gameObject().addComponent<LoadPreviousLevel>();
  card.onClick.addBinding(card.gameObject(), "LoadPreviousLevel", "PreviousLevelLoad",
                          std::string("Multi-Indian Princess-AB1"));
  card.onClick.addBinding(card.gameObject(), "LoadPreviousLevel", "LoadButton");
  ui::Button& rate = button(
      world, c,
      {.name = "Rate", .position = {400, 860}, .size = {200, 110}, .color = kPlum, .caption = "Rate", .fontSize = 40});
  rate.onClick.addBinding(addRateUsPrompt(world, c), "PopupHandler_ZK", "RateUs");
}

void buildEventSelectionAB1Scene(World& world) { selectionScene(world, "EventSelectionCanvas", "Event Selection"); }
void buildEventSelectionScene(World& world) { selectionScene(world, "EventSelectionCanvas", "Event Selection"); }
void buildSelectionFreeModeScene(World& world) { selectionScene(world, "SelectionCanvas", "Free Mode"); }
void buildSelectionMultiEventsScene(World& world) { selectionScene(world, "SelectionCanvas", "Challenges"); }
void buildLuckyWheelScene(World& world) { titleScene(world, "LuckyWheelCanvas", "Lucky Wheel"); }

}  // namespace qv
