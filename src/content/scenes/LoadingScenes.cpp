#include "content/scenes/LoadingScenes.h"

#include "content/scenes/FlowSceneBits.h"
#include "game/flow/CrossPromotionImages.h"
#include "game/flow/CrossPromotionObj.h"
#include "game/flow/GameLinks.h"
#include "game/flow/Loading.h"
#include "game/flow/LoadingHandeler_ZK.h"

namespace qv {

using namespace scenes;

namespace {

const Color kLilac = Color::rgb(0xE9D7F5);
const Color kPlum = Color::rgb(0x7A2E5C);
const Color kPink = Color::rgb(0xEC407A);

}  // namespace

void buildLoading2Scene(World& world) {
  mainCamera(world);
  GameObject& c = canvas(world, "LoadingCanvas");
  box(world, c, "Background", {0, 0}, {1080, 1920}, kLilac).raycastTarget = false;
  label(world, c, "Title", {0, 350}, {1000, 200}, "Princess Dress Up", 84, kPlum).bold = true;
  box(world, c, "BarFrame", {0, -450}, {820, 64}, Color::white()).raycastTarget = false;
  ui::Image& bar = fillBar(world, c, "Loading Bar", {0, -450}, {800, 44}, kPink);
  ui::Text& percent = label(world, c, "Percent", {0, -540}, {400, 80}, "0%", 48, kPlum);
  ui::Text& indicator = label(world, c, "LoadingObject", {0, -360}, {600, 80}, "Loading...", 52, kPlum);

  ui::Button& go = button(world, c, "Continue", {0, -700}, {640, 150}, kPink);
  ui::Text& prompt = label(world, go.gameObject(), "TapToContinue", {0, 0}, {640, 150}, "Tap to Continue", 56);
  prompt.bold = true;
  prompt.gameObject().setActive(false);

  auto& handler = go.gameObject().addComponent<LoadingHandeler_ZK>();
  handler.sceneUnloking = SceneUnlocking::FromSceneString;
  handler.slider = &bar;
  handler.sliderText = &percent;
  handler.tapToContinue = &prompt;
  handler.loadingObject = &indicator.gameObject();
  handler.TapToContinueObject = &prompt.gameObject();
  bindOp(go, go.gameObject(), "LoadingHandeler_ZK", "LoadNextScene");
}

void buildCrossPromotionLoadingScene(World& world) {
  mainCamera(world);
  GameObject& c = canvas(world, "LoadingCanvas");
  box(world, c, "Background", {0, 0}, {1080, 1920}, kLilac).raycastTarget = false;
  label(world, c, "Title", {0, 650}, {1000, 160}, "Try our other games", 64, kPlum).bold = true;

  GameObject& promoter = world.create("CrossPromotion", &c);
  auto& promotion = promoter.addComponent<CrossPromotionObj>();
  promotion.url = GameLinks::get(GameLinks::CrossPromotion);

  GameObject& pictures = world.create("PromoPictures", &c);
  auto& turns = pictures.addComponent<CrossPromotionImages>();
  const char* names[] = {"Promo1", "Promo2", "Promo3"};
  const char* sprites[] = {"UI/Promo/1", "UI/Promo/2", "UI/Promo/3"};
  for (int i = 0; i < CrossPromotionImages::kPictures; ++i) {
    ui::Button& promo = button(world, pictures, names[i], {0, 150}, {900, 450}, Color::white());
    picture(*promo.gameObject().getComponent<ui::Image>(), sprites[i]);
    bindOp(promo, promoter, "CrossPromotionObj", "CrossPromtionInvoke");
    promo.gameObject().setActive(false);
    turns.CPImages.push_back(&promo.gameObject());
  }

  label(world, c, "LoadingObject", {0, -360}, {600, 80}, "Loading...", 52, kPlum);
  promotion.slider = &slider(world, c, "PromoSlider", {0, -450}, {800, 44}, Color::white(), kPink);

  // Requests the banner; loads nothing itself on a cross-promotion screen.
  GameObject& handlerObject = world.create("LoadingHandler", &c);
  handlerObject.addComponent<LoadingHandeler_ZK>().IsForCrossPromotion = true;
  handlerObject.addComponent<Loading>();
}

}  // namespace qv
