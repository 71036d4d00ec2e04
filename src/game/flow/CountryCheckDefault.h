#pragma once
// Country variant of the event cards, for the default (Indian-themed) variant: whenever it is
// enabled, the new cards are hidden and the old ones are made usable: their buttons enabled, their
// picture at full white, and the picture of each old card's second child shown.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace qv {

class CountryCheckDefault : public Script<CountryCheckDefault> {
 public:
  Ref<GameObject> VelmoranCardNew;
  Ref<GameObject> VelmoranCardOld;
  Ref<GameObject> IndianCardNew;
  Ref<GameObject> IndianCardOld;

  void onEnable() override {
    if (GameObject* o = VelmoranCardNew.get()) o->setActive(false);
    if (GameObject* o = IndianCardNew.get()) o->setActive(false);
    ShowOldCard(IndianCardOld.get());
    ShowOldCard(VelmoranCardOld.get());
  }
  void remapRefs(const CloneMap& map) override {
    VelmoranCardNew.remap(map);
    VelmoranCardOld.remap(map);
    IndianCardNew.remap(map);
    IndianCardOld.remap(map);
  }

 private:
  static void ShowOldCard(GameObject* card) {
    if (!card) return;
    if (auto* button = card->getComponent<ui::Button>()) button->setEnabled(true);
    if (auto* picture = card->getComponent<ui::Image>()) picture->color = Color{1, 1, 1, 1};
    Transform& t = card->transform();
    if (t.childCount() < 2) return;
    if (auto* childPicture = t.child(1)->gameObject().getComponent<ui::Image>()) childPicture->setEnabled(true);
  }
};

}  // namespace qv
