#pragma once
// The session state: what travels from scene to scene during one run. Created on first use with
// the initial values below, kept for the run, never stored. Main thread only.
//
//   GameManager::Instance().ScenetoLoad = "Loading2";
#include <string>

namespace qv {

class GameManager {
 public:
  // The one session-state object, made on first use. Never null.
  static GameManager& Instance();
  // A fresh object with the initial values, as a new run of the process starts with (the
  // harness's restart, tests).
  static void ResetForLaunch();

  bool SoundOn = true;                        // false mutes the global listener volume
  std::string ScenetoLoad = "MainMenu";       // the scene the next load step opens
  std::string EventSelected;                  // the picked event, as its dress-up scene name: "Indian Princess"
  int RightCounter = 0;
  int LeftCounter = 0;
  bool PopOnHandler = false;                  // a mode or event was picked in this run
  int PhotoNo = 1;                            // last avatar picked in this run
  bool SubmitIsTrue = false;                  // the versus look was submitted
  bool DescriptionBool = false;               // description panel / round flow handshake
  int BgCounterVelmoran = 0;
  int BgCounterFormal = 0;
  int BgCounterIndian = 0;
  int BgCounterEgypt = 0;
  int BgCounterArabic = 0;
  int SceneSeq = 0;                           // position in the card-shuffle sequence
  int VelmoranABTest = 1;                     // 1: the A/B layout
  int SelectionABTest = 2;
  int CountryType = 0;                        // 0: the default (Indian-themed) variant
  int TimerTest = 0;

  // Written and never read; kept so their writers can be built as designed.
  bool FreeMode = true;
  bool FromMainSelection = false;
  int SharePhotoCount = 0;
  int Scoring = 0;
  int EventNo = 0;
  bool PicSelected = false;
  int BgCounter = 0;

 private:
  GameManager();
  static GameManager* instance;
};

}  // namespace qv
