#pragma once
// Starts an event through the loading screen, from the mode and event cards.
//
//   PreviousLevelLoad(level)  GameManager::EventSelected = level; logs " Level is " + level.
//   LoadButton                one frame later: ScenetoLoad = EventSelected, "Loading2" loads in
//                             the background (activating when ready), FromMainSelection = true.
#include <string>

#include "engine/core/Behaviour.h"

namespace qv {

class LoadPreviousLevel : public Script<LoadPreviousLevel> {
 public:
  static void describe(OpTable<LoadPreviousLevel>& ops) {
    ops.add("PreviousLevelLoad", &LoadPreviousLevel::PreviousLevelLoad);
    ops.add("LoadButton", &LoadPreviousLevel::LoadButton);
  }

  void PreviousLevelLoad(const std::string& level);
  void LoadButton();

 private:
  Routine LoadThroughLoadingScene();
};

}  // namespace qv
