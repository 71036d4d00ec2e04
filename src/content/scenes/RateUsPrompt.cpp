#include "content/scenes/RateUsPrompt.h"

#include <string>

#include "content/scenes/FlowSceneBits.h"
#include "game/flow/PopupHandler_ZK.h"
#include "game/flow/RateUsCheckObj.h"

namespace qv {

using namespace scenes;

GameObject& addRateUsPrompt(World& world, GameObject& canvas) {
  const Color plum = Color::rgb(0x7A2E5C);
  const Color pink = Color::rgb(0xEC407A);

  ui::Image& dim = box(world, canvas, "RateUsPopup", {0, 0}, {1080, 1920}, Color{0, 0, 0, 0.6f});
  GameObject& prompt = dim.gameObject();
  ui::Image& window = box(world, prompt, "RateUsPanel", {0, 0}, {920, 900}, Color::white());
  GameObject& panelObject = window.gameObject();
  auto& panel = panelObject.addComponent<RateUsCheckObj>();
  panel.MainPanel = &prompt;

  label(world, panelObject, "Title", {0, 330}, {840, 140}, "Enjoying the game? Rate us!", 56, plum).bold = true;
  for (int i = 0; i < 5; ++i) {
    const std::string name = "Star" + std::to_string(i + 1);
    ui::Button& star = button(world, panelObject, name.c_str(), {-320.f + 160.f * i, 150}, {140, 140},
                              Color::rgb(0xCFD8DC));
    picture(*star.gameObject().getComponent<ui::Image>(), "UI/StarEmpty");
    ui::Image& lit = box(world, star.gameObject(), "Lit", {0, 0}, {140, 140}, Color::rgb(0xFFD54F));
    picture(lit, "UI/Star");
    lit.raycastTarget = false;
    lit.gameObject().setActive(false);
    bindOp(star, panelObject, "RateUsCheckObj", "StarClick", i);
    panel.All_StarsBtn.push_back(&star);
    panel.SelectedStars_Img.push_back(&lit.gameObject());
  }

  ui::Image& suggestion = box(world, panelObject, "SuggestionBox", {0, -120}, {800, 260}, Color::rgb(0xFCE4EC));
  label(world, suggestion.gameObject(), "Hint", {0, 50}, {760, 100}, "Tell us what to make better", 40, plum);
  bindOp(button(world, suggestion.gameObject(), "Post", {0, -60}, {300, 110}, pink, "Send", 44), panelObject,
         "RateUsCheckObj", "PostClick");
  panel.SuggestionBox = &suggestion.gameObject();

  ui::Button& close = button(world, panelObject, "Close", {400, 390}, {110, 110}, pink, "X", 52);
  // Hidden by its scale until the panel grows it in; not quite 0, since a rect of no area cannot
  // be hit-tested and would take every press.
  close.gameObject().transform().setLocalScale({0.001f, 0.001f, 1});
  bindOp(close, panelObject, "RateUsCheckObj", "CrossRAteUSClick");

  ui::Text& thanks = label(world, panelObject, "ThankYou_Text", {0, -120}, {800, 200}, "Thank you!", 72, plum);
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
