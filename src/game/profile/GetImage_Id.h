#pragma once
// The cursor of a picture strip: when a picture tagged "Finish" enters its trigger, CurrentId
// becomes that picture's number (Picter_Id) and only its marker in `dot` is shown. On start the
// edit button's canvas draws above its parents.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Canvas.h"

namespace qv {

class GetImage_Id : public Script<GetImage_Id> {
 public:
  static inline Singleton<GetImage_Id> instance;

  int CurrentId = 0;
  Ref<ui::Canvas> CanvasEditbtn;
  std::vector<Ref<GameObject>> dot;

  void start() override;
  void onTriggerEnter2D(Collider2D& other) override;
  void remapRefs(const CloneMap& map) override;
};

}  // namespace qv
