/*
 * Names the picture panel's button operations for binding and switches its objects through
 * references that may be unset; an unset one is skipped.
 */
#include "game/studio/TakeImg.h"

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"

namespace qv {

void TakeImg::describe(OpTable<TakeImg>& ops) {
  ops.add("PicPanelOff", &TakeImg::PicPanelOff);
  ops.add("CancelPermission", &TakeImg::CancelPermission);
  ops.add("CaptureScreenshot", &TakeImg::CaptureScreenshot);
  ops.add("GetPermission", &TakeImg::GetPermission);
}

void TakeImg::PicPanelOff() {
  if (GameObject* p = PicPanel.get()) p->setActive(false);
  // The list holds pointers, so the references themselves are not copied for the loop.
  for (const Ref<GameObject>* r : {&previewPanel, &timer, &OtherImg}) {
    if (GameObject* o = r->get()) o->setActive(true);
  }
}

void TakeImg::CancelPermission() {
  Prefs::setInt("PermissionAccepted", 0);
  Prefs::setInt("PermissionPopUpTrue", 1);
}

void TakeImg::remapRefs(const CloneMap& map) {
  // A new reference field has to join this list too, or remapRefs would pass it by.
  for (Ref<GameObject>* r : {&PicPanel, &previewPanel, &timer, &OtherImg}) r->remap(map);
}

}  // namespace qv
