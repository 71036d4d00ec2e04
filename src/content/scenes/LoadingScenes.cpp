#include "content/scenes/LoadingScenes.h"

#include <string>

#include "content/AdSpace.h"
#include "content/ContentPalette.h"
#include "content/scenes/SceneServices.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneAuthoring.h"
#include "game/flow/CrossPromotionImages.h"
#include "game/flow/CrossPromotionObj.h"
#include "game/flow/GameLinks.h"
#include "game/flow/Loading.h"
#include "game/flow/LoadingHandeler_ZK.h"
#include "game/profile/GetImage_Id.h"
#include "game/profile/Picter_Id.h"

namespace qv {

using namespace scenes;

namespace {

using namespace palette;

}  // namespace

void buildLoading2Scene(World& world) {
  mainCamera(world);
  GameObject& c = canvas(world, "LoadingCanvas");
  box(world, c, {.name = "Background", .size = {1400, 2400}, .sprite = "UI/Backdrop", .raycastTarget = false});
  titleLogo(world, c, "Logo", "Title", 420);
  box(world, c, {.name = "PrincessFrame", .position = {0, -20}, .size = {400, 400}, .sprite = "UI/Frame", .raycastTarget = false});
  box(world, c, {.name = "Princess", .position = {0, -20}, .size = {350, 350}, .sprite = "Avatars/1", .raycastTarget = false});
  box(world, c, {.name = "BarFrame", .position = {0, -450}, .size = {820, 70}, .sprite = "UI/Bar", .raycastTarget = false});
  ui::Image& bar = fillBar(world, c, {.name = "Loading Bar", .position = {0, -450}, .size = {780, 40}, .sprite = "UI/BarFill"});
  ui::Text& percent = label(
      world, c,
      {.name = "Percent", .position = {0, -540}, .size = {400, 80}, .text = "0%", .fontSize = type::kButton, .color = kPlum});
  ui::Text& indicator = label(world, c,
                              {.name = "LoadingObject",
                               .position = {0, -360},
                               .size = {600, 80},
                               .text = "Loading...",
                               .fontSize = type::kButton,
                               .color = kPlum});

  // The whole lower area above the banner's strip takes the tap; its pill shows only once the load
  // is done, its caption with room to spare on each side.
  ui::Button& go = button(world, c, {.name = "Continue", .position = {0, adspace::aboveBanner(170, 20)}, .size = {700, 170}, .color = Color::clear()});
  GameObject& pill = box(world, go.gameObject(), {.name = "ContinuePill", .size = {600, 150}, .sprite = "UI/Button/Pink", .raycastTarget = false}).gameObject();
  ui::Text& prompt = label(world, pill,
                           {.name = "TapToContinue",
                            .position = {0, 6},
                            .size = {520, 110},
                            .text = "Tap to Continue",
                            .fontSize = type::kButton,
                            .color = Color::white()});
  prompt.bold = true;
  pill.setActive(false);

  auto& handler = go.gameObject().addComponent<LoadingHandeler_ZK>();
  handler.sceneUnloking = SceneUnlocking::FromSceneString;
  handler.slider = &bar;
  handler.sliderText = &percent;
  handler.tapToContinue = &prompt;
  handler.loadingObject = &indicator.gameObject();
  handler.TapToContinueObject = &pill;
  go.onClick.addBinding(go.gameObject(), "LoadingHandeler_ZK", "LoadNextScene");
}

void buildCrossPromotionLoadingScene(World& world) {
  mainCamera(world);
  GameObject& c = canvas(world, "LoadingCanvas");
  box(world, c, {.name = "Background", .size = {1400, 2400}, .sprite = "UI/Backdrop", .raycastTarget = false});
  label(world, c,
        {.name = "Title",
         .position = {0, 650},
         .size = {1000, 160},
         .text = "Try our other games",
         .fontSize = type::kTitle,
         .color = kPlum,
         .bold = true});

  GameObject& promoter = world.create("CrossPromotion", &c);
  auto& promotion = promoter.addComponent<CrossPromotionObj>();
  promotion.url = GameLinks::get(GameLinks::CrossPromotion);

  GameObject& pictures = world.create("PromoPictures", &c);
  auto& turns = pictures.addComponent<CrossPromotionImages>();
  const char* names[] = {"Promo1", "Promo2", "Promo3"};
  const char* sprites[] = {"UI/Promo/1", "UI/Promo/2", "UI/Promo/3"};
  for (int i = 0; i < CrossPromotionImages::kPictures; ++i) {
    ui::Button& promo =
        button(world, pictures, {.name = names[i], .position = {0, 150}, .size = {900, 450}, .sprite = sprites[i]});
    promo.onClick.addBinding(promoter, "CrossPromotionObj", "CrossPromtionInvoke");
    promo.gameObject().setActive(false);
    turns.CPImages.push_back(&promo.gameObject());
    // Each picture, as it turns up, meets the cursor below and lights its own dot.
    promo.gameObject().setTag("Finish");
    promo.gameObject().addComponent<Collider2D>(Vec2{900, 450});
    promo.gameObject().addComponent<Picter_Id>().Update_Id = i;
  }
  GameObject& cursor = world.create("PictureCursor", &pictures);
  cursor.transform().setLocalPosition({0, 150, 0});
  cursor.addComponent<Collider2D>(Vec2{40, 40});
  auto& strip = cursor.addComponent<GetImage_Id>();
  GameObject& dots = world.create("PictureDots", &c);
  dots.transform().setLocalPosition({0, -140, 0});
  for (int i = 0; i < CrossPromotionImages::kPictures; ++i) {
    const Vec2 at{(static_cast<float>(i) - 1.f) * 70.f, 0};
    box(world, dots, {.name = "Dot" + std::to_string(i + 1), .position = at, .size = {44, 44}, .sprite = "UI/Dot", .raycastTarget = false});
    GameObject& lit = box(world, dots, {.name = "Lit" + std::to_string(i + 1), .position = at, .size = {44, 44}, .sprite = "UI/Dot/Selected", .raycastTarget = false}).gameObject();
    lit.setActive(false);
    strip.dot.push_back(&lit);
  }

  label(world, c,
        {.name = "LoadingObject",
         .position = {0, -360},
         .size = {600, 80},
         .text = "Loading...",
         .fontSize = type::kButton,
         .color = kPlum});
  promotion.slider = &slider(
      world, c,
      {.name = "PromoSlider", .position = {0, -450}, .size = {800, 44}, .track = Color::rgb(0xF3E5F5), .fill = kPink});

  // Requests the banner; loads nothing itself on a cross-promotion screen.
  GameObject& handlerObject = world.create("LoadingHandler", &c);
  handlerObject.addComponent<LoadingHandeler_ZK>().IsForCrossPromotion = true;
  handlerObject.addComponent<Loading>();
}

}  // namespace qv
