#pragma once
// Opens and closes the profile panel: OpenProfile shows it and plays "ProfileOpen" on its
// animator (bound anew), CloseProfile plays "ProfileClose" (whose end hides the panel).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class PanelCloseScenerio : public Script<PanelCloseScenerio> {
 public:
  static void describe(OpTable<PanelCloseScenerio>& ops);

  Ref<GameObject> Panel;  // carries the animator

  void OpenProfile();
  void CloseProfile();
  void remapRefs(const CloneMap& map) override { Panel.remap(map); }

 private:
  void Play(const char* state);
};

}  // namespace qv
