#pragma once
// The countdown of a timed reward, shared by the spin's (Claimed_Controller) and the prize gift's
// (Claimed_Controller1) controllers; the derived class names its ready flag and its check pace.
//
//   start        ready flag 1: the button usable, WarningIcon shown, Timer hidden. Otherwise the
//                countdown runs ("TimeStart" set) or a period starts (and "TimeStart" = 1); the
//                label shows after 0.5 s; the button locked, WarningIcon hidden, Timer shown
//   countdown    every check: t = GetRemainingTimeInSeconds(); below 1 the reward is ready (the
//                flag = 1, button, icon, timer as above), else the label shows TempMethod(t)
//   OnChechCross "Start2" = 1 and the controller's object hidden
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/rewards/RewardClock.h"
#include "game/state/StoredKeys.h"

namespace qv {

template <class T>
class ClaimedCountdown : public Script<T> {
 public:
  static constexpr float kLabelDelay = 0.5f;

  int ID = 1;
  float TotalTimeInHours = 24;
  int RemaingTime = 0;
  int tempRemain = 0;
  Ref<ui::Text> timerText;
  Ref<GameObject> SpinnerBtn;
  Ref<GameObject> WarningIcon;
  Ref<GameObject> Timer;

  static void describeCountdown(OpTable<T>& ops) {
    ops.add("StartAchievmentTime", &T::StartAchievmentTime);
    ops.add("waitLoad", &T::waitLoad);
    ops.add("OnChechCross", &T::OnChechCross);
  }

  void remapRefs(const CloneMap& map) override {
    timerText.remap(map);
    SpinnerBtn.remap(map);
    WarningIcon.remap(map);
    Timer.remap(map);
  }

  void start() override {
    if (Prefs::getInt(T::kReadyKey, 0) == 1) {
      ShowReady();
      return;
    }
    Restart();
    if (ui::Text* t = timerText.get()) t->gameObject().setActive(false);
    this->invoke("waitLoad", kLabelDelay);
  }

  void StartAchievmentTime() {
    RewardClock::StartPeriod(ID);
    LoadTime();
  }
  void LoadTime() {
    this->stopRoutine(countdown_);
    countdown_ = this->startRoutine(Countdown());
  }
  int GetRemainingTimeInSeconds() {
    RemaingTime = RewardClock::RemainingSeconds(ID, TotalTimeInHours);
    return RemaingTime - 1;
  }
  std::string TempMethod(int seconds) const { return RewardClock::Label(seconds); }
  void waitLoad() {
    if (ui::Text* t = timerText.get()) t->gameObject().setActive(true);
  }
  void OnChechCross() {
    Prefs::setInt(keys::Start2, 1);
    this->gameObject().setActive(false);
  }

 protected:
  // The countdown runs on from the stored start, or a new period starts; the reward is locked.
  void Restart() {
    if (Prefs::getInt(keys::TimeStart, 0) != 0) {
      LoadTime();
    } else {
      StartAchievmentTime();
      Prefs::setInt(keys::TimeStart, 1);
    }
    SetReady(false);
  }

 private:
  void SetReady(bool ready) {
    if (GameObject* b = SpinnerBtn.get())
      if (auto* button = b->getComponent<ui::Button>()) button->setInteractable(ready);
    if (GameObject* w = WarningIcon.get()) w->setActive(ready);
    if (GameObject* t = Timer.get()) t->setActive(!ready);
  }
  void ShowReady() { SetReady(true); }

  Routine Countdown() {
    for (;;) {
      if constexpr (T::kCheckEverySecond) {
        co_await WaitSeconds{1.f};
      } else {
        co_await NextFrame{};
      }
      tempRemain = GetRemainingTimeInSeconds();
      if (tempRemain < 1) {
        static_cast<T*>(this)->OnPeriodOver();
        ShowReady();
        Prefs::setInt(T::kReadyKey, 1);
        co_return;
      }
      if (ui::Text* t = timerText.get()) t->text = TempMethod(tempRemain);
    }
  }

  RoutineHandle countdown_;
};

}  // namespace qv
