#pragma once
// The dress-up scene's controller: one per dress-up scene, reachable through `instance` once it has
// started. It holds the scene's wardrobe references and the worn-state record, and answers the item
// buttons; the visit, the contest and the round's reward figures join it as records of their own.
//
// Contents:
//   1. scene references (set by the scene content) and state records
//   2. wardrobe operations, three per category: select (1-based item number), remove, reset markers
//   3. garment pieces and effects: RemoveAllBacks, the after-wearing reveals, TaskPlay, SoundsPlay
//   4. the round: description panels, opponent search, tabs and panels, finishing the look, the
//      finished-look buttons, leaving the scene, the coin counter
//   5. scoring and the round's end: the free verdict, the versus win and reveal, the style tag,
//      the experience and coins, the congratulation and failed panels
//   6. the opponent's figure on the submitted panel and the player's frozen copy beside it
//   7. the versus contest: the opponent's clock, the contest clock and extra time, submission,
//      the winner display and the round's end
//
// Source files by concern: DressUp.cpp (life cycle, operation table, the common steps of every
// category), WardrobeCategories.cpp (the category table), DressUpWardrobe.cpp (the wig, the crown
// and the bags), DressUpGarments.cpp (dress, top, mexi, short dress, extra pieces),
// DressUpSkinAndBackground.cpp (skin tone, background), DressUpRound.cpp (the round),
// DressUpScoring.cpp (scoring and the round's end), DressUpOpponent.cpp (the opponent's figure),
// DressUpContest.cpp (the versus clocks, submission and results).
//
// Theme: a handler that differs by theme reads the row of the active scene's theme (DressUpTheme.h).
// An item number outside the arrays a select indexes does nothing and logs one line:
//   [DressUp] NecklaceChange: no item 11 (this scene has 10)
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/BindsOperations.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "game/studio/DressUpContest.h"
#include "game/studio/DressUpEffects.h"
#include "game/studio/DressUpPieces.h"
#include "game/studio/DressUpMarkers.h"
#include "game/studio/DressUpOpponentFigure.h"
#include "game/studio/DressUpPanels.h"
#include "game/studio/DressUpPictures.h"
#include "game/studio/DressUpScoring.h"
#include "game/studio/DressUpSlots.h"
#include "game/studio/DressUpTheme.h"
#include "game/studio/DressUpWornState.h"
#include "game/studio/WardrobeCategories.h"

namespace qv {

class DressUp : public Script<DressUp>, public BindsOperations {
 public:
  // The running scene's controller, set when it starts; nullptr between dress-up scenes.
  static inline Singleton<DressUp> instance;
  static void describe(OpTable<DressUp>& ops);

  // 1. Scene references and state ----------------------------------------------------------------
  DressUpSlots slots;
  DressUpPieces pieces;
  DressUpPictures pictures;
  DressUpMarkers markers;
  DressUpEffects effects;
  Ref<GameObject> SubmittingPanel;  // versus scenes: its first child's picture mirrors the background
  DressUpPanels panels;
  DressUpOpponentFigure opponent;  // the opponent's figure on the submitted panel

  DressUpWornState worn;
  DressUpRound round;
  DressUpScoring scoring;
  DressUpContest contest;
  DressUpContestPanels contestPanels;
  // The round's reward figures: the coins credited, the experience awarded, whether the level rose.
  int Score1 = 0;
  int XPValue = 0;
  bool LevelUp = false;

  void start() override;
  void update() override;
  void remapRefs(const CloneMap& map) override;

  // 2. Wardrobe ----------------------------------------------------------------------------------
  // Every category's select, remove and reset-markers operation is bound by the name its row in
  // the wardrobe table gives (WardrobeCategories.h: "NecklaceChange", "DeleteNeclace",
  // "FalseOtherNeclace", ...). A plain category runs the common steps below from its row; these
  // categories add steps of their own:
  void BgChanger(int i);
  void DeleteBgs();
  void DressChange(int i);
  void DeleteDress();
  void TopChange(int i);
  void DeleteTop();
  void MexiChange(int i);
  void DeleteMexi();
  void ShortDressesChange(int i);
  void DeleteShortDresses();
  void HairChange(int i);
  void Deletewig();
  void SkinToneChange(int i);
  void DeleteSkin();
  void CrownChange(int i);
  void DeleteCROWN();
  void BagsChange(int i);

  // The common steps, as the rows of the plain categories bind them.
  template <WardrobeCategory C>
  void wearItem(int i) { wear(categoryRow(C), i); }
  template <WardrobeCategory C>
  void takeOffItem() { takeOff(categoryRow(C)); }
  template <WardrobeCategory C>
  void resetMarkersOf() { clearMarkers(categoryRow(C)); }

  // 3. Garment pieces and effects ----------------------------------------------------------------
  // Hides every extra piece and the theme's garment collections.
  void RemoveAllBacks();
  // End of a dress animation: Velmoran dress 2 shows DressPart7; Egyption and Arabic by DressNo.
  void DressPartOnAfterWearing();
  // Mexi 14 shows Sari14part (for a sari animation's event).
  void SariPartAfterWearing();
  // Shows HandRightPart again (the Velmoran frock hides it while it dresses).
  void HandTrue();
  void TaskPlay();    // one of the five task sounds, uniformly
  void SoundsPlay();  // one of the four click sounds, uniformly

  // 4. The round -----------------------------------------------------------------------------
  // Scene start resets the round (versus: the player's name, the theme's background), then opens
  // the description. Versus: its first opening raises GameManager::DescriptionBool for the
  // description panel, which answers with CallIconCouroutin; closing it (the VS panel's closing)
  // starts the opponent's timer and the contest clock once per visit. Free mode: the first
  // opening closes itself after 1.5 s.
  void DescriptionOpen();
  void DescriptionCross();
  void SimpleDescriptionOpen();
  void SimpleDescriptionCross();
  // Opponent search: eight names and flags 0.1 s apart, then one of fourteen opponents.
  void CallIconCouroutin();
  void VersesPanelOpen();
  // Tab n (an index of panels.AllSubScrollers) selected and its grid shown; a number without a
  // grid logs one line and leaves the tabs as they are.
  void MainSelectionButton(int n);
  void FalseOtherMainScroller();
  void SwitchMaingrid();  // dress panel (tab 16) <-> make-up panel (tab 7)
  // OK: versus celebrates at once; free mode zooms out after 0.6 s (CameraZoomingOfchar).
  void OkBtnClickCameraOn();
  void CameraZoomingOfchar();
  void SoundParticlePlayAfterEffect();
  // Finished-look buttons.
  void DoneBtn();
  void GoForSS();
  void PicTake();
  void ShareScreen();
  void ShareAutoImage();
  void CrossScreenShot();
  void BackBtnClicked();
  void DoneMyChar();
  void OkaybtnOfFailed();
  void ShowChar();
  // Leaving: Next opens GameManager::ScenetoLoad, the others the hub.
  void Next();
  void NextForAds();
  void GoMultiAds();
  void NextSelectionForAds();
  void MainSelectionGo();
  void MainSelectionGoForAds();

  // 5. Scoring and the round's end (DressUpScoring.cpp) --------------------------------------
  static void describeScoring(OpTable<DressUp>& ops);
  // Free round, 1.2 s after DONE: the wardrobe hidden, the zoom out, then the verdict 0.01 s later:
  // no "Princess" in the scene's name or no garment fails (reward 50..99, FailedPanelOn); a
  // complete look succeeds with a style draw of 8..9, a garment alone with 4..6 (reward 100..149,
  // CongratesPanelOn). The first scoring of a scene makes 20 reward draws, a later one keeps Score1.
  void ScoringBoardOn();
  // Versus, once per scene: "MultiLevelPlayed" + 1 and Winner from the worn categories (StyleRules.h).
  void ScoringChecking();
  // The reveal, one section per MovingTags: its tag slides in, the board flips (BoardScore calls
  // ScoringTypesCall), the section is drawn, the board clears 1.5 s later and the next tag follows
  // 1 s after that; after the third, the totals (ScoringAddingAfterSubmission), once: a later call
  // logs one line and does nothing.
  void MovingTags();
  void BoardMoves();
  void BoardReturn();
  void ScoringTypesCall();
  void DressScore();
  void MakeUpScore();
  void JewllaryScore();
  // Style scores, the best score of "Multi-Indian Princess", the next button
  // "NextbtnMultiEvent" shown, the tag ladder and the winner display called 1.22 s later.
  void ScoringAddingAfterSubmission();
  void StyleScoreAddSaveOfMultiPlayer();
  // Round end: a free success doubles Score1 and counts the round, then AddXpAmount; a failure
  // shows the failed panel and only counts the reward in "EarnedCoins".
  void CongratesPanelOn();
  void FailedPanelOn();
  // Experience, the level rule and the coins (RoundReward), then the congratulation panel: at once
  // in a versus scene, 1 s later in free mode.
  void AddXpAmount();
  void openconPanel();
  void MultiCongoPanel();
  void HideFailedPanel();  // the failed panel's TRY AGAIN, before OkaybtnOfFailed
  // 6. The opponent's figure (DressUpOpponent.cpp) -------------------------------------------------
  static void describeOpponent(OpTable<DressUp>& ops);
  // Once per visit (round.GamePlay1st): dresses the opponent figure at random from the theme's
  // wardrobe lists, by the scene's exact name (or the same with "-AB1"); any other scene dresses
  // nobody.
  void OtherCharacterGettingReady();
  // A frozen copy of the player's figure (panels.TempChar) under child 1 of SubmittingPanel.
  void ShowCharForMultiEvents();
  // 7. The versus contest (DressUpContest.cpp) -------------------------------------------------
  // The opponent in the scene and its clock (50..119 s, ticking once a second until ready).
  void SetIconImageForScene();
  void TimeMechanismOfOpponent();
  void VersesPanelShow();
  // The contest clock: TimerStart starts it (one clock at a time), CallTimerAgain resumes it when a
  // pop-up closes while the round still runs; extra time (20 s) for 300 coins or a video.
  void TimerStart();
  void CallTimerAgain();
  void GetMoreTimes();
  void GetTimeByVideo();
  void MoreTimerStart();
  // Submission: the dressed check, the question before the opponent is ready, the wait, the
  // accepted look and the reveal's hand-over; then the winner, the figures' moves, next and leave.
  void Submitbtnclick();
  void SubmitPanelActive();
  void RestyleClicked();
  void SubmittedPanelFunction();
  void WinnnigImageTrue();
  void AfterWinning();
  void NextbtnClicked();
  void GoToMultiEventsSelection();
  void WinningCheck();  // Winner with probability 7 in 9

  DressUpTheme theme() const;
  // The rules of the active scene's theme (kNoThemeWord without a theme word).
  const DressUpThemeRow& themeRules() const;
  bool versusScene() const;
  // Calls `op` on this controller when it offers it, else on the scene's behaviour that does (the
  // description panel, for example); without one, logs "[DressUp] <op>: no behaviour in this scene offers it".
  void handOver(std::string_view op);
  // The behaviour handOver(op) calls: this controller, else the first of the scene that offers op.
  Behaviour* handOverTarget(std::string_view op) const;
  // The names it hands over (DressUpHandOvers.h), for the names check.
  void boundOperations(std::vector<Binding>& out) const override;

 private:
  // Select: the item fits, the slot shows its picture, then markSelected and the row's animation.
  bool wear(const WardrobeCategoryRow& c, int i);
  // Remove: the slot hidden (or its removed picture back), then markRemoved.
  void takeOff(const WardrobeCategoryRow& c);
  // Steps every select and remove shares: the task sound, the markers with item i highlighted,
  // the worn flag set and the particle played; the click sound, the flag cleared, no highlight.
  void markSelected(const WardrobeCategoryRow& c, int i);
  void markRemoved(const WardrobeCategoryRow& c);
  void clearMarkers(const WardrobeCategoryRow& c);  // every highlight off
  // False (after one log line naming the operation and the number) unless 1 <= i <= every size.
  bool itemFits(std::string_view op, int i, std::initializer_list<size_t> sizes) const;
  std::string sceneName() const;
  void resetRound();
  void startVersusRound();
  Routine IconChange();
  Routine TimeOfOpponent();
  Routine ContestClock();
  Routine ExtraTime();
  static void describeContest(OpTable<DressUp>& ops);
  void contestFrame();  // the versus scenes' per-frame step of the clocks
  void showClock();
  void grantExtraTime();
  void opponentReady();
  void refuseUndressed();
  Routine HandOverAfter(float seconds, std::string op);
  Routine Scoring();
  void drawReward(int lowest, int highest);
  void drawStyle(int lowest, int highest);
  void scoreSection(int section);
  // The theme's whole-garment collections: the saris, the dresses, the lehengas' dupattas
  // (nullptr where the theme has none).
  std::array<std::vector<Ref<GameObject>>*, 3> garmentCollections();
  // Tab 16 or 7 by DressGridCheck.
  void openPanelTab();
  void leaveTo(const std::string& scene, bool withSound);
  // A frock replaced or taken off before its animation's event would leave the hand hidden: these
  // show it again, but only while the frock is what hides it.
  void giveBackFrockHand();
  bool frockHidesHand = false;
};

}  // namespace qv
