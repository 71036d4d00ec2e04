#pragma once
// The versus description panel in the standard layout: enabled, it shows the player's avatar,
// empties the player's bar and slides both cards in (0.5 s each step, out-bounce): the card, then
// its child 1, then its child 2. When the opponent's child 2 is in place it hands over to the
// opponent search (once: GameManager::DescriptionBool) and brings in the badge. BarFillingToshow
// fills both bars (description::drawBarValues) and logs "OTHER VALUE <value>".
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Image.h"

namespace qv {

class MultiDescriptionPanel : public Script<MultiDescriptionPanel> {
 public:
  static inline Singleton<MultiDescriptionPanel> instance;  // the enabled panel; nullptr without one
  static void describe(OpTable<MultiDescriptionPanel>& ops);

  Ref<GameObject> MyPanel, OtherPanel;  // the cards; children 1 and 2 slide in after each
  Ref<GameObject> Vrs;                  // the "versus" badge
  Ref<ui::Image> MyBar, OtherBar;       // fill amount 0..1
  Ref<ui::Image> OtherBackbgImage;      // the opponent's backdrop (set by the round flow)
  float barvalur = 0.05f;
  float OtherVlue = 0;

  void onEnable() override;
  void remapRefs(const CloneMap& map) override;

  void BarFillingToshow();
};

}  // namespace qv
