#include "game/ads/LoadingAdCounter.h"

#include "engine/core/GameObject.h"

namespace qv {

void LoadingAdCounter::describe(OpTable<LoadingAdCounter>& ops) {
  ops.add("ClosePanelCallAd", &LoadingAdCounter::ClosePanelCallAd);
  ops.add("DisbalePanel", &LoadingAdCounter::DisbalePanel);
}

void LoadingAdCounter::ClosePanelCallAd() { invoke("DisbalePanel", kCloseDelay); }
void LoadingAdCounter::DisbalePanel() { gameObject().setActive(false); }

}  // namespace qv
