#pragma once
// The versus description panel in the A/B layout (the layout in force): enabled, it empties the
// player's bar and 1.2 s later shows the player's avatar and slides both cards in (0.4 s each step,
// out-back): the card, then its child 1, then its child 2. When the opponent's child 2 is in place
// it hands over to the opponent search (once: GameManager::DescriptionBool) and shows the
// "connecting" label. BarFillingToshow, called when the opponent is found, brings in the badge and
// fills both bars (description::drawBarValues). Plays once per enabling.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Image.h"

namespace qv {

class MultiDescriptionPanelABTest : public Script<MultiDescriptionPanelABTest> {
 public:
  static inline Singleton<MultiDescriptionPanelABTest> instance;  // the enabled panel; nullptr without one
  static void describe(OpTable<MultiDescriptionPanelABTest>& ops);

  Ref<GameObject> MyPanel, OtherPanel;  // the cards; children 1 and 2 slide in after each
  Ref<GameObject> Vrs;                  // the "versus" badge
  Ref<GameObject> ConnectingTxt;        // the "connecting" label
  Ref<ui::Image> MyBar, OtherBar;       // fill amount 0..1
  Ref<ui::Image> OtherBackbgImage;      // the opponent's backdrop (set by the round flow)
  float barvalur = 0.05f;               // the player's bar value
  float OtherVlue = 0;                  // the opponent's bar value

  void onEnable() override;
  void remapRefs(const CloneMap& map) override;

  void BarFillingToshow();

 private:
  Routine SlideInAfterDelay();
};

}  // namespace qv
