#pragma once
// Builders of the two loading screens:
//   "Loading2"  preloads GameManager::ScenetoLoad: LoadingHandeler_ZK on the continue button,
//               targets by name (FromSceneString), bar "Loading Bar", label "Percent",
//               indicator "LoadingObject", prompt "TapToContinue".
//   "Loading"   the cross-promotion screen: three promotion pictures "Promo1".."Promo3" taking turns
//               across visits (each opens the promoted game's page), slider "PromoSlider", and the
//               CrossPromotionObj that returns to the hub "MainSelection-AB1".
namespace qv {

class World;

void buildLoading2Scene(World& world);
void buildCrossPromotionLoadingScene(World& world);

}  // namespace qv
