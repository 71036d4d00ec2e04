#include "content/scenes/RateUsPrompt.h"

#include <string>

#include "content/ContentPalette.h"
#include "engine/scene/SceneAuthoring.h"
#include "game/flow/PopupHandler_ZK.h"
#include "game/flow/RateUsCheckObj.h"

namespace qv {

using namespace scenes;
using namespace palette;

namespace {

// What a player can ask for in the suggestion box: a tap on one sends it.
// Two lines each, so that no caption fills its button.
constexpr const char* kIdeas[][2] = {{"IdeaDresses", "More\ndresses"}, {"IdeaContests", "More\ncontests"},
                                     {"IdeaMakeUp", "More\nmake-up"}};

// The window from the top: the close button in its corner, the title under it (its first line as
// wide as the window's middle allows), the stars, the suggestion box.
constexpr float kTitleY = 210, kStarsY = 30, kSuggestionY = -250;

}  // namespace

GameObject& addRateUsPrompt(World& world, GameObject& canvas) {
  const Color plum = kPlum;

  ui::Image& dim = box(world, canvas, {.name = "RateUsPopup", .size = {1080, 1920}, .color = Color{0, 0, 0, 0.6f}});
  GameObject& prompt = dim.gameObject();
  popupLayer(prompt);
  ui::Image& window = box(world, prompt, {.name = "RateUsPanel", .size = {920, 900}, .sprite = "UI/Window"});
  GameObject& panelObject = window.gameObject();
  auto& panel = panelObject.addComponent<RateUsCheckObj>();
  panel.MainPanel = &prompt;

  label(world, panelObject,
        {.name = "Title",
         .position = {0, kTitleY},
         .size = {840, 150},
         .text = "Enjoying the game?\nRate us!",
         .fontSize = type::kTitle,
         .color = plum,
         .bold = true});
  for (int i = 0; i < 5; ++i) {
    const std::string name = "Star" + std::to_string(i + 1);
    ui::Button& star = button(world, panelObject,
                              {.name = name,
                               .position = {-320.f + 160.f * i, kStarsY},
                               .size = {140, 140},
                               .color = Color::rgb(0xCFD8DC),
                               .sprite = "UI/StarEmpty"});
    ui::Image& lit = box(world, star.gameObject(),
                         {.name = "Lit",
                          .size = {140, 140},
                          .color = Color::rgb(0xFFD54F),
                          .sprite = "UI/Star",
                          .raycastTarget = false});
    lit.gameObject().setActive(false);
    star.onClick.addBinding(panelObject, "RateUsCheckObj", "StarClick", i);
    panel.All_StarsBtn.push_back(&star);
    panel.SelectedStars_Img.push_back(&lit.gameObject());
  }

  ui::Image& suggestion =
      box(world, panelObject,
          {.name = "SuggestionBox", .position = {0, kSuggestionY}, .size = {840, 320}, .color = Color::rgb(0xFCE4EC)});
  label(world, suggestion.gameObject(),
        {.name = "Hint",
         .position = {0, 95},
         .size = {800, 90},
         .text = "Tell us what to make better",
         .fontSize = type::kBody,
         .color = plum,
         .bold = true});
  for (size_t i = 0; i < std::size(kIdeas); ++i) {
    button(world, suggestion.gameObject(),
           {.name = kIdeas[i][0],
            .position = {-270.f + 270.f * static_cast<float>(i), -50},
            .size = {250, 150},
            .sprite = "UI/Button/Purple",
            .caption = kIdeas[i][1],
            .fontSize = type::kCaption})
        .onClick.addBinding(panelObject, "RateUsCheckObj", "PostClick");
  }
  panel.SuggestionBox = &suggestion.gameObject();

  ui::Button& close = button(
      world, panelObject,
      {.name = "Close", .position = {380, 370}, .size = {140, 140}, .sprite = "UI/ButtonRound/Red"});
  box(world, close.gameObject(), {.name = "Icon", .size = {64, 64}, .sprite = "UI/Icon/Close", .raycastTarget = false});
  // Hidden by its scale until the panel grows it in; not quite 0, since a rect of no area cannot
  // be hit-tested and would take every press.
  close.gameObject().transform().setLocalScale({0.001f, 0.001f, 1});
  close.onClick.addBinding(panelObject, "RateUsCheckObj", "CrossRAteUSClick");

  ui::Text& thanks = label(world, panelObject,
                           {.name = "ThankYou_Text",
                            .position = {0, kSuggestionY},
                            .size = {800, 200},
                            .text = "Thank you!",
                            .fontSize = type::kLarge,
                            .color = plum});
  thanks.bold = true;
  thanks.gameObject().transform().setLocalScale({0, 0, 1});
  thanks.gameObject().setActive(false);
  panel.ThankYou_Text = &thanks.gameObject();

  prompt.setActive(false);

  GameObject& handlerObject = world.create("PopupHandler", &canvas);
  handlerObject.addComponent<PopupHandler_ZK>().rateUsPopUp = &prompt;
  return handlerObject;
}

}  // namespace qv
