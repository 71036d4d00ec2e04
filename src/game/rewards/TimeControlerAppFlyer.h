#pragma once
// A flag-only timer: a period of TotalTimeInHours under "String" + ID; once it has passed
// "TimeForAppFlayer" = 1 (and the error log says "remaining time <= 0"). Started when created
// unless "TimeStartFlayer" is set; StartTimerAgain checks again, or starts it and sets the flag.
#include "engine/core/Behaviour.h"

namespace qv {

class TimeControlerAppFlyer : public Script<TimeControlerAppFlyer> {
 public:
  static void describe(OpTable<TimeControlerAppFlyer>& ops);
  static inline TimeControlerAppFlyer* instance = nullptr;

  int ID = 3;
  float TotalTimeInHours = 12;

  void awake() override { instance = this; }
  void start() override;
  void onDestroy() override;
  void StartTimerAgain();

 private:
  void StartPeriod();
  Routine CheckNextFrame();
};

}  // namespace qv
