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
  if (theme() == DressUpTheme::Arabic) {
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
  switch (theme()) {
    case DressUpTheme::Velmoran:
      hide(slots.Top);
      break;
    case DressUpTheme::Arabic:
      hide(slots.HijabPart);
      hide(slots.HairNew);
      hide(slots.OldHair);
      if (i == 4) show(slots.HijabPart);  // the hijab crown
      break;
    default:
      break;
  }
}

void DressUp::DeleteCROWN() {
  takeOff(categoryRow(C::Crown));
  if (theme() == DressUpTheme::Arabic) {
    hide(slots.HijabPart);
    show(slots.OldHair);
  }
}

void DressUp::BagsChange(int i) {
  if (!wear(categoryRow(C::Bags), i)) return;
  if (theme() == DressUpTheme::Egyption) hide(slots.Top);
}

}  // namespace qv
