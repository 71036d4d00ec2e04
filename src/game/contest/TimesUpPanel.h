#pragma once
// The extra-time offer of a versus round, shown when the contest clock runs out. Each opening
// sets `second` to 10, marks the offer as shown on the scene controller and starts the countdown,
// one second of game time a tick, shown in `sec` as two digits. At 0, unless the look was
// submitted, the offer fails the round once (`mb`): "PopUp Time Finish" is logged, the offer and
// WantToModifyPanel close and FailedPanel opens. StopAll stops the countdown.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace qv {

class TimesUpPanel : public Script<TimesUpPanel> {
 public:
  static void describe(OpTable<TimesUpPanel>& ops);

  Ref<ui::Text> sec;
  int second = 5;
  bool mb = true;
  Ref<GameObject> FailedPanel, WantToModifyPanel;

  void onEnable() override;
  void update() override;
  void TimerStart();
  void StopAll();
  void remapRefs(const CloneMap& map) override;

 private:
  Routine Countdown();
  void failWhenOver();
  void show();
};

}  // namespace qv
