#pragma once
// The picture panel: PicPanelOff hides PicPanel and shows previewPanel, timer and OtherImg;
// CancelPermission stores "PermissionAccepted" = 0 and "PermissionPopUpTrue" = 1. Its capture and
// permission buttons have no effect.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class TakeImg : public Script<TakeImg> {
 public:
  static void describe(OpTable<TakeImg>& ops);

  Ref<GameObject> PicPanel, previewPanel, timer, OtherImg;

  void PicPanelOff();
  void CancelPermission();
  void CaptureScreenshot() {}
  void GetPermission() {}
  void remapRefs(const CloneMap& map) override;
};

}  // namespace qv
