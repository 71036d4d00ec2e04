// The skin tone (the body and the hand slots that follow it) and the background.
#include <cstdint>
#include <string>

#include "engine/resource/Resources.h"
#include "game/state/GameManager.h"
#include "game/studio/DressUp.h"
#include "game/studio/SlotOps.h"

namespace qv {

using namespace studio;

namespace {

// Hand pictures of a tone, loaded by path: "handleft/ch3", "handFroks/3", "handsRightVelmoran/3".
SpritePtr handPicture(std::string_view prefix, int tone) { return Resources::sprite(std::string(prefix) + std::to_string(tone)); }

// The submission backdrop of a versus scene: the first child of SubmittingPanel.
Ref<GameObject> backdropOf(const Ref<GameObject>& panel) {
  // An unset panel and one without children both give an empty reference.
  GameObject* p = panel.get();
  if (!p || p->transform().childCount() == 0) return {};
  return Ref<GameObject>(p->transform().child(0)->gameObject());
}

}  // namespace

void DressUp::SkinToneChange(int i) {
  const DressUpThemeRow& rules = themeRules();
  const MarkerArray& marks = markers.SkinGlow;
  if (!itemFits("SkinToneChange", i, {marks.size(), pictures.SkinAssign.size(), pictures.HandRightParts.size(),
                                      rules.leftArmPart ? pictures.HandLeftParts.size() : SIZE_MAX})) {
    return;
  }
  const size_t at = size_t(i - 1);
  setPicture(slots.Char, pictures.SkinAssign[at]);
  setPicture(slots.LeftHand, handPicture("handleft/ch", i));
  setPicture(slots.HandRightPart, pictures.HandRightParts[at]);
  if (rules.frockHand) setPicture(slots.RightHandpart3, handPicture("handFroks/", i));
  if (rules.frontArm) setPicture(slots.HandLeftFront, handPicture("handsRightVelmoran/", i));
  if (rules.leftArmPart) setPicture(slots.HandLeftPart, pictures.HandLeftParts[at]);
  markSelected(categoryRow(WardrobeCategory::Skin), i);
}

void DressUp::DeleteSkin() {
  const DressUpThemeRow& rules = themeRules();
  auto first = [](const std::vector<SpritePtr>& v) { return v.empty() ? SpritePtr() : v.front(); };
  setPicture(slots.Char, first(pictures.SkinAssign));
  setPicture(slots.LeftHand, handPicture("handleft/ch", 1));
  setPicture(slots.HandRightPart, first(pictures.HandRightParts));
  if (rules.frockHand) setPicture(slots.RightHandpart3, handPicture("handFroks/", 1));
  if (rules.leftArmPart) setPicture(slots.HandLeftPart, first(pictures.HandLeftParts));
  if (rules.frontArm) setPicture(slots.HandLeftFront, handPicture("handsRightVelmoran/", 1));
  markRemoved(categoryRow(WardrobeCategory::Skin));
}

void DressUp::BgChanger(int i) {
  const MarkerArray& marks = markers.BgGlow;
  if (!itemFits("BgChanger", i, {marks.size()})) return;
  markSelected(categoryRow(WardrobeCategory::Background), i);
  worn.BGcounter = i;
  const DressUpThemeRow& rules = themeRules();
  if (!rules.backgroundCounter) return;  // no theme word: the picture stays
  const std::string path = std::string(rules.backgroundFolder) + std::to_string(i);
  setPicture(slots.Bg, Resources::sprite(path));
  GameManager::Instance().*rules.backgroundCounter = i;
  if (versusScene()) {
    setPicture(backdropOf(SubmittingPanel),
               Resources::sprite(std::string(rules.backgroundFolder) + std::to_string(worn.BGcounter)));
  }
}

// Plays no sound and leaves the markers, BGcounter and the session counters as they are.
void DressUp::DeleteBgs() {
  const DressUpThemeRow& rules = themeRules();
  if (!rules.backgroundCounter) return;
  const std::string path = std::string(rules.backgroundFolder) + "0";
  setPicture(slots.Bg, Resources::sprite(path));
  if (versusScene()) setPicture(backdropOf(SubmittingPanel), Resources::sprite(path));
}

}  // namespace qv
