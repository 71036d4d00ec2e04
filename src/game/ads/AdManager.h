#pragma once
// The dress-up scene's in-game interstitial timer and its loading-ad countdown.
//
//   timer      every frame while timestart (from the second frame after StartAdTime): adds the frame's
//              scaled time to GameConstants::timeElapsed while hastoshowAd; at the remote InGameAd
//              (default 30 s) starts the countdown for "Sec_InGameAd" and ends (timestart false).
//              A second StartAdTime while one runs starts a second timer (both count).
//   countdown  hastoshowAd off, label and backdrop on, "Loading Ad in 3", then "2", "1", "0" one
//              scaled second apart, then after one more second the facade's ShowInterstitial
//              (whose pacing may still decline), hastoshowAd on, the counters reset, both hidden.
//
// Operations for scene buttons: StartAdTime, StartTime, StopTime, ResetTime,
// StartLoadingAdText(placement), ShowInterstitial(placement), PlayingAdOnAnyBtnAndRest(placement),
// OnClick.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace qv {

class AdManager : public Script<AdManager> {
 public:
  static inline Singleton<AdManager> instance;
  static void describe(OpTable<AdManager>& ops);

  Ref<GameObject> loadingAdText;  // carries the countdown's label
  Ref<GameObject> loadIngTextBg;  // the label's backdrop
  bool timestart = true;

  void start() override;

  void StartAdTime();
  void StartTime();
  void StopTime();
  void ResetTime();
  void StartLoadingAdText(const std::string& placement);
  void ShowInterstitial(const std::string& placement);
  void PlayingAdOnAnyBtnAndRest(const std::string& placement);
  void OnClick();

  void remapRefs(const CloneMap& map) override;

 private:
  Routine Timer();
  Routine LoadingAd(std::string placement);
  void SetLabel(const char* text);
};

}  // namespace qv
