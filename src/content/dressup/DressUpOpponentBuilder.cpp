#include "content/dressup/DressUpOpponentBuilder.h"

#include <string>
#include <string_view>
#include <vector>

#include "content/art/ArtCatalogue.h"
#include "content/art/ArtLibrary.h"
#include "content/ContentPictures.h"
#include "engine/core/Transform.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Image.h"
#include "game/studio/DressUp.h"

namespace qv::dressup {
namespace {

constexpr Vec3 kFigureAt{260, -50, 0};
constexpr float kFigureScale = 0.737f;  // as the player's copy beside it

using content::pic;

// An arm cut from the shoulder by its fill amount, as the player's right arm.
GameObject& cutArm(World& world, GameObject& parent, std::string name, SpritePtr sprite) {
  GameObject& o = content::figureLayer(world, parent, std::move(name), std::move(sprite), true);
  auto* image = o.getComponent<ui::Image>();
  image->type = ui::Image::Type::Filled;
  // Filling vertically from the bottom means that a fill amount below 1 hides the upper end of the
  // arm first and leaves the lower end in place.
  image->fillMethod = ui::Image::FillMethod::Vertical;
  image->fillOrigin = ui::Image::FillOrigin::Bottom;
  return o;
}

// A holder of whole outfits: an image that draws nothing of its own.
GameObject& holder(World& world, GameObject& parent, std::string name) {
  GameObject& o = content::figureLayer(world, parent, std::move(name), nullptr, true);
  // Only the image is switched off. The object stays active, because deactivating it would also
  // hide whichever outfit under it is being worn.
  o.getComponent<ui::Image>()->setEnabled(false);
  return o;
}

std::vector<Ref<GameObject>> outfits(World& world, GameObject& holder, const GarmentObjects& g) {
  std::vector<Ref<GameObject>> out;
  // Outfit n sits at index n - 1 and starts hidden, so showing one means activating its object. A
  // count of zero leaves the list empty.
  for (int n = 1; n <= g.count; ++n) out.emplace_back(content::figureLayer(world, holder, std::to_string(n), pic(ArtLibrary::itemPath(g.set, g.category, n)), false));
  return out;
}

void fillIfEmpty(std::vector<SpritePtr>& list, std::string_view category, int count) {
  // Pictures the theme has already supplied are kept, and a second call adds no duplicates. It has
  // to run after the theme's own lists are filled to know which are empty.
  if (!list.empty()) return;
  for (int n = 1; n <= count; ++n) list.push_back(pic(ArtLibrary::itemPath("Common", category, n)));
}

}  // namespace

void buildOpponentFigure(World& world, DressUp& d, const DressUpThemeTable& t) {
  GameObject* panel = d.SubmittingPanel.get();
  if (!panel) return;
  // The place of the player's copy, until the submitted panel's own children provide it.
  if (panel->transform().childCount() < 2) {
    world.create("PlayerFigure", panel).transform().setLocalPosition({-200, 0, 0});
  }
  DressUpOpponentFigure& o = d.opponent;
  GameObject& fig = world.create("OtherCharacter", panel);
  fig.transform().setLocalPosition(kFigureAt);
  fig.transform().setLocalScale({kFigureScale, kFigureScale, 1});
  fig.setActive(false);
  d.panels.OtherCharacter = fig;

  // The arm layers follow the steps that dress the figure (DressUpOpponent.cpp).
  const OpponentSteps steps = t.rules().opponent;
  const bool indian = steps == OpponentSteps::Indian, velmoran = steps == OpponentSteps::Velmoran;
  auto part = [&](Ref<GameObject>& ref, const char* name, SpritePtr sprite = nullptr, bool shown = false) -> GameObject& {
    GameObject& g = content::figureLayer(world, fig, name, std::move(sprite), shown);
    ref = g;
    return g;
  };
  // The body and the arms under the garments; which arm layers lie under or over the garments
  // follows the theme's garments, as on the player's figure.
  part(o.OtherSkinTone, "OtherSkinTone", pic("Charcters/1"));
  part(o.OtherLeftHand, "OtherLeftHand", pic("handleft/ch1"), true);
  part(o.OtherHandLeftFront2, "OtherHandLeftFront2", pic("Arms/LeftPart/1"), true);
  if (!indian) part(o.OtherHandLeftFront, "OtherHandLeftFront", pic(velmoran ? "Arms/LeftPart/1" : "handsRightVelmoran/1"), true);
  if (velmoran) part(o.OtherHandRightFront2, "OtherHandRightFront2", pic("Arms/RightPart/1"), true);
  part(o.OtherShoes, "OtherShoes");

  // The garments.
  GameObject& dresses = holder(world, fig, "OtherDress");
  o.OtherDress = dresses;
  o.OtherDresses_Collection = outfits(world, dresses, t.dresses);
  part(o.otherShortFrok, "otherShortFrok");
  GameObject& saris = holder(world, fig, "OtherSari_Collection");
  o.OtherSari_Collection = outfits(world, saris, t.saris);
  part(o.OtherNosePin, "OtherNosePin");
  part(o.OtherManglsutr, "OtherManglsutr");
  part(o.OtherNeclace, "OtherNeclace");
  GameObject& dupattas = holder(world, fig, "OtherLehngaDopta");
  o.OtherLehngaDopta = dupattas;
  o.OtherLehnga_Collection = outfits(world, dupattas, t.lehengaDupattas);

  // The arms over the garments.
  if (indian) {
    o.OtherHandRightFront2 = cutArm(world, fig, "OtherHandRightFront2", pic("Arms/RightPart/1"));
    part(o.OtherHandRightFront, "OtherHandRightFront", pic("frontRight/1"), true);
    part(o.OtherHandLeftFront, "OtherHandLeftFront", pic("frontLeft/1"), true);
  } else if (velmoran) {
    o.OtherHandRightFront = cutArm(world, fig, "OtherHandRightFront", pic("Arms/RightPart/1"));
  } else {
    part(o.OtherHandRightFront2, "OtherHandRightFront2", pic("Arms/RightPart/1"), true);
    part(o.OtherHandRightFront, "OtherHandRightFront", pic("frontRight/1"), true);
  }
  part(o.OtherLeftHandpart3, "OtherLeftHandpart3", pic("Arms/LeftPart3/1"), indian);
  part(o.OtherRightHandpart3, "OtherRightHandpart3", pic("Arms/RightPart3/1"), indian);

  // Jewellery, accessories, make-up, hair.
  part(o.OtherGlasses, "OtherGlasses");
  part(o.OtherBraclet, "OtherBraclet");
  part(o.OtherKarily, "OtherKarily");
  part(o.OtherBindiya, "OtherBindiya");
  part(o.OtherBag, "OtherBag");
  part(o.OtherBlushOn, "OtherBlushOn");
  part(o.OtherEyeShade, "OtherEyeShade", pic("Princess/DefaultEye"));
  part(o.OtherLips, "OtherLips", pic("Princess/DefaultLips"));
  part(o.OtherEarings, "OtherEarings");
  content::figureLayer(world, fig, "OtherOwnHair", pic("Princess/OldHair"), true);
  part(o.OtherWigs, "OtherWigs");
  part(o.OtherCrown, "OtherCrown");

  for (int n = 1; n <= 9; ++n) {
    o.LeftHandpart3Collection.push_back(pic("Arms/LeftPart3/" + std::to_string(n)));
    o.RightHandpart3Collection.push_back(pic("Arms/RightPart3/" + std::to_string(n)));
  }
  if (indian) {
    fillIfEmpty(d.pictures.GlovesAssign, "Gloves", 6);
    fillIfEmpty(d.pictures.BouquetsAssign, "Bouquet", 6);
  }
}

}  // namespace qv::dressup
