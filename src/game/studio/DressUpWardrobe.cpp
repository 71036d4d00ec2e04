// Accessories and make-up with steps of their own: the wig, the crown and the bags. Every other
// accessory and make-up category runs the common steps from its row (WardrobeCategories.cpp).
#include "game/studio/DressUp.h"
#include "game/studio/SlotOps.h"

namespace qv {

using namespace studio;
using C = WardrobeCategory;

void DressUp::HairChange(int i) {
  if (!wear(categoryRow(C::Hair), i)) return;
  hide(slots.OldHair);
  if (themeRules().hijab) {
    hide(slots.Crown);
    hide(slots.HijabPart);
  }
}

void DressUp::Deletewig() {
  takeOff(categoryRow(C::Hair));
  show(slots.OldHair);
}

// Hiding another category's slot here leaves that category's flag and markers as they are.
void DressUp::CrownChange(int i) {
  if (!wear(categoryRow(C::Crown), i)) return;
  const DressUpThemeRow& rules = themeRules();
  if (rules.crownHidesTop) hide(slots.Top);
  if (rules.hijab) {
    hide(slots.HijabPart);
    hide(slots.HairNew);
    hide(slots.OldHair);
    if (i == 4) show(slots.HijabPart);  // the hijab crown
  }
}

void DressUp::DeleteCROWN() {
  takeOff(categoryRow(C::Crown));
  if (themeRules().hijab) {
    hide(slots.HijabPart);
    show(slots.OldHair);
  }
}

void DressUp::BagsChange(int i) {
  if (!wear(categoryRow(C::Bags), i)) return;
  if (themeRules().bagHidesTop) hide(slots.Top);
}

}  // namespace qv
