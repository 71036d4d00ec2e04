#pragma once
// The rate-us prompt's star panel. Every star count leads to the store page.
//
//   start      the eighth child (index 7, the close control) scales to 1 over 0.3 s (linear)
//              after 3 s
//   StarClick(index)   "AppRate" = 1; the star buttons stop taking presses; the lit stars
//              0..index show; logs "RatesUs Link"; opens the game's store page (fixed link);
//              then the thanks routine
//   PostClick, CrossRAteUSClick   SuggestionBox hides (its scale to 0 over 0.2 s after 0.3 s),
//              ThankYou_Text shows (scale to 1 over 0.2 s after 0.2 s); then the thanks routine
//   thanks     1 s later: the star buttons take presses again, every lit star hides, this panel
//              and MainPanel hide, and the hub's card animation plays if there is a trigger.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace qv {

class RateUsCheckObj : public Script<RateUsCheckObj> {
 public:
  static void describe(OpTable<RateUsCheckObj>& ops) {
    ops.add("StarClick", &RateUsCheckObj::StarClick);
    ops.add("PostClick", &RateUsCheckObj::PostClick);
    ops.add("CrossRAteUSClick", &RateUsCheckObj::CrossRAteUSClick);
  }

  std::vector<Ref<GameObject>> SelectedStars_Img;  // the lit stars, one per star button
  std::vector<Ref<ui::Button>> All_StarsBtn;
  Ref<GameObject> SuggestionBox;
  Ref<GameObject> ThankYou_Text;
  Ref<GameObject> MainPanel;

  static constexpr int kCloseChild = 7;
  static constexpr float kThanksSeconds = 1.f;

  void start() override;
  void remapRefs(const CloneMap& map) override;

  void StarClick(int index);
  void PostClick();
  void CrossRAteUSClick() { PostClick(); }

 private:
  void setStarsInteractable(bool on);
  Routine Thanks();
};

}  // namespace qv
