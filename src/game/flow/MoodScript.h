#pragma once
// On the exit popup's faces: their animations end by calling the running main menu.
//   NoExitBtn  MainMenu::instance->NoExit()     (the happy face: stay)
//   PanelOff   MainMenu::instance->YesExit()    (the sad face: leave)
#include "engine/core/Behaviour.h"

namespace qv {

class MoodScript : public Script<MoodScript> {
 public:
  static void describe(OpTable<MoodScript>& ops) {
    ops.add("NoExitBtn", &MoodScript::NoExitBtn);
    ops.add("PanelOff", &MoodScript::PanelOff);
  }

  void NoExitBtn();
  void PanelOff();
};

}  // namespace qv
