#include "game/profile/GetImage_Id.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/profile/Picter_Id.h"

namespace qv {

void GetImage_Id::remapRefs(const CloneMap& map) {
  CanvasEditbtn.remap(map);
  for (auto& r : dot) r.remap(map);
}

void GetImage_Id::start() {
  if (ui::Canvas* c = CanvasEditbtn.get()) c->overrideSorting = true;
  instance.claim(*this);
}

void GetImage_Id::onTriggerEnter2D(Collider2D& other) {
  if (other.gameObject().tag() != "Finish") return;
  const Picter_Id* picture = other.gameObject().getComponent<Picter_Id>();
  if (!picture) return;
  CurrentId = picture->Update_Id;
  if (dot.empty()) return;
  // Marker i stands for picture number i, counted from 0; a number outside the list hides them
  // all.
  for (size_t i = 0; i < dot.size(); ++i)
    if (GameObject* d = dot[i].get()) d->setActive(static_cast<int>(i) == CurrentId);
}

}  // namespace qv
