#pragma once
// The animated splash: sets the run's starting values, then fills its bar and opens the hub.
//
//   start        intance.claim(*this); the screen never sleeps; "FirstCheck" = 0; SceneSeq 0;
//                SelectionABTest 2; multi-touch off; isOK false; "Show_AppOpen" = 1 when the key
//                exists, else 0.
//   LoadingFill  (also SplashAnmation::AnimationEnd) starts the start-game routine on intance:
//                wait 2 s (scaled); isOK; tween Bar's fill to 1 over 2 s; then EventSelected =
//                "Multi-Indian Princess-AB1" and load "MainSelection-AB1".
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "game/flow/SceneNames.h"
#include "game/studio/DressUpTheme.h"

namespace qv {

class Splashoading : public Script<Splashoading> {
 public:
  static void describe(OpTable<Splashoading>& ops) { ops.add("LoadingFill", &Splashoading::LoadingFill); }

  static inline Singleton<Splashoading> intance;

  bool isOK = false;
  Ref<GameObject> Bar;  // carries the bar's image

  static constexpr const char* kDefaultEvent = sceneNames::MultiIndianPrincessAB1;
  static constexpr const char* kHub = sceneNames::MainSelectionAB1;

  void start() override;
  void remapRefs(const CloneMap& map) override { Bar.remap(map); }

  void LoadingFill();
  // Starts the start-game routine on the running splash (nothing when there is none).
  static void StartGameOnIntance();

 private:
  Routine StartGame();
};

}  // namespace qv
