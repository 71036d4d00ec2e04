#pragma once
// A flag-only timer: a period of TotalTimeInHours under "String" + ID; once it has passed
// "TimeForAppFlayer" = 1 (and the error log says "remaining time <= 0"). Started when created
// unless "TimeStartFlayer" is set; StartTimerAgain checks again, or starts it and sets the flag.
#include "engine/core/Behaviour.h"
#include "engine/core/Singleton.h"

namespace qv {

class TimeControlerAppFlyer : public Script<TimeControlerAppFlyer> {
 public:
  static void describe(OpTable<TimeControlerAppFlyer>& ops);
  static inline Singleton<TimeControlerAppFlyer> instance;

  int ID = 3;
  float TotalTimeInHours = 12;

  void awake() override { instance.claim(*this); }
  void start() override;
  void StartTimerAgain();

 private:
  void StartPeriod();
  Routine CheckNextFrame();
};

}  // namespace qv
