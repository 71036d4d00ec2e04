// The opponent's figure on the submitted panel: dressing it at random from the theme's wardrobe
// lists (OtherCharacterGettingReady), and the player's frozen copy beside it (ShowCharForMultiEvents).
//
// A pick from a list is an index 0 .. count - 2: the last entry is never picked. A list too short
// for its draw, or an index past a collection, logs one line and that step is skipped:
//   [DressUp] OtherCharacterGettingReady: ShoesAssign has 1 entries, too few to pick from
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/GameLogTag.h"
#include "game/studio/DressEffect.h"
#include "game/studio/DressUp.h"
#include "game/studio/SlotOps.h"

namespace qv {
namespace {

constexpr std::string_view kOp = "OtherCharacterGettingReady";

void complain(std::string_view what) { Log::warning(LogTag::DressUp, std::string(kOp) + ": " + std::string(what)); }

// Index 0 .. count - 2, or nothing (one line) when the list has fewer than two entries.
std::optional<size_t> pick(std::string_view list, size_t count) {
  if (count < 2) {
    complain(std::string(list) + " has " + std::to_string(count) + " entries, too few to pick from");
    return std::nullopt;
  }
  // The upper bound of Random::range is exclusive: five entries give range(0, 4), an index from 0
  // to 3. A single entry would give an empty range, hence the minimum of two.
  return size_t(Random::range(0, int(count) - 1));
}

// Bounds-checked access for indices that may not come from this list's own size. The pointer leads
// into the vector, so it is for use at once; a null result has already been logged.
template <class T>
const T* entry(const std::vector<T>& list, std::string_view name, size_t index) {
  if (index < list.size()) return &list[index];
  complain(std::string(name) + " has no entry " + std::to_string(index) + " (it has " + std::to_string(list.size()) + ")");
  return nullptr;
}

// Changes the picture alone and does not show the part, unlike pickInto. A missing entry leaves
// the old picture.
void setSprite(const Ref<GameObject>& part, const std::vector<SpritePtr>& list, std::string_view name, size_t index) {
  if (const SpritePtr* s = entry(list, name, index)) studio::setPicture(part, *s);
}

void showMember(const std::vector<Ref<GameObject>>& list, std::string_view name, size_t index) {
  if (const Ref<GameObject>* o = entry(list, name, index)) studio::show(*o);
}

// Picking from `list` into `part`: the part shows the picked picture.
void pickInto(const std::vector<SpritePtr>& list, std::string_view name, const Ref<GameObject>& part) {
  if (auto i = pick(name, list.size())) {
    studio::setPicture(part, list[*i]);
    studio::show(part);
  }
}

// A uniform index lo..hi into `list` (both included) into `part`.
void drawInto(const std::vector<SpritePtr>& list, std::string_view name, int lo, int hi, const Ref<GameObject>& part) {
  // A hi computed from the list size can fall below lo: four crowns give lo 3 and hi 2. A fixed hi
  // can run past the list instead, which entry() catches below.
  if (hi < lo) {
    complain(std::string(name) + " has " + std::to_string(list.size()) + " entries, too few to draw from");
    return;
  }
  const auto i = size_t(Random::range(lo, hi + 1));
  if (const SpritePtr* s = entry(list, name, i)) {
    studio::setPicture(part, *s);
    studio::show(part);
  }
}

bool isOneOf(size_t d, std::initializer_list<size_t> values) { return std::find(values.begin(), values.end(), d) != values.end(); }

SpritePtr byPath(std::string_view folder, int k) { return Resources::sprite(std::string(folder) + std::to_string(k)); }

// Dresses one figure; the steps of each theme in their order.
class Dressing {
 public:
  explicit Dressing(DressUp& d) : pics_(d.pictures), o_(d.opponent), dresses_(d.pieces.Dresses_Obj) {}

  void run(OpponentSteps steps) {
    switch (steps) {
      case OpponentSteps::Indian: indian(); break;
      case OpponentSteps::Velmoran: velmoran(); break;
      case OpponentSteps::Formal: formal(); break;
      case OpponentSteps::Egyption: egyption(); break;
      case OpponentSteps::Arabic: arabic(); break;
    }
  }

 private:
  enum class FrontHands { ByPath, VelmoranParts, Formal };

  void indian() {
    if (Random::range(0, 2) == 1) {
      if (auto d = pick("OtherSari_Collection", o_.OtherSari_Collection.size())) {
        showMember(o_.OtherSari_Collection, "OtherSari_Collection", *d);
        studio::setFill(o_.OtherHandRightFront2, 0.38f);
      }
    } else if (auto d = pick("Dresses_Obj", dresses_.size())) {
      showMember(o_.OtherDresses_Collection, "OtherDresses_Collection", *d);
      studio::hide(o_.otherShortFrok);
      studio::setFill(o_.OtherHandRightFront2, isOneOf(*d, {1, 5, 8, 9, 10, 12, 14, 18, 20, 24}) ? 1.f : 0.491f);
      if (isOneOf(*d, {3, 4, 7, 11, 15, 21, 23, 26})) {
        studio::hide(o_.OtherLehngaDopta);
        studio::setFill(o_.OtherHandRightFront2, 0.319f);
      } else {
        showMember(o_.OtherLehnga_Collection, "OtherLehnga_Collection", *d);
      }
    }
    jewellery();
    pickInto(pics_.CrownAssign, "CrownAssign", o_.OtherCrown);
    drawInto(pics_.BagsAssign, "BagsAssign", 0, 6, o_.OtherBag);
    skinAndHands(FrontHands::ByPath, true);
    face();
    pickInto(pics_.HairsAssign, "HairsAssign", o_.OtherWigs);
    pickInto(pics_.GlovesAssign, "GlovesAssign", o_.OtherGlasses);
    pickInto(pics_.BouquetsAssign, "BouquetsAssign", o_.OtherBindiya);
    pickInto(pics_.TopAssign, "TopAssign", o_.OtherNosePin);
    pickInto(pics_.MaglsutrRange, "MaglsutrRange", o_.OtherManglsutr);
    pickInto(pics_.KarilyBangleLatkanAssign, "KarilyBangleLatkanAssign", o_.OtherKarily);
  }

  void velmoran() {
    const auto m = pick("MexiAssign", pics_.MexiAssign.size());
    if (m) {
      studio::setPicture(o_.otherShortFrok, pics_.MexiAssign[*m]);
      studio::show(o_.otherShortFrok);
    }
    studio::hide(o_.OtherDress);
    pickInto(pics_.CrownAssign, "CrownAssign", o_.OtherCrown);
    if (m) studio::setFill(o_.OtherHandRightFront, isOneOf(*m, {6, 11, 17, 22}) ? 0.575f : 0.528f);
    jewellery();
    pickInto(pics_.BagsAssign, "BagsAssign", o_.OtherBag);
    skinAndHands(FrontHands::VelmoranParts, false);
    face();
    pickInto(pics_.HairsAssign, "HairsAssign", o_.OtherWigs);
  }

  void dress() {
    if (auto d = pick("Dresses_Obj", dresses_.size())) showMember(o_.OtherDresses_Collection, "OtherDresses_Collection", *d);
  }

  // Draws a top and a bag but no crown, in line with TopChange, which hides the crown in Formal
  // scenes.
  void formal() {
    dress();
    studio::hide(o_.otherShortFrok);
    pickInto(pics_.TopAssign, "TopAssign", o_.OtherNosePin);
    jewellery();
    pickInto(pics_.BagsAssign, "BagsAssign", o_.OtherBag);
    skinAndHands(FrontHands::Formal, false);
    face();
    pickInto(pics_.HairsAssign, "HairsAssign", o_.OtherWigs);
  }

  // Draws a top and a crown but no bag, just as TopChange hides the bag in Egyption scenes.
  void egyption() {
    dress();
    pickInto(pics_.TopAssign, "TopAssign", o_.OtherNosePin);
    jewellery();
    pickInto(pics_.CrownAssign, "CrownAssign", o_.OtherCrown);
    skinAndHands(FrontHands::Formal, false);
    face();
    pickInto(pics_.HairsAssign, "HairsAssign", o_.OtherWigs);
  }

  void arabic() {
    if (auto d = pick("Dresses_Obj", dresses_.size())) {
      showMember(o_.OtherDresses_Collection, "OtherDresses_Collection", *d);
      studio::show(o_.OtherDress);
    }
    jewellery();
    skinAndHands(FrontHands::Formal, false);
    face();
    if (Random::range(0, 2) == 1) {
      // Leaves out the first three crowns and the last: eight entries give indices 3 to 6. With
      // fewer than five entries the draw is logged and the crown stays as it was.
      drawInto(pics_.CrownAssign, "CrownAssign", 3, int(pics_.CrownAssign.size()) - 2, o_.OtherCrown);
      pickInto(pics_.TopAssign, "TopAssign", o_.OtherNosePin);
    } else {
      pickInto(pics_.HairsAssign, "HairsAssign", o_.OtherWigs);
    }
  }

  void jewellery() {
    pickInto(pics_.ShoesAssign, "ShoesAssign", o_.OtherShoes);
    pickInto(pics_.NeclaceAssign, "NeclaceAssign", o_.OtherNeclace);
    pickInto(pics_.EaringAssign, "EaringAssign", o_.OtherEarings);
    pickInto(pics_.BracletAssign, "BracletAssign", o_.OtherBraclet);
  }

  void skinAndHands(FrontHands front, bool part3) {
    // One draw serves the skin and all the hand parts, so that they belong together. The lists
    // count from 0 and the resource names from 1: h = 4 takes HandRightParts[4] and "Charcters/5".
    // As h runs from 0 to 8, each list needs nine entries to cover every draw.
    const auto h = size_t(Random::range(0, 9));
    const int k = int(h) + 1;
    setSprite(o_.OtherHandRightFront2, pics_.HandRightParts, "HandRightParts", h);
    setSprite(o_.OtherHandLeftFront2, pics_.HandLeftParts, "HandLeftParts", h);
    if (part3) {
      setSprite(o_.OtherLeftHandpart3, o_.LeftHandpart3Collection, "LeftHandpart3Collection", h);
      setSprite(o_.OtherRightHandpart3, o_.RightHandpart3Collection, "RightHandpart3Collection", h);
    }
    studio::show(o_.OtherSkinTone);
    studio::setPicture(o_.OtherSkinTone, byPath("Charcters/", k));
    studio::setPicture(o_.OtherLeftHand, byPath("handleft/ch", k));
    switch (front) {
      case FrontHands::ByPath:
        studio::setPicture(o_.OtherHandRightFront, byPath("frontRight/", k));
        studio::setPicture(o_.OtherHandLeftFront, byPath("frontLeft/", k));
        break;
      case FrontHands::VelmoranParts:
        setSprite(o_.OtherHandRightFront, pics_.HandRightParts, "HandRightParts", h);
        setSprite(o_.OtherHandLeftFront, pics_.HandLeftParts, "HandLeftParts", h);
        break;
      case FrontHands::Formal:
        studio::setPicture(o_.OtherHandRightFront, byPath("frontRight/", k));
        studio::setPicture(o_.OtherHandLeftFront, byPath("handsRightVelmoran/", k));
        break;
    }
  }

  void face() {
    pickInto(pics_.BlushAssign, "BlushAssign", o_.OtherBlushOn);
    pickInto(pics_.EyeshadeAssign, "EyeshadeAssign", o_.OtherEyeShade);
    pickInto(pics_.LipsAssign, "LipsAssign", o_.OtherLips);
  }

  const DressUpPictures& pics_;
  DressUpOpponentFigure& o_;
  const std::vector<Ref<GameObject>>& dresses_;
};

// Runs on the player's own garments before the figure is copied, so the copy is made with the
// effects already off. Unset references and garments without the component are passed over.
void stopDressEffects(const std::vector<Ref<GameObject>>& garments) {
  for (const Ref<GameObject>& g : garments) {
    if (GameObject* o = g.get()) {
      if (auto* effect = o->getComponent<DressEffect>()) effect->setEnabled(false);
    }
  }
}

void stopAnimator(GameObject& o) {
  if (auto* a = o.getComponent<Animator>()) a->setEnabled(false);
}

}  // namespace

void DressUp::describeOpponent(OpTable<DressUp>& ops) {
  ops.add("OtherCharacterGettingReady", &DressUp::OtherCharacterGettingReady);
  ops.add("ShowCharForMultiEvents", &DressUp::ShowCharForMultiEvents);
}

void DressUp::OtherCharacterGettingReady() {
  if (!round.GamePlay1st) return;
  TaskPlay();
  if (const DressUpThemeRow* theme = versusThemeOfScene(sceneName())) {
    studio::show(panels.OtherCharacter);
    Dressing(*this).run(theme->opponent);
  }
  round.GamePlay1st = false;
}

void DressUp::ShowCharForMultiEvents() {
  for (std::vector<Ref<GameObject>>* garments : garmentCollections()) {
    if (garments) stopDressEffects(*garments);
  }
  GameObject* original = panels.MyChar.get();
  GameObject* panel = SubmittingPanel.get();
  GameObject* holder = panel && panel->transform().childCount() > 1 ? &panel->transform().child(1)->gameObject() : nullptr;
  if (!original || !holder) {
    Log::warning(LogTag::DressUp, "ShowCharForMultiEvents: the character or the submitted panel's child 1 is missing");
    return;
  }
  GameObject& copy = world().instantiate(*original, holder);
  panels.TempChar = copy;
  copy.transform().setLocalRotation(0);
  stopAnimator(copy);
  copy.transform().setLocalScale({0.737f, 0.737f, 0});
  copy.transform().setLocalPosition({-60, -50, 0});
  for (Transform* child : copy.transform().children()) stopAnimator(child->gameObject());
}

}  // namespace qv
