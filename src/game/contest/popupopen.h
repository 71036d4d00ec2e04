#pragma once
// On a pop-up panel of a versus round: opening the panel pauses the contest clock (the scene
// controller's TimePause off), closing it resumes the clock (TimePause on, CallTimerAgain). The
// dress-item unlock pop-up "UnlcokpanelDressItems" is left out: the clock runs on while it is open.
// TimeStop and DisablePop (for controls) set the game's time scale to 0 and back to 1.
#include "engine/core/Behaviour.h"

namespace qv {

class popupopen : public Script<popupopen> {
 public:
  static constexpr const char* kUnlockPanelName = "UnlcokpanelDressItems";
  static void describe(OpTable<popupopen>& ops);

  void onEnable() override;
  void onDisable() override;
  void TimeStop();
  void DisablePop();

 private:
  bool pausesClock() const;
};

}  // namespace qv
